// A matched battle's seats on the relay, against a player who speaks in another's name from
// elsewhere, and a host whose land snapshot names lands that the stage lacks or names one many
// times; a party too large for the stage's team; a watcher's seat.
#include <fmt/format.h>

#include "protocol/battle/game.h"
#include "protocol/battle/land.h"
#include "protocol/battle/session.h"
#include "protocol/battle_datagram.h"
#include "protocol/message/arena_room.h"
#include "protocol/message/battle_finish.h"
#include "protocol/message/custom_room.h"
#include "protocol/message/matching.h"
#include "protocol/message/replay_list.h"
#include "protocol/structure/player.h"
#include "protocol/structure/replay_list.h"
#include "protocol/structure/sync_land.h"
#include "protocol/structure/user.h"
#include "standin/game/account.h"
#include "standin/game/battles/admissions.h"
#include "standin/game/battles/matchmaker.h"
#include "standin/game/rooms/rooms.h"
#include "standin/hostile/hostile_bed.h"
#include "standin/hostile/main_hero.h"
#include "standin/hostile/relay_host.h"
#include "standin/relay/replay_store.h"

namespace varnex::standin::hostile {
namespace {

using namespace message;
using packet::Result;
using structure::HeaderPlayerState;

// A device on the relay that speaks in the name of `userId`, from the bed's address or another.
class RelayDevice {
 public:
  RelayDevice(HostileBed& bed, std::string battleId, int userId, const std::string& from = "")
      : m_bed(bed),
        m_socket(bed.OpenDatagram("relay_port", from)),
        m_battleId(std::move(battleId)),
        m_userId(userId) {}

  // The relay's answer to a join that shows that seat token, or nothing if it gives none.
  std::optional<battle::ResJoinGame::ResultType> Join(int hostId, int64_t deviceToken,
                                                      int64_t seatToken = 0) {
    Say(battle::ReqJoinGame{.player = MakePtr<structure::Player>(structure::Player{
                                .user =
                                    MakePtr<structure::User>(structure::User{.userId = m_userId})}),
                            .hostId = hostId,
                            .deviceToken = deviceToken,
                            .seatToken = seatToken},
        HeaderPlayerState::LOADING);
    // The relay answers at once or never.
    m_socket.Sync();
    std::optional<battle::ResJoinGame::ResultType> result;
    for (const Bytes& frame : std::exchange(m_socket.Inbox(), {})) {
      const auto datagram = OpenFrame<datagram::GameData>(frame);
      if (datagram && datagram->data && datagram->data->resJoinGame)
        result = datagram->data->resJoinGame->result;
      m_isToldLost = m_isToldLost || (datagram && datagram->data && datagram->data->pshGameLost);
    }
    using Result = battle::ResJoinGame::ResultType;
    m_isSeated = m_isSeated || result == Result::SUCCESS || result == Result::ALTERNATIVE;
    return result;
  }

  // Whether the relay seats this device as a watcher.
  bool Watch(int64_t deviceToken, int64_t seatToken = 0) {
    Say(battle::ReqJoinGameAudience{.deviceToken = deviceToken, .seatToken = seatToken},
        HeaderPlayerState::LOADING);
    m_socket.Sync();
    bool isSeated = false;
    for (const Bytes& frame : std::exchange(m_socket.Inbox(), {})) {
      const auto datagram = OpenFrame<datagram::GameData>(frame);
      isSeated = isSeated || (datagram && datagram->data && datagram->data->resJoinGameAudience);
      m_isToldLost = m_isToldLost || (datagram && datagram->data && datagram->data->pshGameLost);
    }
    return isSeated;
  }

  // Whether the relay has told this device that the room is lost to it.
  bool IsToldLost() const { return m_isToldLost; }

  // The lands as given, then the end once the battle's clock has run out, or at once from a device
  // that the relay has not seated, once the relay has read them.
  void End(int winner, const std::vector<std::pair<int, int>>& landsAndGroups) {
    battle::MltSyncLand lands;
    for (const auto& [landId, groupId] : landsAndGroups) {
      lands.land.push_back(
          MakePtr<structure::LandInfo>(structure::LandInfo{.landId = landId, .groupId = groupId}));
    }
    Say(lands, HeaderPlayerState::IN_BATTLE);
    m_socket.Sync();
    const double playsFor = m_isSeated ? PlayedOutSeconds(m_bed, m_battleId) : 0;
    for (int played = 0; played < playsFor; played += kHeardEvery) {
      Say(battle::MltHeartbeat{}, HeaderPlayerState::IN_BATTLE);
      m_socket.Sync();
      m_bed.Control(fmt::format("step {}", kHeardEvery));
    }
    Say(battle::PshGameEnd{.winner = winner}, HeaderPlayerState::IN_BATTLE);
    m_socket.Sync();
  }

