/*
 * Runs one placed gun, which watches a box ahead of its muzzle and fires while the box holds a
 * hero it may aim at. DetectField reports who enters and leaves to OnDetection, which switches the
 * holder, the effects and the sound through SetFiring. On the owner's device the box finds the
 * heroes and each change is sent out; elsewhere messages and snapshots put them into the same
 * field, so firing follows the same path. Initialize must come first, because it builds both the
 * field and the holder. Life counts down here, but the hero component decides when the gun is
 * removed.
 */
#include "battle/skills/heroes/gatling/battle_skill_gatling_gun_object.h"

#include "app/audio/audio_manager.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/components/battle_hero_precise_collider_wrapper.h"
#include "battle/presentation/effects/toggles.h"
#include "battle/presentation/hero/effect_maker.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/skills/effects/skill_effects.h"
#include "battle/skills/fields/battle_skill_field_base.h"
#include "battle/skills/skill_attacks.h"
#include "battle/stage/materials/material_animations.h"
#include "engine/physics/body.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/schema.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "net/battle/network_sends.h"
#include "net/battle/network_utility.h"
#include "protocol/structure/hero_status.h"

namespace varnex {

// Keeps each hero's id, so that one who is gone can still be reported as having left.
class AcBattleSkillGatlingGunObject::DetectField final
    : public AcBattleSkillFieldBase<Target, int> {
 public:
  void Initialize(AcBattleSkillGatlingGunObject& gun) { m_gun = gun; }

 private:
  bool IsValidTarget(Target& target) override {
    // An invisible hero doesn't set the gun off. The firing line tests with Aims alone, so once
    // the gun is firing it can still hit one.
    return m_gun && m_gun->context->Aims(target) && !target.HeroControl()->Hero()->IsInvisible();
  }
  void OnObjectEnter(ObjectWrapper& entry) override {
    entry.Data = entry.TargetObject->HeroControl()->Hero()->Id();
    m_gun->OnDetection(entry.Data, true);
  }
  void OnObjectExit(ObjectWrapper& entry) override {
    if (m_gun) m_gun->OnDetection(entry.Data, false);
  }

  Ref<AcBattleSkillGatlingGunObject> m_gun;
};

void AcBattleSkillGatlingGunObject::ExplosionContext::Describe(Schema<ExplosionContext>& schema) {
  schema.VARNEX_FIELD(Colliders);
  schema.VARNEX_FIELD(LocalCenter);
  schema.VARNEX_FIELD(Radius);
  schema.VARNEX_FIELD(Force);
  schema.VARNEX_FIELD(UpwardModifier);
}

void AcBattleSkillGatlingGunObject::Describe(Schema<AcBattleSkillGatlingGunObject>& schema) {
  schema.VARNEX_FIELD(magazineUvScroller);
  schema.VARNEX_FIELD(EffectParticleSystems);
  schema.VARNEX_FIELD(BarrelParticleSystem);
  schema.VARNEX_FIELD(Vibrations);
  schema.VARNEX_FIELD(BarrelRotationSpeed);
  schema.VARNEX_FIELD(ExplosionContextInstance);
  schema.VARNEX_FIELD(SeName);
  schema.VARNEX_FIELD(SeFadeOutDuration);
  // The required fields are used without a null check during Initialize. Optional ones such as the
  // laser, the magazine scroller and the barrel particles are tested before use.
  schema.VARNEX_FIELD(EmitTransform).Required();
  schema.VARNEX_FIELD(EmitOffset);
  schema.VARNEX_FIELD(RayCastHeight);
  schema.VARNEX_FIELD(LaserTransform);
  schema.VARNEX_FIELD(DetectFieldCollider).Required();
  schema.VARNEX_FIELD(HolderRootTransform).Required();
  schema.VARNEX_FIELD(SpawnPositionOffset);
  schema.VARNEX_FIELD(RotationTransforms);
  schema.VARNEX_FIELD(AngleRotationSpeed);
  schema.VARNEX_FIELD(MaxFindAngle);
  schema.VARNEX_FIELD(MaxFindHeight);
  schema.VARNEX_FIELD(FindHeightStep);
  schema.VARNEX_FIELD(AngleHitThreshold);
  schema.VARNEX_OPERATION(PlayExplosion);
  schema.VARNEX_OPERATION(PlayBarrelRotation);
  schema.VARNEX_OPERATION(StopBarrelRotation);
  schema.VARNEX_OPERATION(StopSe);
}

VARNEX_COMPONENT(AcBattleSkillGatlingGunObject);

bool AcBattleSkillGatlingGunObject::IsLocal() const {
  return context->HeroControl && context->HeroControl->IsLocalPlayer();
}

void AcBattleSkillGatlingGunObject::Initialize(int id, Ptr<Context> shared) {
  m_id = id;
  context = std::move(shared);
  const auto setting = SkillAttacks::FindEffect(*context->SkillParamGrowth,
                                                MASTER_CARD_ID::SKILL_HERO_GATLINGGUN_SETTING);
  // Without the setting, Life starts at 0 and the owner's next OnUpdate removes the gun.
  Life = setting ? setting->param1 : 0;
  // These go into the gun's own context before CreateHolder, because the holder counts the muzzles
  // while it builds its effects.
  context->EmitTransforms = {EmitTransform};
  context->EmitOffset = EmitOffset;
  context->CastStartHeight = RayCastHeight;
  CreateHolder();
  detectField = DetectFieldCollider->Object().GetOrAddComponent<DetectField>();
  detectField->Initialize(*this);
  FollowOwnership();
  FitDetectField();
  // Only the owner searches for the pitch; other devices receive it as targetAngle in snapshots.
  if (IsLocal()) FindPitch();
  SetFiring(false);
}

void AcBattleSkillGatlingGunObject::CreateHolder() {
  SceneObject& object = SceneObject::Create("GatlingGun", HolderRootTransform);
  // Level with the detection box but at the muzzle's place. Both casts start at RayCastHeight
  // above their objects, so the line of fire and the detection run at the same height.
  object.SetPosition(WithY(EmitTransform->Position(), DetectFieldCollider->Object().Position().y));
  gatlingGunHolder = object.AddComponent<AcBattleSkillGatlingGunHolder>();
  gatlingGunHolder->Initialize(context);
  gatlingGunHolder->TurnOff(true);
}

// The host takes over the hero of a player who drops out.
void AcBattleSkillGatlingGunObject::FollowOwnership() {
  detectField->SetIsManualMode(!IsLocal());
  gatlingGunHolder->SetManualMode(!IsLocal());
}

void AcBattleSkillGatlingGunObject::Destroy() {
  // Ends the looping sound and the effects while the gun still exists.
  if (isTurnOn) SetFiring(false);
  Object().SetActive(false);
  // The qualified name is needed, as plain Destroy would find this member, which takes no
  // argument.
  varnex::Destroy(&Object());
  AcEffectMaker::MarkAs(
      SkillEffects::SpawnLike("fx_gg00_special_04", Object(), nullptr, SkillEffects::Life::Pooled),
      Object());
}

void AcBattleSkillGatlingGunObject::OnUpdate() {
  if (!context) return;
  // Checked on each update so that a change of owner takes effect at once. When the hero control
  // is gone, the last mode stays.
  if (context->HeroControl) FollowOwnership();
  const float seconds = AcGameTimer::Obj().deltaTime();
  // Runs on every device, but only the owner acts on the end of it; the others wait for a snapshot
  // that no longer lists the gun.
  Life -= seconds;
  if (seId >= 0) AcAudioManager::SetSe3dPosition(seId, Object().Position());
  // Raising the aim makes the angle negative, so the speed has to be negative for max to stop at
  // the target. At -30 a second and a target of -12, the angle is -3 after 0.1 seconds and stays
  // at -12 from 0.4 seconds on.
  currentAngle = std::max(targetAngle, currentAngle + AngleRotationSpeed * seconds);
  SetPitch(currentAngle);
}

void AcBattleSkillGatlingGunObject::OnPhysicsStep() {
  if (context) FitDetectField();
}

void AcBattleSkillGatlingGunObject::OnDetection(int heroId, bool hasEntered) {
  if (IsLocal()) {
    const auto send = hasEntered ? AcNetworkController::SendActionObjectActivate
                                 : AcNetworkController::SendActionObjectDeactivate;
    send(context->HeroControl->UserId(), context->SkillParamGrowth->RecordId(), m_id, heroId);
  }
  // Judged by who is left, not by this one event: when one of two heroes leaves, the gun goes on
  // firing. This depends on the field having updated its list before it calls.
  const bool seesAnyone = !detectField->Wrappers().empty();
  if (seesAnyone != isTurnOn) SetFiring(seesAnyone);
}

void AcBattleSkillGatlingGunObject::SetFiring(bool fires) {
  isTurnOn = fires;
  for (const auto& system : EffectParticleSystems) fires ? system->Play() : system->Stop();
  for (const auto& vibration : Vibrations) fires ? vibration->Play() : vibration->Stop();
  if (magazineUvScroller) magazineUvScroller->SetEnabled(fires);
  fires ? gatlingGunHolder->TurnOn() : gatlingGunHolder->TurnOff();
  // The old loop is ended before a new one starts, since seId can hold only one sound and the
  // earlier one could no longer be stopped.
  StopSe();
  if (fires && !SeName.empty())
    seId = AcAudioManager::PlaySe3D(SeName, Object().Position(), 0, 0, true);
}

void AcBattleSkillGatlingGunObject::StopSe() {
  // The id is reset in the same step, so a second call does nothing.
  if (seId >= 0) AcAudioManager::StopSeById(std::exchange(seId, -1), SeFadeOutDuration);
}

std::optional<GatlingObstacle> AcBattleSkillGatlingGunObject::FindObstacle() const {
  return GatlingObstacle::Find(DetectFieldCollider->Object(), RayCastHeight, context->CastRadius,
                               Object());
}

// From the muzzle to the wall. With no wall ahead at all the gun is blind.
void AcBattleSkillGatlingGunObject::FitDetectField() {
  // No wall counts as a reach of 0, which leaves the box off for a muzzle at or ahead of the box's
  // origin.
  const float reach = FindObstacle().value_or(GatlingObstacle{}).distance;
  SceneObject& box = DetectFieldCollider->Object();
  const float muzzle = box.InverseTransformPoint(EmitTransform->Position()).z;
  box.SetActive(reach > muzzle);
  if (reach > muzzle) context->Fit(*DetectFieldCollider, muzzle, reach);
  if (!LaserTransform) return;
  // The laser starts at its own local z, so that part is taken off its length. A laser starting at
  // 1 with a reach of 10 is scaled to 9.
  const float length = reach - LaserTransform->LocalPosition().z;
  LaserTransform->SetActive(length > 0);
  if (length > 0) LaserTransform->SetLocalScale(WithZ(LaserTransform->LocalScale(), length));
}

// Raises the aim, step by step, for as long as it meets rising ground rather than a wall.
void AcBattleSkillGatlingGunObject::FindPitch() {
  std::optional<float> firstHitDistance;
  float height = 0;
  // The loop ends at the steepest angle or the greatest height. A step of 0 would add no height
  // and could loop forever, so it skips the search.
  while (targetAngle > MaxFindAngle && height < MaxFindHeight && FindHeightStep > 0) {
    SetPitch(targetAngle);
    const auto obstacle = FindObstacle();
    // The angle of the surface is negative when it faces the gun: ground rising at 30 degrees
    // gives -30 and an upright wall -90. With a threshold of -45 the ground is climbed and the
    // wall ends the search, as does finding nothing ahead.
    if (!obstacle ||
        SignedAngle(Object().Up(), obstacle->normal, Object().Right()) <= AngleHitThreshold)
      break;
    // The first distance is kept for all later steps, so only the height grows. At a distance of
    // 10, heights of 1 and 2 give about -5.7 and -11.3 degrees.
    firstHitDistance = firstHitDistance.value_or(obstacle->distance);
    height = std::min(height + FindHeightStep, MaxFindHeight);
    targetAngle =
        std::max(SignedAngle(kForward, {0, height, *firstHitDistance}, kRight), MaxFindAngle);
  }
  // The search only leaves its result in targetAngle. The gun starts out level and OnUpdate turns
  // it there.
  SetPitch(0);
}

void AcBattleSkillGatlingGunObject::SetPitch(float degrees) const {
  for (const auto& part : RotationTransforms) part->SetLocalEulerAngles({degrees, 0, 0});
}

Ptr<structure::GatlingGunInfo> AcBattleSkillGatlingGunObject::GetLatestCacheInfo() const {
  const auto info = MakePtr<structure::GatlingGunInfo>();
  info->id = m_id;
  info->position = AcNetworkUtility::ConvertVectorToPosition(Object().Position());
  info->rotationY = Object().EulerAngles().y;
  // Uses the ids stored on entry, so no hero has to be looked up here.
  for (const auto& entry : detectField->Wrappers()) info->targetIds.push_back(entry->Data);
  info->life = Life;
  info->targetAngle = targetAngle;
  info->damage = context->FixedDamageAmount;
  return info;
}

void AcBattleSkillGatlingGunObject::UpdateByRemoteInfo(const structure::GatlingGunInfo& info) {
  Object().SetEulerAngles({0, info.rotationY, 0});
  Object().SetPosition(AcNetworkUtility::ConvertPositionToVector(info.position));
  Life = info.life;
  targetAngle = info.targetAngle;
  context->FixedDamageAmount = info.damage;
  std::vector<Ref<Target>> targets;
  for (const int userId : info.targetIds) {
    if (const auto hero = Flow().GetPlayerHero(userId))
      targets.push_back(hero->PreciseColliderWrapper);
  }
  // The detection field goes first. Changing it can switch the gun off, which clears the holder's
  // targets, so the holder must get its list afterwards.
  detectField->SetIsManualMode(true);
  detectField->Set(targets);
  gatlingGunHolder->SetRemoteTargets(targets);
}

void AcBattleSkillGatlingGunObject::AddRemoteTarget(Target* target) {
  detectField->SetIsManualMode(true);
  detectField->TryAdd(target);
  gatlingGunHolder->AddRemoteTarget(target);
}

void AcBattleSkillGatlingGunObject::RemoveRemoteTarget(Target* target) {
  detectField->SetIsManualMode(true);
  // Removing the last hero here stops the gun through OnDetection before the holder is told.
  detectField->TryRemove(target);
  gatlingGunHolder->RemoveRemoteTarget(target);
}

void AcBattleSkillGatlingGunObject::PlayExplosion() {
  const ExplosionContext& explosion = ExplosionContextInstance;
  // Centre, force and lift are drawn once, before the loop, so that all parts are thrown by the
  // same blast.
  const Vec3 centre = Object().TransformPoint(explosion.LocalCenter.EvaluateRandom());
  const float force = explosion.Force.EvaluateRandom();
  const float upward = explosion.UpwardModifier.EvaluateRandom();
  for (const Ref<Collider>& part : explosion.Colliders) {
    part->SetEnabled(true);
    part->Object().GetOrAddComponent<Body>().AddExplosion(force, centre, explosion.Radius, upward);
  }
}

void AcBattleSkillGatlingGunObject::SpinBarrel(float degreesPerSecond) const {
  if (BarrelParticleSystem) BarrelParticleSystem->Settings().spin.x = degreesPerSecond;
}

}  // namespace varnex
