#pragma once

#include <vector>

#include "protocol/common/regulation.h"

// Which rules of a room or arena a player's hero and deck break. The client judges its own main
// deck with it before it asks, and the stand-in judges what each player brings. The rules that
// are also the battle's rule values (the card level bounds among them) set what the battle
// does and keep nobody out.
namespace varnex {

struct RegulatedCard {
  int rarity = 0;
  int sortType = 0;
};

bool LimitsRarity(const common::BattleRegulation& rule, int rarity);
// Whether the rule keeps that hero out, by its id or its role.
bool BansHero(const common::BattleRegulation& rule, int heroId, int role);
bool IsBroken(const common::BattleRegulation& rule, const std::vector<RegulatedCard>& deck,
              int heroId, int role);
// The types of the enabled rules that are broken, in the order of the list.
std::vector<common::BattleRegulation::RegulationType> BrokenRegulations(
    const std::vector<Ptr<common::BattleRegulation>>& rules, const std::vector<RegulatedCard>& deck,
    int heroId, int role);

}  // namespace varnex
