/*
 * Checks how the prize window turns saved rewards into ticked rows, prices them and hands the
 * choice back. A test calls Init with the saved rewards, which returns the list, and may then Show
 * the window with a submit callback, tapping objects by path and reading the cost label. Init runs
 * once per test, so what one opening leaves behind is what the next one shows. The last test
 * builds single rows without the window.
 */
#include "outgame/tournaments/create/compe_select_prize.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text/text.h"
#include "outgame/tournaments/list/compe_prize_list.h"
#include "outgame/windows/windows_fixture.h"
#include "protocol/common/competition.h"

namespace varnex::Main::Windows {
namespace {

using common::CompetitionReward;
using Rewards = std::vector<Ptr<CompetitionReward>>;

// The sample prize table: basic 1 (fixed, free) and 2 (100 or 300); top 3 (fixed, 100, 300 or
// 1000) and 4; then role, personal and special prizes.
class CompeSelectPrizeTest : public WindowsTest {
 protected:
  CompeSelectPrize& Window() { return *Windows().Get<CompeSelectPrize>(); }

  std::string Shown(const std::string& path) {
    return drive::RequireObject("CompeSelectPrize/" + path).GetComponent<UiText>()->Text();
  }
  // Rows are named by their place in the list, titles included: Row0 is the first group's title,
  // so Row1 is prize 1 and Row2 is prize 2.
  UiButton& Button(const std::string& row, const char* name) {
    return *drive::RequireObject("CompeSelectPrize/Prizes/Content/" + row + "/Prize/" + name)
                .GetComponent<UiButton>();
  }
  // Each pair is a prize id and a zero-based reward index, in the list's order. Unticked rows are
  // absent, so {2, 1} means that prize 2 is ticked with its second reward, the one for 300.
  static std::vector<std::pair<int, int>> Chosen(const Competition::CompePrizeList& list) {
    std::vector<std::pair<int, int>> chosen;
    for (const auto& reward : list.GetCompeRewardList())
      chosen.emplace_back(reward->id, reward->rewardIndex);
    return chosen;
  }
};

TEST_F(CompeSelectPrizeTest, TicksSavedAndFixedPrizesAndCostsOnlyTicked) {
  // The saved order, 4 before 2, does not matter: the result comes in table order, with the fixed
  // prizes 1 and 3 added though they were not saved.
  const Rewards saved{MakePtr<CompetitionReward>(4, 2), MakePtr<CompetitionReward>(2, 7),
                      MakePtr<CompetitionReward>(99, 0)};
  const Ref<Competition::CompePrizeList> list = Window().Init(saved);
  // Prize 2 names a slot without a reward, so its first reward is taken; 99 is not in the table.
  EXPECT_EQ(Chosen(*list), (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {3, 0}, {4, 2}}));
  // One term for each of the prizes 1 to 4; the 300 is the reward at index 2 of prize 4.
  EXPECT_EQ(list->GetCost(), 0 + 100 + 100 + 300);
  // A title row for each of the five groups.
  int titles = 0;
  // Titles are rows of the same data source as the prizes, which is why they take up row numbers
  // too.
  for (const auto& row : list->DataSource()) {
    titles += row->Type == Competition::CompePrizeItem::ECompePrizeItemType::Title;
  }
  EXPECT_EQ(titles, 5);
}

TEST_F(CompeSelectPrizeTest, ClosingUndoesEditsAndSubmittingKeepsThem) {
  // With nothing saved only the fixed prizes 1 and 3 are ticked, which gives the opening cost of 0
  // + 100.
  Window().Init({});
  Ref<Competition::CompePrizeList> submitted;
  const auto show = [&] {
    Windows().Show<CompeSelectPrize>(
        false, [&](const Ref<Competition::CompePrizeList>& list) { submitted = list; });
    StepSeconds(0.5f);
  };
  show();
  EXPECT_EQ(Shown("Cost/Value"), "100");
  // The fixed prize's tick is covered and cannot change.
  EXPECT_TRUE(
      drive::RequireObject("CompeSelectPrize/Prizes/Content/Row1/Prize/Check/Mask").IsActive());
  // Ticking prize 2 adds its first reward, 100 + 100 = 200. Up swaps that for the second, 100 +
  // 300 = 400. With only two rewards, the row blocks Down at the first and Up at the second.
  Do({"tap CompeSelectPrize/Prizes/Content/Row2/Prize/Check"});
  EXPECT_EQ(Shown("Cost/Value"), "200");
  EXPECT_FALSE(Button("Row2", "Down").IsInteractable());
  Do({"tap CompeSelectPrize/Prizes/Content/Row2/Prize/Up"});
  EXPECT_EQ(Shown("Cost/Value"), "400");
  EXPECT_FALSE(Button("Row2", "Up").IsInteractable());
  Do({"tap CompeSelectPrize/Close"});
  EXPECT_EQ(submitted, nullptr);

  show();
  EXPECT_EQ(Shown("Cost/Value"), "100");
  Do({"tap CompeSelectPrize/Prizes/Content/Row2/Prize/Check",
      "tap CompeSelectPrize/Prizes/Content/Row2/Prize/Up", "tap CompeSelectPrize/Submit"});
  ASSERT_NE(submitted, nullptr);
  EXPECT_EQ(submitted->GetCost(), 400);
  EXPECT_EQ(Chosen(*submitted), (std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {3, 0}}));
  // Unticking keeps the chosen reward but costs nothing.
  show();
  // The submitted tick is still there, so this tap takes 300 off 400. Had the submission been
  // lost, the same tap would tick prize 2 and show 200.
  Do({"tap CompeSelectPrize/Prizes/Content/Row2/Prize/Check"});
  EXPECT_EQ(Shown("Cost/Value"), "100");
}

