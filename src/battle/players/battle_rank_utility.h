#pragma once

#include <string>

#include "protocol/structure/battle_rank.h"

// The rank ladder. Its thresholds are tunables; before those are loaded every answer is 0.
namespace varnex::AcBattleRankUtility {

// Points at or above the last threshold give the lowest rank.
structure::BattleRank GetBattleRank(int battlePoint, bool isUp);
// The ranks above the last threshold share it.
int GetBattleRankUpPoint(structure::BattleRank rank);
int GetBattleRankDownPoint(structure::BattleRank rank);
std::string GetBattleRankAlphabet(structure::BattleRank rank);

}  // namespace varnex::AcBattleRankUtility
