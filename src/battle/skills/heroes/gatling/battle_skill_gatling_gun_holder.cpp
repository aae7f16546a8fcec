/*
 * Runs a line of fire: it casts ahead for the first wall, stretches the damage field up to it and
 * keeps the tracers, muzzle flashes and wall impact in place. Initialize builds the effects and
 * the field switched off, and TurnOn and TurnOff then switch them together. While the line is on,
 * each physics step measures the wall again and each late update follows the muzzles. Holder,
 * field and user share one context, which also supplies the damage falloff and the target test.
 * GatlingObstacle does the casting and also serves the gun's detection box.
 */
#include "battle/skills/heroes/gatling/battle_skill_gatling_gun_holder.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/presentation/battle_fx_in_out_effect.h"
#include "battle/presentation/effects/trail_objects.h"
#include "battle/presentation/hero/effect_maker.h"
#include "battle/rules/battle_controller.h"
#include "battle/skills/effects/skill_effects.h"
#include "battle/skills/heroes/gatling/battle_skill_gatling_gun_field.h"
#include "battle/skills/skill_attacks.h"
#include "core/layer_id.h"
#include "engine/physics/physics.h"
#include "masterdata/card/card_skill_table.h"

namespace varnex {

float AcBattleSkillGatlingGunContext::DamageRateAt(float distance) const {
  const float from = DamageReductionMinDistance;
  const float to = DamageReductionMaxDistance;
  // With no maximum distance set, the reduced rate applies everywhere. This test and the next also
  // keep the division below from being by zero when both distances are equal.
  if (distance >= to || to <= 0) return DamageReductionValue;
  if (distance < from) return 1;
  // Falls in a straight line between the two distances. With 10, 30 and a reduced rate of 0.4, a
  // hero at 20 takes 1 - 0.6 * 10 / 20 = 0.7 of the damage.
  return 1 + (DamageReductionValue - 1) * (distance - from) / (to - from);
}

bool AcBattleSkillGatlingGunContext::Aims(const AcBattleHeroPreciseColliderWrapper& target) const {
  const AcBattleHeroControl* hero = target.HeroControl();
  return HeroControl && hero && !hero->Hero()->IsHpZero() &&
         SkillAttacks::IsOnTargetSide(SkillParamGrowth->SkillParamLink()->target, *HeroControl,
                                      *hero);
}

void AcBattleSkillGatlingGunContext::Fit(BoxCollider& box, float from, float to) const {
  // A box is placed by its centre: from 2 to 10 gives a centre at z 6 and a length of 8.
  box.SetCenter({0, 0, (from + to) / 2});
  box.SetSize({SkillParamGrowth->SkillParamLink()->area_param2, 2 * OverwrapRadius, to - from});
}

std::optional<GatlingObstacle> GatlingObstacle::Find(const SceneObject& from, float height,
                                                     float radius, const SceneObject& gun) {
  const Vec3 origin = from.Position() + from.Up() * height;
  const Vec3 forward = from.Forward();
  const Physics::Filter scenery(AcBattleController::GroundMask(), Physics::Triggers::Ignore);
  std::optional<GatlingObstacle> nearest;
  for (const RayHit& hit :
       Physics::SphereCastAll(origin, radius, forward, raycastMaxDistance, scenery)) {
    // The sweep may start behind the gun, so scenery at its back has to be dropped before the
    // nearest hit is chosen.
    if (gun.InverseTransformPoint(hit.point).z < 0) continue;
    // The sphere already touches scenery where it starts. The line then has no length, and the
    // normal is made to face the gun like that of an upright wall.
    if (hit.distance <= 0) return GatlingObstacle{0, origin, -gun.Forward()};
    // Measured to the point of contact, not by how far the sphere travelled. With a radius of 0.3
    // and a flat wall 10 ahead, the sphere stops at 9.7 but the distance is 10.
    const float distance = std::max(0.0f, Dot(forward, hit.point - origin));
    if (!nearest || distance < nearest->distance) nearest = {distance, hit.point, hit.normal};
  }
  return nearest;
}

void AcBattleSkillGatlingGunHolder::Initialize(Ptr<Context> shared) {
  if (context) throw std::logic_error("GatlingGunObject is already initialized.");
  context = std::move(shared);
  CreateEffects();
  CreateField();
}

void AcBattleSkillGatlingGunHolder::RequireInitialized() const {
  if (!context) throw std::logic_error("GatlingGunObject is not initialized.");
}

void AcBattleSkillGatlingGunHolder::CreateEffects() {
  using Field = AcBattleSkillGatlingGunField;
  // Spawned in the world rather than under this object, which is why OnDestroy has to destroy it
  // separately.
  SceneObject* impact = SkillEffects::SpawnAt(context->EntityHitEffectName, kZero, kNoRotation,
                                              SkillEffects::Life::Kept);
  AcEffectMaker::MarkAs(impact, Object());
  entityHitEffect = Field::AsSwitchable(impact);
  const size_t muzzles = context->EmitTransforms.size();
  if (SceneObject* launcher = SkillEffects::SpawnUnder(context->LauncherEffectName, Object())) {
    launcher->SetActive(false);
    launcherEffect = launcher->GetComponent<AcBattleFxTrailObjectLauncher>();
  }
  // Keeps at least one emit position, even when the context names no muzzles.
  if (launcherEffect) launcherEffect->EmitPositionOffsets.assign(std::max<size_t>(1, muzzles), {});
  for (size_t i = 0; i < muzzles; ++i) {
    SceneObject* flash = SkillEffects::SpawnUnder(context->MuzzleFlashEffectName, Object());
    if (flash) fireMuzzleFlashEffects.emplace_back(Field::AsSwitchable(flash));
  }
}

void AcBattleSkillGatlingGunHolder::CreateField() {
  SceneObject& object = SceneObject::Create("GatlingGunField", &Object());
  object.SetLayer(LayerId::BulletObj);
  // Switched off before its components are added, so the field doesn't start working until TurnOn.
  object.SetActive(false);
  fieldCollider = object.AddComponent<BoxCollider>();
  fieldCollider->SetTrigger(true);
  gatlingGunField = object.AddComponent<AcBattleSkillGatlingGunField>();
  gatlingGunField->Initialize(context);
}

void AcBattleSkillGatlingGunHolder::OnDestroy() {
  if (entityHitEffect) Destroy(&entityHitEffect->Object());
}

void AcBattleSkillGatlingGunHolder::TurnOn() {
  if (isTurnOn) return;
  Object().SetActive(true);
  RequireInitialized();
  // Must run before ReachToWall, which places the wall impact by the muzzle centre found here.
  UpdateEmitPositions();
  for (const auto& flash : fireMuzzleFlashEffects) flash->PlayIn(false);
  if (launcherEffect) launcherEffect->Object().SetActive(true);
  gatlingGunField->Object().SetActive(true);
  ReachToWall();
  isTurnOn = true;
}

void AcBattleSkillGatlingGunHolder::TurnOff(bool force) {
  // Force is for a holder that has just been built: it isn't on, yet its object is still active
  // and has to be put to rest.
  if (!isTurnOn && !force) return;
  RequireInitialized();
  if (entityHitEffect) entityHitEffect->PlayOut(false, 0, false);
  for (const auto& flash : fireMuzzleFlashEffects) flash->PlayOut(false, 0, false);
  if (launcherEffect) launcherEffect->Object().SetActive(false);
  gatlingGunField->Object().SetActive(false);
  // It may hold remote targets without ever having been active.
  gatlingGunField->Clear(true);
  isTurnOn = false;
  Object().SetActive(false);
}

void AcBattleSkillGatlingGunHolder::SetManualMode(bool manual) {
  gatlingGunField->SetIsManualMode(manual);
}

void AcBattleSkillGatlingGunHolder::AddRemoteTarget(Target* target) {
  SetManualMode(true);
  gatlingGunField->TryAdd(target);
}

void AcBattleSkillGatlingGunHolder::RemoveRemoteTarget(Target* target) {
  SetManualMode(true);
  gatlingGunField->TryRemove(target);
}

void AcBattleSkillGatlingGunHolder::SetRemoteTargets(const std::vector<Ref<Target>>& targets) {
  SetManualMode(true);
  gatlingGunField->Set(targets);
}

void AcBattleSkillGatlingGunHolder::OnLateUpdate() {
  if (isTurnOn) UpdateEmitPositions();
}

void AcBattleSkillGatlingGunHolder::OnPhysicsStep() {
  if (isTurnOn) ReachToWall();
}

void AcBattleSkillGatlingGunHolder::UpdateEmitPositions() {
  const SceneObject& launcher = launcherEffect ? launcherEffect->Object() : Object();
  Vec3 sum = kZero;
  float count = 0;
  for (size_t i = 0; i < context->EmitTransforms.size(); ++i) {
    const SceneObject* muzzle = context->EmitTransforms[i];
    // A muzzle that is gone is left out of the average. If none remain, the holder's own position
    // stands in for the centre.
    if (!muzzle) continue;
    sum += muzzle->Position();
    count += 1;
    if (launcherEffect && i < launcherEffect->EmitPositionOffsets.size()) {
      // The launcher takes its points in its own space, so the muzzle is converted first and the
      // offset added in those axes.
      const Vec3 point = launcher.InverseTransformPoint(muzzle->Position()) + context->EmitOffset;
      launcherEffect->EmitPositionOffsets[i] = {point, point};
    }
    if (i >= fireMuzzleFlashEffects.size()) continue;
    SceneObject& flash = fireMuzzleFlashEffects[i]->Object();
    flash.SetPosition(muzzle->Position());
    if (IsUpdateMuzzleFlashRotation) flash.SetRotation(muzzle->Rotation());
  }
  emitPositionWorldCenter = count > 0 ? sum / count : Object().Position();
  const Vec3 origin = emitPositionWorldCenter + launcher.TransformDirection(context->EmitOffset);
  // The field places hero impacts in its own space, so only the local height of the muzzle line is
  // handed over.
  gatlingGunField->EffectPositionLocalYOffset =
      gatlingGunField->Object().InverseTransformPoint(origin).y;
}

void AcBattleSkillGatlingGunHolder::ReachToWall() {
  const auto wall =
      GatlingObstacle::Find(Object(), context->CastStartHeight, context->CastRadius, Object());
  // With no wall the line reaches its full 500, unlike the gun's detection box, which takes a
  // missing wall as a reach of 0.
  nearestDistanceToWall = wall ? wall->distance : GatlingObstacle::raycastMaxDistance;
  if (launcherEffect) launcherEffect->Distance = nearestDistanceToWall;
  context->Fit(*fieldCollider, 0, nearestDistanceToWall);
  if (!entityHitEffect) return;
  wall ? ShowImpact(wall->point) : entityHitEffect->PlayOut(false, 0, false);
}

// At the muzzles' height, and never behind them.
void AcBattleSkillGatlingGunHolder::ShowImpact(Vec3 point) const {
  const Vec3 forward = Object().Forward();
  // When the wall is nearer than the muzzles, the impact is shown at the muzzles themselves.
  const bool isBehind = Dot(forward, point - emitPositionWorldCenter) < 0;
  entityHitEffect->Object().SetPosition(isBehind ? emitPositionWorldCenter
                                                 : WithY(point, emitPositionWorldCenter.y));
  entityHitEffect->Object().SetRotation(LookRotation(forward));
  entityHitEffect->PlayIn(false);
}

}  // namespace varnex
