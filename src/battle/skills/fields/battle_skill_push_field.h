#pragma once
#include "battle/rules/object/attack_param.h"
#include "battle/skills/tick_clock.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattleBuffDebuffArea;
class AcBattleHeroControl;

// Buffs its hero once, and pushes the enemies around it away again and again.
class AcBattleSkillPushField final : public Component {
 public:
  void Setup(AcBattleHeroControl* hero, Ptr<AcSkillParamGrowth> skill,
             const AcSkillParamGrowth::Parameter& effect, const AttackParam& attack);

 private:
  void OnUpdate() override;
  void OnPhysicsStep() override;
  void OnDestroy() override;
  void Push();
  void End();

  Ref<AcBattleHeroControl> m_battleHeroControlLink;
  // Power, push, life time and interval.
  AcSkillParamGrowth::Parameter m_SkillParam;
  AttackParam m_AttackParam;
  int m_SkillId = 0;
  Ref<AcBattleBuffDebuffArea> m_area;
  Ref<SceneObject> m_goEffect;
  float m_timer = 0;
  TickClock m_intervalTimer;
};

}  // namespace varnex
