#include <set>

#include "app/entry_point.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/players/cards/card_deck.h"
#include "data/card_filter.h"
#include "data/observable_user_data.h"
#include "engine/base/math.h"
#include "engine/io/input.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"
#include "masterdata/card/card_table.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "outgame/collection/deckedit/card_list.h"
#include "outgame/collection/deckedit/deck_icons.h"
#include "outgame/collection/deckedit/deck_slots.h"
#include "outgame/collection/deckedit/edit_deck_view.h"
#include "outgame/home/widgets/card_stats.h"
#include "protocol/message/deck.h"
#include "protocol/structure/card.h"
#include "protocol/structure/deck.h"
#include "protocol/structure/user.h"
#include "support/drag.h"
#include "support/home_test.h"
#include "support/layout_checks.h"
#include "support/signed_in_client.h"

namespace varnex::Main::Account::DeckEdit {
namespace {

using CacheData::ObservableUserData;

constexpr const char* kContent =
    "MenuCard/SceneObject/BodyWindow/CardRoot/ListView/ScrollRect/ViewPort/Content";
const std::string kPanel = std::string(kContent) + "/DeckInfoPanel/DeckInfoPanel";

// Each test begins on the home screen with the tab still closed and with the granted cards already
// in the client's cache.
class DeckEditTest : public HomeTest {
 protected:
  DeckEditTest() {
    Do({"home"});
    for (const char* reward : {"105", "106", "107", "108", "109"}) {
      drive::Execute(std::string("standin grant ") + reward);
    }
    // The game learns of the cards by signing in anew, at its next look at the server.
    Do({"tap ButtonBattle", "wait NetworkError 20", "tap NetworkError/Frame/Body/Object/Close",
        "home"});
  }

