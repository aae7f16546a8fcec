#pragma once

#include "protocol/message/battle_finish.h"
#include "standin/game/battles/admissions.h"

namespace varnex {
class PackedTables;
}  // namespace varnex

namespace varnex::standin {

// A player's report as the relay's end settles it: the result, the lands and the hero that the
// relay saw, the rank within the team, and counts no larger than a battle of that length can hold,
// with the battle score that those counts give at most. What pays is read from it, never from the
// report as it came. The battle must have ended, and the player must have played it.
message::ReqFinishBattle SettledReport(PackedTables& tables, const Admissions::Battle& battle,
                                       int userId, const message::ReqFinishBattle& report);

// The captures of the latest score that the player's device told the room, settled as its report
// would be; 0 where the room heard no score of the player's, or the relay saw nothing of the
// battle.
int ToldCaptures(PackedTables& tables, const Admissions::Battle& battle, int userId);

// The battle score that the score's counts give, as the client adds it up.
int BattleScoreOf(PackedTables& tables, const common::BattleScore& score);

}  // namespace varnex::standin
