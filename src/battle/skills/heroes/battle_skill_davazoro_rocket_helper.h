#pragma once

#include "battle/players/skill_param_growth.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattleHeroControl;

// Carries an enemy off on a rocket.
// TODO(battle/skills): the skill.
class AcBattleSkillDavazoroRocketHelper : public Component {
 public:
  void SetUp(const Ref<AcBattleHeroControl>& hero, const Ptr<AcSkillParamGrowth>& skill,
             float stunTime, float killDamageRate) {}
  void SetSkillSuccess(bool isSuccess, AcBattleHeroControl* target, const Vec3& hitPosition) {}
  void SendCustom(std::span<const std::string> strings, std::span<const int> ints,
                  std::span<const float> floats) {}
};

}  // namespace varnex