// Rows bound again while the list scrolls never raise their change callback; rows that nobody
// ticked choose no prize.
TEST_F(CompeSelectPrizeTest, BindingRowsWhileScrollingRaisesNoChange) {
  const Ref<Competition::CompePrizeList> list = Window().Init({});
  Windows().Show<CompeSelectPrize>(false, [](const Ref<Competition::CompePrizeList>&) {});
  StepSeconds(0.5f);
  int changes = 0;
  std::vector<Ptr<Competition::CompePrizeItem>> rows{
      MakePtr<Competition::CompePrizeItem>(std::string("Prizes"), false)};
  // Thirty rows of prize 4 with the reward indexes 0, 1 and 2 in turn. The third argument ticks
  // the even rows, hence the 15 rewards counted below. With the title in front, the last index is
  // 30.
  for (int row = 0; row < 30; ++row) {
    rows.push_back(MakePtr<Competition::CompePrizeItem>(true, true, row % 2 == 0, 4, row % 3,
                                                        [&] { ++changes; }));
  }
  list->SetData(rows);
  for (const int index : {12, 30, 0, 20}) {
    list->ScrollToAnim(index, false);
    StepFrames(2);
  }
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(list->GetCompeRewardList().size(), 15u);
  // The ticks are cleared directly on the rows. The list works out rewards and cost from them when
  // asked, so no refresh is needed in between.
  for (const auto& row : rows) row->IsCheck = false;
  EXPECT_TRUE(list->GetCompeRewardList().empty());
  EXPECT_EQ(list->GetCost(), 0);
}

TEST(CompePrizeItem, PrizesMissingFromTheTableOrWithoutRewardsCostNothing) {
  // Id 99 has no record, so a ticked row can hold a null record and a null reward; its cost is
  // then 0.
  Competition::CompePrizeItem missing(true, true, true, 99, 0, {});
  EXPECT_FALSE(missing.CompeRewardRecord);
  EXPECT_FALSE(missing.SelectedReward);
  EXPECT_EQ(missing.Cost(), 0);
  // This shorter constructor gives a row that has a reward, the one with id 5, yet costs nothing
  // and cannot be edited.
  const Competition::CompePrizeItem fixed(3, 5);
  EXPECT_EQ(fixed.SelectedReward->RewardId, 5);
  EXPECT_EQ(fixed.Cost(), 0);
  EXPECT_FALSE(fixed.Editable);
}

}  // namespace
}  // namespace varnex::Main::Windows
