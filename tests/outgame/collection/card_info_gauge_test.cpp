#include "data/observable_user_data.h"
#include "engine/io/input.h"
#include "engine/scene/stepped_run.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"
#include "masterdata/card/deck_figures.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/widgets/card_stats.h"
#include "outgame/home/widgets/press_buttons.h"
#include "protocol/structure/card.h"
#include "protocol/structure/user.h"
#include "support/home_test.h"
#include "support/layout_checks.h"
#include "support/signed_in_client.h"

namespace varnex::Main::Vavuze::CardGacha {
namespace {

using CacheData::ObservableUserData;
using Level = Common::EventHelperChargeButton::Level;

constexpr const char* kPanel = "MenuCardSpecRoot/InfoRoot00/InfoPanel";

// The page of a new account's first card, a level 1 N card whose levels cost 10, 20, 30 ... more.
class CardInfoGaugeTest : public HomeTest {
 protected:
  CardInfoGaugeTest() {
    Do({"home"});
    Await(ObservableUserData::GetCard(true));
    m_cardId = ObservableUserData::Card().List().at(0)->cardId;
    Common::MainViewArgs::Instance()->CardId = m_cardId;
  }

  // Gives the stand-in's account the battle experience too, so that what is poured is paid.
  void ShowWith(int battleExp) {
    const int added = battleExp - ObservableUserData::User()->battleExp;
    if (added > 0) drive::Execute(fmt::format("standin battle-exp {}", added));
    ObservableUserData::User()->battleExp = battleExp;
    Do({"view MenuCardSpecRoot", "seconds 2", "standin commands"});
  }
  static std::vector<std::tuple<int, int, int>> Gauge() {
    std::vector<std::tuple<int, int, int>> segments;
    const auto& button = drive::RequireObject(std::string(kPanel) + "/ButtonRoot/LvUPButton")
                             .RequireComponent<Common::EventHelperChargeButton>();
    for (const Level& level : button.DataList())
      segments.emplace_back(level.start, level.end, level.full);
    return segments;
  }
  static std::string Shown(const std::string& path) {
    return drive::Execute(fmt::format("tree {}/{}", kPanel, path));
  }
  int CardExp() const { return ObservableUserData::Card().Get(m_cardId)->exp; }

