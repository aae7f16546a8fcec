// Tournaments on the stand-in: what creating one costs, who may see and join it, and its end.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/observable_user_data.h"
#include "protocol/message/arena_room.h"
#include "protocol/message/battle_finish.h"
#include "protocol/message/battle_start.h"
#include "protocol/message/competition.h"
#include "protocol/message/competition_battle.h"
#include "protocol/message/competition_chat.h"
#include "protocol/message/follow.h"
#include "protocol/message/guild.h"
#include "protocol/message/guild_member.h"
#include "protocol/message/guild_timeline.h"
#include "protocol/message/hero.h"
#include "protocol/message/profile.h"
#include "protocol/message/purchase.h"
#include "protocol/message/reward.h"
#include "protocol/message/sign_in.h"
#include "protocol/message/timeline.h"
#include "protocol/packet/game_packet.h"
#include "protocol/structure/guild.h"
#include "protocol/structure/player.h"
#include "protocol/structure/timeline.h"
#include "protocol/structure/user.h"
#include "support/battle/relay_end.h"
#include "support/signed_in_client.h"
#include "support/slowest_rules.h"

namespace varnex {
namespace {

using namespace message;
using enum packet::Result;
using common::CompetitionState;
using common::CompetitionTeam;

// The paid currency of one purchase in the sample catalogue.
constexpr int kPurchaseWithPaidMoney = 3;
constexpr int kPaidMoneyOfPurchase = 600;

// The lands of the player's team and of the other by the host's last land snapshot; with
// `isLastTakenAtEnd`, the player's hero then takes the other team's last in the frame of the end.
struct Lands {
  int own = 2;
  int other = 0;
  bool isLastTakenAtEnd = false;
};

// The longest battle phase that the tournament form offers ("COMPE_SELECT_COMPE_TIME").
constexpr int kLongestTermMinutes = 10;
// The captures that a won battle's report claims, as its host's device told the relay of them.
constexpr int kReportedCaptures = 5;

class TournamentCommandsTest : public testing::Test {
 protected:
  TournamentCommandsTest() {
    ann = client.SignIn("Ann");
    client.Command("rank 5");
  }

  // A new player, of a rank that may join.
  int NewPlayer(const std::string& name) {
    const int userId = client.SignUp(name);
    client.Command(fmt::format("rank 5 {}", userId));
    return userId;
  }

  int BuyPaidMoney(const std::string& receipt) {
    return client
        .Ask(ReqDeliverStorePurchase{.purchaseId = kPurchaseWithPaidMoney, .receipt = receipt})
        ->user->moneyCharge;
  }

  // Two prizes: each win's second reward (300) and first place's first (100).
  static ReqCreateCompetition Locked() {
    auto room = MakePtr<common::CompetitionRoom>();
    room->name = "Spring cup";
    room->password = "1234";
    room->isNeedPassword = true;
    room->distType = common::TeamDistributeType::DIST_RANDOM;
    room->capacity = 4;
    room->isJoinHost = true;
    room->competitionTermMinutes = 3;
    room->rankLimitLower = 3;
    room->rankLimitUpper = 14;
    room->rewardList = {
        MakePtr<common::CompetitionReward>(common::CompetitionReward{.id = 2, .rewardIndex = 1}),
        MakePtr<common::CompetitionReward>(common::CompetitionReward{.id = 3, .rewardIndex = 0})};
    // The price that the client claims is never believed.
    room->createUserId = 999;
    return ReqCreateCompetition{.room = room, .startAfterMinutes = 2};
  }

  // Ann's tournament, joined by three more, in its battles.
  int StartedWithFour(const std::vector<std::string>& others = {"Bob", "Cid", "Dee"},
                      Ptr<common::BattleRegulationList> rules = nullptr, int minutes = 3) {
    BuyPaidMoney("r1");
    ReqCreateCompetition request = Locked();
    request.regulationList = std::move(rules);
    request.room->competitionTermMinutes = minutes;
    const int roomId = client.Ask(request)->roomId;
    for (const std::string& name : others) {
      NewPlayer(name);
      client.Ask(ReqJoinCompetition{.roomId = roomId, .password = "1234"});
    }
    client.SignIn("Ann");
    client.Command("step 121");
    return roomId;
  }

  // The signed-in player queues in the started tournament, is given a battle with bots, which
  // the player's team wins, and reports it with these captures and this score, as the battle's
  // host or, `isStillHost` false, as a device that hosts it no more. The player's group.
  int PlayABattle(int roomId, int captures, int score = 40, Lands lands = {},
                  bool isStillHost = true) {
    std::vector<Ptr<PshCompeBattle>> heard;
    const Subscription listen = Network::WebSocket::ObservableSocket::Push().Subscribe(
        [&](const Ptr<packet::GamePacket>& frame) {
          if (frame->rpc->Has<PshCompeBattle>()) heard.push_back(frame->rpc->Get<PshCompeBattle>());
        });
    const auto user = Main::CacheData::ObservableUserData::User();
    client.Ask(ReqEntryCompeBattle{
        .compeRoomId = roomId, .deckNo = user->mainDeckNo, .heroId = user->mainHeroId});
    client.Command("step 11");
    EXPECT_TRUE(StepUntil([&] { return !heard.empty(); }));
    if (heard.empty()) return 0;
    const PshCompeBattle& battle = *heard.at(0);
    const std::string battleId = std::to_string(battle.battleRoomId);
    client.Ask(ReqPrepareBattle{.battleType = common::BattleType::BATTLE_TYPE_COMPETITION,
                                .sourceId = roomId,
                                .battleId = battleId});
    const auto isPlayer = [&user](const Ptr<structure::Player>& player) {
      return player->user && player->user->userId == user->userId;
    };
    const int group = std::ranges::any_of(battle.team1, isPlayer) ? 1 : 2;
    RelayEnd end{.winner = group, .seconds = 10, .captures = captures};
    end.blueLands = group == 1 ? lands.own : lands.other;
    end.redLands = group == 1 ? lands.other : lands.own;
    // Blue's lands come first, from 11.
    constexpr int kFirstLand = 11;
    if (lands.isLastTakenAtEnd) {
      end.capturedLand = group == 1 ? kFirstLand + end.blueLands + end.redLands - 1 : kFirstLand;
    }
    EndRelayBattle(battleId, battle.hostId, end);
    client.Ask(ReqFinishBattle{.roomId = battleId,
                               .isHost = isStillHost,
                               .result = common::BattleResult::BATTLE_RESULT_WIN,
                               .score = MakePtr<common::BattleScore>(common::BattleScore{
                                   .battleScore = score, .captureCount = captures}),
                               .battleType = common::BattleType::BATTLE_TYPE_COMPETITION,
                               .eventId = roomId});
    return group;
  }

