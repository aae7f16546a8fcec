#pragma once

#include <string>

#include "battle/rules/object/attack_param.h"
#include "battle/skills/tick_clock.h"
#include "core/lc_behaviour.h"

namespace varnex {

class AcBattleBuffDebuffArea;
class AcBattleHeroControl;

// A field of its hero's that hits whoever stands in its area at intervals, with the hero's buffed
// power, from its start until it is spent; the frame after, it takes its area down and goes.
class PulsingDamageField : public LcBehaviour {
 public:
  const Ref<AcBattleBuffDebuffArea>& Area() const { return m_area; }

 protected:
  enum class EState { None, Emitting, Ending, End };

  // Keeps the hero and the parameter, and makes the area on a child named `areaName`. The hits
  // are damage over time with the given attack's sources and parameters.
  void Prepare(AcBattleHeroControl& hero, Ptr<AcSkillParamGrowth> skill,
               const AcSkillParamGrowth::Parameter& effect, const AttackParam& attack,
               std::string areaName);
  // Whether the field ends now. Asked once in each frame while it hits.
  virtual bool IsSpent() = 0;
  // It has just been spent.
  virtual void OnSpent() {}

  Ref<AcBattleHeroControl> m_battleHeroControlLink;
  Ref<AcBattleBuffDebuffArea> m_area;
  float m_time = 0;
  TickClock m_ticks;
  AttackParam m_AttackParam;
  // Parameter 1 is the power of one hit.
  AcSkillParamGrowth::Parameter m_SkillParam;
  EState m_state = EState::None;

 private:
  void OnUpdate() override;
  void OnPhysicsStep() override;
  void Tick();
};

}  // namespace varnex
