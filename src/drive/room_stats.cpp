// What `stats` tells of the battle room that a match or a room has written.

#include "app/game_status.h"
#include "drive/driver.h"
#include "engine/base/json.h"

namespace varnex::drive {
namespace {

void AddRoomStats(Json& stats) {
  if (!AcGameStatus::IsValid() || !AcGameStatus::Instance()->battleRoom) return;
  const AcGameStatus::BattleRoom& room = *AcGameStatus::Instance()->battleRoom;
  stats.Set("battle_id", room.battleId);
  stats.Set("battle_host", room.hostId);
}

const bool kRegistered = RegisterStats(AddRoomStats);

}  // namespace
}  // namespace varnex::drive
