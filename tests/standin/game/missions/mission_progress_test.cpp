// The random missions that the stand-in draws for a day, what a battle adds to them, and the one
// count of a mission that all players share, on tables of the test's own.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "masterdata/records/rows/mission_rows.h"
#include "protocol/message/battle_finish.h"
#include "protocol/message/matching.h"
#include "protocol/message/mission.h"
#include "protocol/structure/mission.h"
#include "standin/game/game_server.h"
#include "standin/game/missions/missions.h"
#include "standin/hostile/content_with_rows.h"
#include "standin/hostile/hostile_bed.h"
#include "standin/hostile/main_hero.h"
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

constexpr int kShared = 101;

// "Together, all players capture 5 lands", row kShared of the all-players table, open for every
// test's clock; or as many as `goal`.
void SetSharedMission(ContentWithRows& content, int goal = 5) {
  content.Set<MissionForAllRow>(fmt::format(
      "id,type,start_day,end_day,mission_type,title_id,info_id,reward00,param0,count\n"
      "101,TYPE_EVENT,2020-01-06 05:00,2199-12-31 05:00,TYPE_CAPTURE,TX_MISSION_ALL_TITLE,"
      "TX_MISSION_ALL_INFO,1,{},1\n",
      goal));
}

// The player's mission of that row of the all-players table, as listed; null if none is.
Ptr<Mission> SharedMission(GameClient& player, int rowId) {
  const auto listed = player.Ask(message::ReqGetMissionList{});
  EXPECT_EQ(listed.result, packet::Result::SUCCESS);
  if (!listed.message) return nullptr;
  for (const Ptr<Mission>& mission : listed.message->mission) {
    if (mission->missionType == Mission::Type::ALL && mission->missionId == rowId) return mission;
  }
  return nullptr;
}

// How a battle of PlayTogether goes on the relay.
struct Played {
  // The lands, of five, that the host's snapshots show the blue team take from nobody; by default
  // as many as the players claim together.
  std::optional<int> blueCaptures;
  int seconds = 30;
  // In place of those, what the host tells of land 1 in turn, a few seconds apart: a snapshot that
  // shows it in the hands of the group (0 for nobody's), or for kCapturedByHost its capture by the
  // host's hero; the end shows it as the last snapshot did.
  std::vector<int> landOne;
  // The seconds between those.
  int every = 5;
};

constexpr int kCapturedByHost = -1;

// The players play one battle on the blue team, bots filling the rest, and report it with their
// captures; gives what each answer says of the shared mission. The host's snapshots show five
// lands of nobody's, then blue's captures, and at the end the red team's on the rest.
std::vector<Ptr<Mission>> PlayTogether(HostileBed& bed, const std::string& battleId,
                                       const std::vector<std::pair<GameClient*, int>>& captures,
                                       int rowId, Played played = {}) {
  std::string blue;
  for (const auto& [player, count] : captures) blue += fmt::format("{}:40,", player->UserId());
  for (size_t bot = captures.size(); bot < 3; ++bot) blue += fmt::format("b1{}:40,", bot);
  blue.pop_back();
  const int hostId = captures.front().first->UserId();
  bed.Control(fmt::format("room {} {} {} b13:40,b14:40,b15:40", battleId, hostId, blue));
  RelayHost host(bed, battleId, hostId);
  constexpr int kLands = 5;
  int claimed = 0;
  for (const auto& [player, count] : captures) claimed += count;
  const int taken = played.blueCaptures.value_or(claimed);
  std::vector<int> groups(kLands, 0);
  // The host is heard every few seconds, as the relay would time out a silent one.
  constexpr int kHeardEvery = 5;
  if (!played.landOne.empty()) {
    for (const int told : played.landOne) {
      if (told == kCapturedByHost) {
        host.Capture(1, hostId);
      } else {
        groups.front() = told;
        host.Lands(groups);
      }
      bed.Control(fmt::format("step {}", played.every));
    }
    host.End(1, groups.front() == 1, groups.front() == 2);
  } else {
    for (int second = 0; second < played.seconds; second += kHeardEvery) {
      host.Lands(groups);
      bed.Control(fmt::format("step {}", std::min(kHeardEvery, played.seconds - second)));
    }
    std::fill_n(groups.begin(), taken, 1);
    host.Lands(groups);
    host.End(1, taken, kLands - taken);
  }
  std::vector<Ptr<Mission>> reported;
  for (const auto& [player, count] : captures) {
    const auto answer = player->Ask(message::ReqFinishBattle{
        .roomId = battleId,
        .result = common::BattleResult::BATTLE_RESULT_WIN,
        .score = MakePtr<common::BattleScore>(common::BattleScore{.captureCount = count}),
        .teamRank = 1});
    EXPECT_EQ(answer.result, packet::Result::SUCCESS) << battleId;
    reported.push_back(nullptr);
    if (!answer.message) continue;
    for (const Ptr<Mission>& mission : answer.message->missionResults) {
      if (mission->missionType == Mission::Type::ALL && mission->missionId == rowId)
        reported.back() = mission;
    }
  }
  return reported;
}

