#pragma once

#include "battle/hero/components/battle_hero_precise_collider_wrapper.h"
#include "battle/skills/fields/battle_skill_field_base.h"
#include "battle/skills/heroes/gatling/battle_skill_gatling_gun_holder.h"

namespace varnex {

// The box of a firing line. Each hero in it is hit on entry and then at intervals, and carries an
// impact effect.
class AcBattleSkillGatlingGunField final
    : public AcBattleSkillFieldBase<AcBattleHeroPreciseColliderWrapper,
                                    Ref<AcBattleFxInOutEffect>> {
 public:
  // Makes an effect one that is switched on and off, and leaves it off. Null stays null.
  static AcBattleFxInOutEffect* AsSwitchable(SceneObject* effect);

  void Initialize(Ptr<AcBattleSkillGatlingGunContext> shared);

  // The height of the impacts in the field's own space.
  float EffectPositionLocalYOffset = 0;

 private:
  void OnUpdate() override;
  bool IsValidTarget(AcBattleHeroPreciseColliderWrapper& target) override;
  void OnObjectEnter(ObjectWrapper& entry) override;
  void OnObjectExit(ObjectWrapper& entry) override;

  float DistanceTo(const AcBattleObject& body) const;
  void PlaceImpact(const ObjectWrapper& entry) const;
  void SendDamage(AcBattleObject& body) const;

  Ptr<AcBattleSkillGatlingGunContext> context;
};

}  // namespace varnex
