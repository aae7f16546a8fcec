#include <algorithm>

#include <fmt/format.h>

#include "app/game_status.h"
#include "app/save/save.h"
#include "core/app.h"
#include "data/card_filter.h"
#include "data/observable_user_data.h"
#include "engine/base/date_time.h"
#include "engine/io/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"
#include "engine/ui/text/words_box.h"
#include "masterdata/card/card_exp_table.h"
#include "net/server/observable_socket.h"
#include "outgame/collection/deckedit/deck_slots.h"
#include "outgame/draw/base_play_gacha_view.h"
#include "outgame/draw/sequences/hero_gacha_sequence.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/widgets/pointer_triggers.h"
#include "outgame/home/world/hero.h"
#include "outgame/home/world/hero_manager.h"
#include "protocol/message/gacha.h"
#include "protocol/structure/card.h"
#include "protocol/structure/deck.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/user.h"
#include "support/held_back_answers.h"
#include "support/home_test.h"
#include "support/layout_checks.h"
#include "support/signed_in_client.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/widgets/tutorial_guide.h"
#include "tutorial/widgets/tutorial_touch_block.h"
#include "tutorial/widgets/tutorial_ui_object.h"
#include "tutorial/widgets/tutorial_window.h"

namespace varnex {
namespace {

using enum structure::TutorialId;
using Main::CacheData::ObservableUserData;

constexpr const char* kOk = "TutorialWindowMid(Clone)/Frame/Buttons/Ok";
// The windows that stand low on the screen, under what they speak of.
constexpr const char* kLowOk = "TutorialWindowBot(Clone)/Frame/Buttons/Ok";
constexpr const char* kFirstDeckCard = "DeckInfoPanel/CardListRoot/Card0";
constexpr const char* kDetailsButton = "CardEditWindow/CardInfo/ParamWindow/CardEditButton";
constexpr const char* kSwipeCard = "SingleGachaStartRoot/CardButtonRoot/CardButton00";
constexpr const char* kCloseButton = "MenuCloseButtons/OneHierarchy/ButtonClose/ButtonClose";
constexpr int kTutorialCardGacha = 90;
constexpr int kTutorialHeroGacha = 91;
constexpr const char* kLevelUpButton =
    "MenuCardSpecRoot/InfoRoot00/InfoPanel/ButtonRoot/LvUPButton";

// A player at home, past everything but the tour under test, which plays as the home start would.
class HomeToursTest : public HomeTest {
 protected:
  HomeToursTest() { Do({"home"}); }

  void Play(structure::TutorialId id) {
    std::erase(AcGameStatus::Instance()->tutorials, static_cast<int>(id));
    m_tour = AcTutorialManager::Instance()->PlayTutorialAsObservable(id).Subscribe(
        [this](Unit) { m_ended = true; }, [this](const StreamError&) { m_failed = true; });
    StepSeconds(1);
  }

  void ReadWindows(int count) {
    for (int i = 0; i < count; ++i) Do({std::string("tap ") + kOk});
  }

  // The server's and the cache's, as the chip of the tutorial battle would.
  void GiveBattleExp(int points) {
    Do({fmt::format("standin battle-exp {}", points)});
    ObservableUserData::User()->battleExp += points;
  }

  static int FirstDeckCardLevel() {
    const int cardId = ObservableUserData::Deck().List().front()->card1;
    return AcMasterDataCardExp::GetLevelByExp(cardId, ObservableUserData::Card().Get(cardId)->exp);
  }

  // Taps what a lookup finds.
  template <class T>
  void TapFound(const Observable<Ref<T>>& lookup) {
    const Ref<T> found = Await(lookup);
    ASSERT_TRUE(found);
    Do({"tap " + found->Object().Path()});
  }

  static std::optional<int> SavedCard() {
    return AcSave::detail::LoadOrDelete<int>(
        AcTutorialManager::TUTORIAL_CARD_GACHA_RESULT_CARD_ID_SAVE_KEY);
  }

  // The card gacha tour up to the pack's swipe, which the caller makes.
  void DrawTheTutorialCard() {
    Play(TUTORIAL_ID_HOME_03_CARD_GACHA);
    ReadWindows(3);
    Do({"tap ButtonGacha"});
    TapFound(AcTutorialManager::GetTutorialCardGachaButtonAsObservable(kTutorialCardGacha));
    Do({"seconds 1", std::string("swipe 0 600 ") + kSwipeCard, "seconds 7"});
  }

  // The card gacha tour to its end; the card that it keeps for the deck tour, 0 for none.
  int EndTheCardGachaTour() {
    DrawTheTutorialCard();
    Do({"tap GachaCardViewRoot/NextButton"});
    ReadWindows(2);
    Do({std::string("tap ") + kCloseButton});
    return SavedCard().value_or(0);
  }

  // The deck tour up to the card's page in the card list.
  void OpenTheCardInTheDeckTour(int card) {
    Play(TUTORIAL_ID_HOME_04_DECK);
    Do({"tap ButtonCard"});
    TapFound(AcTutorialManager::GetCardButtonInCardListAsObservable(card));
  }

