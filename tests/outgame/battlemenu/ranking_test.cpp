#include "protocol/structure/ranking.h"

#include "outgame/battlemenu/rankings/ranking_view.h"
#include "protocol/structure/profile.h"
#include "support/home_test.h"

namespace varnex::Main::Battle {
namespace {

// The tab steps of the view, given answers of the test's own making.
struct RankingTabs : Ranking::RankingViewBase {
  using RankingViewBase::AroundOffset;
  static constexpr auto kAroundMe = &RankingTabs::ShowAroundMe;
  static constexpr auto kFollows = &RankingTabs::ShowFollows;
};

class RankingTest : public HomeTest {
 protected:
  RankingTest() { Do({"home", "tap ButtonBattle", "wait MenuListView 20"}); }

  static std::vector<int> Places(const std::string& view) {
    std::vector<int> places;
    auto* list = drive::RequireObject(view + "/List").GetComponent<Ranking::RankingList>();
    for (const auto& item : list->DataSource()) places.push_back(item.rankingInfo->ranking);
    return places;
  }

  // Places 1 to `count`, the player's own at `own`.
  static std::vector<Ptr<structure::RankingInfo>> Lines(int count, int own = -1) {
    const int me = drive::GatherStats()["user"].AsInt();
    std::vector<Ptr<structure::RankingInfo>> lines;
    for (int at = 0; at < count; ++at) {
      lines.push_back(MakePtr<structure::RankingInfo>(structure::RankingInfo{
          .ranking = at + 1,
          .profile = MakePtr<structure::Profile>(structure::Profile{
              .userId = at == own ? me : 900000 + at, .name = "P" + std::to_string(at)}),
          .rankValue = at}));
    }
    return lines;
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

// Each span of the drop-down asks anew for its seasons, which here are all three of the sample, so
// each shows the sum of the results as they stand at the pick; the current season alone would not.
TEST_F(RankingTest, EachSpanPickedReloadsTheRankingOverItsSeasons) {
  const std::string me = std::to_string(drive::GatherStats()["user"].AsInt());
  Do({"standin rank 6 " + me, "standin season " + me + " 3 300 4 2",
      "standin season " + me + " 2 900 9 5",
      "tap MenuListView/List/Content/Rankings/Buttons/Row/Season", "wait MenuRankingSeason",
      "seconds 1"});
  EXPECT_THAT(drive::Execute("tree MenuRankingSeason/Span"), testing::HasSubstr("All seasons"));
  const struct {
    int option;
    const char* caption;
    int lastSeason;
  } picks[] = {{1, "Last 3 seasons", 1000}, {3, "Last 12 seasons", 1100}, {0, "All seasons", 1200}};
  for (const auto& pick : picks) {
    SCOPED_TRACE(pick.caption);
    Do({"standin season " + me + " 2 " + std::to_string(pick.lastSeason) + " 9 5",
        "tap MenuRankingSeason/Span",
        "tap MenuRankingSeason/Span/Option" + std::to_string(pick.option), "seconds 1"});
    EXPECT_THAT(drive::Execute("tree MenuRankingSeason/Span"), testing::HasSubstr(pick.caption));
    EXPECT_THAT(drive::Execute("tree MenuRankingSeason/List"),
                testing::HasSubstr("\"" + std::to_string(300 + pick.lastSeason) + "\""));
  }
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

// A player at S1 who has no rank battle in this season is told so, and has no place to share.
TEST_F(RankingTest, APlayerAtS1WithoutASeasonsBattleIsToldSoAndSharesNothingUntilRanked) {
  const std::string me = std::to_string(drive::GatherStats()["user"].AsInt());
  // The new rank reaches the client when it signs in again.
  Do({"standin rank 6 " + me, "tap ButtonHome", "tap ButtonBattle", "wait NetworkError 10",
      "tap NetworkError/Frame/Body/Object/Close", "wait ButtonBattle 30", "tap ButtonBattle",
      "wait MenuListView 20", "tap MenuListView/List/Content/Rankings/Buttons/Row/Ranking",
      "wait MenuRanking", "tap MenuRanking/Tabs/Around", "seconds 1"});
  EXPECT_THAT(drive::Execute("tree MenuRanking/NoRanking"),
              testing::HasSubstr("You have not played a rank battle this season yet."));
  auto* view = FindComponent<Ranking::RankingView>(Inactive::Include);
  EXPECT_EQ(view->ShareText(), "");
  Do({"standin season " + me + " 3 300 4 2", "tap MenuRanking/Tabs/Top", "seconds 1"});
  EXPECT_EQ(view->ShareText(), "I am in place 1 of the season ranking!");
}

// Around the player: the page starts half a page above the own place, and the list shows two rows
// below the own row, or the own row itself when it is one of the last two.
TEST_F(RankingTest, TheAroundPageStartsHalfAPageAboveAndShowsTwoRowsBelowTheOwn) {
  EXPECT_EQ(RankingTabs::AroundOffset(49), 0);
  EXPECT_EQ(RankingTabs::AroundOffset(50), 0);
  EXPECT_EQ(RankingTabs::AroundOffset(51), 1);
  EXPECT_EQ(RankingTabs::AroundOffset(250), 200);
  Do({"tap MenuListView/List/Content/Rankings/Buttons/Row/Ranking", "wait MenuRanking"});
  auto* view = FindComponent<Ranking::RankingView>(Inactive::Include);
  auto& list = *drive::RequireObject("MenuRanking/List").GetComponent<Ranking::RankingList>();
  for (const auto& [own, lastInSight] : std::vector<std::pair<int, int>>{{50, 52}, {98, 98}}) {
    (view->*RankingTabs::kAroundMe)(Lines(Ranking::RankingView::LIMIT_RANKING_LIST, own), true);
    StepSeconds(0.5f);
    EXPECT_EQ(list.GetLastVisibleIndex(true), lastInSight) << own;
  }
  // The followed players without a place are left out; a shared place keeps the order received.
  auto followed = Lines(5);
  followed[1]->ranking = 0;
  followed[3]->ranking = followed[4]->ranking = 1;
  (view->*RankingTabs::kFollows)(followed);
  StepSeconds(0.5f);
  std::vector<std::string> names;
  for (const auto& item : list.DataSource()) names.push_back(item.rankingInfo->profile->name);
  EXPECT_EQ(names, (std::vector<std::string>{"P0", "P3", "P4", "P2"}));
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
