// Battles that one player starts by every road that opens one on the relay: a custom room's start,
// a team room's queue, a rank queue and a tournament's; the rooms that the relay holds for one
// address and in all, what a room that nobody joined leaves behind, and the battles in play that
// strangers' battles might push out.
#include <map>
#include <set>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include "engine/base/strings.h"
#include "masterdata/records/rows/general_rows.h"
#include "protocol/codec/record_pool.h"
#include "protocol/message/arena_room.h"
#include "protocol/message/battle_finish.h"
#include "protocol/message/battle_start.h"
#include "protocol/message/competition.h"
#include "protocol/message/competition_battle.h"
#include "protocol/message/custom_room.h"
#include "protocol/message/matching.h"
#include "protocol/message/sign_in.h"
#include "protocol/structure/player.h"
#include "protocol/structure/user.h"
#include "standin/address_shares.h"
#include "standin/game/account.h"
#include "standin/game/battles/admissions.h"
#include "standin/game/rooms/rooms.h"
#include "standin/game/tournaments/tournament_document.h"
#include "standin/game/tournaments/tournaments.h"
#include "standin/hostile/allocated_bytes.h"
#include "standin/hostile/content_with_rows.h"
#include "standin/hostile/hostile_bed.h"
#include "standin/hostile/largest_rooms.h"
#include "standin/hostile/main_hero.h"
#include "standin/hostile/relay_host.h"
#include "standin/relay/relay_server.h"
#include "support/slowest_rules.h"

namespace varnex::standin::hostile {
namespace {

using namespace message;
using packet::Result;

// How long after a battle is made its players may first join the relay.
constexpr int kJoinWindowSeconds = 30;

struct Start {
  Result result{};
  // Empty unless the battle began.
  std::string battleId;
};

// The player opens a custom room, alone in it, and starts its battle, as one client of its own
// does again and again.
Start StartAlone(HostileBed& bed, GameClient& host,
                 Ptr<common::BattleRegulationList> rules = nullptr) {
  const auto opened = host.Ask(ReqCreateCustomRoom{
      .stageId = 1, .heroId = MainHero(bed, host), .regulationList = std::move(rules)});
  EXPECT_EQ(opened.result, Result::SUCCESS);
  if (!opened.message) return {.result = opened.result};
  Start start{.result = host.Ask(ReqFinishCustomRoom{.roomId = opened.message->roomId}).result};
  for (const Ptr<PshCustomRoom>& push : host.TakePushes<PshCustomRoom>()) {
    if (push->type == PshCustomRoom::EventType::EVENT_START_BATTLE) start.battleId = push->battleId;
  }
  return start;
}

Result FinishTeamRoom(HostileBed& bed, GameClient& host) {
  const auto opened =
      host.Ask(ReqCreateArenaRoom{.arenaId = 2,
                                  .heroId = MainHero(bed, host),
                                  .arenaType = structure::ArenaType::ARENA_TYPE_ENJOY});
  EXPECT_EQ(opened.result, Result::SUCCESS);
  const ArenaRoom* room = bed.Servers().Get<Rooms>().ArenaOf(host.UserId());
  if (!room) return opened.result;
  return host.Ask(ReqFinishArenaRoom{.roomId = room->id}).result;
}

Result QueueForRank(HostileBed& bed, GameClient& player) {
  return player.Ask(ReqJoinRankMatching{.heroId = MainHero(bed, player), .matchingTime = 1}).result;
}

Relay& RelayOf(HostileBed& bed) { return bed.Servers().Get<RelayServer>().Rooms(); }

const std::string kMallorysAddress = "127.0.0.7";

// A room of one player, who hosts it.
RoomPlan PlanOfOne(std::string battleId, int userId) {
  return RoomPlan{.battleId = std::move(battleId),
                  .hostId = userId,
                  .players = {MakePtr<structure::Player>(structure::Player{
                      .user = MakePtr<structure::User>(structure::User{.userId = userId}),
                      .playerIndex = 1,
                      .groupId = 1,
                      .groupIndex = 1})}};
}

// Rooms that nobody joins, each of one more host who plays from that address, until the address
// holds all that the relay lets it host.
void FillAddress(HostileBed& bed, const std::string& address) {
  Relay& relay = RelayOf(bed);
  for (int number = relay.RoomsFrom(address); number < Relay::kMostRoomsPerAddress; ++number) {
    const int userId = 200'000 + number;
    // Its hosts signed in from there before its rooms filled, so they take its kept ones too.
    bed.Servers().Get<SignIns>().Note(userId, address);
  }
  for (int number = relay.RoomsFrom(address); number < Relay::kMostRoomsPerAddress; ++number) {
    const int userId = 200'000 + number;
    RoomPlan plan = PlanOfOne(fmt::format("{}/{}", address, number), userId);
    plan.seatHosts = {{userId, address}};
    relay.OpenRoom(std::move(plan));
  }
}

// Ann's tournament of four, Mallory among its members, in its battles.
class HostileBattleStarts : public testing::Test {
 protected:
  void SetUp() override {
    for (const GameClient* player : {&ann, &bob, &cid, &mallory})
      bed.Control(fmt::format("rank 5 {}", player->UserId()));
    const auto created = ann.Ask(Cup(nullptr, "Cup", true));
    ASSERT_EQ(created.result, Result::SUCCESS);
    tournamentId = created.message->roomId;
    for (GameClient* player : {&bob, &cid, &mallory}) {
      ASSERT_EQ(player->Ask(ReqJoinCompetition{.roomId = tournamentId}).result, Result::SUCCESS);
    }
    bed.Control("step 121");
  }

