/*
 * Turns a card's total experience into a level by comparing neighbouring rows of the level table,
 * each of which holds the total that reaches its level. The rows must therefore rise in both level
 * and experience. Caps and copy counts come from the CardLimits.
 */
#include "masterdata/records/card_levels.h"

namespace varnex {

CardLevelData CardLevels::Of(int count, int exp, int currentLimitBreak) const {
  CardLevelData data;
  data.maxLimitBreak = m_limits.MaxLimitBreak();
  data.maxLevel = m_limits.LevelCap(data.maxLimitBreak);
  data.limitBreak = m_limits.LimitBreakOf(m_rarity, count);
  data.acquiredCount = count;
  // Counts from the current limit break, not from the one that the copies already reach.
  data.requireCount = currentLimitBreak >= data.maxLimitBreak
                          ? 0
                          : m_limits.CopiesFor(m_rarity, currentLimitBreak + 1);
  data.limitLevel = m_limits.LevelCap(currentLimitBreak);
  if (count == 0) return data;
  for (size_t i = 1; i < m_levels.size(); ++i) {
    const int from = m_levels[i - 1]->Exp(m_rarity);
    const int to = m_levels[i]->Exp(m_rarity);
    const bool holdsExp = from <= exp && exp < to;
    // The first pair of rows that holds the experience, or whose upper row is the cap, ends the
    // search. With totals 0, 100 and 250 for levels 1 to 3, 120 experience under cap 3 gives level
    // 2 with 20 of 150; under cap 2 it gives level 2 with 0 of 0.
    if (!holdsExp && m_levels[i]->level != data.limitLevel) continue;
    data.level = holdsExp ? m_levels[i - 1]->level : data.limitLevel;
    data.requireExp = holdsExp ? to - from : 0;
    data.acquiredExp = holdsExp ? exp - from : 0;
    break;
  }
  return data;
}

int CardLevels::RequiredExpByLevel(int level) const {
  for (size_t i = 1; level >= 2 && i < m_levels.size(); ++i) {
    if (m_levels[i]->level == level)
      return m_levels[i]->Exp(m_rarity) - m_levels[i - 1]->Exp(m_rarity);
  }
  return 0;
}

int CardLevels::ExpByLevel(int level) const {
  if (level < 2) return 0;
  for (const CardExpRow* row : m_levels) {
    if (row->level == level) return row->Exp(m_rarity);
  }
  return 0;
}

int CardLevels::LevelByExp(int exp) const {
  for (size_t i = 1; i < m_levels.size(); ++i) {
    if (m_levels[i - 1]->Exp(m_rarity) <= exp && exp < m_levels[i]->Exp(m_rarity))
      return m_levels[i - 1]->level;
  }
  // Experience at or past the last total stays at the last level.
  return m_levels.empty() ? 1 : m_levels.back()->level;
}

int CardLevels::ExpCap(int limitBreak) const { return ExpByLevel(m_limits.LevelCap(limitBreak)); }

}  // namespace varnex
