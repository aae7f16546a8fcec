#pragma once

#include "battle/players/skill_param_growth.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattleHero;
class AcBattleHeroAnimation;

// Makes its hero stronger with each use of the hero skill.
// TODO(battle/skills): the skill.
class AcBattleSkillSuperNeet : public Component {
 public:
  void Init(const Ref<AcBattleHero>& body, const Ref<AcBattleHeroAnimation>& animation) {}
  void AddNeetLevel(const Ptr<AcSkillParamGrowth>& skill,
                    const AcSkillParamGrowth::Parameter& effect) {}
  void ShowEffect() {}
  int GetNeetLevel() const { return 0; }
  int GetSkillCount() const { return 0; }
  void HideEffect() {}
};

}  // namespace varnex