  Result EnterTournamentBattle(GameClient& player) {
    const auto [heroId, deckNo] = bed.Read([&] {
      const structure::User& user = bed.Game().AccountOf(player.UserId()).User();
      return std::pair(user.mainHeroId, user.mainDeckNo);
    });
    return player
        .Ask(ReqEntryCompeBattle{.compeRoomId = tournamentId, .deckNo = deckNo, .heroId = heroId})
        .result;
  }

  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  GameClient& bob = bed.SignUp("Bob");
  GameClient& cid = bed.SignUp("Cid");
  GameClient& mallory = bed.SignUp("Mallory", kMallorysAddress);
  int tournamentId = 0;
};

// Mallory starts a custom battle alone and her device never comes: while its join window is open,
// every road to another battle refuses her, the custom start again as the queues; once it has
// closed, the room is gone and she starts again. That battle's device comes and plays: she is
// refused again, and once it has said nothing for a second, as one that left from the settings
// menu, her next start ends her seat in it and the room, which nobody plays now, goes at once.
// Once, the start asked nothing of the battles before, and one account held 57,782 rooms in 150 s.
TEST_F(HostileBattleStarts, APlayerStartsOneBattleAtATimeByEveryRoad) {
  const Start first = StartAlone(bed, mallory);
  ASSERT_EQ(first.result, Result::SUCCESS);
  ASSERT_TRUE(RelayOf(bed).HasRoom(first.battleId));
  bed.Control(fmt::format("step {}", kJoinWindowSeconds - 1));
  EXPECT_EQ(StartAlone(bed, mallory).result, Result::ERROR_MATCHING_ROOM_NOT_PERMITTED);
  EXPECT_EQ(FinishTeamRoom(bed, mallory), Result::ERROR_MATCHING_ROOM_NOT_PERMITTED);
  EXPECT_EQ(QueueForRank(bed, mallory), Result::ERROR_MATCHING_ROOM_NOT_PERMITTED);
  EXPECT_EQ(EnterTournamentBattle(mallory), Result::ERROR_MATCHING_ROOM_NOT_PERMITTED);
  EXPECT_EQ(RelayOf(bed).RoomCount(), 1U);

  bed.Control("step 2");
  EXPECT_FALSE(RelayOf(bed).HasRoom(first.battleId)) << "the unjoined room stayed";
  const Start second = StartAlone(bed, mallory);
  ASSERT_EQ(second.result, Result::SUCCESS);
  RelayHost device(bed, second.battleId, mallory.UserId(), bed.Game().HostOf(mallory.UserId()),
                   PreparedSeat(mallory, second.battleId));
  device.SyncLands(3);
  EXPECT_EQ(StartAlone(bed, mallory).result, Result::ERROR_MATCHING_ROOM_NOT_PERMITTED);
  bed.Control("step 2");
  const Start third = StartAlone(bed, mallory);
  ASSERT_EQ(third.result, Result::SUCCESS);
  bed.Control("step 1");
  EXPECT_FALSE(RelayOf(bed).HasRoom(second.battleId)) << "the left room stayed";
  EXPECT_EQ(RelayOf(bed).RoomCount(), 1U);
  bed.ExpectServing(ann);
}

// Mallory queues for a rank battle and, queued, starts a custom battle alone: the queue matches her
// into no second battle while that one holds her, and does once its join window has closed.
TEST_F(HostileBattleStarts, AQueueWaitsForTheBattleThatBeganAfterIt) {
  ASSERT_EQ(QueueForRank(bed, mallory), Result::SUCCESS);
  ASSERT_EQ(StartAlone(bed, mallory).result, Result::SUCCESS);
  bed.Control("step 5");
  EXPECT_TRUE(mallory.TakePushes<PshRankMatch>().empty());
  EXPECT_EQ(RelayOf(bed).RoomCount(), 1U);
  bed.Control(fmt::format("step {}", kJoinWindowSeconds));
  EXPECT_EQ(mallory.AwaitPush<PshRankMatch>()->type,
            PshRankMatch::EventType::EVENT_COMPLETE_MATCHING);
  EXPECT_EQ(RelayOf(bed).RoomCount(), 1U);
}

// The relay holds all the rooms that it may, opened from the control line, as the tournament's
// four enter its battle: they stay queued, and their battle is made once the rooms have gone.
// Once, the queue let them go as it asked for the room, and they were in no queue and no battle.
TEST_F(HostileBattleStarts, ATournamentsQueueWaitsForARoomOnTheRelay) {
  Relay& relay = RelayOf(bed);
  for (int number = 0; relay.RoomCount() < Relay::kMostRooms; ++number) {
    const int userId = 100'000 + number;
    RoomPlan plan = PlanOfOne(fmt::format("held{}", number), userId);
    plan.isByHand = true;
    relay.OpenRoom(std::move(plan));
  }
  for (GameClient* player : {&ann, &bob, &cid, &mallory}) {
    ASSERT_EQ(EnterTournamentBattle(*player), Result::SUCCESS);
  }
  bed.Control("step 2");
  EXPECT_TRUE(ann.TakePushes<PshCompeBattle>().empty());
  EXPECT_EQ(Contains(bed.Control("tournaments"), "queued"), true);
  bed.Control(fmt::format("step {}", kJoinWindowSeconds));
  ASSERT_EQ(relay.RoomCount(), 1U);
  EXPECT_EQ(ann.AwaitPush<PshCompeBattle>()->type,
            PshCompeBattle::EventType::EVENT_COMPLETE_MATCHING);
}

// Mallory's address holds all the rooms that the relay lets it host, and she and a teammate enter
// the tournament's battle, she first: the teammate hosts it, and she plays in it. Once, the first
// to enter hosted it, and the queue waited for a room each second with her as its host, so that
// her teammate had no battle for all of the battle phase.
TEST_F(HostileBattleStarts, AnAddressThatMayHostNoMoreRoomsHoldsBackNoOthersTournamentBattle) {
  FillAddress(bed, kMallorysAddress);
  const auto teamOf = [&](const GameClient& player) {
    return bed.Read(
        [&] { return MemberOf(TournamentOf(bed.Game(), tournamentId), player.UserId())->team; });
  };
  GameClient* teammate = nullptr;
  for (GameClient* player : {&ann, &bob, &cid}) {
    if (teamOf(*player) == teamOf(mallory)) teammate = player;
  }
  ASSERT_NE(teammate, nullptr);
  ASSERT_EQ(EnterTournamentBattle(mallory), Result::SUCCESS);
  bed.Control("step 1");
  ASSERT_EQ(EnterTournamentBattle(*teammate), Result::SUCCESS);
  bed.Control(fmt::format("step {}", Tournaments::kBotWaitSeconds + 1));
  const Ptr<PshCompeBattle> formed = teammate->AwaitPush<PshCompeBattle>();
  EXPECT_EQ(formed->type, PshCompeBattle::EventType::EVENT_COMPLETE_MATCHING);
  EXPECT_EQ(formed->hostId, teammate->UserId());
  EXPECT_EQ(mallory.AwaitPush<PshCompeBattle>()->battleRoomId, formed->battleRoomId);
}

// Mallory enters the tournament's battle alone, and bots fill the other seats; her device tells
// every land blue in its first second and announces her team's win: the relay takes no end that
// play cannot make, her report is refused, and the tournament logs no battle and no land. Once, it
// counted "battles 1 lands 5-0".
TEST_F(HostileBattleStarts, ATournamentBattleWonAsItBeginsCountsNothing) {
  ASSERT_EQ(EnterTournamentBattle(mallory), Result::SUCCESS);
  bed.Control(fmt::format("step {}", Tournaments::kBotWaitSeconds + 1));
  const Ptr<PshCompeBattle> formed = mallory.AwaitPush<PshCompeBattle>();
  ASSERT_EQ(formed->hostId, mallory.UserId());
  const std::string battleId = std::to_string(formed->battleRoomId);
  RelayHost host(bed, battleId, mallory.UserId(), kMallorysAddress,
                 PreparedSeat(mallory, battleId));
  host.OnStage(std::vector<int>(host.StageLands().size(), 1));
  bed.Control("step 1");
  host.Announce(1);
  const int report =
      mallory.Send(ReqFinishBattle{.roomId = battleId,
                                   .isHost = true,
                                   .result = common::BattleResult::BATTLE_RESULT_WIN,
                                   .score = MakePtr<common::BattleScore>(),
                                   .teamRank = 1,
                                   .battleType = common::BattleType::BATTLE_TYPE_COMPETITION,
                                   .eventId = tournamentId});
  mallory.Sync();
  bed.Control(fmt::format("step {}", GameServer::kMostWaitSeconds + 1));
  EXPECT_EQ(mallory.AnswerTo<ReqFinishBattle>(report).result, Result::ERROR_GAME_ROOM_LOST);
  const auto [battles, blueLands] = bed.Read([&] {
    const TournamentDocument& tournament = TournamentOf(bed.Game(), tournamentId);
    return std::pair(tournament.battles, tournament.blueLands);
  });
  EXPECT_EQ(battles, 0);
  EXPECT_EQ(blueLands, 0);
}

// Another room as a custom battle's, for another host of the address given.
RoomPlan FillerOf(const RoomPlan& model, int number, const std::string& address) {
  RoomPlan plan = model;
  plan.battleId = fmt::format("filler{}", number);
  plan.hostId = 100'000 + number;
  plan.audienceIds.clear();
  plan.seatHosts = {{plan.hostId, address}};
  for (Ptr<structure::Player>& player : plan.players) {
    player = VnxSerializer::DeepCopy(*player);
    if (!player->isBot) player->user->userId = plan.hostId;
  }
  return plan;
}

// Rooms of custom battles whose hosts play from one address fill what the relay holds for it: a
// start of another account there is refused, one elsewhere is not. Rooms of many addresses fill
// what it holds in all, and every start is refused. Nobody joins them, and once their join window
// has closed they are gone, and so is the memory that they held but for the blocks of their
// records, which the protocol's pool keeps for the next records; the rooms of a second flood take
// those again. Once, the relay opened every room that it was given and held one that nobody
// joined ten minutes, and the allocator kept the pages of those that had gone.
TEST(HostileRelayRooms, TheRelayHoldsRoomsBoundedPerAddressAndInAll) {
  HostileBed bed;
  const std::string crowded = "127.0.0.7";
  GameClient& mallory = bed.SignUp("Mallory", crowded);
  GameClient& ann = bed.SignUp("Ann", "127.0.0.8");
  GameClient& bob = bed.SignUp("Bob", "127.0.0.9");
  const Start model = StartAlone(bed, ann);
  ASSERT_EQ(model.result, Result::SUCCESS);
  const RoomPlan plan = bed.Servers().Get<Admissions>().Find(model.battleId)->plan;
  Relay& relay = RelayOf(bed);
  bed.Control(fmt::format("step {}", kJoinWindowSeconds + 1));
  ASSERT_EQ(relay.RoomCount(), 0U);

  int number = 0;
  // Their hosts signed in from there before, so they take the rooms kept for such hosts too.
  for (int host = 0; host < Relay::kMostRoomsPerAddress; ++host) {
    bed.Servers().Get<SignIns>().Note(FillerOf(plan, host, crowded).hostId, crowded);
  }
  for (; number < Relay::kMostRoomsPerAddress; ++number) {
    relay.OpenRoom(FillerOf(plan, number, crowded));
  }
  EXPECT_EQ(StartAlone(bed, mallory).result, Result::ERROR_MATCHING_ROOM_NOT_PERMITTED);
  EXPECT_EQ(StartAlone(bed, ann).result, Result::SUCCESS);
  EXPECT_THROW(relay.OpenRoom(FillerOf(plan, number++, crowded)), RoomRefused);
  bed.Control(fmt::format("step {}", kJoinWindowSeconds + 1));
  ASSERT_EQ(relay.RoomCount(), 0U);

  struct Memory {
    size_t resident = 0;
    size_t inUse = 0;
    size_t pooled = 0;
  };
  const auto measure = [] {
    return Memory{
        .resident = ResidentBytes(), .inUse = BytesInUse(), .pooled = wire::PooledBytes()};
  };
  std::vector<Memory> floods;
  malloc_trim(0);
  const Memory before = measure();
  for (int flood = 0; flood < 2; ++flood) {
    for (int address = 1; relay.RoomCount() < Relay::kMostRooms; ++address) {
      const std::string host = fmt::format("10.{}.{}.{}", flood, address / 256, address % 256);
      for (int room = 0; room < Relay::kMostRoomsPerAddress / 2; ++room) {
        if (relay.RoomCount() < Relay::kMostRooms) relay.OpenRoom(FillerOf(plan, number++, host));
      }
    }
    EXPECT_THROW(relay.OpenRoom(FillerOf(plan, number++, "10.9.0.1")), RoomRefused);
    EXPECT_EQ(StartAlone(bed, bob).result, Result::ERROR_MATCHING_ROOM_NOT_PERMITTED);
    floods.push_back(measure());
    bed.Control(fmt::format("step {}", kJoinWindowSeconds - 1));
    EXPECT_EQ(relay.RoomCount(), Relay::kMostRooms);
    bed.Control("step 2");
    EXPECT_EQ(relay.RoomCount(), 0U) << "unjoined rooms stayed";
    floods.push_back(measure());
  }
  const auto grown = [&](size_t Memory::* figure, const Memory& after) {
    return after.*figure - std::min(after.*figure, before.*figure);
  };
  const size_t held = grown(&Memory::resident, floods[0]);
  const size_t kept = grown(&Memory::resident, floods[1]);
  RecordProperty("resident",
                 fmt::format("{:.1f} MiB, then {:.1f} MiB", static_cast<double>(held) / kMiB,
                             static_cast<double>(kept) / kMiB));
  if (!kIsSanitized) {
    EXPECT_GT(held, 4 * kMiB) << "the rooms held less than a test can tell";
    EXPECT_LT(kept, held / 2) << kept / kMiB << " MiB of " << held / kMiB << " MiB kept";
    EXPECT_LT(grown(&Memory::inUse, floods[1]) - grown(&Memory::pooled, floods[1]), kMiB);
    EXPECT_LT(floods[3].pooled - floods[1].pooled, kMiB) << "the second flood's records";
    EXPECT_LT(grown(&Memory::resident, floods[3]), held / 2);
  }
  EXPECT_EQ(StartAlone(bed, bob).result, Result::SUCCESS);
  bed.ExpectServing(mallory);
}

// Ann is matched into a rank battle, and before she has announced it, played it and reported it,
// strangers start battle after battle: 70 custom battles of as many accounts, and 300 rooms more
// that nobody joins. Ann's battle is hers to announce and to report all the same. Once, the
// stand-in remembered only the latest 64 battles that it had matched or started, and the latest
// 256 rooms, so that a flood of new ones pushed an honest battle out before its report came.
TEST(HostileRelayRooms, AFloodOfBattlesPushesOutNoBattleInPlay) {
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann", "127.0.0.8");
  ASSERT_EQ(QueueForRank(bed, ann), Result::SUCCESS);
  bed.Control("step 2");
  const Ptr<PshRankMatch> matched = ann.AwaitPush<PshRankMatch>();
  ASSERT_EQ(matched->type, PshRankMatch::EventType::EVENT_COMPLETE_MATCHING);

  std::string started;
  for (int stranger = 0; stranger < 70; ++stranger) {
    GameClient& mallory = bed.SignUp(fmt::format("Mallory{}", stranger),
                                     fmt::format("127.0.0.{}", 30 + stranger / 30));
    const Start start = StartAlone(bed, mallory);
    ASSERT_EQ(start.result, Result::SUCCESS);
    started = start.battleId;
  }
  const RoomPlan plan = bed.Servers().Get<Admissions>().Find(started)->plan;
  for (int number = 0; number < 300; ++number) {
    RelayOf(bed).OpenRoom(FillerOf(plan, number, fmt::format("10.0.0.{}", number / 32)));
  }
  EXPECT_EQ(ann.Ask(ReqPrepareBattle{.battleType = common::BattleType::BATTLE_TYPE_RANKING,
                                     .battleId = matched->battleId})
                .result,
            Result::SUCCESS);
  RelayHost(bed, matched->battleId, ann.UserId(), bed.Game().HostOf(ann.UserId()),
            PreparedSeat(ann, matched->battleId))
      .End(1, 1, 0);
  const int wins = bed.Read([&] { return bed.Game().AccountOf(ann.UserId()).User().win; });
  EXPECT_EQ(ann.Ask(ReqFinishBattle{.roomId = matched->battleId,
                                    .result = common::BattleResult::BATTLE_RESULT_WIN,
                                    .score = MakePtr<common::BattleScore>(),
                                    .teamRank = 1})
                .result,
            Result::SUCCESS);
  EXPECT_EQ(bed.Read([&] { return bed.Game().AccountOf(ann.UserId()).User().win; }), wins + 1);
}

// Mallory's address holds all the rooms that the relay lets it host, and she queues for a rank
// battle with the longest wait, so that Ann and Bob, who queue after her from elsewhere, are
// grouped with her: one of them hosts, and all three play. Once, the first to queue hosted, the
// relay refused the room, and the match ended with an error for all three.
TEST(HostileRelayRooms, AnAddressThatMayHostNoMoreRoomsEndsNoOthersMatch) {
  HostileBed bed;
  GameClient& mallory = bed.SignUp("Mallory", kMallorysAddress);
  GameClient& ann = bed.SignUp("Ann", "127.0.0.8");
  GameClient& bob = bed.SignUp("Bob", "127.0.0.9");
  FillAddress(bed, kMallorysAddress);
  constexpr int kLongestWait = 60;
  ASSERT_EQ(
      mallory
          .Ask(ReqJoinRankMatching{.heroId = MainHero(bed, mallory), .matchingTime = kLongestWait})
          .result,
      Result::SUCCESS);
  for (GameClient* honest : {&ann, &bob}) ASSERT_EQ(QueueForRank(bed, *honest), Result::SUCCESS);
  bed.Control("step 2");
  std::set<std::string> battles;
  for (GameClient* player : {&mallory, &ann, &bob}) {
    const Ptr<PshRankMatch> matched = player->AwaitPush<PshRankMatch>();
    EXPECT_EQ(matched->type, PshRankMatch::EventType::EVENT_COMPLETE_MATCHING);
    EXPECT_NE(matched->hostId, mallory.UserId());
    battles.insert(matched->battleId);
  }
  EXPECT_EQ(battles.size(), 1U);
}

// Mallory's address holds all the rooms that the relay lets it host, and Ann sits in Mallory's
// custom room: its start is hosted by Ann, and both play. Once, the room's first player hosted, the
// relay refused the room, and the start failed for Ann too.
TEST(HostileRelayRooms, AnAddressThatMayHostNoMoreRoomsHoldsBackNoOthersCustomBattle) {
  HostileBed bed;
  GameClient& mallory = bed.SignUp("Mallory", kMallorysAddress);
  GameClient& ann = bed.SignUp("Ann", "127.0.0.8");
  FillAddress(bed, kMallorysAddress);
  const auto opened =
      mallory.Ask(ReqCreateCustomRoom{.stageId = 1, .heroId = MainHero(bed, mallory)});
  ASSERT_EQ(opened.result, Result::SUCCESS);
  const int roomId = opened.message->roomId;
  ASSERT_EQ(ann.Ask(ReqJoinCustomRoom{.roomId = roomId, .heroId = MainHero(bed, ann)}).result,
            Result::SUCCESS);
  ASSERT_EQ(mallory.Ask(ReqFinishCustomRoom{.roomId = roomId}).result, Result::SUCCESS);
  std::set<std::string> battles;
  for (GameClient* player : {&mallory, &ann}) {
    for (const Ptr<PshCustomRoom>& push : player->TakePushes<PshCustomRoom>()) {
      if (push->type != PshCustomRoom::EventType::EVENT_START_BATTLE) continue;
      EXPECT_EQ(push->hostId, ann.UserId());
      battles.insert(push->battleId);
    }
  }
  ASSERT_EQ(battles.size(), 1U);
  EXPECT_TRUE(RelayOf(bed).HasRoom(*battles.begin()));
}

// Mallory has played as many battles as one account may host rooms, each of which has ended, and
// her device goes on speaking in each; she starts a custom battle: a room whose end every player
// has seen gives way to her next, and she holds no more rooms than one account may host. Once,
// each ended room counted against the address for as long as her device spoke in it, and her 65th
// start was refused. A battle played by its rules lasts minutes, so her battles leave one ended
// room at a time; these are rooms of hers opened on the relay itself, which play by no rules.
TEST(HostileRelayRooms, AnEndedRoomGivesWayToTheNextOfItsAddress) {
  HostileBed bed;
  GameClient& mallory = bed.SignUp("Mallory", kMallorysAddress);
  GameClient& ann = bed.SignUp("Ann", "127.0.0.8");
  std::vector<std::string> played;
  for (int battle = 0; battle < Relay::kHostedPerAccount; ++battle) {
    RoomPlan plan = PlanOfOne(fmt::format("ended/{}", battle), mallory.UserId());
    plan.seatHosts = {{mallory.UserId(), kMallorysAddress}};
    RelayOf(bed).OpenRoom(plan);
    RelayHost(bed, plan.battleId, mallory.UserId(), kMallorysAddress,
              RelayOf(bed).SeatTokenOf(plan.battleId, mallory.UserId()))
        .End(1, 1, 0);
    played.push_back(plan.battleId);
  }
  const Start start = StartAlone(bed, mallory);
  ASSERT_EQ(start.result, Result::SUCCESS);
  EXPECT_EQ(RelayOf(bed).RoomsFrom(kMallorysAddress), Relay::kHostedPerAccount);
  EXPECT_FALSE(RelayOf(bed).HasRoom(played.front())) << "the oldest ended room stayed";
  EXPECT_TRUE(RelayOf(bed).HasRoom(start.battleId));
  bed.ExpectServing(ann);
}

// Ann signs in from Mallory's address (a household behind one router, a café's network), and
// hosts of Mallory's who had not come before fill the address's rooms: they take all but those
// kept for accounts that signed in from there before the rest filled, which Ann's battle takes, and
// no account made after. Once, Mallory's took all 64 and Ann was refused 5 times of 5.
TEST(HostileRelayRooms, ANeighboursRoomsLeaveTheAddressesKeptShare) {
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann", kMallorysAddress);
  ASSERT_EQ(ann.Ask(ReqLogin{.userId = ann.UserId()}).result, Result::SUCCESS);
  GameClient& bob = bed.SignUp("Bob", "127.0.0.8");
  const Start model = StartAlone(bed, bob);
  ASSERT_EQ(model.result, Result::SUCCESS);
  const RoomPlan plan = bed.Servers().Get<Admissions>().Find(model.battleId)->plan;
  Relay& relay = RelayOf(bed);
  bed.Control(fmt::format("step {}", kJoinWindowSeconds + 1));
  ASSERT_EQ(relay.RoomCount(), 0U);

  int opened = 0;
  for (int number = 0; number < Relay::kMostRoomsPerAddress; ++number) {
    try {
      relay.OpenRoom(FillerOf(plan, number, kMallorysAddress));
      ++opened;
    } catch (const RoomRefused&) {
    }
  }
  EXPECT_EQ(opened, Relay::kMostRoomsPerAddress - Relay::kKeptPerAddress);
  GameClient& late = bed.SignUp("Mallory", kMallorysAddress);
  ASSERT_EQ(late.Ask(ReqLogin{.userId = late.UserId()}).result, Result::SUCCESS);
  EXPECT_EQ(StartAlone(bed, late).result, Result::ERROR_MATCHING_ROOM_NOT_PERMITTED);
  EXPECT_EQ(StartAlone(bed, ann).result, Result::SUCCESS);
}

// Mallory made 16 accounts after Ann signed in from the address and before its rooms filled,
// which host its 16 kept rooms, and hosts of later hold the rest; each room goes as its join
// window closes and Mallory opens the same again at once. Ann's battle is refused, and she waits
// for the next kept room: Mallory's accounts are refused their rooms while she waits, and Ann's
// next start takes one. Once, Mallory's accounts opened their 16 again before Ann asked again, as
// often as they went, and Ann was refused as often as she asked.
TEST(HostileRelayRooms, APlayerWhoWaitsForAKeptRoomTakesTheNextThatFrees) {
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann", kMallorysAddress);
  ASSERT_EQ(ann.Ask(ReqLogin{.userId = ann.UserId()}).result, Result::SUCCESS);
  std::vector<int> early;
  for (int account = 0; account < Relay::kKeptPerAddress; ++account) {
    GameClient& made = bed.SignUp(fmt::format("Mallory{}", account), kMallorysAddress);
    ASSERT_EQ(made.Ask(ReqLogin{.userId = made.UserId()}).result, Result::SUCCESS);
    early.push_back(made.UserId());
  }
  GameClient& bob = bed.SignUp("Bob", "127.0.0.8");
  const Start model = StartAlone(bed, bob);
  ASSERT_EQ(model.result, Result::SUCCESS);
  const RoomPlan plan = bed.Servers().Get<Admissions>().Find(model.battleId)->plan;
  Relay& relay = RelayOf(bed);
  int round = 0;
  // Opens what the address lets it, the later hosts' first; tells how many of the early's opened.
  const auto fill = [&] {
    bed.Control(fmt::format("step {}", kJoinWindowSeconds + 1));
    EXPECT_EQ(relay.RoomsFrom(kMallorysAddress), 0);
    for (int number = 0; number < Relay::kMostRoomsPerAddress - Relay::kKeptPerAddress; ++number) {
      relay.OpenRoom(FillerOf(plan, 1000 * round + number, kMallorysAddress));
    }
    int opened = 0;
    for (int number = 0; number < Relay::kKeptPerAddress; ++number) {
      RoomPlan own = PlanOfOne(fmt::format("early{}/{}", round, number), early.at(number));
      own.seatHosts = {{early.at(number), kMallorysAddress}};
      try {
        relay.OpenRoom(own);
        ++opened;
      } catch (const RoomRefused&) {
      }
    }
    ++round;
    return opened;
  };
  ASSERT_EQ(fill(), Relay::kKeptPerAddress);
  EXPECT_EQ(StartAlone(bed, ann).result, Result::ERROR_MATCHING_ROOM_NOT_PERMITTED);
  EXPECT_EQ(fill(), 0);
  EXPECT_EQ(StartAlone(bed, ann).result, Result::SUCCESS);
  EXPECT_EQ(fill(), Relay::kKeptPerAddress) << "nobody waits before it now";
}

// How long after the end a room stays.
constexpr int kStaysAfterEndSeconds = 30;

// Ann's custom battle ends and its room goes, her report still to come, and Mallory then plays
// custom battle after custom battle alone to the end, each room of hers giving way to her next,
// from another address or from Ann's own, as a neighbour behind one router: the battles that the
// stand-in keeps for their reports are her own that go first, and Ann's report is settled. Once,
// the latest ended battles were kept whoever played them, and her 330 battles pushed Ann's out, so
// that Ann's report was refused as of a battle never played; then those of the address that kept
// the most went first, and from Ann's address they pushed Ann's out all the same.
class EndedBattlesOfOnePlayer : public testing::TestWithParam<std::string> {};

TEST_P(EndedBattlesOfOnePlayer, PushOutNoOthersReport) {
  HostileBed bed;
  GameClient& mallory = bed.SignUp("Mallory", kMallorysAddress);
  const std::string& annsAddress = GetParam();
  GameClient& ann = bed.SignUp("Ann", annsAddress);
  const Start honest = StartAlone(bed, ann);
  ASSERT_EQ(honest.result, Result::SUCCESS);
  RelayHost(bed, honest.battleId, ann.UserId(), annsAddress, PreparedSeat(ann, honest.battleId))
      .End(1, 1, 0);
  bed.Control(fmt::format("step {}", kStaysAfterEndSeconds + 1));
  ASSERT_FALSE(RelayOf(bed).HasRoom(honest.battleId));
  const int battles =
      Relay::kMostRoomsPerAddress + static_cast<int>(Admissions::kRememberedBattles) + 10;
  for (int battle = 0; battle < battles; ++battle) {
    const Start start = StartAlone(bed, mallory);
    ASSERT_EQ(start.result, Result::SUCCESS) << "battle " << battle;
    RelayHost(bed, start.battleId, mallory.UserId(), kMallorysAddress,
              PreparedSeat(mallory, start.battleId))
        .End(1, 1, 0);
  }
  EXPECT_EQ(ann.Ask(ReqFinishBattle{.roomId = honest.battleId,
                                    .result = common::BattleResult::BATTLE_RESULT_WIN,
                                    .score = MakePtr<common::BattleScore>(),
                                    .teamRank = 1,
                                    .isCustomBattle = true,
                                    .battleType = common::BattleType::BATTLE_TYPE_CUSTOM})
                .result,
            Result::SUCCESS);
}

INSTANTIATE_TEST_SUITE_P(HostileRelayRooms, EndedBattlesOfOnePlayer,
                         testing::Values("127.0.0.8", kMallorysAddress),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param == kMallorysAddress ? "FromTheSameAddress"
                                                                 : "FromAnotherAddress";
                         });

// Ann's custom battle ends and its room goes, her report still to come; then strangers sign up
// from eight addresses, Ann's own among them or not, 15 from each an hour (the sign-up pace lets an
// address 30), and each plays one custom battle alone to the end, so that every account keeps as
// many ended battles as Ann: the battles that go are of the addresses that keep the most, the
// newest account's first, and Ann's report is settled. Once, the tie fell to the oldest account,
// Ann's, and her report was refused as of a battle never played.
class EndedBattlesOfManyAccounts : public testing::TestWithParam<std::string> {};

TEST_P(EndedBattlesOfManyAccounts, PushOutNoOthersReport) {
  HostileBed bed;
  const std::string& annsAddress = GetParam();
  GameClient& ann = bed.SignUp("Ann", annsAddress);
  const Start honest = StartAlone(bed, ann);
  ASSERT_EQ(honest.result, Result::SUCCESS);
  RelayHost(bed, honest.battleId, ann.UserId(), annsAddress, PreparedSeat(ann, honest.battleId))
      .End(1, 1, 0);
  bed.Control(fmt::format("step {}", kStaysAfterEndSeconds + 1));
  ASSERT_FALSE(RelayOf(bed).HasRoom(honest.battleId));
  constexpr int kAddresses = 8;
  constexpr int kEachAnHour = 15;
  const int strangers = static_cast<int>(Admissions::kRememberedBattles) + 4;
  for (int stranger = 0; stranger < strangers; ++stranger) {
    if (stranger > 0 && stranger % (kAddresses * kEachAnHour) == 0) bed.Control("step 3601");
    const std::string address = stranger % kAddresses == 0
                                    ? kMallorysAddress
                                    : fmt::format("127.0.0.{}", 40 + stranger % kAddresses);
    GameClient& mallory = bed.SignUp(fmt::format("Mallory{}", stranger), address);
    const Start start = StartAlone(bed, mallory);
    ASSERT_EQ(start.result, Result::SUCCESS) << "stranger " << stranger;
    RelayHost(bed, start.battleId, mallory.UserId(), address, PreparedSeat(mallory, start.battleId))
        .End(1, 1, 0);
  }
  bed.Control(fmt::format("step {}", kStaysAfterEndSeconds + 1));
  EXPECT_EQ(ann.Ask(ReqFinishBattle{.roomId = honest.battleId,
                                    .result = common::BattleResult::BATTLE_RESULT_WIN,
                                    .score = MakePtr<common::BattleScore>(),
                                    .teamRank = 1,
                                    .isCustomBattle = true,
                                    .battleType = common::BattleType::BATTLE_TYPE_CUSTOM})
                .result,
            Result::SUCCESS);
}

INSTANTIATE_TEST_SUITE_P(HostileRelayRooms, EndedBattlesOfManyAccounts,
                         testing::Values("127.0.0.8", kMallorysAddress),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param == kMallorysAddress ? "FromAStrangersAddress"
                                                                 : "FromAnotherAddress";
                         });