  // Ann queues 50 s before the end of the three minutes and is given a battle with bots, which
  // she prepares; its host's device joins it.
  struct LateBattle {
    PshCompeBattle push;
    std::string battleId;
    ReqEntryCompeBattle entry;
    // The stand-in's clock, in Unix seconds, once the push was heard: the battle was formed by
    // then.
    int64_t heardAt = 0;
    std::unique_ptr<RelayHostDevice> host;
  };
  LateBattle FormLateBattle(int roomId) {
    std::vector<Ptr<PshCompeBattle>> heard;
    const Subscription listen = Network::WebSocket::ObservableSocket::Push().Subscribe(
        [&](const Ptr<packet::GamePacket>& frame) {
          if (frame->rpc->Has<PshCompeBattle>()) heard.push_back(frame->rpc->Get<PshCompeBattle>());
        });
    client.Command("step 130");
    const auto user = Main::CacheData::ObservableUserData::User();
    LateBattle battle{
        .entry = {.compeRoomId = roomId, .deckNo = user->mainDeckNo, .heroId = user->mainHeroId}};
    EXPECT_TRUE(client.Ask(battle.entry)->ngList.empty());
    client.Command("step 11");
    if (!StepUntil([&] { return !heard.empty(); }))
      throw std::runtime_error("no battle was formed");
    battle.heardAt = ClockNow();
    battle.push = *heard.at(0);
    battle.battleId = std::to_string(battle.push.battleRoomId);
    client.Ask(ReqPrepareBattle{.battleType = common::BattleType::BATTLE_TYPE_COMPETITION,
                                .sourceId = roomId,
                                .battleId = battle.battleId});
    battle.host = std::make_unique<RelayHostDevice>(
        battle.battleId, battle.push.hostId,
        [this](const std::string& line) { client.Command(line); });
    return battle;
  }

  int64_t ClockNow() { return std::stoll(client.Command("clock")); }

  // The host plays on until the clock stands that many seconds after the battle's push.
  void PlayUntil(LateBattle& battle, int seconds) {
    battle.host->PlaySteps(static_cast<int>(battle.heardAt + seconds - ClockNow()));
  }

  int AnnsGroup(const PshCompeBattle& battle) const {
    const auto isAnn = [this](const Ptr<structure::Player>& player) {
      return player->user && player->user->userId == ann;
    };
    return std::ranges::any_of(battle.team1, isAnn) ? 1 : 2;
  }

  // The host's report of its won battle; the stand-in's answer.
  packet::Result ReportWin(const LateBattle& battle, int roomId) {
    return client.RefusalOf(
        ReqFinishBattle{.roomId = battle.battleId,
                        .isHost = true,
                        .result = common::BattleResult::BATTLE_RESULT_WIN,
                        .score = MakePtr<common::BattleScore>(common::BattleScore{
                            .battleScore = 40, .captureCount = kReportedCaptures}),
                        .battleType = common::BattleType::BATTLE_TYPE_COMPETITION,
                        .eventId = roomId});
  }