  int m_cardId = 0;
};

// The gauge runs through each level that the battle experience reaches, whole levels between the
// first and the last, and none for the level cap itself.
TEST_F(CardInfoGaugeTest, TheGaugeHasASegmentForEachLevelReached) {
  using Segments = std::vector<std::tuple<int, int, int>>;
  ShowWith(5);
  EXPECT_EQ(Gauge(), (Segments{{0, 5, 10}}));
  EXPECT_THAT(Shown("ButtonRoot"), testing::HasSubstr("Short"));
  Do({"key Escape"});
  ShowWith(75);
  EXPECT_EQ(Gauge(), (Segments{{0, 10, 10}, {0, 20, 20}, {0, 30, 30}, {0, 15, 40}}));
  EXPECT_EQ(Shown("Needs/Max/Value"), "Value \"60\"\n");
  LayoutChecks::ExpectWhole(std::string(kPanel) + "/Needs");
  if (const char* folder = std::getenv("VARNEX_SHOTS")) {
    Do({fmt::format("shot {}/card_needs.png", folder)});
  }
  EXPECT_THAT(Shown("ButtonRoot"), testing::Not(testing::HasSubstr("Short")));
  Do({"key Escape"});
  ShowWith(100000);
  const Segments toCap = Gauge();
  ASSERT_EQ(toCap.size(), 19u);
  EXPECT_EQ(toCap.back(), std::tuple(0, 190, 190));
  EXPECT_EQ(Shown("Needs/Max/Value"), "Value \"1900\"\n");
}

// A hold keeps only the levels that it filled whole; one that fills none asks nothing.
TEST_F(CardInfoGaugeTest, AHoldSendsOnlyTheWholeLevelsItFilled) {
  const std::string hold = fmt::format("long-press 2.3 {}/ButtonRoot/LvUPButton", kPanel);
  ShowWith(5);
  Do({hold, "seconds 2"});
  EXPECT_EQ(drive::Execute("standin commands"), "");
  EXPECT_EQ(CardExp(), 0);
  Do({"key Escape"});
  ShowWith(75);
  Do({hold, "seconds 2"});
  EXPECT_THAT(drive::Execute("standin commands"), testing::HasSubstr("reqReinforceCard SUCCESS"));
  EXPECT_THAT(CardExp(), testing::AnyOf(10, 30, 60));
  const int held = CardExp();
  EXPECT_EQ(ObservableUserData::User()->battleExp, 75 - held);
}

// The level to the maximum asks once for exactly what the levels within reach cost: 10 to 60 for
// levels 2 to 7, where 5 are left, short of the 70 of level 8.
TEST_F(CardInfoGaugeTest, TheLevelToTheMaximumAsksForExactlyTheLevelsInReach) {
  ShowWith(215);
  EXPECT_EQ(Shown("Needs/Max/Value"), "Value \"210\"\n");
  Do({fmt::format("tap {}/ButtonRoot/LvUPMaxButton", kPanel), "wait ConfirmDialog 5",
      "tap ConfirmDialog/Ok", "seconds 5"});
  EXPECT_THAT(drive::Execute("standin commands"),
              testing::MatchesRegex("[0-9]+ reqReinforceCard SUCCESS\n"));
  EXPECT_EQ(CardExp(), 210);
  EXPECT_EQ(ObservableUserData::User()->battleExp, 5);
  EXPECT_EQ(Shown("Level/Now"), "Now \"7\"\n");
  // The figures and the gauge are those of level 7 with 5 left: nothing more is in reach, the
  // next level costs 70 and a hold asks nothing.
  EXPECT_EQ(Shown("Needs/Max/Value"), "Value \"0\"\n");
  EXPECT_EQ(Shown("Needs/Next/Value"), "Value \"70\"\n");
  EXPECT_EQ(Gauge(), (std::vector<std::tuple<int, int, int>>{{0, 5, 70}}));
  Do({fmt::format("long-press 2 {}/ButtonRoot/LvUPButton", kPanel), "seconds 2"});
  EXPECT_EQ(drive::Execute("standin commands"), "");
}

// At the cap of its limit break a card needs nothing for a next level, which it cannot reach: 1900
// take the first card from level 1 to 20, and 100 are left over.
TEST_F(CardInfoGaugeTest, AtTheCapNoLevelNeedsAnything) {
  ShowWith(2000);
  Do({fmt::format("tap {}/ButtonRoot/LvUPMaxButton", kPanel), "wait ConfirmDialog 5",
      "tap ConfirmDialog/Ok", "seconds 12"});
  ASSERT_EQ(CardExp(), 1900);
  EXPECT_EQ(Shown("Level/Now"), "Now \"20\"\n");
  EXPECT_EQ(Shown("Needs/Next/Value"), "Value \"0\"\n");
  EXPECT_EQ(Shown("Needs/Max/Value"), "Value \"0\"\n");
  Do({"key Escape"});
  ShowWith(100);
  EXPECT_EQ(Shown("Needs/Next/Value"), "Value \"0\"\n");
  EXPECT_THAT(Shown("ButtonRoot"), testing::Not(testing::HasSubstr("Short")));
}

// A hold that fills the last level below the cap gives way to the limit break, which the server
// takes from the card as the hold's answer left it; the next cap's hold and break follow on the
// same page.
TEST_F(CardInfoGaugeTest, AHoldToTheCapIsFollowedByItsLimitBreak) {
  drive::Execute(fmt::format("standin card {} 20", m_cardId));
  Await(ObservableUserData::GetCard(false));
  for (const int breaks : {1, 2}) {
    SCOPED_TRACE(breaks);
    // The levels up to the one below the cap, then that last level by a hold.
    ShowWith(1000000);
    const auto toCap = Gauge();
    ASSERT_GT(toCap.size(), 1u);
    int belowCap = 0;
    for (std::size_t i = 0; i + 1 < toCap.size(); ++i)
      belowCap += std::get<1>(toCap[i]) - std::get<0>(toCap[i]);
    const int lastLevel = std::get<2>(toCap.back());
    Do({"key Escape"});
    ShowWith(belowCap);
    Do({fmt::format("tap {}/ButtonRoot/LvUPMaxButton", kPanel), "wait ConfirmDialog 5",
        "tap ConfirmDialog/Ok", "seconds 12", "key Escape"});
    ShowWith(lastLevel);
    const int before = CardExp();
    Do({fmt::format("long-press 2.3 {}/ButtonRoot/LvUPButton", kPanel), "seconds 2",
        fmt::format("tap {}/ButtonRoot/LimitBreakButton", kPanel), "seconds 8"});
    EXPECT_EQ(drive::FindObject("NetworkError"), nullptr);
    EXPECT_THAT(drive::Execute("standin commands"), testing::Not(testing::HasSubstr("ERROR")));
    EXPECT_EQ(CardExp(), before + lastLevel);
    EXPECT_EQ(ObservableUserData::Card().Get(m_cardId)->limitBreak, breaks);
    Do({"key Escape"});
  }
}

// The limit break waits for the answer to the hold that reached the cap: from the card as the page
// held it before the hold, the server, which has levelled the card meanwhile, would be told of a
// card that it no longer holds and the game would load its data again. 1710 take the first card to
// level 19, and its last 190 to the cap.
TEST_F(CardInfoGaugeTest, TheLimitBreakWaitsForTheAnswerToTheHoldThatReachedTheCap) {
  drive::Execute(fmt::format("standin card {} 20", m_cardId));
  Await(ObservableUserData::GetCard(false));
  ShowWith(1710);
  Do({fmt::format("tap {}/ButtonRoot/LvUPMaxButton", kPanel), "wait ConfirmDialog 5",
      "tap ConfirmDialog/Ok", "seconds 12", "key Escape"});
  ASSERT_EQ(CardExp(), 1710);
  ShowWith(190);
  // The frames go on while the answer is missing.
  SteppedRun::SetLongestHold(0);
  drive::Execute("standin fault unanswered reqReinforceCard");
  // The level fills a second into the hold, and the hold's request goes as the gauge gives way.
  drive::Execute(fmt::format("long-press 1.6 {}/ButtonRoot/LvUPButton", kPanel));
  StepFrames(2);
  ASSERT_EQ(Shown("Level/Now"), "Now \"20\"\n");
  EXPECT_THAT(Shown("ButtonRoot/LimitBreakButton"),
              testing::AllOf(testing::StartsWith("LimitBreakButton"),
                             testing::Not(testing::HasSubstr("[tap]"))));
  drive::Execute("standin fault unanswered off");
}

// A figure is written in the grown style only when the figure shown has grown, and each shows its
// "+": the first card's guard, 45 at level 1, is still 45 at level 2 where its attack and life
// have grown. The three bars stay as long, whichever figures grew.
TEST_F(CardInfoGaugeTest, AFigureInTheGrownStyleIsOneThatGrewAndSaysBy) {
  // Each figure's row holds its texts as it stands and grown, and its growth, beside its bar.
  const auto label = [](const char* figure, const char* text) -> SceneObject& {
    return *drive::RequireObject(fmt::format("{}/Params/{}", kPanel, figure)).FindChild(text);
  };
  ShowWith(10);
  std::map<std::string, std::string> opened;
  for (const char* figure : {"Attack", "Guard", "Life"}) {
    opened[figure] = label(figure, "Before").RequireComponent<UiText>().Text();
  }
  Do({fmt::format("long-press 2.3 {}/ButtonRoot/LvUPButton", kPanel), "seconds 2"});
  ASSERT_EQ(Shown("Level/Now"), "Now \"2\"\n");
  int grown = 0;
  for (const char* figure : {"Attack", "Guard", "Life"}) {
    SCOPED_TRACE(figure);
    const bool now = label(figure, "Now").IsActiveSelf();
    EXPECT_NE(label(figure, "Before").IsActiveSelf(), now);
    EXPECT_EQ(label(figure, "UpSlot/Up").IsActiveSelf(), now);
    const std::string shown =
        label(figure, now ? "Now" : "Before").RequireComponent<UiText>().Text();
    EXPECT_EQ(shown != opened[figure], now) << shown;
    grown += now ? 1 : 0;
    EXPECT_FLOAT_EQ(UiRect::Of(label(figure, "Bar")).ScreenRect().Size().x,
                    UiRect::Of(label("Guard", "Bar")).ScreenRect().Size().x);
  }
  EXPECT_EQ(grown, 2);
}

// The growth beside each figure is all that the level-up brought, from the level before its request
// to the level after, where the level-up to the highest (levels 1 to 7 for 215) or a hold through
// several levels drawn one by one left only their last level's step. Each gain is the difference
// of the whole figures shown, read from the card's table.
TEST_F(CardInfoGaugeTest, TheGrowthShownIsAllThatTheLevelUpBrought) {
  const auto gainsFrom = [this](int before, int after) {
    std::map<std::string, std::string> gains;
    const auto from = Account::DeckEdit::ParamsAtLevel(m_cardId, before);
    const auto to = Account::DeckEdit::ParamsAtLevel(m_cardId, after);
    const auto gain = [&gains](const char* figure, float was, float is) {
      const int by = CardFigures::Whole(is) - CardFigures::Whole(was);
      if (by > 0) gains[figure] = fmt::format("+{}", by);
    };
    gain("Attack", from.Attack, to.Attack);
    gain("Guard", from.Defence, to.Defence);
    gain("Life", from.Life, to.Life);
    return gains;
  };
  const auto shownGains = [] {
    std::map<std::string, std::string> gains;
    for (const char* figure : {"Attack", "Guard", "Life"}) {
      const SceneObject& up =
          *drive::RequireObject(fmt::format("{}/Params/{}", kPanel, figure)).FindChild("UpSlot/Up");
      if (up.IsActive()) gains[figure] = up.RequireComponent<UiText>().Text();
    }
    return gains;
  };
  ShowWith(215);
  Do({fmt::format("tap {}/ButtonRoot/LvUPMaxButton", kPanel), "wait ConfirmDialog 5",
      "tap ConfirmDialog/Ok", "seconds 5"});
  ASSERT_EQ(Shown("Level/Now"), "Now \"7\"\n");
  EXPECT_EQ(shownGains(), gainsFrom(1, 7));
  EXPECT_NE(shownGains(), gainsFrom(6, 7));
  if (const char* folder = std::getenv("VARNEX_SHOTS")) {
    Do({fmt::format("shot {}/card_leveled_highest.png", folder)});
  }
  // A hold from level 7 through the two levels that 70 and 80 pay for counts from level 7, the
  // level before its request.
  Do({"key Escape"});
  ShowWith(155);
  Do({fmt::format("long-press 3.5 {}/ButtonRoot/LvUPButton", kPanel), "seconds 2"});
  ASSERT_EQ(Shown("Level/Now"), "Now \"9\"\n");
  EXPECT_EQ(shownGains(), gainsFrom(7, 9));
}

// A lock over the level-up buttons says why they cannot be pressed over buttons whose words it
// hides, where theirs showed through and stood under its own.
TEST_F(CardInfoGaugeTest, TheLockOverTheLevelButtonsHidesTheirWords) {
  ShowWith(5);
  const std::string buttons = std::string(kPanel) + "/ButtonRoot/";
  SceneObject& shortLock = drive::RequireObject(buttons + "Short");
  ASSERT_TRUE(UiRect::Of(shortLock).ScreenRect().Overlaps(
      UiRect::Of(drive::RequireObject(buttons + "LvUPButton")).ScreenRect()));
  for (const char* lock : {"Short", "NotOwned", "AtLimit"}) {
    const UiImage& box = *drive::RequireObject(buttons.substr(0, buttons.size() - 1))
                              .FindChild(lock)
                              ->GetComponent<UiImage>();
    EXPECT_EQ(box.GetColor().a, 1) << lock;
  }
}

// A card not owned cannot be levelled: its lock takes the tap that would pour experience into it.
TEST_F(CardInfoGaugeTest, TheLockOfACardNotOwnedTakesTheTap) {
  constexpr int kNotOwned = 110001;
  ASSERT_EQ(ObservableUserData::Card().Get(kNotOwned), nullptr);
  Common::MainViewArgs::Instance()->CardId = kNotOwned;
  ShowWith(5000);
  ASSERT_THAT(Shown("ButtonRoot"), testing::HasSubstr("You do not own this card yet."));
  SceneObject& button = drive::RequireObject(fmt::format("{}/ButtonRoot/LvUPMaxButton", kPanel));
  InputFeed::Press(Input::kMouseTouchId, UiRect::Of(button).ScreenRect().Center());
  StepFrames(2);
  InputFeed::Release(Input::kMouseTouchId);
  StepSeconds(1);
  EXPECT_EQ(drive::FindObject("ConfirmDialog"), nullptr);
}

// Back is refused while a finger holds the gauge, and taken once it lets go.
TEST_F(CardInfoGaugeTest, BackIsRefusedWhileTheGaugeIsHeld) {
  ShowWith(75);
  SceneObject& button = drive::RequireObject(fmt::format("{}/ButtonRoot/LvUPButton", kPanel));
  InputFeed::Press(Input::kMouseTouchId, UiRect::Of(button).ScreenRect().Center());
  StepSeconds(0.5f);
  ASSERT_TRUE(button.RequireComponent<Common::EventHelperChargeButton>().IsLongPointerDown());
  Do({"key Escape"});
  EXPECT_EQ(View(), "MenuCardSpecRoot");
  InputFeed::Release(Input::kMouseTouchId);
  Do({"seconds 2", "key Escape"});
  EXPECT_NE(View(), "MenuCardSpecRoot");
}

}  // namespace
}  // namespace varnex::Main::Vavuze::CardGacha
