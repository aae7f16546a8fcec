/*
 * Turns the contacts of a skill's field into hits on heroes. A hero's first contact hits through
 * OnObjectEnter, RepeatHits adds more for the time it stays, and both leave the actual attack to
 * the subclass's SendDamage. ChildColliderWrapper feeds contacts from shapes on child objects into
 * the same field, so they share its entries.
 */
#include "battle/skills/fields/hero_hit_field.h"

#include "battle/hero/body/battle_hero.h"
#include "battle/skills/skill_attacks.h"
#include "battle/skills/tick_clock.h"
#include "masterdata/card/card_skill_table.h"

namespace varnex {

void HeroHitField::Bind(AcBattleHeroControl& owner, Ptr<AcSkillParamGrowth> skill) {
  heroControl = owner;
  skillParamGrowth = std::move(skill);
}

bool HeroHitField::IsLivingTarget(const AcBattleHeroControl& hero) const {
  // The owner is tested first: until Bind has set it there is no skill to read either, and nobody
  // is a target.
  return heroControl && !hero.IsDead() &&
         SkillAttacks::IsOnTargetSide(skillParamGrowth->SkillParamLink()->target, *heroControl,
                                      hero);
}

bool HeroHitField::IsValidTarget(AcBattleHeroControl& hero) {
  return IsLivingTarget(hero) && !hero.Hero()->IsMuteki(true);
}

void HeroHitField::OnObjectEnter(ObjectWrapper& entry) {
  // The flag is set and its old value read in one step, so a second collider of the same hero
  // finds true and does not hit.
  if (!std::exchange(entry.Data, true)) SendDamage(*entry.TargetObject);
}

void HeroHitField::RepeatHits(float interval) {
  for (const Ptr<ObjectWrapper>& entry : Wrappers()) {
    if (!heroControl || !entry->TargetObject) continue;
    // The time belongs to the entry, so each hero is hit by the length of its own stay and not on
    // a shared beat.
    for (int hits = TakeTicks(entry->Time, interval); hits > 0; --hits) {
      SendDamage(*entry->TargetObject);
    }
  }
}

// Defined here and not in the header, so only code in this file can use it; other shapes need a
// function like the two below.
template <class Shape>
Shape& ChildColliderWrapper::CreateShape(SkillFieldCore& field, std::string name, int layer) {
  SceneObject& object = SceneObject::Create(std::move(name), &field.Object());
  object.SetLayer(layer);
  object.AddComponent<ChildColliderWrapper>().Parent = field;
  auto& shape = object.AddComponent<Shape>();
  shape.SetTrigger(true);
  return shape;
}

BoxCollider& ChildColliderWrapper::CreateBox(SkillFieldCore& field, std::string name, int layer) {
  return CreateShape<BoxCollider>(field, std::move(name), layer);
}

SphereCollider& ChildColliderWrapper::CreateSphere(SkillFieldCore& field, std::string name,
                                                   int layer) {
  return CreateShape<SphereCollider>(field, std::move(name), layer);
}

void ChildColliderWrapper::OnTriggerStay(Collider& other) {
  if (Parent) Parent->OnTriggerStay(other);
}

}  // namespace varnex
