#pragma once

#include <optional>

#include "protocol/fwd.h"
#include "standin/relay/relay_types.h"

namespace varnex {
class PackedTables;
}  // namespace varnex

// What a hero's play can make of a battle by the tables, in so many seconds of game time: how
// often each card of its deck and its hero skill can be used. A report's counts are held to them.
namespace varnex::standin::PlayLimits {

// As often as the card's shortest cooldown lets it within that time, the first use at once; none
// for a card that is not of the player's deck. The card's record gives the cooldown at each level,
// and the cool-down medals that the hero wears take their most off it; where a skill of the tables
// shortens cooldowns or ends them, as often as `shortestSkillSeconds` lets it.
int CardUses(PackedTables& tables, const structure::Player& player, int cardId, double gameSeconds,
             double shortestSkillSeconds);
// Of every card of the deck together.
int DeckUses(PackedTables& tables, const structure::Player& player, double gameSeconds,
             double shortestSkillSeconds);

// As often as the hero's skill gauge can fill within that time, from empty at the start, and it
// fills only while its hero or a decoy of its own stands on a land of its team that grows: at the
// land ratio of "BATTLE_ADD_SKILLGAUGE_RATIO", a growing land's sped by the most that a hero action
// spreads a land and by the rules' land capture, over the hero's skill power as the rules set it,
// and as fast again as its gauge medals let it. None where the gauge can fill otherwise in that
// battle: a skill of any of its heroes' or cards' that moves gauge from one hero to another or
// adds to it.
std::optional<int> HeroSkillUses(PackedTables& tables, const RoomPlan& plan,
                                 const structure::Player& player, double gameSeconds);

}  // namespace varnex::standin::PlayLimits
