#pragma once

#include "battle/hero/hero_interfaces.h"
#include "engine/scene/component.h"

namespace varnex {

// Calls a vast explosion down on a land, at the price of all but one of its hero's HP. The owner's
// device decides the land and the size, and sends them with the hero's snapshots.
class AcBattleSkillPyrrinExplosionHero final : public Component,
                                               public ISynchronizableHeroComponent {
 public:
  void SetLastStatus(AcBattleObject* target);
  void CreateWarningEffect();
  void Invoke();

  void PrepareSync(structure::SyncHeroInfo& info) override;
  void ApplySync(const structure::SyncHeroInfo& info) override;

 private:
  float Radius() const;
  Vec3 Centre() const;
  SceneObject* SpawnAtCentre(const std::string& effect) const;
  void Create();

  int m_targetLandId = 0;
  // When the skill began.
  float m_hpRatio = 0;
};

}  // namespace varnex
