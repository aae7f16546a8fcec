// The season history's rows (dashes, figures and medals) and its order.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "masterdata/season/season_table.h"
#include "masterdata/text/server_date_time.h"
#include "outgame/battlemenu/rankings/season_history_view.h"
#include "protocol/message/ranking.h"
#include "support/home_test.h"

namespace varnex::Main::Battle::History {
namespace {

using Record = message::ResGetSeasonHistory::SeasonHistory;

class SeasonHistoryTest : public HomeTest {
 protected:
  // Goes through the menu so that real rows exist for Row to pick from.
  SeasonHistoryTest() {
    Do({"home", "tap ButtonBattle", "wait MenuListView 20",
        "tap MenuListView/List/Content/Rankings/Buttons/Row/History", "wait MenuSeasonHistory",
        "seconds 1"});
  }
  // A row of the open list, which the test refills in place; at throws if the list made none.
  static SeasonHistoryComponent& Row() { return *FindComponents<SeasonHistoryComponent>().at(0); }
  // The search takes two steps because names such as "Value" recur under several parents: first
  // the block a, then b inside it.
  static std::string Text(SeasonHistoryComponent& row, const char* a, const char* b) {
    return row.Object().FindDescendant(a)->FindDescendant(b)->GetComponent<UiText>()->Text();
  }
  // Looks at the object's own switch alone, whatever its parents' state.
  static bool Shown(SeasonHistoryComponent& row, const char* name) {
    return row.Object().FindDescendant(name)->IsActiveSelf();
  }
  // Sets the row directly, past the list, so the figures need not come from a server's answer.
  static void Fill(SeasonHistoryComponent& row, Record record) {
    row.SetData(SeasonHistoryItem{.seasonHistory = MakePtr<Record>(record)});
  }
};

TEST_F(SeasonHistoryTest, RowsShowDashesFiguresAndMedals) {
  auto& row = Row();
  // The fields left out keep their defaults, which is how a season without a result looks to the
  // row.
  Fill(row, {.seasonId = 2});
  EXPECT_EQ(Text(row, "Plain", "Number"), "-");
  EXPECT_EQ(Text(row, "Points", "Value"), "-");
  EXPECT_EQ(Text(row, "Battles", "Value"), "-");
  EXPECT_EQ(Text(row, "Wins", "Value"), "-");
  EXPECT_EQ(Text(row, "Rate", "Value"), "-");
  EXPECT_TRUE(Shown(row, "Plain"));
  EXPECT_FALSE(Shown(row, "First"));
  EXPECT_TRUE(Shown(row, "None"));
  EXPECT_FALSE(Shown(row, "Icon"));

  // 4 wins in 10 battles make a rate of 40.00, shown with two decimals.
  Fill(row, {.seasonId = 2, .rank = 5, .point = 120, .battle_count = 10, .win_count = 4});
  EXPECT_EQ(Text(row, "Plain", "Number"), "5");
  EXPECT_EQ(Text(row, "Points", "Value"), "120");
  EXPECT_EQ(Text(row, "Battles", "Value"), "10");
  EXPECT_EQ(Text(row, "Wins", "Value"), "4");
  EXPECT_EQ(Text(row, "Rate", "Value"), "40.00");
  EXPECT_TRUE(Shown(row, "Plain"));

  // Rank 2 swaps the plain number for the second medal. With no battles the rate is a dash, as
  // there is nothing to divide by.
  Fill(row, {.seasonId = 2, .rank = 2, .point = 900});
  EXPECT_FALSE(Shown(row, "Plain"));
  EXPECT_TRUE(Shown(row, "Second"));
  EXPECT_FALSE(Shown(row, "First"));
  EXPECT_FALSE(Shown(row, "Third"));
  EXPECT_EQ(Text(row, "Points", "Value"), "900");
  EXPECT_EQ(Text(row, "Battles", "Value"), "-");
  EXPECT_EQ(Text(row, "Rate", "Value"), "-");
  // The number stays as it was: a medal carries none.
  EXPECT_EQ(Text(row, "Plain", "Number"), "5");
}

TEST_F(SeasonHistoryTest, TheListHoldsFinishedSeasonsLatestFirst) {
  auto& list = *drive::RequireObject("MenuSeasonHistory/List").GetComponent<SeasonHistoryList>();
  const int64_t now = Network::WebSocket::ServerDateTime::Now().Ticks();
  std::vector<int> expected;
  std::vector<Ptr<const AcMasterDataSeasonRecord>> records(
      AcMasterDataSeason::GetAllRecords().begin(), AcMasterDataSeason::GetAllRecords().end());
  // The order goes by end02 while the filter below goes by end01. The stable sort leaves seasons
  // with equal ends in table order.
  std::ranges::stable_sort(records,
                           [](const auto& a, const auto& b) { return a->end02 > b->end02; });
  for (const auto& record : records) {
    // Season 1 is left out even when it is over.
    if (record->id != 1 && record->end01 <= now) expected.push_back(record->id);
  }
  std::vector<int> shown;
  for (const auto& item : list.DataSource()) shown.push_back(item.seasonHistory->seasonId);
  EXPECT_EQ(shown, expected);
  // Two empty lists would be equal, so this keeps the comparison from passing on nothing.
  EXPECT_FALSE(shown.empty());
}

}  // namespace
}  // namespace varnex::Main::Battle::History