// "Together, all players capture 5 lands": one count for everyone. Ann's three captures and Bob's
// one in the same battle make 4 of 5 for both, and for Cat, who has not played; Bob's next two
// captures bring it to the goal of 5 and no further, and each of the three takes the reward
// once. Before, each player counted alone: Ann 3 and Bob 1 after the same battle. The room, opened
// from the control line, tells no scores, so Ann's report counts only her own; Bob's shows the
// battle's whole part as added.
TEST(SharedMissions, AllPlayersCountTowardsOneTotal) {
  ContentWithRows content;
  SetSharedMission(content);
  HostileBed bed(HostileBed::kStart, content.Folder());
  GameClient& ann = bed.SignUp("Ann");
  GameClient& bob = bed.SignUp("Bob");
  GameClient& cat = bed.SignUp("Cat");

  const std::vector<Ptr<Mission>> first = PlayTogether(bed, "b1", {{&ann, 3}, {&bob, 1}}, kShared);
  ASSERT_TRUE(first.at(0) && first.at(1));
  EXPECT_EQ(first.at(0)->total, 3);
  EXPECT_EQ(first.at(0)->add, 3);
  EXPECT_EQ(first.at(1)->total, 4) << "Bob's one after Ann's three";
  EXPECT_EQ(first.at(1)->add, 4) << "the battle's part";
  for (GameClient* player : {&ann, &bob, &cat}) {
    const Ptr<Mission> listed = SharedMission(*player, kShared);
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->total, 4);
    EXPECT_FALSE(listed->isCompleted);
  }

  const std::vector<Ptr<Mission>> second = PlayTogether(bed, "b2", {{&bob, 2}}, kShared);
  ASSERT_TRUE(second.at(0));
  EXPECT_EQ(second.at(0)->total, 5);
  EXPECT_EQ(second.at(0)->add, 1) << "no further than the goal";
  EXPECT_TRUE(second.at(0)->isCompleted);
  for (GameClient* player : {&ann, &bob, &cat}) {
    const Ptr<Mission> listed = SharedMission(*player, kShared);
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->total, 5);
    EXPECT_TRUE(listed->isCompleted);
    EXPECT_EQ(player->Ask(message::ReqTakeMissionReward{.mission = listed}).message->mission.size(),
              1u);
    EXPECT_TRUE(
        player->Ask(message::ReqTakeMissionReward{.mission = listed}).message->mission.empty())
        << "once";
    EXPECT_FALSE(SharedMission(*player, kShared)) << "taken";
  }
}

// "Together, all players capture 1000 lands" counts of a battle only the lands that the host's
// snapshots show changing to the player's team, each once among the team's reports. Mallory, with
// bots on her team, claims 9,999 captures in each of six battles of 170 s in which no land changes
// hands, and counts none, where each battle's claim, cut to a capture a second, added 171 and the
// six finished the mission for everyone. Ann and Bob claim three each where the relay saw their
// team take four lands: the team adds four, Ann's three and the one left for Bob; the red team's
// captures are none of theirs.
TEST(SharedMissions, OnlyCapturesThatTheRelaySawCount) {
  ContentWithRows content;
  SetSharedMission(content, 1000);
  HostileBed bed(HostileBed::kStart, content.Folder());
  GameClient& mallory = bed.SignUp("Mallory");
  GameClient& ann = bed.SignUp("Ann");
  GameClient& bob = bed.SignUp("Bob");

  for (int battle = 1; battle <= 6; ++battle) {
    const std::vector<Ptr<Mission>> claimed =
        PlayTogether(bed, fmt::format("claimed{}", battle), {{&mallory, 9999}}, kShared,
                     {.blueCaptures = 0, .seconds = 170});
    EXPECT_FALSE(claimed.at(0)) << "nothing added, battle " << battle;
  }
  ASSERT_TRUE(SharedMission(ann, kShared));
  EXPECT_EQ(SharedMission(ann, kShared)->total, 0);
  EXPECT_FALSE(SharedMission(ann, kShared)->isCompleted);

  const std::vector<Ptr<Mission>> together =
      PlayTogether(bed, "together", {{&ann, 3}, {&bob, 3}}, kShared, {.blueCaptures = 4});
  ASSERT_TRUE(together.at(0) && together.at(1));
  EXPECT_EQ(together.at(0)->add, 3);
  EXPECT_EQ(together.at(1)->add, 4) << "Ann's three and the one that the team's captures leave";
  for (GameClient* player : {&mallory, &ann, &bob}) {
    EXPECT_EQ(SharedMission(*player, kShared)->total, 4);
  }
}

