// What `stats` tells of the battle room that a match or a room has written.

#include "app/game_status.h"
#include "drive/driver.h"
#include "engine/base/json.h"
#include "protocol/structure/player.h"
#include "protocol/structure/user.h"

namespace varnex::drive {
namespace {

// Without a status instance or a battle room it adds no keys at all, so a reader tells "no room"
// by their absence.
void AddRoomStats(Json& stats) {
  if (!AcGameStatus::IsValid() || !AcGameStatus::Instance()->battleRoom) return;
  const AcGameStatus::BattleRoom& room = *AcGameStatus::Instance()->battleRoom;
  stats.Set("battle_id", room.battleId);
  stats.Set("battle_host", room.hostId);
  Json teams = Json::Array();
  for (const auto* team : {&room.team1, &room.team2}) {
    Json ids = Json::Array();
    for (const Ptr<structure::Player>& player : *team) {
      // A place with no player, or a player with no user, is written as 0 so that the later ones
      // keep their positions: users 12 and 7 around an empty place give [12, 0, 7].
      ids.Append(player && player->user ? player->user->userId : 0);
    }
    teams.Append(std::move(ids));
  }
  stats.Set("battle_teams", std::move(teams));
  stats.Set("battle_mode", std::string(EnumName(AcGameStatus::Instance()->battleMode)));
}

const bool kRegistered = RegisterStats(AddRoomStats);

}  // namespace
}  // namespace varnex::drive
