/*
 * Grows a hero's figures from minimum toward maximum for one level. Each figure looks up its own
 * ratio by its own curve, so at the same level they can be at different points of their ranges.
 */
#include "battle/players/stats/hero_param_growth.h"

#include "common/game_utility.h"
#include "engine/base/math.h"
#include "masterdata/hero/hero_level_table.h"
#include "masterdata/hero/hero_table.h"

namespace varnex {

void AcHeroParamGrowth::SetParamAndCalcGrowth(Ptr<const AcMasterDataHeroRecord> hero, int level) {
  m_heroParamLink = hero;
  m_level = level;
  // The null link and the level are stored, but the figures stay those of the last hero.
  if (!hero) return;
  const auto grown = [level](float min, float max, int curve) {
    const float ratio = AcMasterDataHeroLevel::GetRatioByIdLevel(curve, level);
    return AcGameUtility::CalcGrowthParamFloat(min, max, ratio);
  };
  m_life = ToInt(grown(hero->life_min, hero->life_max, hero->life_growth));
  m_defence = ToInt(grown(hero->def_min, hero->def_max, hero->def_growth));
  m_attack = ToInt(grown(hero->at_min, hero->at_max, hero->at_growth));
  m_attackSpeedRatio = grown(hero->at_speed_min, hero->at_speed_max, hero->at_speed_growth);
  m_attackRangeRatio =
      grown(hero->at_area_length_min, hero->at_area_length_max, hero->at_area_length_growth);
  m_speedRatio = grown(hero->mv_speed_min, hero->mv_speed_max, hero->mv_speed_growth);
}

}  // namespace varnex