  // The one guide's frame holds the target and meets none of the words and figures of the screen
  // around it.
  static void ExpectTheGuideFramesOnly(std::string_view target, std::string_view screen) {
    const std::vector<AcTutorialGuide*> guides = FindComponents<AcTutorialGuide>();
    ASSERT_EQ(guides.size(), 1u);
    const Rect frame =
        UiRect::Of(*Ref(guides.front()->Object().FindDescendant("Ring"))).ScreenRect();
    SceneObject& button = drive::RequireObject(target);
    const Rect framed = UiRect::Of(button).ScreenRect();
    EXPECT_EQ(frame.Intersection(framed), framed) << "the frame cuts " << target;
    for (UiText* label : drive::RequireObject(screen).GetComponentsInChildren<UiText>()) {
      if (label->Text().empty() || label->Object().IsWithin(button)) continue;
      EXPECT_FALSE(LayoutChecks::Meet(frame, UiRect::Of(label->Object()).ScreenRect()))
          << "the frame on " << target << " cuts \"" << label->Text() << "\"";
    }
  }

  // The one finger lies on none of the words of the screen, those of what it points at too; or,
  // `byItsRims`, on none of its target's own and across the middle line of no other.
  static void ExpectTheFingerOffTheWords(std::string_view screen, bool byItsRims = false) {
    const std::vector<AcTutorialUIObject*> hints = FindComponents<AcTutorialUIObject>();
    ASSERT_EQ(hints.size(), 1u);
    const Rect finger = UiRect::Of(*Ref(hints.front()->Object().FindChild("Finger"))).ScreenRect();
    const Rect aim = hints.front()->Target()->ScreenRect();
    for (UiText* label : drive::RequireObject(screen).GetComponentsInChildren<UiText>()) {
      const Rect words = WordsScreenRect(*label);
      if (!LayoutChecks::Meet(finger, words)) continue;
      const Rect shared = finger.Intersection(words);
      const bool own = aim.Contains(words.Center());
      EXPECT_TRUE(byItsRims && !own &&
                  !(shared.y < words.Center().y && words.Center().y < shared.Max().y))
          << "the finger lies on \"" << label->Text() << "\"";
    }
  }

  // The one finger's box on the screen at its full size, whatever the beat's scale now.
  static Rect FullFingerBox(const AcTutorialUIObject& hint) {
    SceneObject& finger = *Ref(hint.Object().FindChild("Finger"));
    const Rect beaten = UiRect::Of(finger).ScreenRect();
    const Vec2 size = beaten.Size() / finger.LocalScale().y;
    return Rect::FromMinMax(beaten.Center() - size * 0.5f, beaten.Center() + size * 0.5f);
  }

  // The one finger, at its full size through the beat, lies across the middle line of none of the
  // card's rarity stars, which read as a word beside the buttons.
  static void ExpectTheFingerOffTheStars(std::string_view screen) {
    const std::vector<AcTutorialUIObject*> hints = FindComponents<AcTutorialUIObject>();
    ASSERT_EQ(hints.size(), 1u);
    const Rect box = FullFingerBox(*hints.front());
    SceneObject* stars = drive::RequireObject(screen).FindDescendant("Stars");
    ASSERT_NE(stars, nullptr);
    const Rect marks = UiRect::Of(*stars).ScreenRect();
    const Rect shared = box.Intersection(marks);
    const bool meets = shared.width > 1 && shared.height > 1;
    EXPECT_FALSE(meets && shared.y < marks.Center().y && marks.Center().y < shared.Max().y)
        << "the finger " << box.y << " to " << box.Max().y << " lies across the stars' middle at "
        << marks.Center().y;
  }

  // The one finger's tip lies a fifth of the target's width and height inside its edges, on the
  // target and not on the glow round its rim, whichever way up the hand is.
  static void ExpectTheTipWellInside(std::string_view target) {
    const std::vector<AcTutorialUIObject*> hints = FindComponents<AcTutorialUIObject>();
    ASSERT_EQ(hints.size(), 1u);
    const Rect box = FullFingerBox(*hints.front());
    const bool turned = hints.front()->Object().LocalScale().y < 0;
    const Vec2 tip(box.x + 0.45f * box.width,
                   turned ? box.y + 0.07f * box.height : box.Max().y - 0.07f * box.height);
    const Rect aim = LayoutChecks::Box(target);
    const Vec2 inside = aim.Size() * 0.2f - Vec2(1);
    EXPECT_TRUE(aim.x + inside.x <= tip.x && tip.x <= aim.Max().x - inside.x &&
                aim.y + inside.y <= tip.y && tip.y <= aim.Max().y - inside.y)
        << "the tip " << tip.x - aim.x << ", " << tip.y - aim.y << " in " << target << " of "
        << aim.width << " x " << aim.height;
  }

  static void Shoot(std::string_view name) {
    if (const char* folder = std::getenv("VARNEX_SHOTS"))
      drive::Execute(fmt::format("shot {}/{}.png", folder, name));
  }

