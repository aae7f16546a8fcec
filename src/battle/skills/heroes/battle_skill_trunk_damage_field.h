#pragma once

#include "battle/rules/object/attack_param.h"
#include "battle/skills/tick_clock.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattleBuffDebuffArea;
class AcBattleHeroControl;
class AcHeroActionTrunk;

// Hits what a trunk sweeps while it circles its hero. Its end also ends the circling.
class AcBattleSkillTrunkDamageField final : public Component {
 public:
  void Setup(AcBattleHeroControl* hero, Ptr<AcSkillParamGrowth> skill,
             const AcSkillParamGrowth::Parameter& effect, const AttackParam& attack,
             AcHeroActionTrunk* trunk);
  void StartTimer();
  const Ref<AcBattleBuffDebuffArea>& Area() const { return m_area; }

 private:
  enum class EState { None, Emitting, Ending, End };

  void OnUpdate() override;
  void OnPhysicsStep() override;
  void OnDestroy() override;
  bool IsSpent() const;
  void Tick();

  Ref<AcHeroActionTrunk> m_Trunk;
  Ref<AcBattleHeroControl> m_battleHeroControlLink;
  Ref<AcBattleBuffDebuffArea> m_area;
  float m_time = 0;
  TickClock m_ticks;
  AttackParam m_AttackParam;
  // Power, life time (0 for no limit) and tick interval.
  AcSkillParamGrowth::Parameter m_SkillParam;
  EState m_state = EState::None;
};

}  // namespace varnex
