#include "support/battle/relay_end.h"

#include "engine/base/time.h"
#include "net/battle/network_manager.h"
#include "protocol/battle/game.h"
#include "protocol/battle/land.h"
#include "protocol/structure/player.h"
#include "protocol/structure/sync_land.h"
#include "protocol/structure/user.h"
#include "support/engine/frames.h"

namespace varnex {

void EndRelayBattle(const std::string& battleId, int hostId, RelayEnd end) {
  AcNetworkManager network;
  const auto player = MakePtr<structure::Player>(
      structure::Player{.user = MakePtr<structure::User>(structure::User{.userId = hostId}),
                        .playerIndex = 1,
                        .groupId = 1,
                        .groupIndex = 1});
  network.BeginBattle({.battleId = battleId, .hostId = hostId}, player, {});
  const auto run = [&network](float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds / Time::kFrameSeconds); ++frame) {
      StepFrames();
      network.Update(Time::kFrameSeconds);
    }
  };
  run(end.seconds);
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
  network.Send(battle::PshGameEnd{.winner = end.winner});
  run(1);
  network.Reset();
}

}  // namespace varnex