  // Waits for the view, not for its list to settle. Tests that measure positions step a further
  // second after this.
  void Open() { Do({"tap ButtonCard", "wait MenuCard 20"}); }
  // Leaves by another tab, which saves.
  std::string Leave() {
    // This answer is dropped on purpose: reading the commands starts the record afresh, so the
    // second read holds just what leaving has sent.
    drive::Execute("standin commands");
    Do({"tap ButtonHome"});
    return drive::Execute("standin commands");
  }
  // Looked up anew on each call, so no reference is held over a change of scene such as the
  // trial's.
  static EditDeckView2& Edit() {
    return drive::RequireObject("MenuCard").RequireComponent<EditDeckView2>();
  }
  // Asks the server itself and passes by the cache, so the answer shows what was really stored.
  static std::vector<Ptr<structure::DeckInfo>> ServerDecks() {
    return Await(Network::WebSocket::ObservableSocket::Request(message::ReqGetDeckList{}))->deck;
  }
};

// The hint that more cards lie below fades out while the list runs fast, and
// back in once it slows down.
class CardListGuideTest : public HomeTest {};

TEST_F(CardListGuideTest, TheHintFadesOutWhileTheListRunsAndBackWhenItSlows) {
  Do({"home", "tap ButtonCard", "wait MenuCard 20", "seconds 1"});
  const SceneObject& guide = *FindComponent<CardList>()->Object().FindDescendant("Guide");
  const auto alpha = [&guide] { return guide.RequireComponent<UiGraphic>().Alpha(); };
  EXPECT_FALSE(guide.IsActiveSelf()) << "hidden until the list first scrolls";
  drive::Execute("press 540 1500");
  // Five moves, to 1450, 1300, 1150, 1000 and 850, with a frame after each: 150 units a frame is
  // the fast run that has to hide the hint.
  for (int y = 1450; y > 700; y -= 150) {
    drive::Execute("move 540 " + std::to_string(y));
    StepFrames(1);
  }
  // The first scroll has made the object active, while the speed keeps it fully transparent. Both
  // are checked, since an inactive hint would be out of sight for another reason.
  EXPECT_TRUE(guide.IsActiveSelf());
  EXPECT_EQ(alpha(), 0);
  drive::Execute("release");
  // With the finger gone the list slows down by itself. The comparison is exact, so the fade has
  // to run right to its end.
  ASSERT_TRUE(StepUntil([&alpha] { return alpha() == 1; }, 3));
}

// Wherever the card list stands, in the first window and at the device's own size, the hint lies
// on none of the words that the list shows: the decks' panel, the separators, the cells' levels
// and a card's edit window.
TEST_F(DeckEditTest, TheListsHintLiesOnNoWordsOfTheRows) {
  Open();
  StepSeconds(1);
  CardList& list = *FindComponent<CardList>();
  // Both checks below add to this figure. It has to end above 0, or the set of covered words could
  // be empty merely because the hint was never shown.
  int shownAt = 0;
  std::set<std::string> covered =
      LayoutChecks::WordsUnderHint(list.ScrollView(), *list.Object().FindChild("Guide"), shownAt);
  // With the edit window of a card open under its row.
  constexpr int kNeedleJet = 110001;
  // Goes back to offset 0 and gives the list two frames to place its rows before the tap looks for
  // the card.
  list.ScrollView().SetOffset(0);
  StepFrames(2);
  Do({fmt::format("tap {}/{{card {}}}", kContent, kNeedleJet)});
  StepSeconds(1);
  // Without the window open, the second check would only repeat the first.
  ASSERT_TRUE(drive::FindObject(std::string(kContent) + "/CardEditWindow"));
  covered.merge(
      LayoutChecks::WordsUnderHint(list.ScrollView(), *list.Object().FindChild("Guide"), shownAt));
  EXPECT_GT(shownAt, 0);
  EXPECT_THAT(covered, testing::IsEmpty());
}

// The deck's cards at their held levels, a card not held at level 1, added up and rounded down,
// with no hero; each bar is its sum against its own maximum: attack, defence and life by the
// tunable's first, second and third figures.
TEST_F(DeckEditTest, TheFiguresAddTheCardsAtTheirHeldLevels) {
  Open();
  const std::string params = kPanel + "/Below/Params";
  auto& panel = drive::RequireObject(params).RequireComponent<DeckParamPanel>();
  const structure::DeckInfo& deck = *ObservableUserData::Deck().List().at(0);
  float attack = 0;
  float defence = 0;
  float life = 0;
  for (const int cardId : CardsOf(deck)) {
    // A slot whose id has no master record adds nothing, and its levels are not looked up.
    if (!AcMasterDataCard::GetRecordById(cardId)) continue;
    const bool held = ObservableUserData::Card().Get(cardId) != nullptr;
    const auto row = AcMasterDataCard::GetParamById(cardId).at(held ? LevelOf(cardId, 0).level : 1);
    attack += row.Attack;
    defence += row.Defence;
    life += row.Life;
  }
  // Gives the panel the very deck that was summed above, whichever one it showed before.
  panel.SetData(deck.index);
  const struct {
    const char* part;
    float total;
    int maximum;
  } figures[] = {{"Attack", attack, 1}, {"Guard", defence, 2}, {"Life", life, 3}};
  for (const auto& [part, total, maximum] : figures) {
    SCOPED_TRACE(part);
    // A sum of 0 would expect a bar filled to 0, which an empty bar would meet as well.
    ASSERT_GT(total, 0);
    EXPECT_EQ(
        drive::RequireObject(params + "/" + part + "/Value").RequireComponent<UiText>().Text(),
        std::to_string(FloorToInt(total)));
    // The fill stops at 1: against a maximum of 1000, a sum of 250 would fill 0.25 and one of 1200
    // would fill 1.
    EXPECT_FLOAT_EQ(drive::RequireObject(params + "/" + part + "/Bar/Fill")
                        .RequireComponent<UiImage>()
                        .FillAmount(),
                    std::min(total / TunableOf({"HOME_DECK_PARAM_MAX", maximum}), 1.0f));
  }
}

TEST_F(DeckEditTest, LeavingSavesOnlyWhatChangedAndTheChosenDeck) {
  Open();
  // Opening and leaving without an edit sends nothing.
  EXPECT_EQ(CountOf(Leave(), "reqSetDeckList"), 0);

  Open();
  // Choosing a deck edits none, yet the choice itself has to be saved. That is why one request is
  // expected here and both deck numbers of the user move to 1.
  Do({"tap " + kPanel + "/DeckButtons/Deck1"});
  EXPECT_EQ(Edit().CurrentDeckIndex(), 1);
  // Copies the list of pointers and not the decks, so the later comparison tells whether a record
  // was replaced by a new object.
  const std::vector<Ptr<structure::DeckInfo>> before = ObservableUserData::Deck().List();
  EXPECT_EQ(CountOf(Leave(), "reqSetDeckList"), 1);
  EXPECT_EQ(ObservableUserData::User()->mainDeckNo, 1);
  EXPECT_EQ(ObservableUserData::User()->friendDeckNo, 1);
  // Saved decks come back in the answer and replace their cached records; none was sent.
  EXPECT_EQ(ObservableUserData::Deck().List(), before);

  Open();
  EXPECT_EQ(Edit().CurrentDeckIndex(), 1);
  Do({"tap MenuCard/SceneObject/TitleBar/DeckIcon",
      "tap MenuCard/IconCancel/DeckIconList/Icons/Content/Icon12"});
  const auto deck = ObservableUserData::Deck().Get(1);
  EXPECT_EQ(deck->iconNo, 12);
  Edit().ChangeDeckCardPosition(deck->card1, 3, deck->card4, 0);
  Edit().ChangeDeckCardPosition(deck->card1, 3, deck->card4, 0);
  // An icon and two calls that move cards are waiting by now, and leaving still sends them in one
  // request.
  const std::vector<Ptr<structure::DeckInfo>> edited = ObservableUserData::Deck().List();
  EXPECT_EQ(CountOf(Leave(), "reqSetDeckList"), 1);
  for (size_t i = 0; i < edited.size(); ++i) {
    // Only deck 1 was edited. For i = 1 the pointer has to differ, because the answer brought a
    // new record, and for the others it has to be the same.
    EXPECT_EQ(ObservableUserData::Deck().List()[i] == edited[i], i != 1) << "deck " << i;
  }
  EXPECT_EQ(ServerDecks().at(1)->iconNo, 12);
}

// Put aside mid-drag, the program drops nothing: the finger is not seen letting go.
TEST_F(DeckEditTest, ADragEndsWithoutAChangeWhenTheProgramIsPutAside) {
  Open();
  // The record is copied by value, so that changes to the cached deck cannot reach the one
  // compared with at the end.
  const structure::DeckInfo first = *ObservableUserData::Deck().Get(0);
  const Vec2 start =
      UiRect::Of(drive::RequireObject(kPanel + "/CardListRoot/Card0")).ScreenRect().Center();
  const Vec2 end =
      UiRect::Of(drive::RequireObject(kPanel + "/CardListRoot/Card3")).ScreenRect().Center();
  InputFeed::Press(Input::kMouseTouchId, start);
  StepFrames(1);
  // Moves a tenth of the way per frame: step 3 stands at 30% and step 10 on the centre of Card3,
  // where letting go would swap the two cards.
  for (int step = 1; step <= 10; ++step) {
    InputFeed::Move(Input::kMouseTouchId, start + (end - start) * (static_cast<float>(step) / 10));
    StepFrames(1);
  }
  const auto dragging = FindComponents<DeckCardListDragSupport>();
  // Makes sure that a drag is running; otherwise the checks below would pass with nothing to
  // cancel.
  ASSERT_TRUE(std::ranges::any_of(dragging, [](const auto* slot) { return slot->IsDragging(); }));
  Lifecycle::Get().paused.Emit(true);
  // No frame is stepped after the signal, so the drag has to end while the signal is handled and
  // not at a later update.
  EXPECT_FALSE(std::ranges::any_of(FindComponents<DeckCardListDragSupport>(),
                                   [](const auto* slot) { return slot->IsDragging(); }));
  // The program is resumed before the finger lifts, still over Card3. That release must not count
  // as a drop.
  Lifecycle::Get().paused.Emit(false);
  InputFeed::Release(Input::kMouseTouchId);
  StepFrames(2);
  const structure::DeckInfo after = *ObservableUserData::Deck().Get(0);
  EXPECT_EQ(after.card1, first.card1);
  EXPECT_EQ(after.card4, first.card4);
}

TEST_F(DeckEditTest, ADragSwapsTwoSlotsAndTheChangeWindowFillsTwoDecks) {
  Open();
  const structure::DeckInfo first = *ObservableUserData::Deck().Get(0);
  DragOnto(kPanel + "/CardListRoot/Card0", kPanel + "/CardListRoot/Card3");
  const structure::DeckInfo swapped = *ObservableUserData::Deck().Get(0);
  EXPECT_EQ(swapped.card1, first.card4);
  EXPECT_EQ(swapped.card4, first.card1);
  // A card dropped on its own slot stays where it is.
  DragOnto(kPanel + "/CardListRoot/Card1", kPanel + "/CardListRoot/Card1");
  EXPECT_EQ(ObservableUserData::Deck().Get(0)->card2, first.card2);

  // Needle Jet, the first water card, is held now and in no deck.
  constexpr int kNeedleJet = 110001;
  ASSERT_GE(Edit().Cards()->RowIndexOf(kNeedleJet), 0);
  Do({fmt::format("tap {}/{{card {}}}", kContent, kNeedleJet)});
  Do({"tap " + std::string(kContent) + "/CardEditWindow/CardInfo/ParamWindow/ChangeButton"});
  const std::string window = "ChangeDeckCard/Contents/Window";
  // The window edits two decks before one submit: Slot2 in the deck it opens with, then Slot0 in
  // Deck1. Slots count from 0 and the record's fields from 1, so these are card3 and card1 in the
  // checks below.
  Do({"wait " + window, "tap " + window + "/DeckInfoPanel/DeckWindow/CardListRoot/Slot2",
      "tap " + window + "/DeckInfoPanel/DeckButtons/Deck1",
      "tap " + window + "/DeckInfoPanel/DeckWindow/CardListRoot/Slot0",
      "tap " + window + "/ButtonRoot/ButtonSubmit"});
  EXPECT_EQ(ObservableUserData::Deck().Get(0)->card3, kNeedleJet);
  EXPECT_EQ(ObservableUserData::Deck().Get(1)->card1, kNeedleJet);
  // Both decks changed, and one request carries them together.
  EXPECT_EQ(CountOf(Leave(), "reqSetDeckList"), 1);
  const auto saved = ServerDecks();
  // The drag made before the window was opened has to be saved along with the card that the window
  // put in.
  EXPECT_EQ(saved.at(0)->card1, first.card4);
  EXPECT_EQ(saved.at(0)->card3, kNeedleJet);
  EXPECT_EQ(saved.at(1)->card1, kNeedleJet);
}

// A new card's mark lies above its stars, in the room between the rows, and covers no other card.
TEST_F(DeckEditTest, TheNewMarkLeavesTheStarsAndTheCardsAroundItInSight) {
  // Marks every card as new before the tab opens, so that the list is built with the marks in
  // place.
  for (const auto& card : AcMasterDataCard::GetList()) {
    ObservableUserData::DeckNewCardIdList().push_back(card->id);
  }
  Open();
  StepSeconds(1);
  std::vector<Rect> cards;
  for (CardListCell* cell : FindComponents<CardListCell>()) {
    // Cells that are not active are left out, as they cover nothing on the screen.
    if (cell->Object().IsActive()) cards.push_back(UiRect::Of(cell->Object()).ScreenRect());
  }
  int marked = 0;
  for (CardListCell* cell : FindComponents<CardListCell>()) {
    SceneObject& mark = *cell->Object().FindChild("New");
    if (!mark.IsActive()) continue;
    ++marked;
    const Rect shown = UiRect::Of(mark).ScreenRect();
    const Rect own = UiRect::Of(cell->Object()).ScreenRect();
    EXPECT_FALSE(shown.Overlaps(UiRect::Of(*cell->Object().FindChild("Stars")).ScreenRect()));
    for (const Rect& other : cards) {
      // The mark belongs to its own card and may touch it. That card is told apart by its
      // rectangle, since the list holds no cells.
      if (other != own) EXPECT_FALSE(shown.Overlaps(other));
    }
  }
  // A row holds four cards at most, so more than four marks means that at least two rows were
  // compared with each other.
  EXPECT_GT(marked, 4);
}

TEST_F(DeckEditTest, TheIconListClosesByItsCross) {
  Open();
  // Waits a second after the cross appears before tapping it, then waits until the list is gone,
  // so the view is not read while it closes.
  Do({"tap MenuCard/SceneObject/TitleBar/DeckIcon", "wait MenuCard/IconCancel/DeckIconList/Close 5",
      "seconds 1", "tap MenuCard/IconCancel/DeckIconList/Close",
      "wait-gone MenuCard/IconCancel/DeckIconList 5"});
  EXPECT_EQ(View(), "MenuCard");
}

TEST_F(DeckEditTest, AFailedSaveKeepsItsEditsForTheNextOne) {
  Open();
  Do({"tap MenuCard/SceneObject/TitleBar/DeckIcon",
      "tap MenuCard/IconCancel/DeckIconList/Icons/Content/Icon7"});
  // The server refuses this one kind of request until the fault is switched off, so leaving fails
  // and the error window has to be closed.
  Do({"standin fault refuse reqSetDeckList"});
  Do({"tap ButtonHome",
      "tap StaticSystem/ServerConnection/ConnectionCanvas/NetworkError/Frame/Body/Object/Close"});
  // The failed save keeps the player on the tab.
  EXPECT_EQ(View(), "MenuCard");
  Do({"standin fault refuse off"});
  // Shown anew, as after a tab press that dropped it: the unsent icon is no saved state.
  EXPECT_TRUE(Await(Edit().BeforeDisplay(nullptr)));
  // Nothing was edited since the failure. One request therefore shows that the icon still counts
  // as unsent.
  EXPECT_EQ(CountOf(Leave(), "reqSetDeckList"), 1);
  EXPECT_EQ(ServerDecks().at(0)->iconNo, 7);
}

class DeckEditInBattleLong : public DeckEditTest {
 protected:
  // The cards in the slots of the deck that the running battle built for this player.
  static std::vector<int> BattleDeck() {
    // Valid only while a battle is running, so callers wait for the Game scene first.
    const Ptr<AcBattlePlayer> owner = AcBattlePlayerManager::GetBattlePlayerOwner();
    std::vector<int> cards;
    for (const Ptr<AcCardReal>& card : owner->CardDeckLink()->CardRealList()) {
      // An empty slot is kept as 0, so that the later cards do not move up and the comparison
      // stays slot by slot.
      cards.push_back(card ? card->Id() : 0);
    }
    return cards;
  }
};

// Another deck, edited by a drag and the change window and saved on leaving, is the one that the
// next rank match loads, slot by slot.
TEST_F(DeckEditInBattleLong, ARankMatchPlaysTheDeckThatLeavingSaved) {
  constexpr int kNeedleJet = 110001;
  Open();
  Do({"tap " + kPanel + "/DeckButtons/Deck1"});
  // A copy from before the drag; the expected order below is worked out from it.
  const structure::DeckInfo first = *ObservableUserData::Deck().Get(1);
  DragOnto(kPanel + "/CardListRoot/Card0", kPanel + "/CardListRoot/Card3");
  ASSERT_GE(Edit().Cards()->RowIndexOf(kNeedleJet), 0);
  const std::string window = "ChangeDeckCard/Contents/Window";
  Do({fmt::format("tap {}/{{card {}}}", kContent, kNeedleJet),
      "tap " + std::string(kContent) + "/CardEditWindow/CardInfo/ParamWindow/ChangeButton",
      "wait " + window, "tap " + window + "/DeckInfoPanel/DeckWindow/CardListRoot/Slot1",
      "tap " + window + "/ButtonRoot/ButtonSubmit"});
  EXPECT_EQ(CountOf(Leave(), "reqSetDeckList"), 1);
  const Ptr<structure::DeckInfo> saved = ServerDecks().at(1);
  // With the cards A, B, C, D at first, the drag from slot 0 to slot 3 gives D, B, C, A, and the
  // window then puts Needle Jet in place of B in slot 1.
  const std::vector<int> expected{first.card4, kNeedleJet, first.card3, first.card1};
  ASSERT_EQ((std::vector<int>{saved->card1, saved->card2, saved->card3, saved->card4}), expected);

  Do({"tap ButtonBattle", "wait MenuListView 20", "tap Rank/Buttons/Random", "wait-scene Game 90",
      "wait-start 90"});
  EXPECT_EQ(BattleDeck(), expected);
}

// The trial plays the deck on show, as edited, and leaving it comes back to the Cards tab.
TEST_F(DeckEditInBattleLong, TheTrialPlaysTheShownDeckAndReturnsToTheCardsTab) {
  Open();
  Do({"tap " + kPanel + "/DeckButtons/Deck1"});
  const structure::DeckInfo first = *ObservableUserData::Deck().Get(1);
  DragOnto(kPanel + "/CardListRoot/Card0", kPanel + "/CardListRoot/Card1");
  // A, B, C, D becomes B, A, C, D. The trial is started straight from the tab, with no leaving and
  // saving in between.
  const std::vector<int> shown{first.card2, first.card1, first.card3, first.card4};
  Do({"tap MenuCard/SceneObject/TitleBar/Trial", "wait-scene Game 60", "seconds 3"});
  EXPECT_EQ(BattleDeck(), shown);
  Do({"tap Header/Buttons/Menu", "tap ConfigMenu/Leave/Exit/Go", "wait-scene Main 60",
      "wait MenuCard/SceneObject/TitleBar/Trial 30"});
  EXPECT_EQ(View(), "MenuCard");
  // The tab comes back with the deck that was on show, not with the first one.
  EXPECT_EQ(Edit().CurrentDeckIndex(), 1);
}

// These tests call BuildCardRows directly, with the master data loaded and no server.
class CardRowsTest : public testing::Test {
 protected:
  // An empty user is put in the cache and no card is held until a test calls Hold or puts one in
  // itself.
  void SetUp() override {
    EntryPoint::StartOffline();
    ObservableUserData::SetUser(MakePtr<structure::User>());
  }
  static void Hold(int cardId, int count) {
    ObservableUserData::Card().Put(
        MakePtr<structure::CardInfo>(structure::CardInfo{.cardId = cardId, .count = count}));
  }
  // Lists the card ids in the order of the rows and of the cells within each. Heads have no items
  // and so add nothing.
  static std::vector<int> CardsIn(const CardRows& rows) {
    std::vector<int> cards;
    for (const auto& row : rows.rows) {
      for (const auto& cell : row->items) cards.push_back(cell->cardId);
    }
    return cards;
  }
};

TEST_F(CardRowsTest, RanksAndEventsHeadTheirGroupsOfFourInTheDefaultOrder) {
  const CardRows built = BuildCardRows(0, {});
  std::vector<std::string> heads;
  for (size_t i = 0; i < built.rows.size(); ++i) {
    const CardRowItem& row = *built.rows[i];
    if (row.separaterIsActive) {
      EXPECT_TRUE(row.items.empty());
      heads.push_back(row.rankSeparater ? "rank " + std::to_string(row.separaterRankValue)
                                        : "event " + std::to_string(row.separatorEventId));
      continue;
    }
    // Only a group's last row may hold fewer than four.
    const bool lastOfGroup = i + 1 == built.rows.size() || built.rows[i + 1]->separaterIsActive;
    // A row of three inside a group fails, as its right side is true. On a group's last row the
    // right side repeats the left, so three or four both pass.
    EXPECT_EQ(row.items.size() == 4, !lastOfGroup || row.items.size() == 4) << "row " << i;
  }
  // Rank F has no head; the event kinds come collaboration, season, event.
  EXPECT_FALSE(built.rows.front()->separaterIsActive);
  // The events are expected as 20, 30, 10, which is not the order of their numbers, so sorting
  // them by id would fail here.
  EXPECT_EQ(heads,
            (std::vector<std::string>{"rank 1", "rank 2", "event 20", "event 30", "event 10"}));
  // The two cards for their owners only are left out.
  EXPECT_EQ(built.displayCardCount, static_cast<int>(CardsIn(built).size()));
  EXPECT_EQ(std::ranges::count(CardsIn(built), 500004), 0);
  EXPECT_EQ(built.ownCardCount, 0);

  // Holding one of the two hidden cards brings in that one alone: the count of cards shown rises
  // by 1, and so does the count of those held.
  Hold(500004, 1);
  const CardRows held = BuildCardRows(0, {});
  EXPECT_EQ(held.displayCardCount, built.displayCardCount + 1);
  EXPECT_EQ(held.ownCardCount, 1);
  EXPECT_EQ(std::ranges::count(CardsIn(held), 500004), 1);
}

TEST_F(CardRowsTest, SortsAndFiltersLeaveNoHeadsAndKeepTheDisplayOrderForTies) {
  Hold(300001, 1);
  // Five copies come before one, and one before none. The third place goes to 100001, the first in
  // display order among the cards not held.
  Hold(110002, 5);
  const CardRows byCount = BuildCardRows(0, {.SortType = CardSortType::COUNT});
  const std::vector<int> cards = CardsIn(byCount);
  ASSERT_GE(cards.size(), 4u);
  EXPECT_EQ(cards[0], 110002);
  EXPECT_EQ(cards[1], 300001);
  EXPECT_EQ(cards[2], 100001);
  EXPECT_TRUE(
      std::ranges::none_of(byCount.rows, [](const auto& row) { return row->separaterIsActive; }));

  // Both conditions have to hold for a card at once; Rare is compared with the card's star_max.
  const CardRows fourStarFire = BuildCardRows(0, {.Attr = {10}, .Rare = {4}});
  for (const int cardId : CardsIn(fourStarFire)) {
    const auto card = AcMasterDataCard::GetRecordById(cardId);
    EXPECT_EQ(card->attr_type, 10);
    EXPECT_EQ(card->star_max, 4);
  }
  // This 4 comes from the card table in use, so a further card of the same kind in the table
  // changes it.
  EXPECT_EQ(fourStarFire.displayCardCount, 4);
}

TEST_F(CardRowsTest, TheNewestCardLeadsEvenASecondApart) {
  ObservableUserData::Card().Put(MakePtr<structure::CardInfo>(
      structure::CardInfo{.cardId = 100001, .count = 1, .acquisitionDate = 1800000000}));
  // One second later than the card above. Near 1.8 billion a single-precision float moves in steps
  // of 128, so dates compared as floats would tie and display order would put 100001 first.
  ObservableUserData::Card().Put(MakePtr<structure::CardInfo>(
      structure::CardInfo{.cardId = 110002, .count = 1, .acquisitionDate = 1800000001}));
  const std::vector<int> cards = CardsIn(BuildCardRows(0, {.SortType = CardSortType::ACQUISITION}));
  ASSERT_GE(cards.size(), 3u);
  EXPECT_EQ(cards[0], 110002);
  EXPECT_EQ(cards[1], 100001);
}

TEST_F(CardRowsTest, WithoutEventHeadsTheEventCardsStandUnderOneEventOnlyHead) {
  // This copies the list, but its entries still point to the table's own records.
  AcMasterDataAll::List tunables = AcMasterDataAll::GetList();
  for (auto& row : tunables) {
    if (row->name != "HOME_CARDLIST_EVENT_SEPARATOR_AVAILABLE") continue;
    // The record is cloned before param1 is set to 0, so the shared one stays as it was, and the
    // clone takes its place in the copied list.
    auto off = MakePtr<AcMasterDataAllRecord>(*row);
    off->param1 = 0;
    row = off;
  }
  // Has to come before BuildCardRows, which is to find the switch turned off.
  AcMasterDataAll::Instance()->SetRecords(tunables);
  const CardRows built = BuildCardRows(0, {});
  std::vector<int> eventHeads;
  size_t eventCards = 0;
  for (const auto& row : built.rows) {
    if (row->separaterIsActive && !row->rankSeparater) eventHeads.push_back(row->separatorEventId);
    // The event groups come after the ranks, so from the first event head on, each row of cards
    // has to belong to the one joint group.
    if (!eventHeads.empty() && !row->separaterIsActive) {
      EXPECT_EQ(row->separatorEventId, MASTER_CARD_ID::EVENT_ONLY);
      eventCards += row->items.size();
    }
  }
  EXPECT_EQ(eventHeads, std::vector<int>{MASTER_CARD_ID::EVENT_ONLY});
  // The expected number is counted from the table: event cards that are displayed to everyone. No
  // card is held in this test, so those for owners only stay out on both sides.
  EXPECT_EQ(eventCards, static_cast<size_t>(std::ranges::count_if(
                            AcMasterDataCard::GetRecordList(), [](const auto& card) {
                              return card->is_event != 0 &&
                                     card->display_type == MASTER_CARD_ID::EVENT_DISPLAY_EVERYONE;
                            })));
}

}  // namespace
}  // namespace varnex::Main::Account::DeckEdit
