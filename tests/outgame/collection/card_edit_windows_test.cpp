// The card edit windows: where the deck side's arrow points, how a second tap closes it, and
// what a card not held, a limit break and a cooldown show.
#include "outgame/collection/deckedit/card_edit_windows.h"

#include <gtest/gtest.h>

#include "data/card_filter.h"
#include "data/observable_user_data.h"
#include "engine/base/format.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"
#include "masterdata/card/card_table.h"
#include "outgame/collection/deckedit/card_list.h"
#include "outgame/collection/deckedit/edit_deck_view.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/widgets/card_stats.h"
#include "protocol/structure/card.h"
#include "protocol/structure/deck.h"
#include "support/home_test.h"

namespace varnex::Main::Account::DeckEdit {
namespace {

using CacheData::ObservableUserData;

constexpr const char* kContent =
    "MenuCard/SceneObject/BodyWindow/CardRoot/ListView/ScrollRect/ViewPort/Content";
const std::string kPanel = std::string(kContent) + "/DeckInfoPanel/DeckInfoPanel";

class CardEditWindowsTest : public HomeTest {
 protected:
  CardEditWindowsTest() { Do({"home", "tap ButtonCard", "wait MenuCard 20"}); }
  static CardEditWindow1& Deckside() { return *FindComponents<CardEditWindow1>().at(0); }
  static float ArrowX(CardEditWindowBase& window) {
    return UiRect::Of(*window.Object().FindChild("Arrow")).AnchoredPosition().x;
  }
  static std::string TextAt(CardEditWindowBase& window, const char* a, const char* b,
                            const char* c = nullptr) {
    SceneObject* o = window.Object().FindDescendant(a);
    o = o ? o->FindDescendant(b) : nullptr;
    if (c && o) o = o->FindDescendant(c);
    EXPECT_NE(o, nullptr) << a << "/" << b;
    return o ? o->GetComponent<UiText>()->Text() : "?";
  }
};

TEST_F(CardEditWindowsTest, SlotTwoPutsTheArrowAt590AndAgainCloses) {
  Do({"tap " + kPanel + "/CardListRoot/Card2"});
  CardEditWindow1& window = Deckside();
  const int card2 = ObservableUserData::Deck().Get(0)->card3;
  EXPECT_TRUE(window.IsOpen());
  EXPECT_EQ(window.GetOpendCardId(), card2);
  EXPECT_EQ(window.GetOpendCardIndex(), 2);
  EXPECT_FLOAT_EQ(ArrowX(window), 590);
  Do({"tap " + kPanel + "/CardListRoot/Card0"});
  EXPECT_TRUE(window.IsOpen());
  EXPECT_EQ(window.GetOpendCardIndex(), 0);
  EXPECT_EQ(window.GetOpendCardId(), ObservableUserData::Deck().Get(0)->card1);
  EXPECT_FLOAT_EQ(ArrowX(window), 130);
  Do({"tap " + kPanel + "/CardListRoot/Card0"});
  EXPECT_FALSE(window.IsOpen());
  EXPECT_EQ(Main::Common::MainViewArgs::Instance()->CardId, 0);
  EXPECT_FALSE(window.Object().IsActiveSelf());
}

// A card not held: values at the level of one copy and no experience, change button disabled in
// the list's window; limit break 0 hides "+" and the number; a 12.7 cooldown shows 12.
TEST_F(CardEditWindowsTest, ACardNotHeldAndTheCooldownTruncates) {
  int unheld = 0;
  for (const auto& card : AcMasterDataCard::GetList()) {
    if (!ObservableUserData::Card().Get(card->id)) {
      unheld = card->id;
      break;
    }
  }
  ASSERT_NE(unheld, 0);
  // The sample cards' cooldowns are whole seconds.
  auto record = AcMasterDataCard::GetRecordById(unheld);
  auto& row = const_cast<std::remove_cvref_t<decltype(*record)>&>(*record);
  const float cooldown = row.timer_skill_max;
  row.timer_skill_max = 12.7f;
  auto windows = FindComponents<CardEditWindow2>();
  if (windows.empty()) {
    // A row makes its window on the first tap of one of its cells.
    Do({"tap " + std::string(kContent) + "/{card " +
        std::to_string(ObservableUserData::Deck().Get(0)->card1) + "}"});
    windows = FindComponents<CardEditWindow2>();
  }
  ASSERT_FALSE(windows.empty());
  CardEditWindow2& window = *windows.at(0);
  window.SetData(unheld, 1);
  EXPECT_FALSE(window.ChangeCardButton()->IsInteractable());
  const auto level = AcMasterDataCardExp::GetLevelInfoByExp(unheld, 1, 0, 0);
  const auto params = AcMasterDataCard::GetParamById(unheld);
  EXPECT_EQ(TextAt(window, "Attack", "Value"), Format("{0:F0}", params.at(level.level).Attack));
  EXPECT_EQ(TextAt(window, "Life", "Value"), Format("{0:F0}", params.at(level.level).Life));
  EXPECT_FALSE(window.Object().FindDescendant("Plus")->IsActiveSelf());
  EXPECT_FALSE(window.Object().FindDescendant("LimitBreak")->IsActiveSelf());
  EXPECT_EQ(TextAt(window, "CoolDown", "Label"), "12");
  row.timer_skill_max = cooldown;
  // Held with limit break 2: the number and "+" show, and the change button works.
  ObservableUserData::Card().Put(MakePtr<structure::CardInfo>(
      structure::CardInfo{.cardId = unheld, .count = 1, .limitBreak = 2}));
  window.SetData(unheld, 1);
  EXPECT_TRUE(window.ChangeCardButton()->IsInteractable());
  EXPECT_TRUE(window.Object().FindDescendant("Plus")->IsActiveSelf());
  EXPECT_EQ(window.Object().FindDescendant("LimitBreak")->GetComponent<UiText>()->Text(), "2");
}

// The window's figures are the whole parts of the card's, as the deck's totals and the battle
// count them.
TEST_F(CardEditWindowsTest, TheFiguresKeepTheirWholePart) {
  const int cardId = ObservableUserData::Deck().Get(0)->card1;
  AcMasterDataCard::List cards = AcMasterDataCard::GetList();
  for (auto& card : cards) {
    if (card->id != cardId) continue;
    auto halves = MakePtr<AcMasterDataCardRecord>(*card);
    halves->at_min = halves->at_max = 2.5f;
    halves->def_min = halves->def_max = 4.5f;
    halves->life_min = halves->life_max = 6.5f;
    card = halves;
  }
  AcMasterDataCard::Instance()->SetRecords(cards);
  Do({"tap " + kPanel + "/CardListRoot/Card0"});
  CardEditWindow1& window = Deckside();
  ASSERT_EQ(window.GetOpendCardId(), cardId);
  EXPECT_EQ(TextAt(window, "Attack", "Value"), "2");
  EXPECT_EQ(TextAt(window, "Guard", "Value"), "4");
  EXPECT_EQ(TextAt(window, "Life", "Value"), "6");
}

// The window unfolds over a gap that it opens in the deck panel, whatever the frames' lengths:
// at the driver's steady frames, and at a real window's long ones, where a step takes a larger
// share of the unfolding.
TEST_F(CardEditWindowsTest, TheOpenWindowLeavesTheDeckTotalsClearAtAnyFrameLength) {
  const UiRect& totals = UiRect::Of(drive::RequireObject(kPanel + "/Below/Params/Attack"));
  Do({"tap " + kPanel + "/CardListRoot/Card0"});
  CardEditWindow1& deckside = Deckside();
  std::optional<float> steadyBottom;
  for (const double frame : {1.0 / 30, 0.07, 0.1, 0.15}) {
    Do({"tap " + kPanel + "/CardListRoot/Card0"});
    ASSERT_FALSE(deckside.IsOpen());
    drive::Execute("tap " + kPanel + "/CardListRoot/Card0");
    for (int i = 0; i < 4; ++i) RunFrame(frame);
    StepSeconds(0.5f);
    ASSERT_TRUE(deckside.IsOpen());
    const Rect window = UiRect::Of(deckside.Object()).ScreenRect();
    const Rect slot = UiRect::Of(drive::RequireObject(kPanel + "/CardListRoot/Card0")).ScreenRect();
    EXPECT_GE(window.Min().y, totals.ScreenRect().Max().y) << "frames of " << frame << " s";
    EXPECT_LE(window.Max().y, slot.Min().y + 1) << "frames of " << frame << " s";
    if (!steadyBottom) steadyBottom = window.Min().y;
    EXPECT_NEAR(window.Min().y, *steadyBottom, 0.5) << "frames of " << frame << " s";
  }
}

// The filter's three attributes share their row, and each word keeps its full size, where "Water"
// shrank beside "Fire" and "Tree".
TEST_F(CardEditWindowsTest, TheFiltersAttributesKeepTheirWordsWhole) {
  const std::string values = "CardFilter/Frame/Body/Scroll/Content/Attribute/Values/";
  Do({"tap MenuCard/SceneObject/TitleBar/Filter", "wait " + values + "Water/Toggle", "seconds 1"});
  for (const char* attribute : {"Fire", "Water", "Tree"}) {
    UiText& label =
        *drive::RequireObject(values + attribute + "/Toggle/Label").GetComponent<UiText>();
    // A word laid at its own width may come back a rounding above it.
    EXPECT_LE(label.PreferredWidth(), label.OwnRect().Width() + 0.01f) << attribute;
  }
}

// The sort list opens on its chosen row: with rows 96 high and 6.5 of them in sight (624), a
// choice up to the fifth row keeps the list at its top, a later one scrolls it by
// (v + 3) x 96 - 624, as far as its eight rows go (144), wherever the player had left it. A sort
// type kept from an earlier run and a reset count too.
TEST_F(CardEditWindowsTest, TheSortListOpensOnItsChosenRow) {
  const std::string order = "CardFilter/Frame/Body/Scroll/Content/Sort/Order";
  const auto list = [&] { return drive::RequireObject(order).GetComponent<UiDropdown>()->List(); };
  const auto openList = [&] {
    Do({"tap " + order});
    EXPECT_TRUE(drive::RequireObject(order).GetComponent<UiDropdown>()->IsOpen());
    return list()->Offset();
  };
  ObservableUserData::CardFilter().SortType = CardSortType::LIFE;
  Do({"tap MenuCard/SceneObject/TitleBar/Filter", "wait " + order, "seconds 1"});
  EXPECT_FLOAT_EQ(openList(), 144);
  for (const auto [scrolled, pick, offset] :
       {std::tuple(144.0f, 2, 0.0f), {0.0f, 5, 144.0f}, {144.0f, 4, 0.0f}, {144.0f, 7, 144.0f}}) {
    list()->SetOffset(scrolled);
    Do({fmt::format("tap {}/Popup/List/Content/Option{}", order, pick)});
    EXPECT_EQ(drive::RequireObject(order).GetComponent<UiDropdown>()->Value(), pick);
    EXPECT_FLOAT_EQ(openList(), offset) << pick;
  }
  drive::RequireObject(order).GetComponent<UiDropdown>()->Close();
  Do({"tap CardFilter/Frame/Buttons/Reset"});
  EXPECT_EQ(drive::RequireObject(order).GetComponent<UiDropdown>()->Value(), 0);
  EXPECT_FLOAT_EQ(openList(), 0);
}

}  // namespace
}  // namespace varnex::Main::Account::DeckEdit
