#pragma once

#include "battle/hero/hero_interfaces.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattleHeroControl;
class AcSkillParamGrowth;

// Places a hero's guns.
// TODO(battle/skills): the skill.
class AcBattleSkillGatlingGunHero : public Component, public ISynchronizableHeroComponent {
 public:
  void CreateNewGatlingGunByLocalSkill() {}
  int GatlingGunObjectCount() const { return 0; }
  void Initialize(AcBattleHeroControl& hero, const Ptr<AcSkillParamGrowth>& skill,
                  float damageInterval, float reductionMinDistance, float reductionMaxDistance,
                  float reduction) {}
  void PrepareSync(structure::SyncHeroInfo& info) override {}
  void ApplySync(const structure::SyncHeroInfo& info) override {}
};

}  // namespace varnex
