#pragma once
#include "battle/players/skill_param_growth.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattleHeroControl;
class AcBeltConveyor;
class CapsuleCollider;

// Turns its effect into a conveyor that draws the other team toward its centre for a while.
class AcBattleSkillPullField final : public Component {
 public:
  // A second call starts it again with the first one's values.
  void Begin(AcBattleHeroControl& hero, const Ptr<AcSkillParamGrowth>& skill);

 private:
  void OnUpdate() override;
  void OnDestroy() override;
  void Build(const AcSkillParamGrowth& skill);

  Ref<CapsuleCollider> m_Collider;
  Ref<AcBeltConveyor> m_BeltConveyor;
  float m_TimerCount = 0;
  float m_TimerCountLimit = 0;
};

}  // namespace varnex
