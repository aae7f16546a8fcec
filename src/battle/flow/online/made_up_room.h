#pragma once

#include <string>

#include "app/game_status.h"

namespace varnex {

// A relay room written as "ID HOST BLUE RED", each team a list such as "1:40,b11:41,b12:42" of
// user id and hero id, a "b" marking a bot. A member may add a deck:
// "1:40:200003-100001-120001-120002". Tools and tests open the same room on the stand-in's relay
// with its control command "room".
struct MadeUpRoom {
  // The room names its stage's music as the stage lists give it, so the tables are loaded first.
  // Throws std::invalid_argument for a malformed team.
  static AcGameStatus::BattleRoom Parse(const std::string& battleId, int hostId,
                                        const std::string& blue, const std::string& red);
};

// Plays the room as `userId`, and loads the battle scene. A player who is not signed in as that
// user plays without an account, and the result cannot be reported.
void StartRoomBattle(const AcGameStatus::BattleRoom& room, int userId);
// Watches the room as `userId`, who must be among its audience.
void StartRoomSpectating(const AcGameStatus::BattleRoom& room, int userId);
// Plays the recording of the room's battle back, as the replay list would describe it. `date` is
// when the battle was registered, in Unix seconds. `isAr` plays it on a table in the camera's view.
void StartRoomReplay(const AcGameStatus::BattleRoom& room, int date, int userId, bool isAr);

}  // namespace varnex
