// The random missions that the stand-in draws for a day, and what a battle adds to them, on tables
// of the test's own.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "masterdata/records/rows/mission_rows.h"
#include "protocol/message/battle_finish.h"
#include "protocol/message/mission.h"
#include "protocol/structure/mission.h"
#include "standin/hostile/content_with_rows.h"
#include "standin/hostile/hostile_bed.h"
#include "standin/hostile/relay_host.h"

namespace varnex::standin::hostile {
namespace {

using structure::Mission;

constexpr const char* kRandomHead =
    "id,start_day,end_day,mission_type,title_id,info_id,reward00,param0,count\n";

// The player's random missions and their totals, by row id.
std::map<int, int> RandomTotals(GameClient& player) {
  const auto listed = player.Ask(message::ReqGetMissionList{});
  EXPECT_EQ(listed.result, packet::Result::SUCCESS);
  std::map<int, int> totals;
  if (!listed.message) return totals;
  for (const Ptr<Mission>& mission : listed.message->mission) {
    if (mission->missionType == Mission::Type::RANDOM) totals[mission->missionId] = mission->total;
  }
  return totals;
}

// A row's period ends at its end day: one second before, it is drawn; at that moment, no more.
TEST(RandomMissions, ARowIsDrawnUntilItsEndDayAndNotAtIt) {
  ContentWithRows content;
  content.Set<RandomMissionRow>(
      std::string(kRandomHead) +
      "301,2020-01-06 05:00,2026-06-15 13:00,TYPE_BATTLE,TX_MISSION_RANDOM_BATTLE_TITLE,"
      "TX_MISSION_BATTLE_INFO,1,2,1\n");
  // 12:59:59 on the servers' clock.
  HostileBed bed(HostileBed::kStart + 60 * 60 - 1, content.Folder());
  EXPECT_THAT(RandomTotals(bed.SignUp("Ann")), testing::ElementsAre(testing::Pair(301, 0)));
  bed.Control("step 1");
  EXPECT_THAT(RandomTotals(bed.SignUp("Bob")), testing::IsEmpty());
}

// Three rows, so that a day draws all three: a team win, the top of the team and kills.
TEST(RandomMissions, ABattleCountsAWinOnlyWhenWonTheTopOnlyFirstAndEveryKill) {
  constexpr int kTeamWin = 301;
  constexpr int kTop = 302;
  constexpr int kKills = 303;
  ContentWithRows content;
  content.Set<RandomMissionRow>(
      std::string(kRandomHead) +
      "301,2020-01-06 05:00,2199-12-31,TYPE_TEAMWIN,TX_MISSION_RANDOM_WIN_TITLE,"
      "TX_MISSION_WIN_INFO,1,5,1\n"
      "302,2020-01-06 05:00,2199-12-31,TYPE_TOPPLAYER,TX_MISSION_RANDOM_WIN_TITLE,"
      "TX_MISSION_WIN_INFO,1,5,1\n"
      "303,2020-01-06 05:00,2199-12-31,TYPE_KILL,TX_MISSION_KILL_TITLE,"
      "TX_MISSION_KILL_INFO,1,20,1\n");
  HostileBed bed(HostileBed::kStart, content.Folder());
  GameClient& ann = bed.SignUp("Ann");
  ASSERT_THAT(RandomTotals(ann),
              testing::ElementsAre(testing::Pair(kTeamWin, 0), testing::Pair(kTop, 0),
                                   testing::Pair(kKills, 0)));
  const struct {
    int winner;  // of the relay's end; 0 is a draw
    common::BattleResult result;
    int teamRank;
    int kills;
  } battles[] = {
      {0, common::BattleResult::BATTLE_RESULT_DRAW, 1, 3},
      {1, common::BattleResult::BATTLE_RESULT_WIN, 2, 2},
      {2, common::BattleResult::BATTLE_RESULT_LOSE, 3, 1},
  };
  int number = 0;
  for (const auto& battle : battles) {
    const std::string battleId = fmt::format("b{}", ++number);
    // Ann leads the blue team.
    bed.Control(fmt::format("room {} {} {}:40,b11:40,b12:40 b13:40,b14:40,b15:40", battleId,
                            ann.UserId(), ann.UserId()));
    RelayHost(bed, battleId, ann.UserId()).End(battle.winner, 1, 1);
    const auto answer =
        ann.Ask(message::ReqFinishBattle{.roomId = battleId,
                                         .result = battle.result,
                                         .score = MakePtr<common::BattleScore>(common::BattleScore{
                                             .killCount = battle.kills, .captureCount = 1}),
                                         .teamRank = battle.teamRank});
    ASSERT_EQ(answer.result, packet::Result::SUCCESS) << battleId;
  }
  EXPECT_THAT(RandomTotals(ann),
              testing::ElementsAre(testing::Pair(kTeamWin, 1), testing::Pair(kTop, 1),
                                   testing::Pair(kKills, 6)));
}

}  // namespace
}  // namespace varnex::standin::hostile
