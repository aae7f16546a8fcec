#include "data/observable_user_data.h"
#include "engine/base/paths.h"
#include "engine/base/subscription.h"
#include "engine/ui/controls/dropdown.h"
#include "masterdata/hero/hero_table.h"
#include "net/server/observable_socket.h"
#include "outgame/collection/analyze/analyze_views.h"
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
  ASSERT_EQ(totals->battleScoreRecent.size(), 1u);
  EXPECT_EQ(totals->battleScoreRecent[0]->battleCount, 1);

  // Ranked by deaths, the fewest first, the one hero with a total still leads.
  const std::string deaths =
      fmt::format("Option{}", static_cast<int>(Main::Account::Analyze::HeroReportView::DEATH));
  Do({"tap HeroReportView/Controls/Figure",
      "tap HeroReportView/Controls/Figure/Popup/List/Content/" + deaths});
  EXPECT_EQ(drive::Execute("tree HeroReportView/Body/Rows/Content/Row0"), report);
  EXPECT_EQ(drive::Execute("tree HeroReportView/Head/Info/Hero"),
            fmt::format("Hero \"{}\"\n", AcMasterDataHero::GetById(hero)->Name()));
  // The battle was today, so the last seven days show it alike.
  Do({"tap HeroReportView/Controls/Recent"});
  EXPECT_EQ(drive::Execute("tree HeroReportView/Body/Rows/Content/Row0"), report);

  // A hero not played holds no battle, and all heroes together hold the one; their option lies
  // at the end of the list, out of sight until the list is dragged.
  const auto shown = AcMasterDataHero::GetRecordListForDisplay();
  const int other = shown.at(0)->Id() == hero ? 1 : 0;
  const int all = static_cast<int>(shown.size());
  const auto choose = [this](int option) {
    Do({"tap BattleRecordView/Hero",
        fmt::format("tap BattleRecordView/Hero/Popup/List/Content/Option{}", option)});
    return drive::RequireObject("BattleRecordView/Hero").RequireComponent<UiDropdown>().Value();
  };
  Do({"view BattleRecordView", "seconds 1"});
  EXPECT_EQ(choose(other), other);
  EXPECT_NE(drive::Execute("tree BattleRecordView/Rows/Content/Row0"), rows);
  EXPECT_EQ(choose(all), all);
  EXPECT_EQ(drive::Execute("tree BattleRecordView/Rows/Content/Row0"), rows);
}

}  // namespace
}  // namespace varnex
