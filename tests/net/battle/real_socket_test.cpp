#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/base/global.h"
#include "engine/base/settings.h"
#include "engine/io/loopback.h"
#include "net/battle/battle_network_context.h"
#include "net/battle/network_manager.h"
#include "standin/relay/relay_server.h"
#include "standin/relay/replay_store.h"

namespace varnex {
namespace {

using namespace std::chrono_literals;

// 2024-01-01 17:30 UTC, which is the next day in the server's zone.
constexpr int64_t kLateEvening = 1704130200;

TEST(RelayServer, CarriesABattleOverBothPortsAndStoresItsReplay) {
  const std::string address = PrivateLoopbackAddress();
  Settings::Override("host", address);
  const TemporaryFolder data;
  standin::Standin servers(
      {.listen = address, .data = data.Location(), .content = data.Location()});
  servers.GetClock().SetHeld(true);
  servers.GetClock().SetUnixSeconds(kLateEvening);
  servers.GetFaults().Set("delay", "0.1");
  servers.Get<standin::ReplayStore>();

  standin::RoomPlan plan{.battleId = "b7", .hostId = 1};
  for (int index = 0; index < 2; ++index) {
    plan.players.push_back(MakePtr<structure::Player>(structure::Player{
        .user = MakePtr<structure::User>(), .playerIndex = index + 1, .groupIndex = 1}));
    plan.players.back()->user->userId = index + 1;
  }
  standin::Relay& relay = servers.Get<standin::RelayServer>().Rooms();
  relay.OpenRoom(plan);
  std::array<AcNetworkManager, 2> clients;
  for (int index = 0; index < 2; ++index) {
    // As the game server tells each player as it announces the battle.
    Global<BattleNetworkContext>().preparedSeat = {.battleId = "b7",
                                                   .token = relay.SeatTokenOf("b7", index + 1)};
    clients.at(index).BeginBattle({.battleId = "b7", .hostId = 1, .serverId = index},
                                  plan.players.at(index), {});
  }
  std::array<bool, 2> hasJoined{};
  std::vector<Subscription> joins;
  for (int index = 0; index < 2; ++index) {
    joins.push_back(clients.at(index).Received().Subscribe([&hasJoined, index](
                                                               const datagram::GameData& datagram) {
      hasJoined.at(index) = hasJoined.at(index) || (datagram.data && datagram.data->resJoinGame);
    }));
  }
  // Frames run until the relay has answered, each a tick of the machine's time too: a datagram
  // crosses the loopback in its own time, and the held clock must not run ahead of it.
  const auto runUntil = [&](const std::function<bool()>& condition) {
    const auto frame = std::chrono::duration<double>(standin::Clock::kTickSeconds);
    const auto start = std::chrono::steady_clock::now();
    for (int frames = 1; !condition() && std::chrono::steady_clock::now() - start < 30s; ++frames) {
      servers.Poll();
      servers.GetClock().Step(standin::Clock::kTickSeconds);
      for (AcNetworkManager& client : clients) client.Update(standin::Clock::kTickSeconds);
      std::this_thread::sleep_until(start + frames * frame);
    }
    return condition();
  };
  ASSERT_TRUE(runUntil([&] { return hasJoined[0] && hasJoined[1]; }));
  clients[0].Send(battle::PshGameEnd{1});
  // The relay passes the end on once it has read it, and keeps the replay then.
  EXPECT_TRUE(runUntil([&] { return clients[1].HasGameEnded(); }));
  EXPECT_TRUE(FileExists(data / "replays/20240102/vnx_rank_replay_info/b7.zip"));
}

}  // namespace
}  // namespace varnex
