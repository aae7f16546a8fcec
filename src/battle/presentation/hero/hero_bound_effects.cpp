/*
 * Keeps effects in step with the hero they belong to, mostly by polling in OnUpdate and acting
 * when a value has changed. The unleash flash waits for the frame in which its player's hero
 * enters the unleashed state, and its one effect object is switched on and off rather than created
 * anew. The two speed followers remember the last speed they wrote and search their children again
 * when the hero's speed differs from it. The distance scaler does no polling: its animators change
 * when SetDistance is called.
 */
#include "battle/presentation/hero/hero_bound_effects.h"

#include "assets/effects/lifetime.h"
#include "assets/effects/motion.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_attack.h"
#include "battle/players/battle_player.h"
#include "battle/presentation/battle_fx_in_out_effect.h"
#include "core/async/routine_helpers.h"
#include "core/scene/lc_utility_scene.h"
#include "engine/anim/animator.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/schema.h"

namespace varnex {

// The player is linked even without a template. With one, the player and its hero link must be
// valid, because the new effect is parented to the hero's object at once.
void AcBattleFxHeroUnleash::SetParam(const Ptr<AcBattlePlayer>& player,
                                     const SceneObject* effectTemplate) {
  m_battlePlayerLink = player;
  if (!effectTemplate) return;
  m_goEffect = Instantiate(*effectTemplate);
  LcUtility::SetTransformParent(m_goEffect, &player->HeroLink()->Object());
  m_goEffect->SetActive(false);
}

void AcBattleFxHeroUnleash::Rematch() {
  if (m_state == EMainState::Empty) m_state = EMainState::Setup;
}

// Empty stops OnUpdate until Rematch moves the state back to Setup. A state that is still Setup is
// left alone, so an EndBattle that comes after Rematch does not undo it.
void AcBattleFxHeroUnleash::EndBattle() {
  if (m_state != EMainState::Setup) m_state = EMainState::Empty;
}

void AcBattleFxHeroUnleash::OnUpdate() {
  const Ptr<AcBattlePlayer> player = m_battlePlayerLink.lock();
  if (m_state == EMainState::Empty || !player || !player->IsHeroControllerLinked()) return;
  const bool isUnleashed = player->HeroControlLink()->Attack().IsInUnleash();
  // Fires on the change into Running, so an unleash that lasts many frames flashes once. Falling
  // back to Wait arms it for the next one.
  if (isUnleashed && m_state != EMainState::Running) ShowEffect(*player);
  m_state = isUnleashed ? EMainState::Running : EMainState::Wait;
}

void AcBattleFxHeroUnleash::ShowEffect(const AcBattlePlayer& player) {
  constexpr float kShownSeconds = 2;
  LcUtility::SetParticleColor(m_goEffect, player.GetCurrentEquipAttributeColor());
  LcUtility::SetIsSceneObjectActive(m_goEffect, true);
  BehaviourExtension::CallAfterTime(
      this, kShownSeconds, [this] { LcUtility::SetIsSceneObjectActive(m_goEffect, false); });
}

VARNEX_COMPONENT(AcBattleFxHeroSyncedEffect);

// Writes the scale without comparing it first, since currentTimeScale may still hold the value of
// an earlier use.
void AcBattleFxHeroSyncedEffect::Initialize(AcBattleHeroControl& hero) {
  heroControl = hero;
  ApplyTimeScale();
}

void AcBattleFxHeroSyncedEffect::OnUpdate() {
  if (heroControl && heroControl->Hero()->localTimeScale() != currentTimeScale) ApplyTimeScale();
}

// A last check, so that an effect kept for reuse keeps the speed that its hero had at the end.
void AcBattleFxHeroSyncedEffect::OnDisable() {
  // Must run before the hero is cleared, because OnUpdate does nothing without one.
  OnUpdate();
  heroControl = nullptr;
}

// Needs heroControl to be set, which both callers ensure.
void AcBattleFxHeroSyncedEffect::ApplyTimeScale() {
  const float scale = heroControl->Hero()->localTimeScale();
  currentTimeScale = scale;
  for (auto* system : GetComponentsInChildren<ParticleSystem>())
    system->Settings().simulationSpeed = scale;
  for (auto* timer : GetComponentsInChildren<AcDestroyTimer>()) timer->SetTimeScale(scale);
  for (auto* inOut : GetComponentsInChildren<AcBattleFxInOutEffect>()) inOut->SetTimeScale(scale);
  for (auto* animator : GetComponentsInChildren<Animator>()) animator->SetSpeed(scale);
  for (auto* mover : GetComponentsInChildren<AcSmMoveThis>()) mover->TimeScale = scale;
  for (auto* spinner : GetComponentsInChildren<AcRotateThis>()) spinner->TimeScale = scale;
}

void AcBattleFxFitParticleSpeedToHero::Describe(Schema<AcBattleFxFitParticleSpeedToHero>& schema) {
  schema.VARNEX_FIELD(ReferenceSpeed);
}
VARNEX_COMPONENT(AcBattleFxFitParticleSpeedToHero);

void AcBattleFxFitParticleSpeedToHero::SetBattleHero(AcBattleHero* hero) {
  m_acBattleHero = hero;
  OnUpdate();
}

void AcBattleFxFitParticleSpeedToHero::OnUpdate() {
  // Without a hero the factor is 1. With a ReferenceSpeed of 2, a hero at time scale 0.5 gives 1,
  // and no hero gives 2.
  const float speed = (m_acBattleHero ? m_acBattleHero->timeScale() : 1) * ReferenceSpeed;
  if (std::exchange(m_particleSpeed, speed) == speed) return;
  // Inactive systems are included because the speed is written on a change alone: one that is
  // activated later would otherwise run at an outdated speed.
  for (auto* system : GetComponentsInChildren<ParticleSystem>(Inactive::Include))
    system->Settings().simulationSpeed = speed;
}

void AcBattleFxChangeAnimatorSpeedByTargetInverseDistance::Describe(
    Schema<AcBattleFxChangeAnimatorSpeedByTargetInverseDistance>& schema) {
  schema.VARNEX_FIELD(ReferenceDistance);
}
VARNEX_COMPONENT(AcBattleFxChangeAnimatorSpeedByTargetInverseDistance);

void AcBattleFxChangeAnimatorSpeedByTargetInverseDistance::SetDistance(float distance) {
  // Zero or less keeps the previous speed and avoids a division by zero. With a ReferenceDistance
  // of 10, a distance of 5 gives speed 2 and a distance of 20 gives 0.5.
  if (distance <= 0) return;
  for (auto* animator : GetComponentsInChildren<Animator>())
    animator->SetSpeed(ReferenceDistance / distance);
}

}  // namespace varnex