 private:
  template <class Message>
  void Say(Message message, HeaderPlayerState state) {
    datagram::GameData datagram{
        .header = MakePtr<datagram::Header>(datagram::Header{.battleId = m_battleId,
                                                             .userId = m_userId,
                                                             .packetId = ++m_packetId,
                                                             .playerState = state,
                                                             .senderId = m_userId,
                                                             .localHostId = m_userId}),
        .data = datagram::MakeData(std::move(message))};
    m_socket.Send(SealFrame(datagram));
  }

  HostileBed& m_bed;
  RawDatagram& m_socket;
  std::string m_battleId;
  int m_userId;
  int m_packetId = 0;
  bool m_isToldLost = false;
  bool m_isSeated = false;
};

// Ann and Mallory queue for a rank battle, Ann first, and are matched onto opposite teams with Ann
// as the host.
class HostileBattleSeats : public testing::Test {
 protected:
  void SetUp() override {
    for (GameClient* player : {&ann, &mallory}) {
      ASSERT_EQ(player
                    ->Ask(ReqJoinRankMatching{.heroId = MainHero(bed, *player),
                                              .matchingTime = 1,
                                              .arenaType = structure::ArenaType::ARENA_TYPE_RANK})
                    .result,
                Result::SUCCESS);
      bed.Control("step 0.5");
    }
    bed.Control("step 2");
    const Ptr<PshRankMatch> matched = ann.AwaitPush<PshRankMatch>();
    ASSERT_EQ(matched->type, PshRankMatch::EventType::EVENT_COMPLETE_MATCHING);
    ASSERT_EQ(matched->hostId, ann.UserId());
    battleId = matched->battleId;
    stageId = matched->stageId;
  }

  const Admissions::Battle& Battle() { return *bed.Servers().Get<Admissions>().Find(battleId); }
  int Wins(const GameClient& player) {
    return bed.Read([&] { return bed.Game().AccountOf(player.UserId()).User().win; });
  }

