#include "data/observable_user_data.h"
#include "engine/base/paths.h"
#include "engine/base/subscription.h"
#include "net/server/observable_socket.h"
#include "protocol/message/score_totals.h"
#include "protocol/structure/score_totals.h"
#include "protocol/structure/user.h"
#include "support/home_test.h"
#include "support/signed_in_client.h"

namespace varnex {
namespace {

class BattleRecordAfterBattlesLong : public HomeTest {
 protected:
  void Start() {
    Launch({{.profile = m_profile.Location()}});
    Do({"home"});
  }
  // A rank battle with bots, played by the autopilot through its results to the home.
  void PlayRankBattle() {
    Do({"tap ButtonBattle", "wait MenuListView 20", "tap Rank/Buttons/Random", "wait-scene Game 90",
        "seconds 20", "autoplay on", "wait-end 400", "wait Scoreboard/Next 60",
        "tap Scoreboard/Next", "tap Scoreboard/Next", "wait ResultBattleRank/Next 30",
        "tap ResultBattleRank/Next", "wait ResultRadarGraph/Next 30", "tap ResultRadarGraph/Next",
        "wait ResultRewardInfoRoot/Home 30", "tap ResultRewardInfoRoot/Home", "wait-scene Main 60",
        "wait SNSMenu 60"});
  }

  TemporaryFolder m_profile;
};

// The record of the next run shows the battles that the stand-in counted, for the hero played.
TEST_F(BattleRecordAfterBattlesLong, TheNextRunShowsTheStandInsTotals) {
  Start();
  PlayRankBattle();
  Quit();
  Start();
  const int hero = Main::CacheData::ObservableUserData::User()->mainHeroId;
  const auto totals =
      Await(Network::WebSocket::ObservableSocket::Request(message::ReqGetBattleScoreTotal{}));
  ASSERT_EQ(totals->battleScoreTotals.size(), 1u);
  ASSERT_EQ(totals->battleScoreTotals[0]->heroId, hero);
  ASSERT_EQ(totals->battleScoreTotals[0]->battleCount, 1);
  Do({"view BattleRecordView", "seconds 1"});
  const std::string rows = drive::Execute("tree BattleRecordView/Rows/Content/Row0");
  EXPECT_THAT(rows, testing::HasSubstr("\"1\""));
  // The hero played leads the report: all of the battles, and the stand-in's deaths.
  Do({"view HeroReportView", "seconds 1"});
  const std::string report = drive::Execute("tree HeroReportView/Body/Rows/Content/Row0");
  EXPECT_THAT(report, testing::HasSubstr("Value0\n    Text \"100.00\""));
  EXPECT_THAT(report, testing::HasSubstr(fmt::format(
                          "Value3\n    Text \"{:.2f}\"",
                          static_cast<double>(totals->battleScoreTotals[0]->deathCount))));
}

}  // namespace
}  // namespace varnex
