#pragma once

#include <optional>

namespace varnex {

class AcBattleHeroControl;
class AcCardReal;

// Which of a hero's skills makes a skill record that a hit names by the record alone. A hero makes
// the records of its hero skill, passive and action and of the cards of its deck, and those that
// these lead to: the record that a bullet carries instead of its own, a counter's strike, the wire
// gear's attacks in the air and on the ground, the actions of the forms that a mode change takes
// and the buffs that a random buff draws from. A hero skill that hands each member of its team an
// aura is also each member's own. A record that none of them leads to is no hero's of that battle.
namespace RecordMaker {

struct Maker {
  // The card of the deck whose skill leads to the record; none for the hero's own skills.
  const AcCardReal* card = nullptr;
};

// A card is looked at before the hero's own skills.
std::optional<Maker> Of(int recordId, const AcBattleHeroControl& hero);

}  // namespace RecordMaker
}  // namespace varnex
