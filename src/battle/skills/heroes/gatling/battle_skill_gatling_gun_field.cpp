/*
 * Deals a firing line's damage to the heroes inside its box and shows an impact effect on each.
 * The base class keeps the list of heroes and calls in here: entering lands the first hit and
 * starts the effect, updates move the effect and land the timed hits, and leaving fades it out.
 * The context is shared with the holder that creates the field. Initialize has to come first,
 * since target tests and hits read the context unchecked.
 */
#include "battle/skills/heroes/gatling/battle_skill_gatling_gun_field.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/presentation/battle_fx_in_out_effect.h"
#include "battle/presentation/hero/effect_maker.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/formulas/attack_power.h"
#include "battle/skills/effects/skill_effects.h"
#include "battle/skills/skill_attacks.h"
#include "battle/skills/tick_clock.h"

namespace varnex {
namespace {

constexpr float kLeastDamageInterval = 0.1f;

}  // namespace

AcBattleFxInOutEffect* AcBattleSkillGatlingGunField::AsSwitchable(SceneObject* effect) {
  if (!effect) return nullptr;
  auto& inOut = effect->GetOrAddComponent<AcBattleFxInOutEffect>();
  inOut.DestroyWhenOut = true;
  inOut.InactivateInsteadDestroyWhenOut = true;
  inOut.IsStopEmissionWhenHide = true;
  effect->SetActive(false);
  return &inOut;
}

void AcBattleSkillGatlingGunField::Initialize(Ptr<AcBattleSkillGatlingGunContext> shared) {
  context = std::move(shared);
  // The floor is written into the shared context, so a setting of 0 is already 0.1 when OnUpdate
  // passes it to TakeTicks.
  context->DamageInterval = std::max(kLeastDamageInterval, context->DamageInterval);
  if (context->UseHeroDeltaTime) SetExternalTimer(context->HeroControl->Hero());
}

bool AcBattleSkillGatlingGunField::IsValidTarget(AcBattleHeroPreciseColliderWrapper& target) {
  return context->Aims(target);
}

void AcBattleSkillGatlingGunField::OnObjectEnter(ObjectWrapper& entry) {
  // An entry that still carries an effect lets go of it first; otherwise the old effect would be
  // overwritten below and left playing.
  OnObjectExit(entry);
  SendDamage(*entry.TargetObject->HeroControl()->Hero());
  SceneObject* impact = SkillEffects::SpawnAt(context->HeroHitEffectName, kZero, kNoRotation,
                                              SkillEffects::Life::Pooled);
  AcEffectMaker::MarkAs(impact, Object());
  entry.Data = AsSwitchable(impact);
  PlaceImpact(entry);
  if (entry.Data) entry.Data->PlayIn(false);
}

void AcBattleSkillGatlingGunField::OnObjectExit(ObjectWrapper& entry) {
  if (entry.Data) entry.Data->PlayOut(false, 0, false);
  entry.Data = nullptr;
}

void AcBattleSkillGatlingGunField::OnUpdate() {
  AcBattleSkillFieldBase::OnUpdate();
  for (const Ptr<ObjectWrapper>& entry : Wrappers()) {
    if (!entry->TargetObject || !context->HeroControl) continue;
    PlaceImpact(*entry);
    // One long frame can owe several hits, and each is sent separately.
    for (int hits = TakeTicks(entry->Time, context->DamageInterval); hits > 0; --hits) {
      SendDamage(*entry->TargetObject->HeroControl()->Hero());
    }
  }
}

float AcBattleSkillGatlingGunField::DistanceTo(const AcBattleObject& body) const {
  // Measured along the line of fire only: a hero 10 ahead and 3 to the side is at 10, and one
  // behind is at 0.
  return std::max(0.0f, Dot(Object().Forward(), body.Position() - Object().Position()));
}

// On the line of fire, at the hero's near side.
void AcBattleSkillGatlingGunField::PlaceImpact(const ObjectWrapper& entry) const {
  if (!entry.Data) return;
  const AcBattleHero& body = *entry.TargetObject->HeroControl()->Hero();
  // With the hero at 10 and a body radius of 0.5, the effect sits 9.5 down the line.
  const Vec3 offset{0, EffectPositionLocalYOffset,
                    std::max(0.0f, DistanceTo(body) - body.Radius())};
  entry.Data->Object().SetPosition(Object().Position() + Object().TransformDirection(offset));
  entry.Data->Object().SetRotation(Object().Rotation());
}

void AcBattleSkillGatlingGunField::SendDamage(AcBattleObject& body) const {
  AcBattleHeroControl& gunner = *context->HeroControl;
  const float rate = context->DamageRateAt(DistanceTo(body));
  // The skill formula takes the rate itself, while a fixed amount is scaled here: 200 at a rate of
  // 0.5 is sent as 100.
  const int amount =
      context->FixedDamageAmount < 0
          ? SkillAttacks::FromSkill(gunner, context->SkillParamGrowth, battle::ATK_ATTR::NONE, rate)
                .power
          : ToInt(rate * static_cast<float>(context->FixedDamageAmount));
  AttackParam hit = AcBattleUtility::CreateSelfAttack(*gunner.Hero());
  // Even a rate of 0 leaves a hit with a power of 1.
  hit.power = std::max(1, amount);
  hit.attr = context->AttackAttribute;
  hit.attr2 = context->AttackAttribute2;
  hit.param =
      MakePtr<std::vector<float>>(1, static_cast<float>(context->SkillParamGrowth->RecordId()));
  hit.from_pos = Object().Position();
  hit.to_pos = body.Position();
  hit.hit_pos = body.GetHitPosition();
  AcBattleController::NotifyAttack(gunner, body, hit);
}

}  // namespace varnex
