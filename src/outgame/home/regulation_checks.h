#pragma once

#include <vector>

#include "protocol/common/regulation.h"

// Whether the player's heroes and cards meet a rule set. The card, skill and hero tables and the
// player's collection must be loaded; what the tables do not know breaks no rule.
namespace varnex::Main::MainUtility {

using Regulations = std::vector<Ptr<common::BattleRegulation>>;

// The rules that the main deck and the main hero break, in the order given.
std::vector<common::BattleRegulation::RegulationType> CheckRegulation(const Regulations& rules);
// Whether the player owns a hero, and four cards, that the rules allow.
bool HasAvailableHero(const Regulations& rules);
bool HasAvailableCard(const Regulations& rules);
// Whether the rules leave anyone a hero and a kind of card.
bool CanStartBattleRule(const Regulations& rules);
std::vector<int> GetCardSortTypeList();

}  // namespace varnex::Main::MainUtility
