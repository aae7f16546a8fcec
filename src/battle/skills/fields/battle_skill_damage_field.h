#pragma once
#include "battle/rules/object/attack_param.h"
#include "battle/skills/tick_clock.h"
#include "core/lc_behaviour.h"

namespace varnex {

class AcBattleBuffDebuffArea;
class AcBattleHeroControl;

// Damages the enemies around its hero, until its time is up or the hero has taken enough damage.
class AcBattleSkillDamageField final : public LcBehaviour {
 public:
  void Setup(AcBattleHeroControl* hero, Ptr<AcSkillParamGrowth> skill,
             const AcSkillParamGrowth::Parameter& effect, const AttackParam& attack);
  const Ref<AcBattleBuffDebuffArea>& Area() const { return m_area; }

 private:
  enum class EState { None, Emitting, Ending, End };

  void OnUpdate() override;
  void OnPhysicsStep() override;
  void _onDestroy() override;
  bool IsSpent();
  void Tick();

  Ref<AcBattleHeroControl> m_battleHeroControlLink;
  Ref<AcBattleBuffDebuffArea> m_area;
  Ref<SceneObject> m_goEffect;
  int m_lastHeroHp = 0;
  int m_totalDamage = 0;
  float m_time = 0;
  TickClock m_ticks;
  AttackParam m_AttackParam;
  // Power, the share of maximum HP that ends it, life time and tick interval.
  AcSkillParamGrowth::Parameter m_SkillParam;
  int m_SkillId = 0;
  EState m_state = EState::None;
};

}  // namespace varnex