  // Where the players' game connections come from, and another address of this machine.
  std::string Home() { return bed.Game().HostOf(ann.UserId()); }
  std::string Elsewhere() { return Home() == "127.0.0.1" ? bed.Address() : "127.0.0.1"; }

  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  GameClient& mallory = bed.SignUp("Mallory");
  std::string battleId;
  int stageId = 0;
};

// Mallory joins in Ann's name from elsewhere before Ann's device does, then ends the battle as its
// host: the relay answers her nothing and passes nothing of hers, Ann's own device takes the seat,
// and Mallory's report of a win pays nothing while the battle has not ended.
TEST_F(HostileBattleSeats, AStrangerElsewhereCannotTakeAPlayersSeat) {
  RelayDevice thief(bed, battleId, ann.UserId(), Elsewhere());
  EXPECT_EQ(thief.Join(ann.UserId(), 66), std::nullopt);
  RelayDevice host(bed, battleId, ann.UserId(), Home());
  EXPECT_EQ(host.Join(ann.UserId(), 11, PreparedSeat(ann, battleId)),
            battle::ResJoinGame::ResultType::SUCCESS);

  thief.End(2, {{11, 2}, {12, 2}, {13, 2}});
  EXPECT_FALSE(Battle().end.has_value());
  // Her own seat, too, is hers only from where she was admitted.
  RelayDevice ownSeatElsewhere(bed, battleId, mallory.UserId(), Elsewhere());
  EXPECT_EQ(ownSeatElsewhere.Join(ann.UserId(), 67), std::nullopt);

  const int before = Wins(mallory);
  const int report = mallory.Send(ReqFinishBattle{.roomId = battleId,
                                                  .result = common::BattleResult::BATTLE_RESULT_WIN,
                                                  .score = MakePtr<common::BattleScore>(),
                                                  .teamRank = 1});
  // The report is in before the clock moves.
  mallory.Sync();
  bed.Control(fmt::format("step {}", GameServer::kMostWaitSeconds + 1));
  EXPECT_EQ(mallory.AnswerTo<ReqFinishBattle>(report).result, Result::ERROR_GAME_ROOM_LOST);
  EXPECT_EQ(Wins(mallory), before);
  bed.ExpectServing(ann);
}

// Mallory shares Ann's address, as a household or a café does, and speaks in Ann's name on it:
// before Ann's device joins, and again once it has been silent for longer than a sleeping phone
// keeps a seat (5 s). Only a device that shows what Ann alone was told takes the seat: Mallory's
// is told that the room is lost to it, passes nothing, and cannot end the battle as its host.
TEST_F(HostileBattleSeats, ANeighbourOnThePlayersAddressCannotTakeTheSeat) {
  RelayDevice neighbour(bed, battleId, ann.UserId(), Home());
  EXPECT_EQ(neighbour.Join(ann.UserId(), 66), std::nullopt);
  EXPECT_TRUE(neighbour.IsToldLost());
  // Nor does a guess of her own battle's number take it.
  EXPECT_EQ(neighbour.Join(ann.UserId(), 67, PreparedSeat(mallory, battleId)), std::nullopt);

  RelayDevice host(bed, battleId, ann.UserId(), Home());
  ASSERT_EQ(host.Join(ann.UserId(), 11, PreparedSeat(ann, battleId)),
            battle::ResJoinGame::ResultType::SUCCESS);
  bed.Control("step 6");
  EXPECT_EQ(neighbour.Join(ann.UserId(), 68), std::nullopt);
  neighbour.End(2, {{11, 2}, {12, 2}, {13, 2}});
  EXPECT_FALSE(Battle().end.has_value());
  bed.ExpectServing(mallory);
}

// A watcher's seat takes only the watcher's device, whoever shares its address.
TEST(HostileWatchers, ANeighbourOnTheWatchersAddressCannotTakeTheSeat) {
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  GameClient& mallory = bed.SignUp("Mallory");
  GameClient& ben = bed.SignUp("Ben");
  ASSERT_EQ(
      ann.Ask(ReqCreateCustomRoom{.stageId = 1, .maxAudienceNum = 5, .heroId = MainHero(bed, ann)})
          .result,
      Result::SUCCESS);
  const int roomId = bed.Servers().Get<Rooms>().CustomOf(ann.UserId())->id;
  ASSERT_EQ(ben.Ask(ReqJoinCustomRoomAsAudience{.roomId = roomId}).result, Result::SUCCESS);
  ASSERT_EQ(ann.Ask(ReqFinishCustomRoom{.roomId = roomId}).result, Result::SUCCESS);
  std::string battleId;
  for (const Ptr<PshCustomRoom>& push : ben.TakePushes<PshCustomRoom>()) {
    if (push->type == PshCustomRoom::EventType::EVENT_START_BATTLE) battleId = push->battleId;
  }
  ASSERT_FALSE(battleId.empty());
  const std::string home = bed.Game().HostOf(ben.UserId());
  RelayDevice neighbour(bed, battleId, ben.UserId(), home);
  EXPECT_EQ(PreparedSeat(mallory, battleId), 0);
  EXPECT_FALSE(neighbour.Watch(66, 12345));
  EXPECT_TRUE(neighbour.IsToldLost());
  RelayDevice watcher(bed, battleId, ben.UserId(), home);
  EXPECT_TRUE(watcher.Watch(11, PreparedSeat(ben, battleId)));
  bed.ExpectServing(ann);
}

// The host's last snapshot names one land thousands of times, lands that the stage lacks, and
// more lands than the stage has: each of the stage's lands counts once, the others for nobody.
TEST_F(HostileBattleSeats, ALandSnapshotCountsOnlyTheStagesLandsOnceEach) {
  RelayDevice host(bed, battleId, ann.UserId(), Home());
  ASSERT_EQ(host.Join(ann.UserId(), 11, PreparedSeat(ann, battleId)),
            battle::ResJoinGame::ResultType::SUCCESS);
  // Every stage numbers its lands from 11.
  std::vector<std::pair<int, int>> lands(3000, {11, 1});
  for (int landId = 1; landId <= 10; ++landId) lands.emplace_back(landId, 2);
  for (int landId = 12; landId < 40; ++landId) lands.emplace_back(landId, 2);
  host.End(1, lands);
  ASSERT_TRUE(Battle().end.has_value());
  const std::vector<int>& stageLands = Battle().plan.landIds;
  ASSERT_FALSE(stageLands.empty()) << "stage " << stageId;
  EXPECT_EQ(Battle().end->blueLands, 1);
  EXPECT_EQ(Battle().end->redLands, std::ssize(stageLands) - 1);
  bed.ExpectServing(mallory);
}

// Mallory reports the battle as played on another stage: the replay list that every player reads
// names the stage that the match chose, which is the one that a viewer's playback loads.
TEST_F(HostileBattleSeats, AReportCannotChooseTheStageThatTheReplayListNames) {
  RelayDevice host(bed, battleId, ann.UserId(), Home());
  ASSERT_EQ(host.Join(ann.UserId(), 11, PreparedSeat(ann, battleId)),
            battle::ResJoinGame::ResultType::SUCCESS);
  host.End(1, {{11, 1}});
  const int otherStage = stageId + 1;
  ASSERT_EQ(mallory
                .Ask(ReqFinishBattle{.roomId = battleId,
                                     .result = common::BattleResult::BATTLE_RESULT_WIN,
                                     .score = MakePtr<common::BattleScore>(),
                                     .teamRank = 1,
                                     .stageId = otherStage})
                .result,
            Result::SUCCESS);
  // The battle is listed once its file is written.
  bed.Servers().Get<ReplayStore>().AwaitWrites();
  const auto replays = ann.Ask(ReqGetReplay{.featuredCount = 10, .latestCount = 10});
  ASSERT_EQ(replays.result, Result::SUCCESS);
  const auto& latest = replays.message->latestReplays;
  const auto played = std::ranges::find(latest, battleId, &structure::BattleReplayInfo::battleId);
  ASSERT_NE(played, latest.end());
  EXPECT_EQ((*played)->stageId, stageId);
  bed.ExpectServing(ann);
}

// A duo arena's room holds two: a third member is refused, so no party is larger than the duo
// stage's team, and the two are matched onto one team.
TEST(HostileParties, APartyIsNeverLargerThanTheStagesTeam) {
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  GameClient& ben = bed.SignUp("Ben");
  GameClient& mallory = bed.SignUp("Mallory");
  constexpr int kDuoArena = 2;
  const auto opened =
      ann.Ask(ReqCreateArenaRoom{.arenaId = kDuoArena,
                                 .heroId = MainHero(bed, ann),
                                 .arenaType = structure::ArenaType::ARENA_TYPE_ENJOY});
  ASSERT_EQ(opened.result, Result::SUCCESS);
  const int roomId = bed.Servers().Get<Rooms>().ArenaOf(ann.UserId())->id;
  const auto join = [&](GameClient& player) {
    return player
        .Ask(ReqJoinArenaRoom{.roomId = roomId,
                              .heroId = MainHero(bed, player),
                              .arenaType = structure::ArenaType::ARENA_TYPE_ENJOY})
        .result;
  };
  EXPECT_EQ(join(ben), Result::SUCCESS);
  EXPECT_EQ(join(mallory), Result::ERROR_MATCHING_ROOM_MEMBER_FULL);
  ASSERT_EQ(ann.Ask(ReqFinishArenaRoom{.roomId = roomId}).result, Result::SUCCESS);
  bed.Control("step 15");
  const Ptr<PshRankMatch> matched = ben.AwaitPush<PshRankMatch>();
  EXPECT_EQ(matched->type, PshRankMatch::EventType::EVENT_COMPLETE_MATCHING);
  EXPECT_EQ(matched->team1.size(), 2U);
  bed.ExpectServing(mallory);
}

// A custom room's watcher has its seat on the relay from where it was admitted; in its name from
// elsewhere nobody is seated.
TEST(HostileWatchers, AStrangerElsewhereCannotTakeAWatchersSeat) {
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  GameClient& mallory = bed.SignUp("Mallory");
  ASSERT_EQ(
      ann.Ask(ReqCreateCustomRoom{.stageId = 1, .maxAudienceNum = 5, .heroId = MainHero(bed, ann)})
          .result,
      Result::SUCCESS);
  const int roomId = bed.Servers().Get<Rooms>().CustomOf(ann.UserId())->id;
  ASSERT_EQ(mallory.Ask(ReqJoinCustomRoomAsAudience{.roomId = roomId}).result, Result::SUCCESS);
  ASSERT_EQ(ann.Ask(ReqFinishCustomRoom{.roomId = roomId}).result, Result::SUCCESS);
  std::string battleId;
  for (const Ptr<PshCustomRoom>& push : mallory.TakePushes<PshCustomRoom>()) {
    if (push->type == PshCustomRoom::EventType::EVENT_START_BATTLE) battleId = push->battleId;
  }
  ASSERT_FALSE(battleId.empty());
  const std::string home = bed.Game().HostOf(mallory.UserId());
  RelayDevice thief(bed, battleId, mallory.UserId(),
                    home == "127.0.0.1" ? bed.Address() : "127.0.0.1");
  EXPECT_FALSE(thief.Watch(66));
  RelayDevice watcher(bed, battleId, mallory.UserId(), home);
  EXPECT_TRUE(watcher.Watch(11, PreparedSeat(mallory, battleId)));
  bed.ExpectServing(ann);
}

// Ann watched a battle of Carl's, and hosts a custom room battle that Mallory watches from Ann's
// own address. Mallory tries Ann's seat with her own watcher's token, with Ann's token of Carl's
// battle, and
// with a thousand guesses: each is told that the room is lost to it, and Ann's device, showing
// what it was told for this battle, takes the seat.
TEST(HostileWatchers, NoTokenButTheSeatsOwnForThisBattleTakesIt) {
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  GameClient& mallory = bed.SignUp("Mallory");
  GameClient& carl = bed.SignUp("Carl");
  // A battle of a room that `host` opens and `watcher` watches.
  const auto start = [&](GameClient& host, GameClient& watcher) {
    EXPECT_EQ(host.Ask(ReqCreateCustomRoom{
                           .stageId = 1, .maxAudienceNum = 5, .heroId = MainHero(bed, host)})
                  .result,
              Result::SUCCESS);
    const int roomId = bed.Servers().Get<Rooms>().CustomOf(host.UserId())->id;
    EXPECT_EQ(watcher.Ask(ReqJoinCustomRoomAsAudience{.roomId = roomId}).result, Result::SUCCESS);
    EXPECT_EQ(host.Ask(ReqFinishCustomRoom{.roomId = roomId}).result, Result::SUCCESS);
    std::string battleId;
    for (const Ptr<PshCustomRoom>& push : watcher.TakePushes<PshCustomRoom>()) {
      if (push->type == PshCustomRoom::EventType::EVENT_START_BATTLE) battleId = push->battleId;
    }
    return battleId;
  };
  // Ann watched Carl's battle before.
  const std::string first = start(carl, ann);
  ASSERT_FALSE(first.empty());
  const int64_t firstToken = PreparedSeat(ann, first);
  ASSERT_NE(firstToken, 0);
  const std::string second = start(ann, mallory);
  ASSERT_FALSE(second.empty());
  const std::string home = bed.Game().HostOf(ann.UserId());
  ASSERT_EQ(bed.Game().HostOf(mallory.UserId()), home);

  RelayDevice neighbour(bed, second, ann.UserId(), home);
  const int64_t watchersToken = PreparedSeat(mallory, second);
  ASSERT_NE(watchersToken, 0);
  EXPECT_EQ(neighbour.Join(ann.UserId(), 66, watchersToken), std::nullopt);
  EXPECT_TRUE(neighbour.IsToldLost());
  EXPECT_EQ(neighbour.Join(ann.UserId(), 67, firstToken), std::nullopt);
  for (int64_t guess = -500; guess < 500; ++guess) {
    EXPECT_EQ(neighbour.Join(ann.UserId(), 68, guess), std::nullopt) << guess;
  }
  RelayDevice device(bed, second, ann.UserId(), home);
  EXPECT_EQ(device.Join(ann.UserId(), 11, PreparedSeat(ann, second)),
            battle::ResJoinGame::ResultType::SUCCESS);
  // Nor does the watcher's own seat take the player's token.
  RelayDevice watcher(bed, second, mallory.UserId(), home);
  EXPECT_FALSE(watcher.Watch(12, PreparedSeat(ann, second)));
  EXPECT_TRUE(watcher.Watch(12, watchersToken));
  bed.ExpectServing(ann);
}

}  // namespace
}  // namespace varnex::standin::hostile
