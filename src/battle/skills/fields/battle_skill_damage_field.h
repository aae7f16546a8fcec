#pragma once
#include "battle/skills/fields/pulsing_damage_field.h"

namespace varnex {

// Damages the enemies around its hero, until its time is up or the hero has taken enough damage.
class AcBattleSkillDamageField final : public PulsingDamageField {
 public:
  void Setup(AcBattleHeroControl* hero, Ptr<AcSkillParamGrowth> skill,
             const AcSkillParamGrowth::Parameter& effect, const AttackParam& attack);

 private:
  void _onDestroy() override;
  // Parameter 2 is the share of maximum HP that ends it, 3 its life time, 4 the tick interval.
  bool IsSpent() override;
  void OnSpent() override;

  Ref<SceneObject> m_goEffect;
  int m_lastHeroHp = 0;
  int m_totalDamage = 0;
  int m_SkillId = 0;
};

}  // namespace varnex
