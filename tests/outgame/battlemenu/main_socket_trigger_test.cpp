/*
 * Checks how a rank match push becomes a battle, at two depths. The first fixture calls
 * PrepareBattle directly and reads both the request it returns and the rule values it leaves in
 * AcGameStatus. The second sends the push through a scripted server, answers the prepare request
 * that follows, and looks at the battle room and the screen cover. Both use the singleton
 * AcGameStatus, so a test that needs to prove a reset first puts a wrong value there.
 */
#include "outgame/battlemenu/matching/main_socket_trigger.h"

#include <gtest/gtest.h>

#include "app/game_status.h"
#include "app/scene_manager.h"
#include "masterdata/arena/arena_match_tables.h"
#include "net/server/observable_socket.h"
#include "outgame/home/main_view_args.h"
#include "protocol/common/server_info.h"
#include "protocol/message/battle_start.h"
#include "protocol/message/matching.h"
#include "protocol/message/sign_in.h"
#include "protocol/packet/game_packet.h"
#include "protocol/structure/player.h"
#include "support/engine/text_assets.h"
#include "support/master_data.h"
#include "support/scripted_server.h"

namespace varnex::Main {
namespace {

using common::BattleType;
using message::PshRankMatch;
using message::ReqPrepareBattle;
using message::ResPrepareBattle;
using structure::ArenaType;

// No server is involved here: PrepareBattle is called as a plain function, and its effects are
// read from the spawned AcGameStatus.
class MatchRulesTest : public testing::Test {
 protected:
  void SetUp() override {
    LoadMasterData();
    Spawn("components: [AcGameStatus]");
    // Arena 5 names rule list 77, and the rule rows below carry that same id, which is how the
    // arena reaches its rules.
    SetRows<AcMasterDataArenaEnjoyMatch>(
        "id,start,end,title,info,banner_url,stage_list,rule_list\n"
        "5,2020-01-01,2199-12-31,TX_ARENA_FREE_TITLE,TX_ARENA_FREE_INFO,TX_ARENA_FREE_BANNER,1,77");
    // The last two are beyond the rule values: a deck rule, and one that no table should hold.
    SetRows<AcMasterDataArenaCustomRule>("id,type,param\n77,0,20\n77,29,1.5\n77,30,9\n77,-1,4");
  }

  // Returns a reference to the live vector, so a read after PrepareBattle sees the new values, not
  // a copy taken earlier.
  static const std::vector<float>& Values() { return AcGameStatus::Instance()->eventRuleValue; }
};

TEST_F(MatchRulesTest, AnEnjoyMatchAppliesItsArenasRuleValuesOnly) {
  // A leftover custom rule value, which the call must put back to zero; the last check of this
  // test reads the same index.
  AcGameStatus::Instance()->customRuleValue.at(3) = 2;
  const ReqPrepareBattle request = MainSocketTrigger::PrepareBattle(
      PshRankMatch{.arenaType = ArenaType::ARENA_TYPE_ENJOY, .arenaId = 5, .battleId = "b-5"}, 3);
  EXPECT_EQ(request.battleType, BattleType::BATTLE_TYPE_ENJOY);
  EXPECT_EQ(request.sourceId, 3);
  EXPECT_EQ(request.battleId, "b-5");
  // The size must stay 30, with indexes 0 to 29. Of the four rows, type 0 gives 20 and type 29
  // gives 1.5, while types 30 and -1 must neither be written nor make the vector grow.
  ASSERT_EQ(Values().size(), 30u);
  EXPECT_EQ(Values()[0], 20);
  EXPECT_EQ(Values()[29], 1.5f);
  EXPECT_EQ(AcGameStatus::Instance()->eventRule->Values(), Values());
  EXPECT_EQ(AcGameStatus::Instance()->customRuleValue.at(3), 0);
}

TEST_F(MatchRulesTest, OtherMatchesAreRankedAndLeaveTheRulesAtZero) {
  // Starts from a dirty last value, so the first push has to clear it; without this, a call that
  // never touched the values would pass too.
  AcGameStatus::Instance()->eventRuleValue.at(29) = 7;
  // The first three pushes carry arena 5, which does have rules, to show that the arena type
  // decides and not the id. The last is an enjoy match whose arena is not in the table: it keeps
  // the enjoy type but gets no rules.
  const std::pair<ArenaType, int> pushes[] = {
      {ArenaType::ARENA_TYPE_RANK, 5},
      {ArenaType::ARENA_TYPE_COMPETITION, 5},
      {ArenaType::ARENA_TYPE_CHAT, 5},
      {ArenaType::ARENA_TYPE_ENJOY, 404},
  };
  for (const auto& [arenaType, arenaId] : pushes) {
    const PshRankMatch push{.arenaType = arenaType, .arenaId = arenaId};
    const BattleType type = MainSocketTrigger::PrepareBattle(push, 0).battleType;
    const bool isEnjoy = arenaType == ArenaType::ARENA_TYPE_ENJOY;
    EXPECT_EQ(type, isEnjoy ? BattleType::BATTLE_TYPE_ENJOY : BattleType::BATTLE_TYPE_RANKING);
    // Compares with 30 zeros, so both the length and the content have to match.
    EXPECT_EQ(Values(), std::vector<float>(30)) << EnumName(arenaType);
  }
}

// Plays the server's side by hand: Tell sends a push to the client, and Answer replies to a
// request and hands back the packet that was asked.
class MatchPushTest : public ScriptedServer<packet::GamePacket> {
 protected:
  MatchPushTest() {
    // One request is made and answered before the triggers exist, so the tests begin with that
    // exchange already behind them.
    Hear(Network::WebSocket::ObservableSocket::Request(message::ReqUser{}));
    Answer({});
    Spawn("components: [MainViewArgs]");
    Spawn(
        "components: [{MainContentViewManager: {blockInput: Blocker}}]\nchildren: [{name: Blocker, "
        "components: [BlockInput]}]");
    Spawn("components: [ObservableSocketTrigger, MainSocketTrigger]");
    StepFrames();
    // Differs from the arena 9 of the push, so a request with source 3 must have taken it from
    // here.
    Common::MainViewArgs::Instance()->ArenaId = 3;
  }

