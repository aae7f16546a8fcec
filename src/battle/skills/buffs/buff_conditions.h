#pragma once

namespace varnex {

class AcBattlePlayer;

// Switches each of the hero's conditional records on or off, by the land or area that it stands in
// or by the heroes near the record's giver. An area's records outlast leaving by `areaOutDelay`.
void UpdateBuffConditions(const AcBattlePlayer& player, float areaOutDelay);

// Asks for the popups of the records that have come into force.
void EmitBuffPopups(const AcBattlePlayer& player);

}  // namespace varnex
