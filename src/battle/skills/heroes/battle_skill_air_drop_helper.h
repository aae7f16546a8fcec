#pragma once

#include "battle/hero/hero_interfaces.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattleSkillRange;

// Holds a hero's one supply drop, and tells the other devices which target it is called down at.
class AcBattleSkillAirDropHelper final : public Component,
                                         public ISynchronizableHeroComponent,
                                         public IHeroComponent {
 public:
  void Initialize(int heroId, int variation) override;

  AcBattleObject* LastTarget() const;
  void SetLastTarget(AcBattleObject* target);
  // Both end the drop that it holds.
  void SetAirDrop(AcBattleSkillRange* drop);
  void DestroyAirDrop() { SetAirDrop(nullptr); }

  void PrepareSync(structure::SyncHeroInfo& info) override;
  void ApplySync(const structure::SyncHeroInfo& info) override;

 private:
  void OnUpdate() override;

  Ref<AcBattleSkillRange> m_airDrop;
  Ptr<structure::Target> m_target;
};

}  // namespace varnex