  bool m_ended = false;
  bool m_failed = false;
  Subscription m_tour;
};

TEST_F(HomeToursTest, TheLevelUpTourHoldsTheButtonForExactlyOneLevel) {
  GiveBattleExp(500);
  Play(TUTORIAL_ID_HOME_02_CARD_LEVEL_UP);
  ReadWindows(1);
  Do({"tap ButtonCard"});
  const int before = FirstDeckCardLevel();
  Do({std::string("tap ") + kFirstDeckCard, std::string("tap ") + kDetailsButton, "seconds 0.5"});
  Shoot("level_tour_hold");
  // The words that ask for the hold leave the page's title, the header's figures and the card's
  // name in sight, where they covered the title and the energy.
  LayoutChecks::ExpectApart({"TutorialWindowTop(Clone)/Frame", "MenuCardSpecRoot/TitleBar",
                             "Header/NotificationBar", "CardDisplay/Back/Plate", kLevelUpButton});
  // Held long enough for several levels, the charge still stops after one.
  Do({std::string("long-press 6 ") + kLevelUpButton});
  EXPECT_EQ(FirstDeckCardLevel(), before + 1);
  // The four windows on the raised card stand over its picture: its name, copies, level, figures
  // and the page's title read whole beside them.
  int covering = 0;
  for (int page = 0; page < 4; ++page) {
    Do({"seconds 0.5"});
    if (const char* folder = std::getenv("VARNEX_SHOTS"))
      Do({fmt::format("shot {}/level_tour_words{}.png", folder, page)});
    const Rect frame = LayoutChecks::Box("TutorialWindowMid(Clone)/Frame");
    for (const char* words : {"MenuCardSpecRoot/TitleBar", "MenuCardSpecRoot/InfoRoot00/InfoPanel",
                              "MenuCardSpecRoot/InfoRoot00/LimitInfo", "CardDisplay/Back/Plate"})
      covering += LayoutChecks::Meet(frame, LayoutChecks::Box(words));
    ReadWindows(1);
  }
  EXPECT_EQ(covering, 0);
  Do({"tap MenuCloseButtons/OneHierarchy/ButtonClose/ButtonClose", "tap ButtonHome"});
  EXPECT_TRUE(m_ended);
  EXPECT_TRUE(AcTutorialManager::IsFinished(TUTORIAL_ID_HOME_02_CARD_LEVEL_UP));
  EXPECT_EQ(View(), "SNSMenu");
}

// The guide on the Details button and on the level-up button leaves the card's figures, the
// experience to the next level and "To maximum" readable; the finger on the first card and on
// Details leaves the card's level, its figures and the button's word readable. Round Details every
// place clear of all the words lies off the button or on its rim: the finger points at its icon
// from above, a fifth of the button inside, over the foot of the chips above it.
TEST_F(HomeToursTest, TheLevelUpToursGuideLeavesTheFiguresBesideItsButtonsReadable) {
  GiveBattleExp(500);
  Play(TUTORIAL_ID_HOME_02_CARD_LEVEL_UP);
  ReadWindows(1);
  Do({"tap ButtonCard", "frames 2"});
  Shoot("level_tour_card");
  ExpectTheFingerOffTheWords("DeckInfoPanel");
  Do({std::string("tap ") + kFirstDeckCard, "seconds 0.5"});
  Shoot("level_tour_details");
  ExpectTheFingerOffTheWords("CardEditWindow", true);
  ExpectTheTipWellInside(kDetailsButton);
  ExpectTheFingerOffTheStars("CardEditWindow");
  ExpectTheGuideFramesOnly(kDetailsButton, "CardEditWindow");
  Do({std::string("tap ") + kDetailsButton});
  ExpectTheGuideFramesOnly(kLevelUpButton, "MenuCardSpecRoot/InfoRoot00/InfoPanel");
}

TEST_F(HomeToursTest, TheCardGachaTourDrawsOnceAndKeepsTheCardForTheDeckTour) {
  const int card = EndTheCardGachaTour();
  EXPECT_TRUE(m_ended);
  EXPECT_TRUE(AcTutorialManager::IsFinished(TUTORIAL_ID_HOME_03_CARD_GACHA));
  const auto& drawn = Main::Common::MainViewArgs::Instance()->ResPlayCardGacha;
  ASSERT_TRUE(drawn);
  EXPECT_EQ(card, drawn->forEffect.back()->cardId);

  // Drawn once, the gacha is no longer offered, and the tour shows nothing.
  m_ended = false;
  Play(TUTORIAL_ID_HOME_03_CARD_GACHA);
  EXPECT_TRUE(m_ended);
  EXPECT_FALSE(drive::FindObject("TutorialWindowMid(Clone)"));
}

// The swipe's hand shows until the player's own finger takes the pack, where it stayed on through
// the drag and over the empty place for the pack's flight of 0.35 s, as the swipe is told only
// once the pack has flown.
TEST_F(HomeToursTest, TheSwipesHandGoesWhenThePlayerTakesThePack) {
  Play(TUTORIAL_ID_HOME_03_CARD_GACHA);
  ReadWindows(3);
  Do({"tap ButtonGacha"});
  TapFound(AcTutorialManager::GetTutorialCardGachaButtonAsObservable(kTutorialCardGacha));
  Do({"seconds 1"});
  const auto shownHands = [] {
    int shown = 0;
    for (const AcTutorialUIObject* hint : FindComponents<AcTutorialUIObject>()) {
      const bool isSwipe = hint->Object().Name().starts_with("TutorialGestureSwipe");
      shown += isSwipe && hint->Object().IsActive() ? 1 : 0;
    }
    return shown;
  };
  ASSERT_EQ(shownHands(), 1);
  // Device pixels, y up, as the driver presses.
  const Vec2 pack = UiRect::Of(drive::RequireObject(kSwipeCard)).ScreenRect().Center() *
                    Vec2(Screen::kDeviceWidth, Screen::kDeviceHeight) / Vec2(Screen::Size());
  Do({fmt::format("press {} {}", pack.x, pack.y), "frames 2"});
  EXPECT_EQ(shownHands(), 1) << "a press alone is no swipe yet";
  for (int step = 1; step <= 4; ++step) {
    Do({fmt::format("move {} {}", pack.x, pack.y + 60 * step)});
  }
  EXPECT_EQ(shownHands(), 0);
  Do({"release", "frames 1"});
  EXPECT_EQ(shownHands(), 0);
  Do({"seconds 7"});
  EXPECT_EQ(shownHands(), 0);
  EXPECT_TRUE(drive::FindObject("GachaCardViewRoot/NextButton"));
}

// The tour's words over the pack ask for the swipe that the call under the pack asks for, where
// they spoke of revealing the drawn card while the call spoke of opening a pack.
TEST_F(HomeToursTest, TheSwipesWordsAskWhatTheCallUnderThePackAsks) {
  Play(TUTORIAL_ID_HOME_03_CARD_GACHA);
  ReadWindows(3);
  Do({"tap ButtonGacha"});
  TapFound(AcTutorialManager::GetTutorialCardGachaButtonAsObservable(kTutorialCardGacha));
  Do({"seconds 1"});
  const auto shown = [](const char* path) {
    return drive::ShownText(*Ref(drive::RequireObject(path).GetComponentInChildren<UiText>()));
  };
  const std::string call = shown("SingleGachaStartRoot/Hint");
  const std::string words = shown("TutorialWindowTop(Clone)/Frame/Message");
  ASSERT_FALSE(call.empty());
  EXPECT_TRUE(words.starts_with(call)) << "\"" << words << "\" over \"" << call << "\"";
}

// The two windows on the drawn card's page stand over the card's picture: the card's name, its
// level, its copies for a break and the rest of the page read whole beside them.
TEST_F(HomeToursTest, TheWindowsOnTheDrawnCardLeaveItsWordsInSight) {
  DrawTheTutorialCard();
  Do({"tap GachaCardViewRoot/NextButton"});
  for (int window = 0; window < 2; ++window) {
    Do({"seconds 1"});
    if (const char* folder = std::getenv("VARNEX_SHOTS"))
      Do({fmt::format("shot {}/card_tour_window{}.png", folder, window)});
    LayoutChecks::ExpectApart({"TutorialWindowMid(Clone)/Frame", "CardDisplay/Flip/Plate",
                               "CardGachaResultRoot/TitleBar", "CardGachaResultRoot/Body/Info"});
    ReadWindows(1);
  }
}

// The windows over the home leave the hero's face in sight, which a window in the middle of the
// screen covers, leaving the hair and the legs as if the hero had turned its back.
TEST_F(HomeToursTest, TheWindowsOverTheHomeLeaveTheHerosFaceInSight) {
  const auto face = [] {
    const auto& hero = Main::World::HeroManager::Instance()->CurrentHomeHero();
    const SceneObject& head = *Ref(hero->GetHeroObject()->FindDescendant("Character1_Head"));
    const Camera& camera = *Ref(App::MainCamera());
    constexpr float kHeadRadius = 0.25f;
    const Vec3 top = camera.WorldToScreenPoint(head.Position() + Vec3(0, kHeadRadius, 0));
    const Vec3 chin = camera.WorldToScreenPoint(head.Position() - Vec3(0, kHeadRadius, 0));
    return Rect::FromMinMax(Vec2(chin.x - 1, chin.y), Vec2(top.x + 1, top.y));
  };
  const auto expectTheFaceInSight = [&](const char* what) {
    Do({"seconds 0.5"});
    Shoot(what);
    const Rect frame = LayoutChecks::Box("TutorialWindowMid(Clone)/Frame");
    EXPECT_FALSE(LayoutChecks::Meet(frame, face())) << what;
  };
  Play(TUTORIAL_ID_HOME_00_PUSH_NOTIFICATION);
  expectTheFaceInSight("home_window_notification");
  ReadWindows(1);
  // A window that comes up over a view of the home's, which then goes, as the chip's tour has one
  // when the chips' list goes, stands clear once the home is back.
  Do({"tap LoungeLayout/TimeReward"});
  ASSERT_NE(Main::Common::MainContentViewManager::Instance()->CurrentView()->Object().Name(),
            "SNSMenu");
  ASSERT_TRUE(Await(AcTutorialManager::Instance()->ShowWindowAsObservable(
      TutorialWindowType::Mid, std::string("A window over a view that goes."), true)));
  Do({std::string("tap ") + kCloseButton});
  expectTheFaceInSight("home_window_late");
  ReadWindows(1);
  Play(TUTORIAL_ID_HOME_03_CARD_GACHA);
  for (const char* window : {"home_window_draw0", "home_window_draw1", "home_window_draw2"}) {
    expectTheFaceInSight(window);
    ReadWindows(1);
  }
}

// The home starts anew with the notification tour still to play, and the server answers each
// request half a second late, as a far server does: the connection's loading mark, which stands
// over every window, never shows while the tour's window is up, which waits for the home and its
// answers.
TEST_F(HomeToursTest, TheFirstWindowOfTheHomeWaitsForItsAnswersAndTheLoadingMark) {
  // Past the loading mark's quarter of a second, on the stand-in's clock, which steps with the
  // frames: the frames still wait for all else that crosses the wire, however slow.
  constexpr double kLateSeconds = 0.5;
  std::erase(AcGameStatus::Instance()->tutorials,
             static_cast<int>(TUTORIAL_ID_HOME_00_PUSH_NOTIFICATION));
  int markFrames = 0;
  int markOverWindow = 0;
  {
    const HeldBackAnswers late(kLateSeconds);
    Do({"load-scene Main"});
    for (int frame = 0; frame < 600 && !SceneObject::Find(kOk); ++frame) {
      StepFrames(1);
      const SceneObject* mark = SceneObject::Find("ConnectionCanvas/Loading");
      if (!mark || !mark->IsActive()) continue;
      ++markFrames;
      if (AcTutorialWindow::IsAnyShown()) ++markOverWindow;
    }
    ASSERT_TRUE(SceneObject::Find(kOk));
    for (int frame = 0; frame < 30; ++frame) {
      StepFrames(1);
      const SceneObject* mark = SceneObject::Find("ConnectionCanvas/Loading");
      if (mark && mark->IsActive()) ++markOverWindow;
    }
  }
  EXPECT_GT(markFrames, 0) << "the home's answers came too soon to show the mark";
  EXPECT_EQ(markOverWindow, 0);
  Shoot("home_window_after_answers");
  ReadWindows(1);
}

// The home's summary refused and the player closing the error: the home could not be shown, and
// the tour's first window still comes, where it waited for that home for ever under a touch block
// that takes every tap.
TEST_F(HomeToursTest, TheFirstWindowComesAfterTheHomesRequestFailed) {
  std::erase(AcGameStatus::Instance()->tutorials,
             static_cast<int>(TUTORIAL_ID_HOME_00_PUSH_NOTIFICATION));
  Do({"standin fault refuse reqGetHighlight ERROR_UNKOWN", "load-scene Main",
      "wait NetworkError 20", "tap NetworkError/Close", "standin fault refuse off"});
  for (int frame = 0; frame < 300 && !SceneObject::Find(kOk); ++frame) StepFrames(1);
  ASSERT_TRUE(SceneObject::Find(kOk));
  Shoot("home_window_after_refused_home");
  ReadWindows(1);
}

// A tour that is dropped half-way gives back the controls that its step switched off.
TEST_F(HomeToursTest, ADroppedTourGivesTheDeckCardItsControlsBack) {
  Play(TUTORIAL_ID_HOME_02_CARD_LEVEL_UP);
  ReadWindows(1);
  Do({"tap ButtonCard"});
  const auto& card = drive::RequireObject(kFirstDeckCard);
  const auto* scroll = card.GetComponentInParent<UiScrollView>();
  ASSERT_TRUE(scroll);
  const std::vector<const Component*> controls{
      card.GetComponent<Main::Account::DeckEdit::DeckCardListDragSupport>(),
      card.GetComponent<Main::Common::ObservableLongPointerDownTrigger>(), scroll};
  for (const Component* control : controls) EXPECT_FALSE(control->IsEnabled());
  m_tour = {};
  StepFrames(1);
  for (const Component* control : controls) EXPECT_TRUE(control->IsEnabled());
}

// The saved card outlives the account that drew it; a player without it has nothing to put in.
TEST_F(HomeToursTest, TheDeckTourOfACardThatIsNotHeldEndsAtOnce) {
  constexpr int kNotHeld = 400001;
  ObservableUserData::CardFilter().Rare = {3};
  AcSave::detail::SaveQuietly(AcTutorialManager::TUTORIAL_CARD_GACHA_RESULT_CARD_ID_SAVE_KEY,
                              kNotHeld);
  Play(TUTORIAL_ID_HOME_04_DECK);
  EXPECT_TRUE(m_ended);
  EXPECT_FALSE(drive::FindObject("TutorialTouchBlock(Clone)"));
  EXPECT_TRUE(AcTutorialManager::IsFinished(TUTORIAL_ID_HOME_04_DECK));
  // The card list shows every card all the same.
  EXPECT_FALSE(ObservableUserData::CardFilter().IsEnable());
}

// The card of the first draw goes into the fourth slot, and the list's controls work again.
TEST_F(HomeToursTest, TheDeckTourPutsTheDrawnCardIntoTheFourthSlot) {
  const int card = EndTheCardGachaTour();
  ASSERT_NE(card, 0);

  OpenTheCardInTheDeckTour(card);
  const Ref<UiButton> cell = Await(AcTutorialManager::GetCardButtonInCardListAsObservable(card));
  TapFound(AcTutorialManager::GetCurrentSelectedCardChangeButton());
  Do({"seconds 2.5"});
  TapFound(AcTutorialManager::GetCardButtonInCardChangeWindowAtAsObservable(3));
  TapFound(AcTutorialManager::GetApplyButtonInCardChangeWindowAsObservable());
  ReadWindows(3);
  Do({"tap ButtonHome"});
  EXPECT_TRUE(m_ended);
  EXPECT_EQ(ObservableUserData::Deck().List().front()->card4, card);
  ASSERT_TRUE(cell);
  EXPECT_TRUE(cell->GetComponent<Main::Common::ObservableLongPointerDownTrigger>()->IsEnabled());
  EXPECT_TRUE(cell->GetComponentInParent<UiScrollView>()->IsEnabled());
}

// The windows of the slot and apply steps leave the change window's title, the decks' tabs, their
// cards, the new card and the button in sight; the finger on "Into a deck" leaves the button's word
// and the card's figures, pointing from above at the icon over the word.
TEST_F(HomeToursTest, TheDeckToursWindowsLeaveTheDecksAndCardsInSight) {
  const int card = EndTheCardGachaTour();
  ASSERT_NE(card, 0);
  OpenTheCardInTheDeckTour(card);
  Do({"seconds 0.5"});
  Shoot("deck_into");
  ExpectTheFingerOffTheWords("ListView/ScrollRect/ViewPort/Content/CardEditWindow");
  ExpectTheFingerOffTheStars("ListView/ScrollRect/ViewPort/Content/CardEditWindow");
  ExpectTheTipWellInside(
      Await(AcTutorialManager::GetCurrentSelectedCardChangeButton())->Object().Path());
  TapFound(AcTutorialManager::GetCurrentSelectedCardChangeButton());
  Do({"seconds 2.5"});
  const std::string window = "ChangeDeckCard/Contents/Window/";
  const std::vector<std::string> inSight = {"TutorialWindowMid(Clone)/Frame",
                                            "ChangeDeckCard/Contents/Header/Title",
                                            window + "RepCard",
                                            window + "DeckInfoPanel/DeckButtons",
                                            window + "DeckInfoPanel/DeckWindow/CardListRoot",
                                            window + "ButtonRoot/ButtonSubmit"};
  Shoot("deck_slot");
  LayoutChecks::ExpectApart(inSight);
  TapFound(AcTutorialManager::GetCardButtonInCardChangeWindowAtAsObservable(3));
  Do({"seconds 1"});
  Shoot("deck_apply");
  LayoutChecks::ExpectApart(inSight);
}

// The words on decks that follow the change stand under the deck, which the card list shows again
// with the new card in it, however far the list was scrolled to find that card.
TEST_F(HomeToursTest, TheWordsOnDecksStandUnderTheDeckInSight) {
  const int card = EndTheCardGachaTour();
  ASSERT_NE(card, 0);
  OpenTheCardInTheDeckTour(card);
  TapFound(AcTutorialManager::GetCurrentSelectedCardChangeButton());
  Do({"seconds 2.5"});
  TapFound(AcTutorialManager::GetCardButtonInCardChangeWindowAtAsObservable(3));
  TapFound(AcTutorialManager::GetApplyButtonInCardChangeWindowAsObservable());
  const std::string viewPort =
      "MenuCard/SceneObject/BodyWindow/CardRoot/ListView/ScrollRect/ViewPort";
  const std::string deck = viewPort + "/Content/DeckInfoPanel/DeckInfoPanel";
  for (int window = 0; window < 3; ++window) {
    Do({"seconds 1"});
    Shoot(fmt::format("deck_words{}", window));
    LayoutChecks::ExpectInside(deck, viewPort);
    LayoutChecks::ExpectApart({"TutorialWindowMid(Clone)/Frame", deck});
    ReadWindows(1);
  }
}

// The drawn hero's result asks the server for the player's heroes, which it has not kept here, and
// the answer comes half a second late, as a far server's does: the first window over the result
// waits for the drawn hero's words, which it stands under, where it opened as the presentation
// ended, before the result had come, and covered them.
TEST_F(HomeToursTest, TheHeroGachaToursFirstWindowOverTheResultWaitsForItsWords) {
  constexpr double kLateSeconds = 0.5;
  Play(TUTORIAL_ID_HOME_05_HERO_GACHA);
  ReadWindows(3);
  Do({"tap ButtonGacha", "tap MenuGacha/Buttons/HeroButton"});
  TapFound(AcTutorialManager::GetTutorialHeroGachaButtonAsObservable(kTutorialHeroGacha));
  Do({"seconds 1.5"});
  ObservableUserData::Hero().SetLastUpdate(DateTime::Min());
  const HeldBackAnswers late(kLateSeconds);
  Do({"tap HeroGachaStartRoot/CardButtonRoot/Window"});
  for (int frame = 0; frame < 900 && !SceneObject::Find(kLowOk); ++frame) StepFrames(1);
  ASSERT_TRUE(SceneObject::Find(kLowOk));
  EXPECT_THAT(drive::Execute("standin commands"), testing::HasSubstr("reqGetHeroList"));
  SceneObject* info = drive::FindObject("HeroGachaResultRoot/Info");
  ASSERT_TRUE(info) << "the window came before the result";
  const Rect words =
      UiRect::Of(drive::RequireObject("TutorialWindowBot(Clone)/Frame")).ScreenRect();
  EXPECT_FALSE(words.Overlaps(UiRect::Of(*info).ScreenRect()));
  Shoot("hero_tour_words_late");
}

// A hero that the player lacks, its medals, and the new hero chosen as the main one.
TEST_F(HomeToursTest, TheHeroGachaTourLeadsFromTheDrawToTheNewHero) {
  const auto& sequence =
      drive::RequireObject("HeroGachaSequence").RequireComponent<HeroGachaSequence>();
  Play(TUTORIAL_ID_HOME_05_HERO_GACHA);
  ReadWindows(3);
  Do({"tap ButtonGacha", "tap MenuGacha/Buttons/HeroButton"});
  TapFound(AcTutorialManager::GetTutorialHeroGachaButtonAsObservable(kTutorialHeroGacha));
  Do({"seconds 1.5"});
  EXPECT_FALSE(sequence.IsSkipButtonEnabled);
  Do({"tap HeroGachaStartRoot/CardButtonRoot/Window", "seconds 8"});
  EXPECT_TRUE(sequence.IsSkipButtonEnabled);
  const int drawn =
      Main::Common::MainViewArgs::Instance()->ResPlayHeroGacha->forEffect.back()->heroId;
  EXPECT_NE(drawn, ObservableUserData::User()->mainHeroId);
  // The words over the result stand under the drawn hero and leave its name, description and
  // credits in sight.
  for (int page = 0; page < 2; ++page) {
    if (const char* folder = std::getenv("VARNEX_SHOTS"))
      Do({fmt::format("shot {}/hero_tour_words{}.png", folder, page)});
    const Rect words =
        UiRect::Of(drive::RequireObject("TutorialWindowBot(Clone)/Frame")).ScreenRect();
    EXPECT_FALSE(
        words.Overlaps(UiRect::Of(drive::RequireObject("HeroGachaResultRoot/Info")).ScreenRect()));
    Do({std::string("tap ") + kLowOk});
  }
  // The finger that points at Return leaves the hero's words and credits in sight.
  const auto finger = [] {
    const std::vector<AcTutorialUIObject*> hints = FindComponents<AcTutorialUIObject>();
    EXPECT_EQ(hints.size(), 1u);
    return hints.empty() ? Rect{}
                         : UiRect::Of(*hints.front()->Object().FindChild("Finger")).ScreenRect();
  };
  EXPECT_FALSE(
      finger().Overlaps(UiRect::Of(drive::RequireObject("HeroGachaResultRoot/Info")).ScreenRect()));
  if (const char* folder = std::getenv("VARNEX_SHOTS"))
    Do({fmt::format("shot {}/hero_tour_return.png", folder)});
  Do({"tap HeroGachaResultRoot/ButtonReturn", "seconds 2.5"});
  // The finger that points at the medals' close button leaves their total in sight.
  const Rect total =
      UiRect::Of(drive::RequireObject("SimpleRewardGet/Contents/Window/RewardRoot/Reward/Info"))
          .ScreenRect();
  EXPECT_FALSE(finger().Overlaps(total));
  Do({"tap SimpleRewardGet/Contents/Window/RewardRoot/Button/ButtonClose", "tap ButtonHome"});
  ReadWindows(1);
  // The words over the hero list leave the chosen hero's panel and the player's heroes in sight.
  const auto readOverTheList = [&](int windows) {
    for (int window = 0; window < windows; ++window) {
      Do({"seconds 0.5"});
      const Rect words = LayoutChecks::Box("TutorialWindowMid(Clone)/Frame");
      EXPECT_FALSE(LayoutChecks::Meet(words, LayoutChecks::Box("MenuHero/Chosen")))
          << "the words over the chosen hero";
      UiButton* first =
          drive::RequireObject("MenuHero/HeroList").GetComponentInChildren<UiButton>();
      ASSERT_NE(first, nullptr);
      EXPECT_FALSE(LayoutChecks::Meet(words, UiRect::Of(first->Object()).ScreenRect()))
          << "the words over the first row of heroes";
      ReadWindows(1);
    }
  };
  Do({"tap ButtonHero"});
  readOverTheList(1);
  TapFound(AcTutorialManager::GetHeroButtonAndScrollInHeroListPanel(drawn));
  readOverTheList(2);
  Do({"tap ButtonHome"});
  // Under the new hero's face, the last words leave the labels of the home's side buttons whole,
  // where the box's top cut "Lounges" to its last letters.
  for (int window = 0; window < 3; ++window) {
    Do({"seconds 0.5"});
    const Rect box = LayoutChecks::Box("TutorialWindowMid(Clone)/Frame");
    for (const char* column : {"LoungeLayout/Left", "LoungeLayout/Right"}) {
      for (UiText* label : drive::RequireObject(column).GetComponentsInChildren<UiText>()) {
        EXPECT_FALSE(LayoutChecks::Meet(box, WordsScreenRect(*label)))
            << "the words cut \"" << label->Text() << "\"";
      }
    }
    ReadWindows(1);
  }
  EXPECT_TRUE(m_ended);
  EXPECT_TRUE(AcTutorialManager::IsFinished(TUTORIAL_ID_HOME_05_HERO_GACHA));
  EXPECT_EQ(ObservableUserData::User()->mainHeroId, drawn);
}

// Without medals no reward window comes on the way back, and the tour does not wait for one.
TEST_F(HomeToursTest, AHeroDrawWithoutMedalsGoesStraightHome) {
  Play(TUTORIAL_ID_HOME_05_HERO_GACHA);
  ReadWindows(3);
  Do({"tap ButtonGacha", "tap MenuGacha/Buttons/HeroButton"});
  TapFound(AcTutorialManager::GetTutorialHeroGachaButtonAsObservable(kTutorialHeroGacha));
  Do({"seconds 1.5", "tap HeroGachaStartRoot/CardButtonRoot/Window", "seconds 8"});
  Main::Vavuze::BasePlayGachaView::temprewardids().clear();
  Do({std::string("tap ") + kLowOk, std::string("tap ") + kLowOk});
  Do({"tap HeroGachaResultRoot/ButtonReturn", "seconds 1", "tap ButtonHome"});
  EXPECT_FALSE(drive::FindObject("SimpleRewardGet"));
  EXPECT_TRUE(drive::FindObject("TutorialWindowMid(Clone)"));
}

// A player who has drawn the tutorial hero gacha before is not shown its tour.
TEST_F(HomeToursTest, TheHeroGachaTourOfADrawnGachaEndsAtOnce) {
  EXPECT_TRUE(Await(AcTutorialManager::IsHeroGachaAvailable(kTutorialHeroGacha)));
  Await(Network::WebSocket::ObservableSocket::Request(
      message::ReqPlayHeroGacha{.gachaId = kTutorialHeroGacha, .pattern = 1}));
  EXPECT_FALSE(Await(AcTutorialManager::IsHeroGachaAvailable(kTutorialHeroGacha)));
  Play(TUTORIAL_ID_HOME_05_HERO_GACHA);
  EXPECT_TRUE(m_ended);
  EXPECT_FALSE(drive::FindObject("TutorialWindowMid(Clone)"));
}

// On the start screen every touch passes and the finger points into the capsule's tap area, well
// inside it and under the call, where the middle of the screen left it above the capsule; a skip
// button that was off before the tour is off after it.
TEST_F(HomeToursTest, TheHeroStartScreenTakesEveryTouchAndTheSkipComesBackAsItWas) {
  auto& sequence = drive::RequireObject("HeroGachaSequence").RequireComponent<HeroGachaSequence>();
  sequence.IsSkipButtonEnabled = false;
  Play(TUTORIAL_ID_HOME_05_HERO_GACHA);
  ReadWindows(3);
  Do({"tap ButtonGacha", "tap MenuGacha/Buttons/HeroButton"});
  TapFound(AcTutorialManager::GetTutorialHeroGachaButtonAsObservable(kTutorialHeroGacha));
  Do({"seconds 1.5"});
  for (auto* block : FindComponents<AcTutorialTouchBlock>()) {
    EXPECT_EQ(block->BlockMode(), TutorialTouchBlockMode::None);
  }
  const std::string capsule = "HeroGachaStartRoot/CardButtonRoot/Window";
  const std::vector<AcTutorialUIObject*> hints = FindComponents<AcTutorialUIObject>();
  ASSERT_EQ(hints.size(), 1u);
  EXPECT_EQ(hints.front()->Target(), &UiRect::Of(drive::RequireObject(capsule)));
  const Rect area = UiRect::Of(drive::RequireObject(capsule)).ScreenRect();
  const Rect call = LayoutChecks::Box("HeroGachaStartRoot/Call");
  const auto tips = hints.front()->TipAtTheBeatsEnds();
  ASSERT_TRUE(tips);
  for (const Vec2& tip : {tips->first, tips->second}) {
    // The screen's y goes up.
    EXPECT_LT(tip.y, call.y);
    EXPECT_GE(
        std::min({tip.x - area.x, area.Max().x - tip.x, tip.y - area.y, area.Max().y - tip.y}),
        0.2f * std::min(area.width, area.height) - 1);
  }
  Do({"tap " + capsule, "seconds 8"});
  EXPECT_FALSE(sequence.IsSkipButtonEnabled);
  EXPECT_FALSE(m_failed);
}

}  // namespace
}  // namespace varnex
