#pragma once
#include <functional>

#include "battle/players/skill_param_growth.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattleHeroControl;
class AcBattleObject;
class Body;

// Makes a skill object chase a target over the ground.
// TODO(battle/skills): the chase; then add it and an agent to the effect fx_dn00_ability_01.
class AcBattleSkillTracking final : public Component {
 public:
  void SetUp(AcBattleHeroControl& owner, Ptr<AcSkillParamGrowth> skill, AcBattleObject* target,
             float trackingTime, float maxSpeed, Body& body, std::function<void()> onEnd,
             bool stopTracking, bool playStartVoice, std::function<void()> onTargetLost) {}
  void SetStopTracking(bool stop) {}
};

}  // namespace varnex
