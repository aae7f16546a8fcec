#include "support/battle/relay_end.h"

#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

#include "engine/base/time.h"
#include "net/battle/network_manager.h"
#include "protocol/battle/game.h"
#include "protocol/battle/land.h"
#include "protocol/battle_enums.h"
#include "protocol/structure/geometry.h"
#include "protocol/structure/player.h"
#include "protocol/structure/sync_land.h"
#include "protocol/structure/user.h"
#include "support/engine/frames.h"

namespace varnex {

namespace {

// A datagram crosses the loopback in its own time, however busy the machine is.
constexpr auto kPatience = std::chrono::seconds(30);

// Reads what the relay sends, moving no clock, until it has said what `isHeard` waits for; throws
// if it says nothing of the kind within the patience.
void AwaitRelay(AcNetworkManager& network, const std::function<bool()>& isHeard,
                const std::string& what) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!isHeard()) {
    if (std::chrono::steady_clock::now() > deadline) {
      throw std::runtime_error("the relay did not answer " + what);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    network.Update(0);
  }
}

}  // namespace

void EndRelayBattle(const std::string& battleId, int hostId, RelayEnd end) {
  AcNetworkManager network;
  bool hasJoined = false;
  bool isEndHeard = false;
  const Subscription heard = network.Received().Subscribe([&](const datagram::GameData& datagram) {
    hasJoined = hasJoined || datagram.data->resJoinGame;
    isEndHeard = isEndHeard || datagram.data->pshAllReceivedGameEnd;
  });
  const auto player = MakePtr<structure::Player>(
      structure::Player{.user = MakePtr<structure::User>(structure::User{.userId = hostId}),
                        .playerIndex = 1,
                        .groupId = 1,
                        .groupIndex = 1});
  network.BeginBattle({.battleId = battleId, .hostId = hostId}, player, {});
  // The battle lasts from when the relay has read the join to when it has read the end.
  AwaitRelay(network, [&] { return hasJoined; }, "the join");
  for (int frame = 0; frame < static_cast<int>(end.seconds / Time::kFrameSeconds); ++frame) {
    StepFrames();
    network.Update(Time::kFrameSeconds);
  }
  // The stages number their lands from 11; the relay counts only a stage's own.
  constexpr int kFirstLand = 11;
  battle::MltSyncLand lands;
  int landId = kFirstLand - 1;
  for (const auto& [group, count] : {std::pair(1, end.blueLands), std::pair(2, end.redLands)}) {
    for (int land = 0; land < count; ++land) {
      lands.land.push_back(
          MakePtr<structure::LandInfo>(structure::LandInfo{.landId = ++landId, .groupId = group}));
    }
  }
  network.Send(lands);
  if (end.capturedLand != 0) {
    network.Send(battle::MltCaptureLand{
        .landId = end.capturedLand,
        .from_id = MakePtr<structure::Target>(structure::Target{
            .type = static_cast<int>(battle::TARGET_TYPE::PLAYER), .id = hostId})});
  }
  network.Send(battle::PshGameEnd{.winner = end.winner});
  // With nobody else on the relay, it tells the host at once that all have the end.
  AwaitRelay(network, [&] { return isEndHeard; }, "the end");
  network.Reset();
}

}  // namespace varnex