// Ann and Bob are matched into one rank battle, bots in the other seats. The host, Ann's device,
// tells the relay of her two captures and Bob's one; Bob's device falls silent once it has loaded,
// so hers drives his hero and tells his final score with her own. Ann reports first, and each
// answer shows "Together, all players capture 1000 lands" at 3, with the battle's 3 as added, and
// so does the list after. Before, the first report counted only its own captures: Ann's result
// read 2/1000 and Bob's 3/1000 after the same battle.
TEST(SharedMissions, EveryReportOfABattleShowsTheCountWithTheWholeBattleInIt) {
  // The sample's row of the mission.
  HostileBed bed;
  // Each from a home of its own.
  const std::string annsAddress = "127.0.0.8";
  const std::string bobsAddress = "127.0.0.9";
  GameClient& ann = bed.SignUp("Ann", annsAddress);
  GameClient& bob = bed.SignUp("Bob", bobsAddress);
  // The longest that a player waits in the queue before bots fill the seats.
  constexpr int kLongestWait = 60;
  for (GameClient* player : {&ann, &bob}) {
    const int heroId = MainHero(bed, *player);
    ASSERT_EQ(
        player->Ask(message::ReqJoinRankMatching{.heroId = heroId, .matchingTime = kLongestWait})
            .result,
        packet::Result::SUCCESS);
  }
  bed.Control(fmt::format("step {}", kLongestWait + 1));
  std::string battleId;
  for (GameClient* player : {&ann, &bob}) {
    battleId = player->AwaitPush<message::PshRankMatch>()->battleId;
  }
  RelayHost host(bed, battleId, ann.UserId(), annsAddress, PreparedSeat(ann, battleId));
  RelayHost bobs(bed, battleId, bob.UserId(), bobsAddress, PreparedSeat(bob, battleId));
  const std::vector<int> lands = host.StageLands();
  ASSERT_GE(lands.size(), 3u);
  host.OnStage(std::vector<int>(lands.size(), 0));
  bobs.Beat();
  bed.Control("step 10");
  host.Capture(lands[0], ann.UserId());
  host.Capture(lands[1], ann.UserId());
  host.Capture(lands[2], bob.UserId());
  host.End(1, 3, 1);
  host.Scores({.captureCount = 2}, bob.UserId(), {.captureCount = 1});

  for (const auto& [player, captures] : {std::pair{&ann, 2}, std::pair{&bob, 1}}) {
    const int asked = player->Send(message::ReqFinishBattle{
        .roomId = battleId,
        .result = common::BattleResult::BATTLE_RESULT_DRAW,
        .score = MakePtr<common::BattleScore>(common::BattleScore{.captureCount = captures}),
        .teamRank = 1});
    // A report waits a while for the relay's end.
    player->Sync();
    bed.Control(fmt::format("step {}", GameServer::kMostWaitSeconds + 1));
    const auto answer = player->AnswerTo<message::ReqFinishBattle>(asked);
    ASSERT_EQ(answer.result, packet::Result::SUCCESS);
    Ptr<Mission> shown;
    for (const Ptr<Mission>& mission : answer.message->missionResults) {
      if (mission->missionType == Mission::Type::ALL && mission->missionId == kShared)
        shown = mission;
    }
    ASSERT_TRUE(shown) << player->UserId();
    EXPECT_EQ(std::pair(shown->total, shown->add), std::pair(3, 3)) << player->UserId();
  }
  for (GameClient* player : {&ann, &bob}) EXPECT_EQ(SharedMission(*player, kShared)->total, 3);
}

