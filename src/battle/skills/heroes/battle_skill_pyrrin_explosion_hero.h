#pragma once

#include "battle/hero/hero_interfaces.h"
#include "engine/scene/component.h"

namespace varnex {

// Blows its hero up.
// TODO(battle/skills): the skill.
class AcBattleSkillPyrrinExplosionHero : public Component, public ISynchronizableHeroComponent {
 public:
  void Invoke() {}
  void SetLastStatus(AcBattleObject* target) {}
  void CreateWarningEffect() {}
  void PrepareSync(structure::SyncHeroInfo& info) override {}
  void ApplySync(const structure::SyncHeroInfo& info) override {}
};

}  // namespace varnex
