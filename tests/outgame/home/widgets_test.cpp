/*
 * Checks the home's small widgets and the rules that decide whether a player may enter a battle.
 * Most widget tests spawn a layout from text, drive it with data, taps and stepped time, and read
 * back its state; the list tests use small cell and panel types declared here. The rule tests need
 * a signed-in client instead, fill the shared user data by request or by hand, and put rule lists
 * to the checks. As that data and the trace of the cells are shared, tests set or clear what they
 * rely on first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/entry_point.h"
#include "data/card_level.h"
#include "data/observable_user_data.h"
#include "data/user_ex.h"
#include "drive/driver.h"
#include "engine/base/global.h"
#include "engine/base/hash.h"
#include "engine/reactive/observe.h"
#include "engine/scene/operations.h"
#include "engine/scene/schema.h"
#include "engine/scene/type_info.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "masterdata/card/card_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "outgame/home/block_input.h"
#include "outgame/home/home_util.h"
#include "outgame/home/regulation_checks.h"
#include "outgame/home/widgets/card_widgets.h"
#include "outgame/home/widgets/corrected_input_field.h"
#include "outgame/home/widgets/list_panels.h"
#include "outgame/home/widgets/list_views.h"
#include "outgame/home/widgets/pointer_triggers.h"
#include "outgame/home/widgets/press_buttons.h"
#include "outgame/home/widgets/state_widgets.h"
#include "outgame/home/world/card_image.h"
#include "outgame/windows/battle_regulation_confirm.h"
#include "protocol/structure/card.h"
#include "protocol/structure/deck.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/user.h"
#include "support/engine/text_assets.h"
#include "support/signed_in_client.h"

namespace varnex::Main::Common {
namespace {

struct NumberCell final : FixedListPanelComponent<int> {
  // Stays empty on purpose: the panel test still finds Item filled, so the panel sets it without
  // the cell's help.
  void SetData(const int&) override {}
};
struct KeepingPanel final : FixedListPanel<NumberCell, int> {};
struct NumberRow final : CustomListViewItem<int> {
  void SetData(const int&) override {}
};
struct PagedList final : CustomListPageView<NumberRow, int> {};
// The registration lets the layout texts below name these types as components.
VARNEX_COMPONENT(NumberCell);
VARNEX_COMPONENT(KeepingPanel);
VARNEX_COMPONENT(NumberRow);
VARNEX_COMPONENT(PagedList);

class HomeWidgetsTest : public testing::Test, public Owner {
 protected:
  HomeWidgetsTest() { EntryPoint::StartOffline(); }

  template <class T>
  static T& Place(const std::string& widget) {
    // The search takes in active objects only, so a widget that starts hidden cannot be placed
    // this way; the blocker's test spawns its own for that reason.
    T* placed = Spawn("canvas: 0\nchildren: [" + widget + "]").GetComponentInChildren<T>();
    StepFrames(2);
    return *placed;
  }

  // Presses one fixed point of the screen, so the widget under test has to cover it. The frames
  // after the release let the widget react before the test looks.
  static void Hold(float seconds) {
    drive::Execute("press 540 960");
    StepSeconds(seconds);
    drive::Execute("release");
    StepFrames(2);
  }
};

TEST_F(HomeWidgetsTest, AFixedPanelReusesItsCells) {
  auto& panel =
      Place<KeepingPanel>("{components: [KeepingPanel], row: [{components: [NumberCell]}]}");
  for (const std::vector<int>& items : {std::vector{1, 2, 3}, {4}, {5, 6}}) {
    panel.SetDataSource(items);
    panel.UpdateItems();
  }
  EXPECT_EQ(panel.Components().size(), 3);
  // Three cells were made for the longest list, but the last list has two items. The search skips
  // the hidden third cell, which Components still counts.
  EXPECT_EQ(panel.GetComponentsInChildren<NumberCell>().size(), 2);
  EXPECT_EQ(panel.Components()[1]->Item, 6);
}

// A cell that tells what was done to it.
struct TracedCell final : FixedListPanelComponent<int> {
  // One list for all traced cells, whichever panel they belong to. A test clears it before the
  // step that it wants to read.
  static std::vector<std::string>& Trace() { return Global<std::vector<std::string>>(); }
  void SetData(const int& item) override {
    Item = item;
    Trace().push_back(fmt::format("{} shows {}", Index, item));
  }
  void OnDestroy() override { Trace().push_back(fmt::format("{} destroyed", Index)); }
};
struct TracedFixedPanel final : FixedListPanel<TracedCell, int> {};
struct TracedNomalPanel final : NomalListPanel<TracedCell, int> {};
struct RelatedItem {
  int Relation = 0;
  int value = 0;
};
struct RelatedCell final : PreInstantiatePanelComponent<RelatedItem> {
  void SetData(const RelatedItem& item) override { Item = item; }
};
struct RelatedPanel final : PreInstantiatePanel<RelatedCell, RelatedItem> {
  void OnCreate() override {
    // The cells stand in the layout already, so the panel gathers them instead of making any.
    // Hidden ones are included, or they could not be shown later.
    for (RelatedCell* cell : GetComponentsInChildren<RelatedCell>(Inactive::Include))
      components.emplace_back(*cell);
  }
};
VARNEX_COMPONENT(TracedCell);
VARNEX_COMPONENT(TracedFixedPanel);
VARNEX_COMPONENT(TracedNomalPanel);
VARNEX_COMPONENT(RelatedCell);
VARNEX_COMPONENT(RelatedPanel);

template <class Panel>
std::vector<bool> Shown(const Panel& panel) {
  std::vector<bool> shown;
  // Asks for the cell's own switch, so a hidden parent would not make its cells count as hidden.
  for (const auto& cell : panel.Components()) shown.push_back(cell->Object().IsActiveSelf());
  return shown;
}

// Cut from five items to two, the fixed panel hides cells 2 to 4 and shows them again as it grows,
// clearing every cell's subscriptions first; the normal panel destroys them from the last on and
// keeps the subscriptions of the cells it refills.
TEST_F(HomeWidgetsTest, AFixedPanelHidesItsSpareCellsAndANormalOneDestroysThemFromTheLast) {
  auto& fixed = Place<TracedFixedPanel>(
      "{components: [TracedFixedPanel], row: [{components: [TracedCell]}]}");
  auto& normal = Place<TracedNomalPanel>(
      "{components: [TracedNomalPanel], row: [{components: [TracedCell]}]}");
  std::vector<int> items = {10, 11, 12, 13, 14};
  fixed.SetDataSource(items);
  normal.SetDataSource(items);
  // Emptying the source here shows that the panels keep a copy of their own: five cells still
  // appear.
  items.clear();
  fixed.UpdateItems();
  normal.UpdateItems();
  ASSERT_EQ(fixed.Components().size(), 5);
  // The cells outlive the test's frame.
  const auto disposed = std::make_shared<int>(0);
  // The two panels differ in type, so they are cast to the base they share. The first cell of both
  // gets a subscription that counts when it is disposed of.
  for (const auto* panel : {static_cast<const ListPanel<TracedCell, int>*>(&fixed),
                            static_cast<const ListPanel<TracedCell, int>*>(&normal)}) {
    panel->Components()[0]->AddDisposable(Subscription([disposed] { ++*disposed; }));
  }

  fixed.SetDataSource({20, 21});
  normal.SetDataSource({20, 21});
  TracedCell::Trace().clear();
  fixed.UpdateItems();
  // Only the fixed panel has been updated so far, so the one disposal is its first cell's. The
  // count stays at 1 after the normal panel's update.
  EXPECT_EQ(*disposed, 1);
  EXPECT_THAT(Shown(fixed), testing::ElementsAre(true, true, false, false, false));
  EXPECT_THAT(TracedCell::Trace(), testing::ElementsAre("0 shows 20", "1 shows 21"));
  TracedCell::Trace().clear();
  normal.UpdateItems();
  EXPECT_EQ(*disposed, 1);
  // The objects go at the frame's end, in the order they were destroyed.
  StepFrames();
  EXPECT_THAT(TracedCell::Trace(), testing::ElementsAre("0 shows 20", "1 shows 21", "4 destroyed",
                                                        "3 destroyed", "2 destroyed"));
  EXPECT_EQ(normal.Components().size(), 2);

  // Items can also be added to the panel's own list, and show at the next update. Four items now
  // bring back cells 2 and 3, and cell 4 stays hidden.
  fixed.DataSource().push_back(22);
  fixed.DataSource().push_back(23);
  fixed.UpdateItems();
  EXPECT_THAT(Shown(fixed), testing::ElementsAre(true, true, true, true, false));
  EXPECT_EQ(fixed.Components()[3]->Index, 3);
  EXPECT_EQ(fixed.Components()[3]->Item, 23);

  fixed.SetDataSource({});
  normal.SetDataSource({});
  fixed.UpdateItems();
  normal.UpdateItems();
  EXPECT_THAT(Shown(fixed), testing::ElementsAre(false, false, false, false, false));
  EXPECT_TRUE(normal.Components().empty());
}

// A hidden cell's own button follows too, so that it is not pressable once the cell shows again.
TEST_F(HomeWidgetsTest, AFixedPanelSetsTheButtonsOfItsHiddenCellsToo) {
  auto& panel = Place<TracedFixedPanel>(
      "{components: [TracedFixedPanel], row: [{components: [TracedCell, UiButton], children: "
      "[{components: [UiButton]}]}]}");
  panel.SetDataSource({1, 2, 3});
  panel.UpdateItems();
  panel.SetDataSource({1});
  panel.UpdateItems();
  // At this moment only cell 0 shows; cells 1 and 2 are hidden. Growing back to three items must
  // not bring up a button that can still be pressed.
  panel.SetButtonInteractable(false);
  panel.SetDataSource({1, 2, 3});
  panel.UpdateItems();
  for (const auto& cell : panel.Components()) {
    EXPECT_FALSE(cell->Object().RequireComponent<UiButton>().IsInteractable()) << cell->Index;
  }
  // The setting also reaches the button on the cell's child, not only the one on the cell itself.
  const auto& shown = *panel.Components()[0];
  for (const UiButton* button : shown.GetComponentsInChildren<UiButton>())
    EXPECT_FALSE(button->IsInteractable());
}

TEST_F(HomeWidgetsTest, APlacedCellShowsTheFirstItemOfItsRelation) {
  auto& panel = Place<RelatedPanel>(
      "{components: [RelatedPanel], row: [{components: [{RelatedCell: {Relation: 3}}]}, "
      "{components: [{RelatedCell: {Relation: 5}}]}, {components: [{RelatedCell: {Relation: "
      "3}}]}]}");
  // The cells carry the relations 3, 5 and 3. Both cells of relation 3 take the first match, with
  // value 1, and not one item each; no item has relation 5, so that cell hides, and the item of
  // relation 9 has no cell and is passed over.
  panel.SetDataSource({{3, 1}, {3, 2}, {9, 3}});
  panel.UpdateItems();
  const auto cells = panel.Components();
  ASSERT_EQ(cells.size(), 3);
  EXPECT_THAT(Shown(panel), testing::ElementsAre(true, false, true));
  EXPECT_EQ(cells[0]->Item.value, 1);
  EXPECT_EQ(cells[2]->Item.value, 1);
  panel.SetDataSource({});
  panel.UpdateItems();
  EXPECT_THAT(Shown(panel), testing::ElementsAre(false, false, false));
}

TEST_F(HomeWidgetsTest, APagedListAsksForTheNextPageAtItsEnd) {
  auto& list = Place<PagedList>(
      "{use: widgets/scroll, components: [PagedList], column: [{height: 290, components: "
      "[NumberRow]}]}");
  list.PageItemlimit = 10;
  list.listItemLimit = 30;
  std::vector<int> asked;
  list.OnPageAdd.Subscribe(this, [&](int page) { asked.push_back(page); });
  // With ten items a page, the end of 10 items asks for page 1 and the end of 20 for page 2. At 30
  // the list has reached its limit, so page 3 is not asked for.
  for (const int count : {10, 20, 30}) {
    list.SetNewItems(std::vector<int>(count));
    StepFrames(2);
    list.ScrollToAnim(count - 1, true);
    StepSeconds(0.5f);
  }
  EXPECT_THAT(asked, testing::ElementsAre(1, 2));
}

// Opens the two methods to the test, so that the paging can be checked with plain numbers and no
// list on screen.
struct Pager final : ListPager {
  using ListPager::FollowScroll;
  using ListPager::ResetPages;
};

// Ten items a page and fifty at most. A page is told when the last row in sight enters it, asked
// for when the rows in sight reach past the last item, and told again after a clear.
TEST(ListPagerTest, TellsTheVisiblePageAndAsksForTheNext) {
  Pager pager;
  pager.PageItemlimit = 10;
  pager.listItemLimit = 50;
  std::vector<std::string> heard;
  const Subscription changes = pager.OnPageChanged.Subscribe(
      [&](int page) { heard.push_back("at " + std::to_string(page)); });
  const Subscription adds =
      pager.OnPageAdd.Subscribe([&](int page) { heard.push_back("add " + std::to_string(page)); });
  const auto scroll = [&](std::vector<std::pair<int, int>> itemsAndLast) {
    heard.clear();
    // The first number is how many items the list has, the second the index of the last row in
    // sight.
    for (const auto& [items, last] : itemsAndLast) pager.FollowScroll(items, last);
    return heard;
  };
  const std::vector<std::string> toTheEnd{"at 1", "add 2"};
  // Index 9 still lies on page 0, index 10 enters page 1, and its repeat tells nothing. Index 20
  // lies past the 20 items and asks for page 20 / 10 = 2.
  EXPECT_EQ(scroll({{20, 5}, {20, 9}, {20, 10}, {20, 10}, {20, 20}}), toTheEnd);
  pager.ResetPages();
  EXPECT_EQ(scroll({{20, 5}, {20, 14}, {20, 20}}), toTheEnd);
  pager.ResetPages();
  // Index 49 is on page 4. Index 50 is past the end, but with 50 items the limit is reached, so
  // nothing is asked for.
  EXPECT_THAT(scroll({{50, 49}, {50, 50}}), testing::ElementsAre("at 4"));
  pager.ResetPages();
  pager.AddSkipItemCount(3);
  // The three skipped items count on both sides: 7 + 3 = 10 enters page 1, and 17 + 3 = 20 asks
  // for page 2.
  EXPECT_EQ(scroll({{17, 7}, {17, 17}}), toTheEnd);
}

TEST_F(HomeWidgetsTest, AListMovesOnlyByMoreThanATenth) {
  auto& list = Place<PagedList>(
      "{use: widgets/scroll, components: [PagedList], column: [{height: 290, components: "
      "[NumberRow]}]}");
  list.SetNewItems(std::vector<int>(30));
  StepFrames(2);
  const float start = list.ScrollView().Offset();
  // A change of 0.1 is dropped altogether, leaving the offset exactly as it was, while the change
  // of 40 below is taken in full.
  list.SetScrollValueAnim(start + 0.1f, true, false);
  EXPECT_EQ(list.ScrollView().Offset(), start);
  list.SetScrollValueAnim(start + 40, true, false);
  EXPECT_EQ(list.ScrollView().Offset(), start + 40);
}

TEST_F(HomeWidgetsTest, ALongPressReplacesTheClickAndNeverStaysPending) {
  auto& held =
      Place<LongPressButton>("{box: red, components: [UiButton, {LongPressButton: {button: .}}]}");
  std::string heard;
  held.onLongPress.Subscribe(this, [&] { heard += "long "; });
  held.GetComponent<UiButton>()->Clicked().Subscribe(this, [&] { heard += "click "; });
  // A press of 0.3 seconds is short enough for a click. One of 0.7 counts as long, and its release
  // must not click as well.
  Hold(0.3f);
  Hold(0.7f);
  EXPECT_EQ(heard, "click long ");

  drive::Execute("press 540 960");
  EXPECT_TRUE(ObservableLongPointerDownTrigger::IsPressed());
  // The pressed state is shared by the whole type. A button hidden under the finger gets no
  // release of its own, so hiding it has to clear that state.
  held.Object().SetActive(false);
  EXPECT_FALSE(ObservableLongPointerDownTrigger::IsPressed());
}

TEST_F(HomeWidgetsTest, AChargeKeepsWholeLevelsAndDrainsTheRest) {
  auto& charge = Place<EventHelperChargeButton>(
      "{box: red, components: [UiButton, {EventHelperChargeButton: {btnCharge: ., imgFilled: "
      ".}}]}");
  // This press meets a button that has no levels yet; the figures below must come out as if it had
  // not happened.
  Hold(0.2f);
  charge.SetDataList({{20, 100, 100}, {0, 150, 150}, {0, 40, 200}});
  // Only levels that can be filled count: 100 - 20 = 80 from the first and 150 from the second.
  // The third could reach just 40 of its 200 and is left out.
  EXPECT_EQ(charge.ChargeValueAll(), 230);
  Hold(1.5f);
  StepSeconds(1);
  // The hold filled the first level and part of the next. After the release the 80 of the whole
  // level stay and the rest has drained.
  EXPECT_EQ(charge.ChargeValueTotal(), 80);
  int highest = 0;
  // Records the peak, since the total at the end of the wait need not be the highest it reached.
  charge.onChargeValue.Subscribe(this,
                                 [&] { highest = std::max(highest, charge.ChargeValueTotal()); });
  charge.ChargeLimit();
  StepSeconds(1);
  // Charging to the limit does pass through the unfinished third level: 80 + 150 + 40 = 270.
  EXPECT_EQ(highest, 270);
  EXPECT_FALSE(charge.IsAutoCharge());
}

// Near the top counts as the top; from below, a press tweens up and the button waits till it is
// there.
TEST_F(HomeWidgetsTest, TheScrollToTopButtonOffersItselfOnlyBelowTheTop) {
  std::string rows;
  // Forty rows are far more than a height of 400 holds, so the list has something to scroll.
  for (int i = 0; i < 40; ++i) rows += "{use: widgets/label, text: row},";
  auto& top = Place<BtnScrollToTop>(
      "{name: List, use: widgets/scroll, height: 400, column: [" + rows +
      "]}, {components: [{BtnScrollToTop: {m_btnScrollToTop: Button, m_twValueScrollToTop: ., "
      "m_scroll: ../List}}, {FloatTween: {duration: 0.3, enabled: false}}], children: [{use: "
      "widgets/icon_button, name: Button, icon: arrow_up}]}");
  auto& scroll = *top.Object().Parent()->GetComponentInChildren<UiScrollView>();
  const UiButton& button = *top.Object().GetComponentInChildren<UiButton>();
  // Position 1 is the top. From 0.995 nothing needs to move, so the button is merely not
  // interactable, and stays enabled.
  scroll.SetVerticalPosition(0.995f);
  top.StartScrollToTop();
  EXPECT_FALSE(button.IsInteractable());
  EXPECT_TRUE(button.IsEnabled());
  scroll.SetVerticalPosition(0.5f);
  StepFrames(1);
  EXPECT_TRUE(button.IsInteractable());
  top.StartScrollToTop();
  StepFrames(3);
  // The two states differ: while the tween runs the button is disabled as a component, and at the
  // top it is enabled again but not interactable.
  EXPECT_FALSE(button.IsEnabled());
  EXPECT_GT(scroll.VerticalPosition(), 0.5f);
  // The tween lasts 0.3 seconds, so it is over by now, and the position is exactly 1, not just
  // near it.
  StepSeconds(0.5f);
  EXPECT_EQ(scroll.VerticalPosition(), 1);
  EXPECT_FALSE(button.IsInteractable());
  EXPECT_TRUE(button.IsEnabled());
}

// Requests nest; a release with none held is absorbed, and a timed request takes back only its own.
TEST_F(HomeWidgetsTest, ABlockerStaysUpUntilItsLastRequestIsReleased) {
  // A blocker starts hidden.
  auto& blocker =
      *Spawn("canvas: 0\nchildren: [{use: widgets/blocker, components: [BlockInput, UiButton]}]")
           .GetComponentInChildren<BlockInput>(Inactive::Include);
  int clicks = 0;
  blocker.ClickOnBlock.Subscribe(this, [&] { ++clicks; });
  // A release too many must not take the count below zero, or the next request would be cancelled
  // out and block nothing.
  blocker.SetBlock(false);
  EXPECT_EQ(blocker.Count(), 0);
  EXPECT_FALSE(blocker.IsBlocking());
  blocker.SetBlock(true);
  blocker.SetBlock(true);
  blocker.SetBlock(false);
  EXPECT_TRUE(blocker.IsBlocking());
  // One request is left from the calls above, and the timed one makes two. After its 0.5 seconds
  // it takes back only itself, so the blocker still stands until the last plain release.
  blocker.SetBlockByTween(0.5f);
  EXPECT_EQ(blocker.Count(), 2);
  drive::Execute("tap " + blocker.Object().Name());
  EXPECT_EQ(clicks, 1);
  StepSeconds(0.6f);
  EXPECT_EQ(blocker.Count(), 1);
  EXPECT_TRUE(blocker.IsBlocking());
  blocker.SetBlock(false);
  EXPECT_FALSE(blocker.IsBlocking());
}

// Layouts and animation events reach every UI sound, and the home hero's switches, by a name alone.
TEST_F(HomeWidgetsTest, TheHomeUtilitiesAnswerToTheSoundsAndTheHerosSwitchesByName) {
  auto& util = Spawn("components: [HomeUtil]").RequireComponent<Util::HomeUtil>();
  int named = 0;
  for (const Util::SoundSeMain sound : EnumValues<Util::SoundSeMain>()) {
    // A call gives true when an operation of that name exists, so the sum is the number of sounds
    // that are answered.
    named += CallOperation(util, EnumName(sound));
  }
  EXPECT_EQ(named, 50);
  // Names are matched letter by letter, odd spellings included: PEY is known and PAY is not.
  // Correcting a spelling in the code alone would silence the layouts that use it.
  EXPECT_TRUE(CallOperation(util, "SE_UI_PEY_PRIME00"));
  EXPECT_FALSE(CallOperation(util, "SE_UI_PAY_PRIME00"));
  // The switches need the home's hero, which this scene lacks.
  const TypeInfo& type = util.GetComponentType().describe();
  for (const char* name : {"boolBattleStartOn", "boolGachaOff", "boolErrorOn", "TrgLikeIt",
                           "TigFirstBoot", "IntTouchvVriation", "PlaySe"}) {
    EXPECT_TRUE(type.FindOperation(name)) << name;
  }
}

TEST_F(HomeWidgetsTest, AnInputLosesEmojiAtOnceAndItsExcessAtTheEnd) {
  auto& input = Place<Util::CorrectedInputField>(
      "{use: widgets/input, components: [{CorrectedInputField: {LengthLimit: 3}}]}");
  input.InputField()->Focus();
  input.InputField()->SetText("a😀bcd");
  // The emoji goes while the field is still being edited, but the four letters left may exceed the
  // limit of 3 until the edit ends, when the text is cut to abc.
  EXPECT_EQ(input.Text(), "abcd");
  EXPECT_FALSE(input.IsLessThanLimit());
  input.InputField()->EndEdit();
  EXPECT_EQ(input.Text(), "abc");
}

TEST_F(HomeWidgetsTest, TheCardPanelTogglesAndAnUnknownCardIsReplaced) {
  const auto card = MakePtr<structure::CardInfo>(structure::CardInfo{.cardId = 7, .count = 1});
  Place<CardIcon>("{use: Main/widgets/card_icon}").SetData(card);
  // The replacement is written into the record that was passed in, so whoever shares that record
  // sees the new id as well.
  EXPECT_EQ(card->cardId, 100001);
  auto& panel = Place<CardParamPanel>("{column: [{use: Main/widgets/card_params}]}");
  // Slot 2 after slot 0 keeps the panel open and moves it to the other card; slot 2 a second time
  // closes it. The wait lets the opening or closing finish before the height is read.
  for (const auto& [slot, isOpen] : {std::pair{0, true}, {2, true}, {2, false}}) {
    panel.Show(card, slot);
    StepSeconds(0.3f);
    EXPECT_EQ(panel.OwnRect().Height() > 0, isOpen);
  }
}

// The card panel's bars are the card's attack, guard and life at its level against the mosts of
// HOME_CARD_PARAM_MAX: param1, param2 and param3.
TEST_F(HomeWidgetsTest, TheCardPanelsBarsAreItsFiguresAgainstTheirMosts) {
  const structure::CardInfo card{.cardId = 100001, .count = 1};
  auto& panel = Place<CardParamPanel>("{column: [{use: Main/widgets/card_params}]}");
  panel.Show(MakePtr<structure::CardInfo>(card), 0);
  StepSeconds(0.3f);
  std::vector<float> fills;
  // The bars are told from the panel's other images by their object's name, and are expected in
  // the order attack, guard, life.
  for (const UiImage* image : panel.GetComponentsInChildren<UiImage>()) {
    if (image->Object().Name() == "Fill") fills.push_back(image->FillAmount());
  }
  const auto figures = AcMasterDataCard::GetParamById(card.cardId).at(CardLevelOf(card).level);
  const auto share = [](float figure, int param) {
    // A figure above its most fills the bar and no more.
    return std::min(figure / TunableOf({"HOME_CARD_PARAM_MAX", param}), 1.0f);
  };
  using testing::FloatEq;
  EXPECT_THAT(fills, testing::ElementsAre(FloatEq(share(figures.Attack, 1)),
                                          FloatEq(share(figures.Defence, 2)),
                                          FloatEq(share(figures.Life, 3))));
}

TEST_F(HomeWidgetsTest, TheLargeCardShowsOneFaceAndLeavesNone) {
  auto& display = Place<World::CardImageControl>("{use: Main/card_display}");
  // The second of waiting lets a turn or a fade end, so that a face on its way out is not counted.
  const auto faces = [&] {
    StepSeconds(1);
    return display.GetComponentsInChildren<World::CardImage>().size();
  };
  Await(display.ShowCardFrontAsObservable(100001, 2, true));
  EXPECT_EQ(faces(), 1);
  display.FrontToBack();
  // Turning the card over swaps its face: the front must be gone once the back is there.
  EXPECT_EQ(faces(), 1);
  display.Hide(1);
  EXPECT_EQ(faces(), 0);
}

TEST(UserExTest, ThePrintHashesTheWrappedSum) {
  const structure::User user{.userId = INT_MAX, .exp = 1};
  // INT_MAX + 1 wraps to -2147483648, and the hash is taken over that number written as text. The
  // sum has to wrap the same way wherever the print is compared.
  const Bytes print = UserEx::UserPrintForZudOzori(user);
  EXPECT_EQ(std::string(print.begin(), print.end()), Md5("-2147483648"));
}

TEST(RegulationChecksTest, OnlyTheDeckCheckHeedsARulesSwitch) {
  using enum common::BattleRegulation::RegulationType;
  using CacheData::ObservableUserData;
  const SignedInClient client;
  // The checks read the stored heroes, cards and decks, so all three answers have to be in first.
  Await(Observe::WhenAllDone(ObservableUserData::GetHero(true), ObservableUserData::GetCard(true),
                             ObservableUserData::GetDeck(true)));
  MainUtility::Regulations rules;
  for (const auto type : {HERO_ATTCKER_LIMITED, HERO_TANK_LIMITED, HERO_SPRINTER_LIMITED,
                          HERO_GUNNER_LIMITED, CARD_TYPE}) {
    rules.push_back(MakePtr<common::BattleRegulation>(type, true));
  }
  // The card rule lists no banned kinds yet, so it bans nothing. The four role bans together leave
  // no hero, although their valueBool is still off.
  EXPECT_TRUE(MainUtility::HasAvailableCard(rules));
  EXPECT_FALSE(MainUtility::HasAvailableHero(rules));
  EXPECT_FALSE(MainUtility::CanStartBattleRule(rules));

  rules.back()->options = MainUtility::GetCardSortTypeList();
  EXPECT_FALSE(MainUtility::HasAvailableCard(rules));
  // With every kind banned no card is available, yet the deck passes, because this check skips
  // rules whose valueBool is off.
  EXPECT_THAT(MainUtility::CheckRegulation(rules), testing::IsEmpty());
  for (const auto& rule : rules) rule->valueBool = true;
  // Once switched on, two of the five rules are broken: the hero in use falls under the attacker
  // ban only, and the deck's cards under the ban on all kinds.
  EXPECT_THAT(MainUtility::CheckRegulation(rules),
              testing::ElementsAre(HERO_ATTCKER_LIMITED, CARD_TYPE));
}

// A lounge can be entered before the decks are asked for; its gates check the rules all the same.
TEST(RegulationChecksTest, DecksNotLoadedYetBreakOnlyTheHeroRules) {
  using enum common::BattleRegulation::RegulationType;
  using CacheData::ObservableUserData;
  const SignedInClient client;
  // The test rests on the decks being absent; were they loaded, the ban on all kinds could be
  // broken too.
  ASSERT_TRUE(ObservableUserData::Deck().List().empty());
  MainUtility::Regulations rules;
  for (const auto type : {HERO_ATTCKER_LIMITED, CARD_TYPE}) {
    rules.push_back(MakePtr<common::BattleRegulation>(type, true, 0, 0, true));
  }
  rules.back()->options = MainUtility::GetCardSortTypeList();
  EXPECT_THAT(MainUtility::CheckRegulation(rules), testing::ElementsAre(HERO_ATTCKER_LIMITED));
}

Ptr<common::BattleRegulation> MakeRule(common::BattleRegulation::RegulationType type, int valueInt,
                                       std::vector<int> options = {}) {
  // The rule comes out enabled and with its valueBool on, so the deck check heeds it. The number
  // is the most cards for a rarity limit; the options are the banned kinds or hero ids.
  auto rule = MakePtr<common::BattleRegulation>(type, true, valueInt, 0, true);
  rule->options = std::move(options);
  return rule;
}

// Owns the first `count` cards of that rarity that the card table lists.
void OwnCards(std::vector<std::pair<int, size_t>> rarityAndCount) {
  using CacheData::ObservableUserData;
  // Starts from no cards, so that the counts hold whatever the player owned before.
  ObservableUserData::Card().List().clear();
  for (const auto& [rarity, count] : rarityAndCount) {
    size_t owned = 0;
    for (const int id : AcMasterDataCard::GetCardIdList()) {
      if (owned == count || AcMasterDataCard::GetRecordById(id)->star_max != rarity) continue;
      ObservableUserData::Card().Add(
          MakePtr<structure::CardInfo>(structure::CardInfo{.cardId = id, .count = 1}));
      ++owned;
    }
    // Fails when the table has too few cards of that rarity. A fatal check in a helper ends the
    // helper alone, so the calling test still runs on.
    ASSERT_EQ(owned, count);
  }
}

// A deck needs four cards, each within the first limit of its rarity; with no card kinds banned
// nothing is counted.
TEST(RegulationChecksTest, FourCardsWithinTheFirstRarityLimitsMakeADeck) {
  using enum common::BattleRegulation::RegulationType;
  const SignedInClient client;
  const auto kinds = [] { return MakeRule(CARD_TYPE, 0); };
  OwnCards({{AcMasterDataCard::RARITY_N, 3}});
  // Three cards would be too few and the limit is 0, but without a rule on kinds the cards are not
  // counted at all.
  EXPECT_TRUE(MainUtility::HasAvailableCard({MakeRule(CARD_R_NUM, 0)}));
  EXPECT_FALSE(MainUtility::HasAvailableCard({kinds()}));
  OwnCards({{AcMasterDataCard::RARITY_N, 3}, {AcMasterDataCard::RARITY_R, 1}});
  EXPECT_TRUE(MainUtility::HasAvailableCard({kinds()}));
  // The limit of 0 takes away the single R card, and the three N cards left are one short of a
  // deck.
  EXPECT_FALSE(MainUtility::HasAvailableCard({kinds(), MakeRule(CARD_R_NUM, 0)}));
  OwnCards({{AcMasterDataCard::RARITY_R, 4}});
  EXPECT_FALSE(MainUtility::HasAvailableCard({kinds(), MakeRule(CARD_R_NUM, 3)}));
  // The first limit of 4 lets all four R cards in. The later limit of 0 for the same rarity is
  // ignored; if it counted, no card would be left.
  EXPECT_TRUE(
      MainUtility::HasAvailableCard({kinds(), MakeRule(CARD_R_NUM, 4), MakeRule(CARD_R_NUM, 0)}));
}

// Every role ban counts, but only the first list of banned heroes.
TEST(RegulationChecksTest, OnlyTheFirstListOfBannedHeroesCounts) {
  using enum common::BattleRegulation::RegulationType;
  using CacheData::ObservableUserData;
  const SignedInClient client;
  Await(ObservableUserData::GetHero(true));
  std::vector<int> owned;
  for (const auto& hero : ObservableUserData::Hero().List()) owned.push_back(hero->heroId);
  std::vector<int> released;
  for (const auto& hero : AcMasterDataHero::GetRecordListForDisplay())
    released.push_back(hero->Id());
  EXPECT_FALSE(MainUtility::HasAvailableHero({MakeRule(HERO_LIMITED, 0, owned)}));
  // The empty list comes first and is the one that counts, so the second list, which bans every
  // owned hero, has no effect.
  EXPECT_TRUE(
      MainUtility::HasAvailableHero({MakeRule(HERO_LIMITED, 0), MakeRule(HERO_LIMITED, 0, owned)}));
  // This check is about the heroes the game displays, not those the player owns: banning all of
  // them stops the battle, and banning just one in the first list does not.
  EXPECT_FALSE(MainUtility::CanStartBattleRule({MakeRule(HERO_LIMITED, 0, released)}));
  EXPECT_TRUE(MainUtility::CanStartBattleRule(
      {MakeRule(HERO_LIMITED, 0, {released.front()}), MakeRule(HERO_LIMITED, 0, released)}));
}

// The main deck holds two UR cards: a limit of one is broken, a limit of two is not, and only the
// enjoy matches look at an arena's rules.
TEST(RegulationChecksTest, TheDeckBreaksARarityLimitOnlyAboveIt) {
  using enum common::BattleRegulation::RegulationType;
  using CacheData::ObservableUserData;
  const SignedInClient client;
  Await(ObservableUserData::GetDeck(true));
  std::vector<int> ur;
  std::vector<int> other;
  for (const int id : AcMasterDataCard::GetCardIdList()) {
    (AcMasterDataCard::GetRecordById(id)->star_max == AcMasterDataCard::RARITY_UR ? ur : other)
        .push_back(id);
  }
  ASSERT_GE(ur.size(), 2U);
  ASSERT_GE(other.size(), 2U);
  // Replaces the player's main deck with a known one of two UR cards and two others, stored under
  // the index that the user's mainDeckNo names.
  ObservableUserData::Deck().Put(MakePtr<structure::DeckInfo>(
      structure::DeckInfo{.index = ObservableUserData::User()->mainDeckNo,
                          .card1 = ur[0],
                          .card2 = other[0],
                          .card3 = ur[1],
                          .card4 = other[1]}));
  const auto limit = [](int most, bool enabled = true) {
    auto rule = MakeRule(CARD_UR_NUM, most);
    rule->enabled = enabled;
    return rule;
  };
  // With two UR cards, the first and the last rule are broken, the limit of two holds, and the
  // disabled one is skipped. Broken rules of the same type are reported one by one, not merged.
  EXPECT_THAT(MainUtility::CheckRegulation({limit(1), limit(2), limit(1, false), limit(1)}),
              testing::ElementsAre(CARD_UR_NUM, CARD_UR_NUM));
  EXPECT_TRUE(MainUtility::CheckBattleRegulation(RankMatchMode::NORMAL, 1));
  EXPECT_TRUE(MainUtility::CheckBattleRegulation(RankMatchMode::ENJOY, 987654));
}

TEST(RegulationChecksTest, WithoutHeroRulesNoHeroIsNeeded) {
  using enum common::BattleRegulation::RegulationType;
  using CacheData::ObservableUserData;
  const SignedInClient client;
  // With no hero owned, a check that looks for one has to fail, which makes it plain when none is
  // looked for.
  ObservableUserData::Hero().List().clear();
  // A hero rule with an empty list bans nobody and counts as no hero rule. A role ban does count,
  // and then an empty roster has nobody to offer.
  EXPECT_TRUE(MainUtility::HasAvailableHero({MakeRule(CARD_UR_NUM, 0), MakeRule(HERO_LIMITED, 0)}));
  EXPECT_FALSE(MainUtility::HasAvailableHero({MakeRule(HERO_TANK_LIMITED, 0)}));
}

}  // namespace
}  // namespace varnex::Main::Common
