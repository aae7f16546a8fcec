#pragma once

#include <span>

#include "masterdata/records/rows/card_rows.h"
#include "masterdata/records/tunable_rules.h"

namespace varnex {

// Where a card stands: its level by its experience, and its limit breaks by its copies. The client
// and the servers must agree on it.
struct CardLevelData {
  int limitBreak = 0;     // that the copies held reach
  int requireCount = 0;   // copies for the limit break after the current one; 0 at the highest
  int acquiredCount = 0;  // copies held
  int level = 0;
  int requireExp = 0;   // that the level spans; 0 at the cap
  int acquiredExp = 0;  // gained inside the level; 0 at the cap
  int limitLevel = 0;   // the cap at the current limit break
  int maxLevel = 0;
  int maxLimitBreak = 0;
};

// Reads the table of levels, in its order, for cards of one rarity.
class CardLevels {
 public:
  using Levels = std::span<const CardExpRow* const>;

  CardLevels(Levels levels, const CardLimits& limits, int rarity)
      : m_levels(levels), m_limits(limits), m_rarity(rarity) {}

  // With no copies held, the level and its experience stay 0.
  CardLevelData Of(int count, int exp, int currentLimitBreak) const;
  // From the level below to this one.
  int RequiredExpByLevel(int level) const;
  // The total that reaches the level.
  int ExpByLevel(int level) const;
  // Without regard to a cap.
  int LevelByExp(int exp) const;
  // The most experience that a card may hold below the cap of that limit break.
  int ExpCap(int limitBreak) const;

 private:
  Levels m_levels;
  const CardLimits& m_limits;
  int m_rarity;
};

}  // namespace varnex
