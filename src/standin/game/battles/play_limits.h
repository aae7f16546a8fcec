#pragma once

#include <cstdint>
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

// The buffs and debuffs that the hero's kit can have on one hero at once, each of which pays the
// player an assist when a hero that it is on dies (on the killer or on the one who fell): of each
// slot of its skills the entries that one use leaves, times the uses whose entries stand at once,
// those within an entry's life at the skill's pace (a card's cooldown, the hero's own skills'
// `shortestSkillSeconds`), the one just made and one whose end is not yet told. An entry that
// lasts while an area stands, for good or as an ailment stands for every use of a card and twice
// for the hero's own skills, which keep it until they take it back.
int AssistsPerDeath(PackedTables& tables, const structure::Player& player, double gameSeconds,
                    double shortestSkillSeconds);

// Heals counted by the deck's cards: each use of a card whose skill heals at once counts once for
// each hero that it may reach at each of its hits (itself alone for a card aimed at its user, its
// team for one aimed at friends), and once more for each hero in each of its areas of heal over
// time.
int CardHeals(PackedTables& tables, const RoomPlan& plan, const structure::Player& player,
              double gameSeconds, double shortestSkillSeconds);
// Heals counted by the hero's action: only an action that heals as it is held, once for each hero
// that it may reach at each pulse of its record.
int ActionHeals(PackedTables& tables, const RoomPlan& plan, const structure::Player& player,
                double gameSeconds, double shortestSkillSeconds);
// Heals counted by the hero's kit's heal aura, once for each hero in it at each tick while one of
// its uses lasts, and by its companion that heals its owner, as often as `shortestSkillSeconds`.
int HeroSkillHeals(PackedTables& tables, const RoomPlan& plan, const structure::Player& player,
                   double gameSeconds, double shortestSkillSeconds);
// None for a hero without an action; its actions come as their own motions let them, which the
// tables do not give, so as often as `shortestSkillSeconds`.
int HeroActions(PackedTables& tables, const structure::Player& player, double gameSeconds,
                double shortestSkillSeconds);
// Changes of the equipped card's attribute: none for a deck without attributes, one for a deck of
// one attribute, as the hero equips its first card; else as often as `shortestSkillSeconds`.
int AttributeChanges(PackedTables& tables, const structure::Player& player, double gameSeconds,
                     double shortestSkillSeconds);

// The most life that the hero can have in the battle, by the tables: its deck's cards' lives at
// their most, times the most life of any hero or form at the top level, its worn life medals' most
// and the rules' life factors. Nothing where the tables do not know the hero or it has no deck.
std::optional<int64_t> MostLife(PackedTables& tables, const RoomPlan& plan,
                                const structure::Player& player);

}  // namespace varnex::standin::PlayLimits
