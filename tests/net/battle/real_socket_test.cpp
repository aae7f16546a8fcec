#include <gtest/gtest.h>

#include "engine/base/settings.h"
#include "engine/io/loopback.h"
#include "net/battle/network_manager.h"
#include "standin/relay/relay_server.h"
#include "standin/relay/replay_store.h"

namespace varnex {
namespace {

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
  std::array<AcNetworkManager, 2> clients;
  for (int index = 0; index < 2; ++index) {
    plan.players.push_back(MakePtr<structure::Player>(structure::Player{
        .user = MakePtr<structure::User>(), .playerIndex = index + 1, .groupIndex = 1}));
    plan.players.back()->user->userId = index + 1;
    clients.at(index).BeginBattle({.battleId = "b7", .hostId = 1, .serverId = index},
                                  plan.players.back(), {});
  }
  servers.Get<standin::RelayServer>().Rooms().OpenRoom(plan);
  const auto runASecond = [&] {
    for (int frame = 0; frame < 30; ++frame) {
      servers.Poll();
      servers.GetClock().Step(standin::Clock::kTickSeconds);
      for (AcNetworkManager& client : clients) client.Update(standin::Clock::kTickSeconds);
    }
  };
  runASecond();
  clients[0].Send(battle::PshGameEnd{1});
  runASecond();

  EXPECT_TRUE(clients[1].HasGameEnded());
  EXPECT_TRUE(FileExists(data / "replays/20240102/vnx_rank_replay_info/b7.zip"));
}

}  // namespace
}  // namespace varnex
