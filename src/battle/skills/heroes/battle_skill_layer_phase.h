#pragma once

#include "battle/players/skill_param_growth.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattleHeroControl;

// A body that hunts the nearest enemy.
// TODO(battle/skills): the skill.
class AcBattleSkillLayerPhase : public Component {
 public:
  void SetUp(const Ref<AcBattleHeroControl>& hero, const Ptr<AcSkillParamGrowth>& skill,
             const AcSkillParamGrowth::Parameter& effect) {}
};

}  // namespace varnex
