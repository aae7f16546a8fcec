#pragma once

#include "engine/base/ptr.h"
#include "protocol/fwd.h"
#include "standin/relay/relay_types.h"

namespace varnex {
class PackedTables;
}  // namespace varnex

namespace varnex::standin {

// The clock that every device of a battle plays by those rules, as the client reads them: the
// battle time of the rules where it is 1 s or more, else the standard clock; their game speed where
// it is above 0; the clock's factor while one team holds every land where it is above 0. No rules,
// as for a rank battle, is the standard clock.
BattleClock ClockOf(PackedTables& tables, const Ptr<common::BattleRegulationList>& rules);

// From a room's opening to its end, the longest that the rules let a battle of that clock take:
// every player's loading, the countdown, and the clock at its game speed twice over, as the clock
// stands still while a hero's skill holds the battle and while another device takes over from a
// host that has gone.
double LongestBattleSeconds(PackedTables& tables, const BattleClock& clock);

}  // namespace varnex::standin