  SignedInClient client;
  int ann = 0;
};

// Rank A starts where B is left, at 1000 points in the sample tables; a battle goes on from there.
TEST_F(TournamentCommandsTest, TheRankControlPutsThePointsAtTheFootOfTheRank) {
  const Ptr<structure::User> user = client.Ask(ReqUser{.userId = ann})->user;
  EXPECT_EQ(user->battleRank, structure::BattleRank::BATTLE_RANK_A);
  EXPECT_EQ(user->battlePoint, 1000);
}

// Ranks are those of structure::BattleRank: C is 3, S1 6, S2 7.
TEST_F(TournamentCommandsTest, OnlyPlayersWithinItsRanksMayJoin) {
  BuyPaidMoney("r1");
  ReqCreateCompetition request = Locked();
  request.room->rankLimitUpper = 6;
  const int roomId = client.Ask(request)->roomId;
  const std::pair<int, packet::Result> cases[] = {{2, ERROR_COMPE_NOT_ENOUGH_RANK},
                                                  {3, SUCCESS},
                                                  {6, SUCCESS},
                                                  {7, ERROR_COMPE_NOT_ENOUGH_RANK}};
  for (const auto& [rank, result] : cases) {
    const int userId = client.SignUp(fmt::format("R{}", rank));
    client.Command(fmt::format("rank {} {}", rank, userId));
    EXPECT_EQ(client.RefusalOf(ReqJoinCompetition{.roomId = roomId, .password = "1234"}), result)
        << rank;
  }
}

// The tables' COMPE_JOIN_LIMIT is 3; an owner who takes part counts among the members.
TEST_F(TournamentCommandsTest, APlayerTakesPartInAtMostThreeTournamentsAtOnce) {
  std::vector<int> rooms;
  for (int owner = 1; owner <= 4; ++owner) {
    NewPlayer(fmt::format("Own{}", owner));
    BuyPaidMoney(fmt::format("r{}", owner));
    rooms.push_back(client.Ask(Locked())->roomId);
  }
  client.SignIn("Ann");
  for (int room = 0; room < 3; ++room) {
    EXPECT_EQ(client.RefusalOf(ReqJoinCompetition{.roomId = rooms[room], .password = "1234"}),
              SUCCESS);
  }
  EXPECT_EQ(client.RefusalOf(ReqJoinCompetition{.roomId = rooms[3], .password = "1234"}),
            ERROR_COMPE_JOIN_CAPACITY_OVER);
  BuyPaidMoney("r5");
  EXPECT_EQ(client.RefusalOf(Locked()), ERROR_COMPE_JOIN_CAPACITY_OVER);
}

// The most-captures prize (10 in the tables) goes to those with five captures or more, and its
// mission counts up to five. Each case is a tournament of its own owner, which Ann joins.
TEST_F(TournamentCommandsTest, TheCapturePrizeTakesFiveCaptures) {
  constexpr int kMostCaptures = 10;
  for (const int captures : {4, 5}) {
    SCOPED_TRACE(captures);
    NewPlayer(fmt::format("Own{}", captures));
    BuyPaidMoney(fmt::format("r{}", captures));
    ReqCreateCompetition request = Locked();
    request.room->rewardList = {MakePtr<common::CompetitionReward>(
        common::CompetitionReward{.id = kMostCaptures, .rewardIndex = 0})};
    const int roomId = client.Ask(request)->roomId;
    for (const std::string name : {"Bob", "Cid"}) {
      NewPlayer(fmt::format("{}{}", name, captures));
      client.Ask(ReqJoinCompetition{.roomId = roomId, .password = "1234"});
    }
    client.SignIn("Ann");
    client.Ask(ReqJoinCompetition{.roomId = roomId, .password = "1234"});
    client.Command("step 121");
    PlayABattle(roomId, captures);
    const auto missions = client.Ask(ReqGetCompetitionInfo{.roomId = roomId})->missionList;
    ASSERT_EQ(missions.size(), 1u);
    EXPECT_EQ(missions.at(0)->current, captures);
    EXPECT_EQ(missions.at(0)->total, 5);
    client.Command("step 300");
    const auto winners = client.Ask(ReqGetCompetitionResult{.roomId = roomId})->prizeWinnerList;
    const bool hasWon = std::ranges::any_of(winners, [&](const auto& winner) {
      return winner->reward->id == kMostCaptures && winner->member->userId == ann;
    });
    EXPECT_EQ(hasWon, captures >= 5);
  }
}

// A place goes by the member's score summed over all the tournament's battles: Ann's two battles
// outscore Bob's one, though his is the better and the last. A score counts as far as the
// battle's captures can make it.
// Ann's battle was handed over and she reports it as a device that hosts it no more: her report
// makes the battle's log and adds its lands, as any of its players' first would. Once, only a
// report of the first host as the host did, and a battle handed over was never logged.
TEST_F(TournamentCommandsTest, AHandedOverBattleIsLoggedByItsFirstReport) {
  const int roomId = StartedWithFour();
  const int group = PlayABattle(roomId, 1, 40, {.own = 3, .other = 1}, false);
  const auto info = client.Ask(ReqGetCompetitionInfo{.roomId = roomId});
  ASSERT_EQ(info->battleLogList.size(), 1u);
  const common::CompeBattleLog& log = *info->battleLogList.at(0);
  EXPECT_EQ(std::pair(log.blueTeamLandCount, log.redTeamLandCount),
            group == 1 ? std::pair(3, 1) : std::pair(1, 3));
}

TEST_F(TournamentCommandsTest, FirstPlaceGoesToTheBestScoreOverAllTheBattles) {
  constexpr int kFirstPlace = 3;
  constexpr int kAboveAnyCut = 100000;
  // Three battles of three minutes each.
  const int roomId = StartedWithFour({"Bob", "Cid", "Dee"}, nullptr, kLongestTermMinutes);
  PlayABattle(roomId, 2, kAboveAnyCut);
  PlayABattle(roomId, 2, kAboveAnyCut);
  client.SignIn("Bob");
  PlayABattle(roomId, 3, kAboveAnyCut);
  client.Command("step 300");
  const auto result = client.Ask(ReqGetCompetitionResult{.roomId = roomId});
  ASSERT_EQ(result->competitionState, CompetitionState::STATE_FINISH);
  std::vector<int> firsts;
  for (const Ptr<common::CompePrizeWinner>& winner : result->prizeWinnerList) {
    if (winner->reward->id == kFirstPlace) firsts.push_back(winner->member->userId);
  }
  EXPECT_THAT(firsts, testing::ElementsAre(ann));
}

// The best-tank prize (7 in the tables, for heroes of the defender role) goes to the best score
// among the members whose main hero is a defender, however much more the others scored.
TEST_F(TournamentCommandsTest, TheBestTankPrizeGoesToTheBestScoringDefender) {
  constexpr int kBestTank = 7;
  constexpr int kDefenderReward = 202;
  constexpr int kDefender = 50;
  constexpr int kAboveAnyCut = 100000;
  NewPlayer("Owner");
  BuyPaidMoney("r1");
  ReqCreateCompetition request = Locked();
  request.room->rewardList = {MakePtr<common::CompetitionReward>(
      common::CompetitionReward{.id = kBestTank, .rewardIndex = 0})};
  // Three battles of three minutes each.
  request.room->competitionTermMinutes = kLongestTermMinutes;
  const int roomId = client.Ask(request)->roomId;
  const int bob = NewPlayer("Bob");
  client.Ask(ReqJoinCompetition{.roomId = roomId, .password = "1234"});
  client.Command(fmt::format("grant {} {}", kDefenderReward, bob));
  client.SignIn("Bob");
  client.Ask(ReqSetHeroList{.mainHeroId = kDefender});
  NewPlayer("Cid");
  client.Ask(ReqJoinCompetition{.roomId = roomId, .password = "1234"});
  client.SignIn("Ann");
  client.Ask(ReqJoinCompetition{.roomId = roomId, .password = "1234"});
  client.Command("step 121");
  PlayABattle(roomId, 3, kAboveAnyCut);
  client.SignIn("Bob");
  PlayABattle(roomId, 1, kAboveAnyCut);
  client.SignIn("Owner");
  PlayABattle(roomId, 2, kAboveAnyCut);
  client.Command("step 300");
  const auto result = client.Ask(ReqGetCompetitionResult{.roomId = roomId});
  ASSERT_EQ(result->competitionState, CompetitionState::STATE_FINISH);
  std::vector<int> winners;
  for (const Ptr<common::CompePrizeWinner>& winner : result->prizeWinnerList) {
    if (winner->reward->id == kBestTank) winners.push_back(winner->member->userId);
  }
  EXPECT_THAT(winners, testing::ElementsAre(bob));
}

TEST_F(TournamentCommandsTest, CreatingChargesTheTablesPriceInPaidMoneyAndMakesTheCallerOwner) {
  EXPECT_EQ(client.RefusalOf(Locked()), ERROR_MONEY_INSUFFICIENT);
  BuyPaidMoney("r1");
  const auto created = client.Ask(Locked());
  EXPECT_EQ(created->moneyCharge, kPaidMoneyOfPurchase - 400);
  EXPECT_FALSE(created->searchId.empty());

  const auto info = client.Ask(ReqGetCompetitionInfo{.roomId = created->roomId});
  EXPECT_EQ(info->room->createUserId, ann);
  EXPECT_EQ(info->room->password, "1234");
  EXPECT_TRUE(info->room->isJoined);
  EXPECT_EQ(info->room->competitionState, CompetitionState::STATE_RECRUIT);
  ASSERT_EQ(info->memberList.size(), 1u);
  EXPECT_EQ(info->memberList.at(0)->userId, ann);
}

TEST_F(TournamentCommandsTest, RefusesSettingsOutsideTheOptionLists) {
  BuyPaidMoney("r1");
  const std::vector<std::function<void(ReqCreateCompetition&)>> faults = {
      [](auto& request) { request.room->competitionTermMinutes = 4; },
      [](auto& request) { request.startAfterMinutes = 7; },
      [](auto& request) { request.room->capacity = 5; },
      [](auto& request) { request.room->password = "12a4"; },
      [](auto& request) { request.room->rankLimitLower = 5, request.room->rankLimitUpper = 4; },
      [](auto& request) { request.room->name = "  "; },
      [](auto& request) { request.room->rewardList.at(0)->rewardIndex = 5; },
      [](auto& request) { request.room->rewardList.push_back(request.room->rewardList.at(0)); },
  };
  for (const auto& fault : faults) {
    ReqCreateCompetition request = Locked();
    fault(request);
    EXPECT_EQ(client.RefusalOf(request), ERROR_BAD_PARAMERTER);
  }
}

TEST_F(TournamentCommandsTest, ThePasswordAdmitsAndOnlyThoseWhoGaveItSeeIt) {
  BuyPaidMoney("r1");
  const int roomId = client.Ask(Locked())->roomId;
  const int bob = NewPlayer("Bob");
  const auto listed = client.Ask(ReqGetCompetitionList{});
  ASSERT_EQ(listed->competitionRoomList.size(), 1u);
  const auto& seen = listed->competitionRoomList.at(0);
  EXPECT_TRUE(seen->password.empty());
  EXPECT_TRUE(seen->isNeedPassword);
  EXPECT_FALSE(seen->isJoined);
  EXPECT_EQ(seen->joinedUserNum, 1);

  EXPECT_EQ(client.RefusalOf(ReqJoinCompetition{.roomId = roomId, .password = "4321"}),
            ERROR_COMPE_INCORRECT_PASSWORD);
  EXPECT_EQ(client.RefusalOf(ReqCheckCompetitionPassword{.roomId = roomId, .password = "0000"}),
            ERROR_COMPE_INCORRECT_PASSWORD);
  client.Ask(ReqCheckCompetitionPassword{.roomId = roomId, .password = "1234"});
  const auto joined = client.Ask(ReqJoinCompetition{.roomId = roomId});
  EXPECT_EQ(joined->memberList.size(), 2u);
  EXPECT_EQ(joined->memberList.at(1)->userId, bob);
  const auto info = client.Ask(ReqGetCompetitionInfo{.roomId = roomId});
  EXPECT_EQ(info->room->password, "1234");
  EXPECT_TRUE(info->room->isJoined);
  // The two players are split between the teams.
  EXPECT_NE(info->memberList.at(0)->team, info->memberList.at(1)->team);
}

TEST_F(TournamentCommandsTest, DissolvingInRecruitingRefundsTheOwnerAndEndsItForAll) {
  BuyPaidMoney("r1");
  const int roomId = client.Ask(Locked())->roomId;
  NewPlayer("Bob");
  client.Ask(ReqJoinCompetition{.roomId = roomId, .password = "1234"});
  EXPECT_EQ(client.RefusalOf(ReqDissolveCompetition{.roomId = roomId}), ERROR_BAD_PARAMERTER);

  client.SignIn("Ann");
  EXPECT_EQ(client.Ask(ReqDissolveCompetition{.roomId = roomId})->moneyCharge,
            kPaidMoneyOfPurchase);
  client.SignIn("Bob");
  EXPECT_EQ(client.RefusalOf(ReqJoinCompetition{.roomId = roomId, .password = "1234"}),
            ERROR_COMPE_ALREADY_DISSOLVE);
  EXPECT_EQ(client.RefusalOf(ReqGetCompetitionInfo{.roomId = roomId}),
            ERROR_COMPE_ALREADY_DISSOLVE);
  EXPECT_TRUE(client.Ask(ReqGetCompetitionList{})->competitionRoomList.empty());
  EXPECT_TRUE(client.Ask(ReqGetJoinCompetition{})->joinRoomList.empty());
  // The owner still reads it, with the balance that it gave back.
  client.SignIn("Ann");
  EXPECT_EQ(client.Ask(ReqGetCompetitionInfo{.roomId = roomId})->moneyCharge, kPaidMoneyOfPurchase);
}

TEST_F(TournamentCommandsTest, AnInvitationShowsInAFollowersTimelineWhileTheTournamentRecruits) {
  BuyPaidMoney("r1");
  const int roomId = client.Ask(Locked())->roomId;
  const ReqInviteArenaRoom invite{.roomId = roomId,
                                  .message = "come",
                                  .arenaType = structure::ArenaType::ARENA_TYPE_COMPETITION};
  client.Ask(invite);
  NewPlayer("Bob");
  EXPECT_EQ(client.RefusalOf(invite), ERROR_COMPE_ROOM_NOT_FOUND);
  client.Ask(ReqFollow{.userId = ann});
  const auto timeline = client.Ask(ReqGetTweet{});
  ASSERT_EQ(timeline->arenaRoom.size(), 1u);
  EXPECT_EQ(timeline->arenaRoom.at(0)->roomId, roomId);
  EXPECT_EQ(timeline->arenaRoom.at(0)->roomType, 2);
  EXPECT_TRUE(timeline->arenaRoom.at(0)->isNeedPassword);
  client.Command("step 121");
  EXPECT_TRUE(client.Ask(ReqGetTweet{})->arenaRoom.empty());
}

// A tournament goes to a guild's timeline only from its owner who is a member of that guild.
TEST_F(TournamentCommandsTest, AGuildIsInvitedToATournamentOnlyByItsOwnerAsAMember) {
  BuyPaidMoney("r1");
  const int roomId = client.Ask(Locked())->roomId;
  NewPlayer("Bob");
  const int guildId = client
                          .Ask(ReqCreateGuild{.guild = MakePtr<structure::Guild>(structure::Guild{
                                                  .name = "Owls",
                                                  .shortName = "OW",
                                                  .joinType = structure::Guild::JoinType::FREE})})
                          ->guild->guildId;
  const ReqInviteArenaRoomGuild invite{.guildId = guildId,
                                       .roomId = roomId,
                                       .message = "cup tonight",
                                       .arenaType = structure::ArenaType::ARENA_TYPE_COMPETITION};
  EXPECT_EQ(client.RefusalOf(invite), ERROR_COMPE_ROOM_NOT_FOUND);
  client.SignIn("Ann");
  EXPECT_EQ(client.RefusalOf(invite), ERROR_GUILD_NOT_JOIN);
  client.Ask(ReqJoinGuild{.guildId = guildId});
  client.Ask(invite);
  client.SignIn("Bob");
  const auto rooms = client.Ask(ReqGetGuildTweet{.guildId = guildId})->arenaRoom;
  ASSERT_EQ(rooms.size(), 1u);
  EXPECT_EQ(rooms.at(0)->roomId, roomId);
  EXPECT_EQ(rooms.at(0)->userId, ann);
  EXPECT_EQ(rooms.at(0)->roomType, 2);
  EXPECT_EQ(rooms.at(0)->guildId, guildId);
}

// At once, before any tick: its members are fixed from the start.
TEST_F(TournamentCommandsTest, TooFewPlayersAtTheStartEndItWithTheOwnerRefunded) {
  BuyPaidMoney("r1");
  const int roomId = client.Ask(Locked())->roomId;
  client.Command("step 120");
  const auto listed = client.Ask(ReqGetCompetitionList{});
  ASSERT_EQ(listed->competitionRoomList.size(), 1u);
  EXPECT_EQ(listed->competitionRoomList.at(0)->competitionState, CompetitionState::STATE_FINISH);
  const auto info = client.Ask(ReqGetCompetitionInfo{.roomId = roomId});
  EXPECT_EQ(info->room->competitionState, CompetitionState::STATE_FINISH);
  EXPECT_EQ(info->moneyCharge, kPaidMoneyOfPurchase);
}

// A title or a chat line needs something that shows: zero-width spaces, byte-order marks and
// Hangul fillers alone are refused.
TEST_F(TournamentCommandsTest, ATitleOrAChatLineOfNothingVisibleIsRefused) {
  BuyPaidMoney("r1");
  const std::string invisible = "\u200b\ufeff\u3164";
  ReqCreateCompetition blank = Locked();
  blank.room->name = invisible;
  EXPECT_EQ(client.RefusalOf(blank), ERROR_BAD_PARAMERTER);
  const int roomId = client.Ask(Locked())->roomId;
  EXPECT_EQ(client.RefusalOf(ReqSendChat{.roomId = roomId,
                                         .chatMessage = invisible,
                                         .chatSendType = common::ChatSendType::TYPE_ALL}),
            ERROR_BAD_PARAMERTER);
  EXPECT_EQ(client.RefusalOf(ReqSendChat{.roomId = roomId,
                                         .chatMessage = invisible + "gg",
                                         .chatSendType = common::ChatSendType::TYPE_ALL}),
            SUCCESS);
}

// The organiser line follows a new name.
TEST_F(TournamentCommandsTest, TheOrganiserIsShownByTheCurrentName) {
  BuyPaidMoney("r1");
  client.Ask(Locked());
  auto user = MakePtr<structure::User>(*client.Ask(ReqUser{.userId = ann})->user);
  user->name = "Annabel";
  client.Ask(ReqUpdateProfile{.user = user});
  const auto listed = client.Ask(ReqGetCompetitionList{});
  ASSERT_EQ(listed->competitionRoomList.size(), 1u);
  EXPECT_EQ(listed->competitionRoomList.at(0)->sponsorUserName, "Annabel");
}

TEST_F(TournamentCommandsTest, InBattleATeamLineReachesOnlyTheTeamAndTheSenderIsTheCaller) {
  const int roomId = StartedWithFour();
  const auto members = client.Ask(ReqGetCompetitionInfo{.roomId = roomId})->memberList;
  const CompetitionTeam annTeam = members.at(0)->team;
  client.Ask(ReqSendChat{.userId = 999,
                         .roomId = roomId,
                         .chatMessage = "left flank",
                         .chatSendType = common::ChatSendType::TYPE_TEAM});
  client.Ask(ReqSendChat{.roomId = roomId,
                         .chatMessage = "good luck",
                         .chatSendType = common::ChatSendType::TYPE_ALL});
  for (const auto& member : members) {
    client.SignIn(member->name);
    const auto chat = client.Ask(ReqGetCompetitionInfo{.roomId = roomId})->recentChatList;
    const bool hearsTeamLine = member->team == annTeam;
    ASSERT_EQ(chat.size(), hearsTeamLine ? 2u : 1u) << member->name;
    EXPECT_EQ(chat.back()->chatMessage, "good luck");
    EXPECT_EQ(chat.front()->userId, ann);
  }
}

TEST_F(TournamentCommandsTest, ARestartKeepsTheTournamentAndForgetsOnlyItsQueues) {
  const int roomId = StartedWithFour();
  client.Ask(ReqSendChat{
      .roomId = roomId, .chatMessage = "hi", .chatSendType = common::ChatSendType::TYPE_ALL});
  const auto user = Main::CacheData::ObservableUserData::User();
  client.Ask(ReqEntryCompeBattle{
      .compeRoomId = roomId, .deckNo = user->mainDeckNo, .heroId = user->mainHeroId});
  EXPECT_THAT(client.Command("tournaments"), testing::HasSubstr("queued"));
  client.Kill();
  client.Start();
  client.SignIn("Ann");
  EXPECT_THAT(client.Command("tournaments"), testing::Not(testing::HasSubstr("queued")));
  // Its clock starts again where the client's stands, without the step above.
  client.Command("step 121");
  const auto info = client.Ask(ReqGetCompetitionInfo{.roomId = roomId});
  EXPECT_EQ(info->room->competitionState, CompetitionState::STATE_BATTLE);
  EXPECT_EQ(info->memberList.size(), 4u);
  EXPECT_EQ(info->recentChatList.size(), 1u);
}

// Two members bear the names of the bots nearest Ann's strength, which would be drawn first.
TEST_F(TournamentCommandsTest, AQueuedPlayerGetsABattleWithBotsThatItsReportLogs) {
  const std::vector<std::string> others = {"Vesper", "Talon", "Dee"};
  const int roomId = StartedWithFour(others);
  std::vector<Ptr<PshCompeBattle>> heard;
  const Subscription listen = Network::WebSocket::ObservableSocket::Push().Subscribe(
      [&](const Ptr<packet::GamePacket>& frame) {
        if (frame->rpc->Has<PshCompeBattle>()) heard.push_back(frame->rpc->Get<PshCompeBattle>());
      });
  const auto user = Main::CacheData::ObservableUserData::User();
  const ReqEntryCompeBattle entry{
      .compeRoomId = roomId, .deckNo = user->mainDeckNo, .heroId = user->mainHeroId};
  EXPECT_TRUE(client.Ask(entry)->ngList.empty());
  // A repeat keeps the player's place, and the queue waits for others before it takes bots.
  client.Command("step 5");
  client.Ask(entry);
  client.Command("step 6");
  ASSERT_TRUE(StepUntil([&] { return !heard.empty(); }));
  const PshCompeBattle& battle = *heard.at(0);
  EXPECT_EQ(battle.type, PshCompeBattle::EventType::EVENT_COMPLETE_MATCHING);
  EXPECT_EQ(battle.compeRoomId, roomId);
  EXPECT_EQ(battle.team1.size() + battle.team2.size(), 6u);
  // No bot plays on both sides.
  std::set<std::string> botNames;
  int bots = 0;
  for (const auto* team : {&battle.team1, &battle.team2}) {
    for (const Ptr<structure::Player>& player : *team) {
      if (!player->isBot) continue;
      ++bots;
      botNames.insert(player->user->name);
    }
  }
  EXPECT_EQ(bots, 5);
  EXPECT_EQ(botNames.size(), 5u);
  // Nor is any named as a member, whose battles the log shows beside it.
  for (const std::string& member : {"Ann", "Vesper", "Talon", "Dee"}) {
    EXPECT_FALSE(botNames.contains(member)) << member;
  }
  const std::string battleId = std::to_string(battle.battleRoomId);
  client.Ask(ReqPrepareBattle{.battleType = common::BattleType::BATTLE_TYPE_COMPETITION,
                              .sourceId = roomId,
                              .battleId = battleId});

  // The report names Ann alone as the winner and lands that the relay never saw; the relay's end,
  // with its land snapshot, is what the log keeps.
  const auto isAnn = [this](const Ptr<structure::Player>& player) {
    return player->user && player->user->userId == ann;
  };
  const int annGroup = std::ranges::any_of(battle.team1, isAnn) ? 1 : 2;
  // Ann's team holds three lands, the other one, once the clock has run out.
  const int blueLands = annGroup == 1 ? 3 : 1;
  const int redLands = 4 - blueLands;
  EndRelayBattle(battleId, battle.hostId,
                 {.winner = annGroup,
                  .blueLands = blueLands,
                  .redLands = redLands,
                  .seconds = 5,
                  .captures = kReportedCaptures});
  ReqFinishBattle report{.roomId = battleId,
                         .isHost = true,
                         .result = common::BattleResult::BATTLE_RESULT_WIN,
                         .score = MakePtr<common::BattleScore>(common::BattleScore{
                             .battleScore = 40, .captureCount = kReportedCaptures}),
                         .blueTeamLandCount = 9,
                         .redTeamLandCount = 0,
                         .battleType = common::BattleType::BATTLE_TYPE_COMPETITION,
                         .eventId = roomId};
  report.winMember.push_back(
      MakePtr<ReqFinishBattle::Member>(ReqFinishBattle::Member{.userId = ann}));
  client.Ask(report);
  const auto info = client.Ask(ReqGetCompetitionInfo{.roomId = roomId});
  ASSERT_EQ(info->battleLogList.size(), 1u);
  EXPECT_EQ(info->battleLogList.at(0)->blueTeamLandCount, blueLands);
  ASSERT_EQ(info->battleLogList.at(0)->winMember.size(), 3u);
  EXPECT_THAT(info->battleLogList.at(0)->winMember,
              testing::Contains(testing::Pointee(testing::Field(
                  &common::CompeBattleLog::WinMember::name, testing::StrEq("Ann")))));
  EXPECT_EQ(info->playerScore->score, 40);
  ASSERT_EQ(info->missionList.size(), 0u);

  // After the counting: the rewards are told once.
  client.Command("step 300");
  const auto result = client.Ask(ReqGetCompetitionResult{.roomId = roomId});
  EXPECT_EQ(result->competitionState, CompetitionState::STATE_FINISH);
  EXPECT_EQ(result->blueTeamLandCount, blueLands);
  EXPECT_EQ(result->redTeamLandCount, redLands);
  EXPECT_EQ(result->winTeam,
            annGroup == 1 ? CompetitionTeam::TEAM_BLUE : CompetitionTeam::TEAM_RED);
  EXPECT_FALSE(result->prizeWinnerList.empty());
  EXPECT_GT(result->getRewardCount, 0);
  EXPECT_EQ(client.Ask(ReqGetCompetitionResult{.roomId = roomId})->getRewardCount, 0);
  EXPECT_EQ(client.Ask(ReqGetCompetitionInfo{.roomId = roomId})->room->userStatus,
            common::CompeUserStatus::STATUS_REWARD_RECEIVED);
  EXPECT_EQ(client.RefusalOf(entry), ERROR_COMPE_ALREADY_END);
  // Still listed, so that the result can be seen again.
  const auto listed = client.Ask(ReqGetCompetitionList{});
  ASSERT_EQ(listed->competitionRoomList.size(), 1u);
  EXPECT_EQ(listed->competitionRoomList.at(0)->userStatus,
            common::CompeUserStatus::STATUS_REWARD_RECEIVED);
}

// The capture that ends a battle by taking every land comes after the host's last land snapshot:
// the battle's log and the tournament's totals count it, as its players saw the battle end.
TEST_F(TournamentCommandsTest, TheCaptureThatEndsABattleCountsInItsLogAndTotals) {
  const int roomId = StartedWithFour();
  const int group = PlayABattle(roomId, 1, 40, {.own = 4, .other = 1, .isLastTakenAtEnd = true});
  ASSERT_NE(group, 0);
  const std::pair<int, int> allToThePlayers = group == 1 ? std::pair(5, 0) : std::pair(0, 5);
  const auto info = client.Ask(ReqGetCompetitionInfo{.roomId = roomId});
  ASSERT_EQ(info->battleLogList.size(), 1u);
  const common::CompeBattleLog& log = *info->battleLogList.at(0);
  EXPECT_EQ(std::pair(log.blueTeamLandCount, log.redTeamLandCount), allToThePlayers);
  client.Command("step 300");
  const auto result = client.Ask(ReqGetCompetitionResult{.roomId = roomId});
  ASSERT_EQ(result->competitionState, CompetitionState::STATE_FINISH);
  EXPECT_EQ(std::pair(result->blueTeamLandCount, result->redTeamLandCount), allToThePlayers);
}

// A battle formed in the battle phase counts, however late: a battle takes minutes, so one formed
// near the end of the phase ends after the result time, and the results wait for its reports.
TEST_F(TournamentCommandsTest, ABattleFormedLateInThePhaseCountsAndTheResultsWaitForIt) {
  const int roomId = StartedWithFour();
  LateBattle battle = FormLateBattle(roomId);

  // Past the end and the minute of counting, the battle is still played: the results wait.
  battle.host->PlaySteps(130);
  const auto waiting = client.Ask(ReqGetCompetitionResult{.roomId = roomId});
  EXPECT_EQ(waiting->competitionState, CompetitionState::STATE_AGGREGATE);
  const auto room = client.Ask(ReqGetCompetitionInfo{.roomId = roomId})->room;
  EXPECT_EQ(room->competitionState, CompetitionState::STATE_AGGREGATE);
  // Later than the three minutes and the minute of counting that have passed.
  EXPECT_GT(waiting->roughlyAggregateTime, room->competitionStartTime + 4 * 60);
  EXPECT_EQ(client.RefusalOf(battle.entry), ERROR_COMPE_ALREADY_END);

  battle.host->End({.winner = AnnsGroup(battle.push),
                    .blueLands = 3,
                    .redLands = 1,
                    .captures = kReportedCaptures});
  ASSERT_EQ(ReportWin(battle, roomId), SUCCESS);
  // The other players of the battle have 30 s to report theirs.
  client.Command("step 31");
  const auto result = client.Ask(ReqGetCompetitionResult{.roomId = roomId});
  EXPECT_EQ(result->competitionState, CompetitionState::STATE_FINISH);
  EXPECT_EQ(result->blueTeamLandCount, 3);
  EXPECT_EQ(result->redTeamLandCount, 1);
  EXPECT_FALSE(result->prizeWinnerList.empty());
  EXPECT_EQ(client.Ask(ReqGetCompetitionInfo{.roomId = roomId})->playerScore->score, 40);
}

// The results wait for a battle as long as its room on the relay may live, by the tournament's own
// rules: from its forming, the join window of 30 s, the minute of loading, the countdown of 3 s and
// twice its clock at its speed, which the tournament's rules set or leave at the standard 180 s:
// 453 s. A battle that ends 449 s on counts; one played on past it ends by its rules then, the
// team of more lands winning, and its reports count. Once, every tournament's room lived as long
// as the slowest of the rule lists let any battle take, 1,293 s, and one played past it went with
// its room, lost to all.
constexpr int kTournamentRoomLife = 30 + 60 + 3 + 2 * 180;
// By the slowest rules, 300 s at half speed.
constexpr int kSlowestRoomLife = 30 + 60 + 3 + 2 * 600;

class TournamentRoomLife : public TournamentCommandsTest,
                           public testing::WithParamInterface<int> {};

TEST_P(TournamentRoomLife, ABattleThatEndsWithinItsRoomsLifeCounts) {
  const int life = GetParam();
  const int roomId =
      StartedWithFour({"Bob", "Cid", "Dee"}, life == kSlowestRoomLife ? SlowestRules() : nullptr);
  LateBattle battle = FormLateBattle(roomId);
  PlayUntil(battle, life - 4);
  EXPECT_EQ(client.Ask(ReqGetCompetitionResult{.roomId = roomId})->competitionState,
            CompetitionState::STATE_AGGREGATE);
  battle.host->End({.winner = AnnsGroup(battle.push),
                    .blueLands = 3,
                    .redLands = 1,
                    .captures = kReportedCaptures});
  ASSERT_EQ(ReportWin(battle, roomId), SUCCESS);
  client.Command("step 31");
  const auto result = client.Ask(ReqGetCompetitionResult{.roomId = roomId});
  EXPECT_EQ(result->competitionState, CompetitionState::STATE_FINISH);
  EXPECT_EQ(std::pair(result->blueTeamLandCount, result->redTeamLandCount), std::pair(3, 1));
  EXPECT_EQ(client.Ask(ReqGetCompetitionInfo{.roomId = roomId})->playerScore->score, 40);
}

INSTANTIATE_TEST_SUITE_P(TournamentCommandsTest, TournamentRoomLife,
                         testing::Values(kTournamentRoomLife, kSlowestRoomLife),
                         [](const testing::TestParamInfo<int>& info) {
                           return info.param == kSlowestRoomLife ? "OfTheSlowestRules"
                                                                 : "OfTheStandardClock";
                         });

TEST_F(TournamentCommandsTest, ABattlePlayedPastItsRoomsLifeEndsByItsRules) {
  const int roomId = StartedWithFour();
  LateBattle battle = FormLateBattle(roomId);
  PlayUntil(battle, kTournamentRoomLife - 4);
  EXPECT_EQ(client.Ask(ReqGetCompetitionResult{.roomId = roomId})->competitionState,
            CompetitionState::STATE_AGGREGATE);
  // The battle ends, a draw of no lands, and its players have 30 s to report it.
  client.Command("step 8");
  EXPECT_EQ(client.Ask(ReqGetCompetitionResult{.roomId = roomId})->competitionState,
            CompetitionState::STATE_AGGREGATE);
  EXPECT_EQ(ReportWin(battle, roomId), SUCCESS);
  client.Command("step 31");
  const auto result = client.Ask(ReqGetCompetitionResult{.roomId = roomId});
  EXPECT_EQ(result->competitionState, CompetitionState::STATE_FINISH);
  EXPECT_EQ(std::pair(result->blueTeamLandCount, result->redTeamLandCount), std::pair(0, 0));
}

// Teams by guild: three guild-mates fill the blue half of four places, and the third goes red
// with the player of no guild, so the full tournament begins rather than ending short of players.
TEST_F(TournamentCommandsTest, AGuildTakesNoMoreThanItsTeamsHalfOfThePlaces) {
  const auto owls = MakePtr<structure::Guild>(structure::Guild{
      .name = "Owls", .shortName = "OW", .joinType = structure::Guild::JoinType::FREE});
  const int guildId = client.Ask(ReqCreateGuild{.guild = owls})->guild->guildId;
  BuyPaidMoney("r1");
  ReqCreateCompetition request = Locked();
  request.room->distType = common::TeamDistributeType::DIST_POSSIBLE_GUILD;
  const int roomId = client.Ask(request)->roomId;
  for (const std::string name : {"Bob", "Cid"}) {
    NewPlayer(name);
    client.Ask(ReqJoinGuild{.guildId = guildId});
    client.Ask(ReqJoinCompetition{.roomId = roomId, .password = "1234"});
  }
  NewPlayer("Dee");
  client.Ask(ReqJoinCompetition{.roomId = roomId, .password = "1234"});
  client.SignIn("Ann");
  std::map<std::string, CompetitionTeam> teams;
  for (const auto& member : client.Ask(ReqGetCompetitionInfo{.roomId = roomId})->memberList)
    teams[member->name] = member->team;
  EXPECT_EQ(teams.at("Ann"), CompetitionTeam::TEAM_BLUE);
  EXPECT_EQ(teams.at("Bob"), CompetitionTeam::TEAM_BLUE);
  EXPECT_EQ(teams.at("Cid"), CompetitionTeam::TEAM_RED);
  EXPECT_EQ(teams.at("Dee"), CompetitionTeam::TEAM_RED);
  client.Command("step 121");
  const auto info = client.Ask(ReqGetCompetitionInfo{.roomId = roomId, .isNeedGuildInfo = true});
  EXPECT_EQ(info->room->competitionState, CompetitionState::STATE_BATTLE);
  ASSERT_NE(info->blueTeamGuild, nullptr);
  EXPECT_EQ(info->blueTeamGuild->name, "Owls");
}

}  // namespace
}  // namespace varnex
