#include "protocol/structure/ranking.h"

#include "outgame/battlemenu/rankings/ranking_view.h"
#include "protocol/structure/profile.h"
#include "support/home_test.h"

namespace varnex::Main::Battle {
namespace {

class RankingTest : public HomeTest {
 protected:
  RankingTest() { Do({"home", "tap ButtonBattle", "wait MenuListView 20"}); }

  static std::vector<int> Places(const std::string& view) {
    std::vector<int> places;
    auto* list = drive::RequireObject(view + "/List").GetComponent<Ranking::RankingList>();
    for (const auto& item : list->DataSource()) places.push_back(item.rankingInfo->ranking);
    return places;
  }
};

// Seeded results of three players in this season and the last: the top by points, the span
// summed, and the own place's reason when there is none.
TEST_F(RankingTest, TabsAndSpansFillFromTheSeasonsResults) {
  const int me = drive::GatherStats()["user"].AsInt();
  // The season ranking starts at rank S1.
  Do({"standin rank 6 " + std::to_string(me), "standin season " + std::to_string(me) + " 3 300 4 2",
      "standin season " + std::to_string(me) + " 2 900 9 5"});
  Do({"tap MenuListView/List/Content/Rankings/Buttons/Row/Ranking", "wait MenuRanking",
      "seconds 1"});
  EXPECT_EQ(Places("MenuRanking"), std::vector<int>{1});
  EXPECT_THAT(drive::Execute("tree MenuRanking/List"), testing::HasSubstr("\"300\""));
  EXPECT_THAT(drive::Execute("tree MenuRanking"), testing::Not(testing::HasSubstr("NoRanking")));
  Do({"tap MenuRanking/Tabs/Follows", "seconds 1"});
  EXPECT_TRUE(Places("MenuRanking").empty());
  // An empty list says so.
  EXPECT_THAT(drive::Execute("tree MenuRanking/NoRanking"),
              testing::HasSubstr("Nobody is ranked here yet."));
  Do({"key Escape", "tap MenuListView/List/Content/Rankings/Buttons/Row/Season",
      "wait MenuRankingSeason", "seconds 1"});
  EXPECT_THAT(drive::Execute("tree MenuRankingSeason/List"), testing::HasSubstr("\"1200\""));
}

// Rank battles below S1 do not count yet: the top list, which nobody has entered, says so too.
TEST_F(RankingTest, AnUnrankedPlayerIsToldWhyOnTheTopAndAroundThemselves) {
  const int me = drive::GatherStats()["user"].AsInt();
  Do({"standin season " + std::to_string(me) + " 3 60 3 1",
      "tap MenuListView/List/Content/Rankings/Buttons/Row/Ranking", "wait MenuRanking",
      "seconds 1"});
  EXPECT_TRUE(Places("MenuRanking").empty());
  EXPECT_THAT(drive::Execute("tree MenuRanking/NoRanking"), testing::HasSubstr("rank S1"));
  Do({"tap MenuRanking/Tabs/Around", "seconds 1"});
  EXPECT_THAT(drive::Execute("tree MenuRanking/NoRanking"), testing::HasSubstr("rank S1"));
  EXPECT_TRUE(Places("MenuRanking").empty());
}

// Season 1 comes before the seasons count; season 3 is still open.
TEST_F(RankingTest, TheHistoryListsOnlyFinishedSeasonsWithTheirFigures) {
  const int me = drive::GatherStats()["user"].AsInt();
  Do({"standin rank 6 " + std::to_string(me), "standin season " + std::to_string(me) + " 2 120 3 1",
      "tap MenuListView/List/Content/Rankings/Buttons/Row/History", "wait MenuSeasonHistory",
      "seconds 1"});
  const std::string tree = drive::Execute("tree MenuSeasonHistory/List");
  EXPECT_THAT(tree, testing::HasSubstr("Season 2"));
  EXPECT_THAT(tree, testing::Not(testing::HasSubstr("Season 1")));
  EXPECT_THAT(tree, testing::Not(testing::HasSubstr("Season 3")));
  EXPECT_THAT(tree, testing::HasSubstr("\"33.33\""));
  EXPECT_THAT(tree, testing::HasSubstr("\"120\""));
}

}  // namespace
}  // namespace varnex::Main::Battle
