#pragma once

#include "battle/skills/fields/pulsing_damage_field.h"

namespace varnex {

class AcHeroActionTrunk;

// Hits what a trunk sweeps while it circles its hero. Its end also ends the circling.
class AcBattleSkillTrunkDamageField final : public PulsingDamageField {
 public:
  void Setup(AcBattleHeroControl* hero, Ptr<AcSkillParamGrowth> skill,
             const AcSkillParamGrowth::Parameter& effect, const AttackParam& attack,
             AcHeroActionTrunk* trunk);
  void StartTimer();

 private:
  void _onDestroy() override;
  // Parameter 2 is its life time (0 for no limit), 3 the tick interval.
  bool IsSpent() override;

  Ref<AcHeroActionTrunk> m_Trunk;
};

}  // namespace varnex
