#pragma once

#include <array>

#include "masterdata/records/regulation_values.h"
#include "protocol/fwd.h"

// Small operations on battle rules and decks.
namespace varnex {

namespace BattleRegulation_Extensions {
// A flag reads as 1 or 0.
float ToFloatValue(const common::BattleRegulation& regulation);
// False if either is absent.
bool IsSame(const Ptr<common::BattleRegulation>& a, const Ptr<common::BattleRegulation>& b);
// A copy that shares nothing; empty for an absent list.
Ptr<common::BattleRegulationList> ToCommon(const Ptr<common::BattleRegulationList>& list);
// The seats of a room's team that its team rule gives: one at least, and no more than a team
// holds whatever a server says.
int TeamSizeOf(const common::BattleRegulation& teamMembers);
}  // namespace BattleRegulation_Extensions

namespace commonBattleRegulationList_Extensions {
// The same as ToCommon.
Ptr<common::BattleRegulationList> ToStructure(const Ptr<common::BattleRegulationList>& list);
}  // namespace commonBattleRegulationList_Extensions

namespace BattleRegulationList_Extensions {
// These write the working rule values of the game status; a disabled rule as 0.
void ToCustomRuleValue(const common::BattleRegulationList& list);
void ToCompeRuleValue(const common::BattleRegulationList& list);
// Appends an arena's rules, and gives the same list.
Ptr<common::BattleRegulationList> FromCustomRuleList(
    const Ptr<common::BattleRegulationList>& list,
    const std::vector<Ptr<const ArenaCustomRuleRow>>& records);
bool Is2on2(const common::BattleRegulationList& list);
}  // namespace BattleRegulationList_Extensions

namespace BattleDeckInfo_Extensions {
std::array<Ptr<structure::CardInfo>, 4> ToArrayCards(const structure::BattleDeckInfo& deck);
}  // namespace BattleDeckInfo_Extensions

namespace DeckInfo_Extensions {
// The deck lies beyond the player's slots.
bool IsLock(const structure::DeckInfo& deck);
}  // namespace DeckInfo_Extensions

}  // namespace varnex
