#pragma once

#include "battle/hero/battle_hero_control.h"
#include "battle/rules/object/attack_param.h"
#include "battle/skills/fields/battle_skill_field_base.h"

namespace varnex {

// A hero's field that hits another hero once on entry, however many of its colliders that touches.
// By default it takes the living, vulnerable heroes of the side that its skill aims at.
class HeroHitField : public AcBattleSkillFieldBase<AcBattleHeroControl, bool> {
 protected:
  void Bind(AcBattleHeroControl& owner, Ptr<AcSkillParamGrowth> skill);
  bool IsValidTarget(AcBattleHeroControl& hero) override;
  bool IsLivingTarget(const AcBattleHeroControl& hero) const;

  // Hits each hero once more for every interval that it has stayed.
  void RepeatHits(float interval);
  virtual void SendDamage(AcBattleHeroControl& target) = 0;

  Ref<AcBattleHeroControl> heroControl;
  Ptr<AcSkillParamGrowth> skillParamGrowth;

 private:
  void OnObjectEnter(ObjectWrapper& entry) final;
};

// Hands the contacts of its own collider to a field on another object.
class ChildColliderWrapper final : public Component, public ContactListener {
 public:
  // A trigger box on a new child of the field, on that layer.
  static BoxCollider& CreateBox(SkillFieldCore& field, std::string name, int layer);
  static SphereCollider& CreateSphere(SkillFieldCore& field, std::string name, int layer);

 private:
  template <class Shape>
  static Shape& CreateShape(SkillFieldCore& field, std::string name, int layer);

  void OnTriggerStay(Collider& other) override;

  Ref<SkillFieldCore> Parent;
};

}  // namespace varnex
