#pragma once

#include "battle/hero/hero_interfaces.h"
#include "engine/scene/component.h"
#include "protocol/battle_enums.h"

namespace varnex {

class AcSkillParamGrowth;

// Places a hero's coils.
// TODO(battle/skills): the skill.
class AcBattleSkillTeslaCoilHero : public Component, public ISynchronizableHeroComponent {
 public:
  void CreateNewCoil(battle::ATK_ATTR attr) {}
  int CoilCount() const { return 0; }
  void SetParameters(float activeSeconds, float damageInterval, float pushPower, float width,
                     float warpMargin, float obstacleSize, const Ptr<AcSkillParamGrowth>& skill) {}
  void PrepareSync(structure::SyncHeroInfo& info) override {}
  void ApplySync(const structure::SyncHeroInfo& info) override {}
};

}  // namespace varnex
