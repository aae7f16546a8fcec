/*
 * Surrounds a hero with a trigger capsule and a looping effect for a set time. Each Initialize
 * calls Build, which makes both switched off, and adds its own kind of field component to the
 * object that comes back. TurnOn places and shows them, and OnUpdate counts the time down until it
 * calls TurnOff. The capsule is not created under the hero, so OnLateUpdate carries it along and
 * OnDestroy has to remove it. The withering aura wraps these steps to renew its debuffs, reset a
 * colour and play an end sound.
 */
#include "battle/skills/fields/hero_auras.h"

#include "app/audio/audio_manager.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_attack.h"
#include "battle/presentation/battle_fx_in_out_effect.h"
#include "battle/presentation/hero_color_change.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/presentation/battle_3d_root.h"
#include "battle/skills/effects/skill_effects.h"
#include "battle/skills/fields/aura_fields.h"
#include "core/layer_id.h"

namespace varnex {

SceneObject& HeroAura::Build(AcBattleHeroControl& hero, float seconds, const Look& look) {
  heroControl = hero;
  duration = seconds;
  effectScale = look.effectScale;
  forwardOffset = look.forwardOffset;

  field = SceneObject::Create(look.fieldName);
  // Switched off before any component is added, so the field touches nobody until TurnOn.
  field->SetActive(false);
  field->SetLayer(LayerId::BulletObj);
  AcBattle3dRoot::Regist(field, true);
  const float height = hero.Hero()->Height();
  auto& capsule = field->AddComponent<CapsuleCollider>();
  capsule.SetTrigger(true);
  capsule.SetRadius(look.radius);
  // A capsule's height includes its round ends, so adding two radii leaves a straight part as long
  // as the hero is tall. Radius 3 and hero height 2 give a height of 8 centred at 1, which reaches
  // from -3 to 5 with the straight part from 0 to 2.
  capsule.SetHeight(2 * look.radius + height);
  capsule.SetCenter(kUp * (height / 2));

  SceneObject* bone = hero.Object().FindDescendant("Character1_Reference");
  if (SceneObject* loop = SkillEffects::SpawnUnder(look.effectName, bone ? *bone : Object())) {
    loop->SetLocalPosition(kForward * forwardOffset);
    loop->SetActive(false);
    effect = loop->GetComponent<AcBattleFxInOutEffect>();
    // The effect has to outlast its fade-out, because the next TurnOn plays the same instance
    // again.
    if (effect) effect->InactivateInsteadDestroyWhenOut = true;
  }
  return *field;
}

void HeroAura::TurnOn() {
  if (!field) return;
  // Placed before it is activated, so that it does not touch heroes at the spot where it was last
  // left.
  field->SetPosition(Object().TransformPoint(kForward * forwardOffset));
  field->SetActive(true);
  lifeTime = duration;
  if (!effect) return;
  effect->InitialScale = Vec3(effectScale);
  effect->PlayIn(true);
  // Remembered so that OnLateUpdate can hold the effect at this rotation while the hero turns
  // beneath it.
  effectRotation = Object().Rotation();
}

// Expects the field to exist; OnUpdate checks that before it calls this.
void HeroAura::TurnOff() {
  lifeTime = 0;
  field->SetActive(false);
  if (effect) effect->PlayOut(false, 0, false);
}

void HeroAura::OnUpdate() {
  if (!field || !field->IsActiveSelf()) return;
  lifeTime -= AcGameTimer::Obj().deltaTime();
  const AcBattleHero& hero = *heroControl->Hero();
  // Any of these ends the aura early, whatever time is left.
  if (lifeTime <= 0 || !AcBattleController::IsGameRunning() || hero.IsHpZero() ||
      hero.IsDeading()) {
    TurnOff();
  }
}

void HeroAura::OnLateUpdate() {
  if (field) field->SetPosition(Object().TransformPoint(kForward * forwardOffset));
  if (effect) effect->Object().SetRotation(effectRotation);
}

void HeroAura::OnDestroy() { Destroy(field); }

void AcBattleSkillAuraHero::Initialize(AcBattleHeroControl& hero, float seconds, float interval,
                                       const Ptr<AcSkillParamGrowth>& skill) {
  const AttackRangeInfo range = hero.Attack().GetAttackRangeInfo();
  // The offset moves both field and effect forward to match the normal attack, and the effect
  // keeps scale 1 whatever the radius.
  Build(hero, seconds, {"AuraField", "fx_rn00_special_loop", range.radius, 1, range.offset})
      .AddComponent<AcBattleSkillAuraField>()
      .Initialize(hero, interval, *skill);
}

void AcBattleSkillHealAuraHero::Initialize(AcBattleHeroControl& hero, int skillRecordId,
                                           float seconds, float ratio, float interval,
                                           float range) {
  constexpr float ReferenceEffectRadius = 6;
  // The effect fits a radius of 6 at scale 1, so a range of 9 plays it at 1.5.
  Build(hero, seconds,
        {"HealAuraField", "fx_mk00_special_loop", range, range / ReferenceEffectRadius})
      .AddComponent<AcBattleSkillHealAuraField>()
      .Initialize(hero, skillRecordId, ratio, interval);
}

void AcBattleSkillSilentAuraHero::Initialize(AcBattleHeroControl& hero, float seconds,
                                             float silentTime, float interval, float range,
                                             const AcSkillParamGrowth::Record& record) {
  constexpr float ReferenceEffectRadius = 10;
  // Here the effect fits a radius of 10, so a range of 5 plays it at 0.5.
  Build(hero, seconds,
        {"SilentAuraField", "fx_dv00_special_loop", range, range / ReferenceEffectRadius})
      .AddComponent<AcBattleSkillSilentAuraField>()
      .Initialize(hero, silentTime, interval, *record);
}

void AcBattleSkillWitheringAuraHero::Initialize(AcBattleHeroControl& hero, float range,
                                                float seconds, float attackDefenceDownRatio,
                                                float speedDownRatio, float debuffDuration) {
  // The range serves as the scale too, so this effect is taken to have a radius of 1.
  Build(hero, seconds, {"WitheringAuraField", "fx_ex00_special_loop", range, range})
      .AddComponent<AcBattleSkillWitheringAuraField>()
      .Initialize(hero, seconds, attackDefenceDownRatio, speedDownRatio, debuffDuration);
}

// Those inside leave and enter again, which renews their debuffs.
void AcBattleSkillWitheringAuraHero::TurnOn() {
  isEndSePlayed = false;
  if (field) field->SetActive(false);
  HeroAura::TurnOn();
}

void AcBattleSkillWitheringAuraHero::TurnOff() {
  constexpr float kColorReturnSeconds = 0.3f;
  HeroAura::TurnOff();
  if (auto* heroColorChange = GetComponentInChildren<AcHeroColorChange>()) {
    heroColorChange->SetColor(kWhite, 1, kColorReturnSeconds, false);
  }
}

void AcBattleSkillWitheringAuraHero::OnUpdate() {
  constexpr float endSePlayTimeDelta = 1.5f;
  // Read before the base update, which may turn the aura off and zero lifeTime. An aura cut short
  // with 4 seconds left therefore still plays its end sound in that frame, and the flag keeps it
  // to one sound for each TurnOn.
  const bool wasOn = lifeTime > 0;
  HeroAura::OnUpdate();
  if (wasOn && lifeTime <= endSePlayTimeDelta && !std::exchange(isEndSePlayed, true)) {
    AcAudioManager::PlaySe3D("se_ex00_skill_original00_end", Object().Position());
  }
}

}  // namespace varnex
