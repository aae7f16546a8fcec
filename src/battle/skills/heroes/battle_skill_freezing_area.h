#pragma once

#include "battle/players/skill_param_growth.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattleHeroControl;

// Freezes the enemies that stay near its hero.
// TODO(battle/skills): the skill.
class AcBattleSkillFreezingArea : public Component {
 public:
  void SetUp(const Ref<AcBattleHeroControl>& hero, const Ptr<AcSkillParamGrowth>& skill,
             float skillTime, float setRate, float lifeTime, float freezingTime) {}
  void FreezeStart() {}
};

}  // namespace varnex
