#include "lobby/world/root/lobby_heartbeat.h"

#include <gtest/gtest.h>

#include "battle/rules/object/attack_param.h"
#include "lobby/world/heroes/lobby_player.h"
#include "lobby/world/root/lobby_dummy_hero_point.h"
#include "lobby/world/root/lobby_main.h"
#include "net/server/observable_socket.h"
#include "net/server/ui/signal_status.h"
#include "protocol/common/lobby_player.h"
#include "protocol/common/lobby_status.h"
#include "protocol/message/sign_in.h"
#include "protocol/packet/game_packet.h"
#include "support/engine/text_assets.h"
#include "support/scripted_server.h"

namespace varnex {
namespace {

class LobbyHeartbeatTest : public ScriptedServer<packet::GamePacket> {
 protected:
  LobbyHeartbeatTest() {
    Hear(Network::WebSocket::ObservableSocket::Request(message::ReqUser{}));
    Answer({});
    // The connection's own indicator beats once a minute beside the lounge's.
    if (Network::WebSocket::SignalStatus::IsValid())
      Destroy(&Network::WebSocket::SignalStatus::Instance()->Object());
    Spawn("components: [AcLobbyMain, {AcLobbyHeartbeat: {intervalSecond: 30}}]");
    StepFrames();
  }
  int Beats() const {
    int count = 0;
    for (const Ptr<packet::GamePacket>& frame : sent) {
      if (frame->rpc && frame->rpc->Get<message::ReqHeartbeat>()) ++count;
    }
    return count;
  }
};

// The lounge beats once an interval after its start and every interval on, while the lobby is
// ready and not paused; with no lobby session only the game server's heartbeat leaves.
TEST_F(LobbyHeartbeatTest, BeatsEveryIntervalOnlyWhileReadyAndNotPaused) {
  AcLobbyMain::Instance()->IsReadyLobbySystem = true;
  StepSeconds(29.5f);
  EXPECT_EQ(Beats(), 0);
  StepSeconds(1);
  EXPECT_EQ(Beats(), 1);
  const auto beat = sent.back()->rpc->Get<message::ReqHeartbeat>();
  EXPECT_EQ(beat->seqNo, 0);
  AcLobbyMain::Instance()->IsReadyLobbySystem = false;
  StepSeconds(30);
  EXPECT_EQ(Beats(), 1);
  AcLobbyMain::Instance()->IsReadyLobbySystem = true;
  FindComponent<AcLobbyHeartbeat>()->Pause();
  StepSeconds(30);
  EXPECT_EQ(Beats(), 1);
  FindComponent<AcLobbyHeartbeat>()->Resume();
  StepSeconds(30);
  EXPECT_EQ(Beats(), 2);
}

// Nothing hurts a lounge member or fills its gauge; a stand-in hero is a joined member of no user.
TEST(LobbyPlayer, TakesNoDamageAndNoGaugeAndAStandInHeroIsJoined) {
  AcLobbyPlayer player(5);
  EXPECT_FALSE(player.OnDamage(AttackParam{}, 100, false, 1000));
  const auto& gauge = player.BattlePlayerSkillGauge();
  gauge->AddGauge(50);
  EXPECT_EQ(gauge->CurrentValue(), 0);
  AcLobbyDummyHeroPoint point;
  const auto record = point.GetLobbyPlayer();
  EXPECT_EQ(record->userId, 0);
  ASSERT_TRUE(record->statusInfo);
  EXPECT_EQ(record->statusInfo->status, common::LobbyPlayerStatus::LOBBY_PLAYER_STATUS_JOIN);
}

}  // namespace
}  // namespace varnex
