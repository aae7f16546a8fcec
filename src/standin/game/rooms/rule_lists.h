#pragma once

#include <vector>

#include "protocol/common/regulation.h"

namespace varnex::standin {

class GameServer;

// The rule lists of custom rooms and tournaments, as the client's rule editor makes them: a rule of
// each type of the custom-rule table at most once, each with its switch and one of its row's values
// as the editor's stepper writes it, or its row's default, and options on the two list rules only,
// the hero ids of the hero table that a hero ban names and the card kinds of the editor's toggles
// that a kind ban names, each once. So a list takes at most some 1 kB, as its room does to every
// player who joins or lists it, and no number in it is one that the editor cannot make: a team of
// two billion or a speed of NaN.

// The list, or a copy of it without the fields of no known number that it holds; a list that no
// editor makes is refused. None sent is an empty list.
Ptr<common::BattleRegulationList> EditorRuleList(GameServer& server,
                                                 const Ptr<common::BattleRegulationList>& sent);
// The rule values of a custom room, one per rule slot at most (`AC_GAME_RULE_LENGTH`), as the
// client sends its 30, each 0 for a rule that is off or one of the values of its slot's rule; more,
// or any other value, are refused.
std::vector<float> EditorRuleValues(GameServer& server, const std::vector<float>& sent);

}  // namespace varnex::standin