// Mallory starts a battle, and her device speaks every 50 s and never begins it, as one that never
// finishes loading: the battle goes on as long as its own rules let it take and not a second more,
// when it ends by its rules, a draw with no land, and its room goes its while after; her report is
// settled as the draw (HostileVerdicts). That is the join window of 30 s, a minute's loading,
// the countdown of 3 s, and twice the clock at its speed: for a rank battle, and a custom one whose
// rules leave it, the standard clock of 180 s; for a custom one of 300 s at half speed, 600 s.
// Once, the room was still open after 3,600 s; then a custom room lived as long as the slowest of
// the rule lists let any battle take, whatever its own rules.
// Tunables without the loading's wait give it the minute that the client waits then.
TEST(HostileRelayRooms, ARoomSpokenInGoesOnceItOutlivesTheLongestBattle) {
  struct Case {
    common::BattleType type;
    int longestSeconds;
    bool isLoadingWaitTuned = true;
    bool isSlowest = false;
  };
  ContentWithRows untuned;
  {
    HostileBed sample;
    std::string csv = "name,param1,param2,param3,param4,param5,param6\n";
    for (const TunableRow& row : sample.Game().Tables().Rows<TunableRow>()) {
      if (row.name == "BATTLE_LOADING_WAIT_TIME") continue;
      csv += fmt::format("{},{},{},{},{},{},{}\n", row.name, row.param1, row.param2, row.param3,
                         row.param4, row.param5, row.param6);
    }
    untuned.Set<TunableRow>(csv);
  }
  for (const Case& kind :
       {Case{common::BattleType::BATTLE_TYPE_RANKING, 30 + 60 + 3 + 2 * 180},
        Case{common::BattleType::BATTLE_TYPE_CUSTOM, 30 + 60 + 3 + 2 * 180},
        Case{common::BattleType::BATTLE_TYPE_CUSTOM, 30 + 60 + 3 + 2 * 600, true, true},
        Case{common::BattleType::BATTLE_TYPE_RANKING, 30 + 60 + 3 + 2 * 180, false}}) {
    SCOPED_TRACE(fmt::format("{}{}{}", EnumName(kind.type),
                             kind.isLoadingWaitTuned ? "" : " without the loading's wait",
                             kind.isSlowest ? " of the slowest rules" : ""));
    HostileBed bed(HostileBed::kStart, kind.isLoadingWaitTuned ? Path() : untuned.Folder());
    GameClient& mallory = bed.SignUp("Mallory", kMallorysAddress);
    std::string battleId;
    if (kind.type == common::BattleType::BATTLE_TYPE_CUSTOM) {
      battleId = StartAlone(bed, mallory, kind.isSlowest ? SlowestRules() : nullptr).battleId;
    } else {
      ASSERT_EQ(QueueForRank(bed, mallory), Result::SUCCESS);
      bed.Control("step 2");
      // The room opened within the last second.
      battleId = mallory.AwaitPush<PshRankMatch>()->battleId;
    }
    ASSERT_FALSE(battleId.empty());
    RelayHost device(bed, battleId, mallory.UserId(), kMallorysAddress,
                     PreparedSeat(mallory, battleId));
    constexpr int kSpeaksEvery = 50;
    int seconds = 0;
    for (; seconds + kSpeaksEvery < kind.longestSeconds; seconds += kSpeaksEvery) {
      bed.Control(fmt::format("step {}", kSpeaksEvery));
      device.Loads();
    }
    bed.Control(fmt::format("step {}", kind.longestSeconds - 2 - seconds));
    device.Loads();
    EXPECT_TRUE(RelayOf(bed).HasRoom(battleId)) << "gone before its time";
    // A battle never begun ends by its rules then, a draw with no land, and its room goes its while
    // after the end.
    bed.Control("step 3");
    const auto ends = device.Heard(&datagram::Data::pshGameEnd);
    ASSERT_FALSE(ends.empty());
    EXPECT_EQ(ends.back()->winner, 0);
    bed.Control("step 31");
    EXPECT_FALSE(RelayOf(bed).HasRoom(battleId));
    const bool isCustom = kind.type == common::BattleType::BATTLE_TYPE_CUSTOM;
    EXPECT_EQ(mallory
                  .Ask(ReqFinishBattle{.roomId = battleId,
                                       .result = common::BattleResult::BATTLE_RESULT_WIN,
                                       .score = MakePtr<common::BattleScore>(),
                                       .teamRank = 1,
                                       .isCustomBattle = isCustom,
                                       .battleType = kind.type})
                  .result,
              Result::SUCCESS);
  }
}

// Mallory's custom battle ends and her device goes on speaking in it every few seconds: the room
// stays its while after the end and goes. Once, it stayed for as long as the device spoke.
TEST(HostileRelayRooms, AnEndedRoomSpokenInGoesItsWhileAfterTheEnd) {
  HostileBed bed;
  GameClient& mallory = bed.SignUp("Mallory", kMallorysAddress);
  const Start start = StartAlone(bed, mallory);
  ASSERT_EQ(start.result, Result::SUCCESS);
  RelayHost device(bed, start.battleId, mallory.UserId(), kMallorysAddress,
                   PreparedSeat(mallory, start.battleId));
  device.End(1, 1, 0);
  for (int seconds = 0; seconds < kStaysAfterEndSeconds - 5; seconds += 5) {
    bed.Control("step 5");
    device.Lands({1, 0, 0});
  }
  bed.Control("step 4");
  EXPECT_TRUE(RelayOf(bed).HasRoom(start.battleId)) << "gone before its time";
  bed.Control("step 2");
  EXPECT_FALSE(RelayOf(bed).HasRoom(start.battleId));
}

}  // namespace
}  // namespace varnex::standin::hostile
