#pragma once

#include <string>

#include "protocol/structure/battle_rank.h"

// The rank ladder. Its thresholds are tunables, read once the tunables are ready and kept for the
// rest of the run; before that every answer is 0.
namespace varnex::AcBattleRankUtility {

// Points at or above the last threshold give the lowest rank.
structure::BattleRank GetBattleRank(int battlePoint, bool isUp);
// The ranks above the last threshold share it.
int GetBattleRankUpPoint(structure::BattleRank rank);
int GetBattleRankDownPoint(structure::BattleRank rank);
std::string GetBattleRankAlphabet(structure::BattleRank rank);

// Reads the thresholds unless they are read already; false while the tunables are not ready.
bool _init();
bool _isReady();

}  // namespace varnex::AcBattleRankUtility