  // The ids all differ from one another and the teams have one and two players, so a swapped field
  // or team shows up in the checks. No battle server is set; a test that needs one adds it.
  static PshRankMatch Push(structure::ArenaType arenaType) {
    return PshRankMatch{.type = PshRankMatch::EventType::EVENT_COMPLETE_MATCHING,
                        .arenaType = arenaType,
                        .arenaId = 9,
                        .stageId = 4,
                        .battleId = "b-77",
                        .bgmId = 6,
                        .hostId = 1001,
                        .team1 = {MakePtr<structure::Player>()},
                        .team2 = {MakePtr<structure::Player>(), MakePtr<structure::Player>()}};
  }

  // Accepts both states, since the cover may have finished closing by the time it is asked.
  static bool IsLeaving() {
    return AcSceneManager::Instance()->IsClosing() || AcSceneManager::Instance()->IsClosed();
  }
};

TEST_F(MatchPushTest, RankPushPreparesWithTheChosenArenaAndWritesTheRoom) {
  Tell({}, Push(structure::ArenaType::ARENA_TYPE_COMPETITION));
  const Ptr<packet::GamePacket> asked = Answer({}, ResPrepareBattle{});
  const auto request = asked->rpc->Get<ReqPrepareBattle>();
  ASSERT_TRUE(request);
  EXPECT_EQ(request->battleType, common::BattleType::BATTLE_TYPE_RANKING);
  EXPECT_EQ(request->sourceId, 3);
  EXPECT_EQ(request->battleId, "b-77");
  EXPECT_FALSE(request->isAudience);
  EXPECT_FALSE(request->battleServer);
  // The room is written after the answer has arrived, so the client gets two frames to handle it.
  StepFrames(2);
  const auto& status = *AcGameStatus::Instance();
  ASSERT_TRUE(status.battleRoom);
  EXPECT_EQ(status.battleRoom->battleId, "b-77");
  EXPECT_EQ(status.battleRoom->stageId, 4);
  EXPECT_EQ(status.battleRoom->bgmId, 6);
  EXPECT_EQ(status.battleRoom->hostId, 1001);
  // The push named no battle server, and the room then holds server id 0.
  EXPECT_EQ(status.battleRoom->serverId, 0);
  EXPECT_EQ(status.battleRoom->team1.size(), 1u);
  EXPECT_EQ(status.battleRoom->team2.size(), 2u);
  EXPECT_TRUE(status.battleRoom->audiences.empty());
  EXPECT_EQ(status.battleRoom->eventId, 3);
  EXPECT_EQ(status.battleMode, AcGameStatus::EBattleMode::Multi);
  EXPECT_TRUE(IsLeaving());
}

TEST_F(MatchPushTest, EnjoyPushWithAServerTakesItsServerId) {
  PshRankMatch push = Push(structure::ArenaType::ARENA_TYPE_ENJOY);
  // Even with another arena id in the push, the source stays the 3 of the view arguments.
  push.arenaId = 404;
  push.battleServer = MakePtr<common::ServerInfo>(common::ServerInfo{.serverId = 12});
  Tell({}, push);
  const auto request = Answer({}, ResPrepareBattle{})->rpc->Get<ReqPrepareBattle>();
  EXPECT_EQ(request->battleType, common::BattleType::BATTLE_TYPE_ENJOY);
  EXPECT_EQ(request->sourceId, 3);
  StepFrames(2);
  EXPECT_EQ(AcGameStatus::Instance()->battleRoom->serverId, 12);
  EXPECT_EQ(AcGameStatus::Instance()->battleRoom->battleType,
            common::BattleType::BATTLE_TYPE_ENJOY);
}

TEST_F(MatchPushTest, OtherPushTypesSendNothing) {
  // Counted after the setup, whose own request would otherwise be mistaken for a reply to the
  // pushes.
  const size_t before = sent.size();
  for (auto type : {PshRankMatch::EventType::EVENT_NONE, PshRankMatch::EventType::EVENT_ERROR,
                    PshRankMatch::EventType::EVENT_CANCEL, PshRankMatch::EventType::EVENT_DELETE}) {
    PshRankMatch push = Push(structure::ArenaType::ARENA_TYPE_RANK);
    push.type = type;
    Tell({}, push);
  }
  // Nothing is expected to happen, so several frames pass to give a late request the time to
  // appear.
  StepFrames(10);
  EXPECT_EQ(sent.size(), before);
  EXPECT_FALSE(AcGameStatus::Instance()->battleRoom);
  EXPECT_FALSE(IsLeaving());
}

TEST_F(MatchPushTest, AFailedPrepareWritesNoRoomAndStays) {
  Tell({}, Push(structure::ArenaType::ARENA_TYPE_RANK));
  // The prepare request is answered with an error, so neither the room nor the change of scene may
  // follow.
  Answer({.result = packet::Result::ERROR_GUILD_DISSOLVED});
  StepFrames(10);
  EXPECT_FALSE(AcGameStatus::Instance()->battleRoom);
  EXPECT_FALSE(IsLeaving());
}

}  // namespace
}  // namespace varnex::Main