// Each time that the host's snapshots or captures show a land coming into the team's hands is one
// of the team's captures, and only then: a land that the team took, lost to the red team and took
// again is two; one that the host's hero captured is one, whether the next snapshot shows it in the
// team's hands or the battle ends first; a land that the team took and lost is still the one it
// took, and one that the first snapshot showed in the team's hands none. A land changes hands no
// faster than a capture takes, 5 s: one handed on 4 s after it last changed hands is no capture.
// Ann claims three of each battle and the mission of all players counts what the relay saw.
TEST(SharedMissions, EachTimeALandComesIntoTheTeamsHandsIsOneCapture) {
  ContentWithRows content;
  SetSharedMission(content, 1000);
  HostileBed bed(HostileBed::kStart, content.Folder());
  GameClient& ann = bed.SignUp("Ann");
  struct Case {
    std::string name;
    std::vector<int> landOne;
    int counted = 0;
    int every = 5;
  };
  const Case cases[] = {
      {"taken, lost and taken again", {0, 1, 2, 1}, 2},
      {"captured, then in a snapshot", {0, kCapturedByHost, 1}, 1},
      {"captured as the battle ends", {0, kCapturedByHost}, 1},
      {"taken and lost", {0, 1, 2}, 1},
      {"the team's all along", {1, 1, 1}, 0},
      {"handed on sooner than a capture takes", {0, 1, 2, 1, 2}, 0, 4},
  };
  int total = 0;
  int battle = 0;
  for (const Case& played : cases) {
    const std::vector<Ptr<Mission>> reported =
        PlayTogether(bed, fmt::format("lands{}", ++battle), {{&ann, 3}}, kShared,
                     {.landOne = played.landOne, .every = played.every});
    total += played.counted;
    EXPECT_EQ(reported.at(0) ? reported.at(0)->add : 0, played.counted) << played.name;
    ASSERT_TRUE(SharedMission(ann, kShared));
    EXPECT_EQ(SharedMission(ann, kShared)->total, total) << played.name;
  }
}

// Mallory hosts a battle alone, bots on both sides, and her snapshots hand three lands back and
// forth each second for 170 s while she claims 9,999 captures: a land counts as changing hands
// only once it has been in the other hands for 5 s, so her team takes each land once in 10 s at
// most. Once, each change counted, and the battle added 171, the most that her claim could, so
// that six such battles finished "Together, all players capture 1000 lands" for everyone.
TEST(SharedMissions, ALandHandedBackAndForthCountsOnlyAsFastAsACaptureTakes) {
  ContentWithRows content;
  SetSharedMission(content, 1000);
  HostileBed bed(HostileBed::kStart, content.Folder());
  GameClient& mallory = bed.SignUp("Mallory");
  const int hostId = mallory.UserId();
  bed.Control(
      fmt::format("room handed {} {}:40,b11:40,b12:40 b13:40,b14:40,b15:40", hostId, hostId));
  RelayHost host(bed, "handed", hostId);
  constexpr int kSeconds = 170;
  for (int second = 0; second < kSeconds; ++second) {
    host.Lands(second % 2 == 0 ? std::vector{1, 2, 1} : std::vector{2, 1, 2});
    bed.Control("step 1");
  }
  host.End(1, 2, 1);
  const auto answer = mallory.Ask(message::ReqFinishBattle{
      .roomId = "handed",
      .result = common::BattleResult::BATTLE_RESULT_WIN,
      .score = MakePtr<common::BattleScore>(common::BattleScore{.captureCount = 9999}),
      .teamRank = 1});
  ASSERT_EQ(answer.result, packet::Result::SUCCESS);
  const int added = SharedMission(mallory, kShared)->total;
  RecordProperty("added", added);
  EXPECT_LE(added, 3 * (kSeconds / 10 + 1));
}

// A store from before the count was shared holds Ann's record of the shared mission, counted alone
// to its goal and waiting for her claim: it stays so, and she takes the reward, while Bob's reads
// what all have done since.
TEST(SharedMissions, ARecordCountedAloneBeforeKeepsItsProgress) {
  ContentWithRows content;
  SetSharedMission(content);
  HostileBed bed(HostileBed::kStart, content.Folder());
  GameClient& ann = bed.SignUp("Ann");
  GameClient& bob = bed.SignUp("Bob");
  ASSERT_TRUE(SharedMission(ann, kShared));
  bed.Read([&] {
    for (const Ptr<Mission>& mission : bed.Game().AccountOf(ann.UserId()).State<Missions>().list) {
      if (mission->missionType != Mission::Type::ALL) continue;
      mission->total = 5;
      mission->isCompleted = true;
      mission->state = Mission::State::RECV_WAIT;
    }
    return true;
  });

  const Ptr<Mission> listed = SharedMission(ann, kShared);
  ASSERT_TRUE(listed);
  EXPECT_EQ(listed->total, 5);
  EXPECT_TRUE(listed->isCompleted);
  EXPECT_EQ(SharedMission(bob, kShared)->total, 0);
  EXPECT_EQ(ann.Ask(message::ReqTakeMissionReward{.mission = listed}).message->mission.size(), 1u);
}

}  // namespace
}  // namespace varnex::standin::hostile
