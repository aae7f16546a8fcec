/*
 * Adjusts particle systems from outside: their life, emission, pause, rotation, mesh and
 * visibility. Some parts wait to be called, such as SetParticleLife and StartDestroy; the others
 * check their state in each update and write it to the particles. Lists of systems that a
 * component gathers itself are taken once, when it is created or started, and hold only what was
 * active then.
 */
#include "battle/presentation/effects/particle_utilities.h"

#include <algorithm>

#include "battle/hero/body/battle_hero.h"
#include "battle/presentation/effect_contracts.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/presentation/battle_3d_root.h"
#include "core/scene/lc_utility_scene.h"
#include "core/time/game_timer.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/particles/particle_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcBattleFxParticleLifeTime::LifeTimeParam::Describe(Schema<LifeTimeParam>& schema) {
  schema.VARNEX_FIELD(particle).Required();
  schema.VARNEX_FIELD(delay);
}

void AcBattleFxParticleLifeTime::Describe(Schema<AcBattleFxParticleLifeTime>& schema) {
  schema.VARNEX_FIELD(m_durationTimes);
  schema.VARNEX_FIELD(m_startlifeTimes);
}
VARNEX_COMPONENT(AcBattleFxParticleLifeTime);

// The two lists are separate: a system's duration changes only through the first, its particles'
// life only through the second. A life of 3 with a delay of 0.5 gives 2.5, so particles that start
// late still end with the others.
void AcBattleFxParticleLifeTime::SetParticleLife(float lifeTime, float startLifeTime) const {
  for (const Ref<ParticleSystem>& system : m_durationTimes) system->Settings().duration = lifeTime;
  for (const LifeTimeParam& entry : m_startlifeTimes)
    entry.particle->Settings().startLifetime = startLifeTime - entry.delay;
}

VARNEX_COMPONENT(AcBattleFxGroundParticle);

void AcBattleFxGroundParticle::SetOwnerHero(AcBattleHero* hero) { m_ownerHero = hero; }

void AcBattleFxGroundParticle::OnStart() {
  // An owner given before the start is kept; otherwise the hero is looked for at and below this
  // object.
  if (!m_ownerHero) m_ownerHero = GetComponentInChildren<AcBattleHero>();
  m_particles = RefsBelow<ParticleSystem>(Object());
}

void AcBattleFxGroundParticle::OnUpdate() {
  // Without a hero the particles count as grounded and are never paused here.
  const bool isOnGround = !m_ownerHero || m_ownerHero->IsGround();
  for (const Ref<ParticleSystem>& system : m_particles) {
    // Resumes only what is paused, so a system that has come to its end is not started again.
    if (isOnGround && system->IsPaused()) system->Play(false);
    if (!isOnGround && system->IsPlaying()) system->Pause(false);
  }
}

void AcBattleFxTeslaCoilParticleSystemRotation::Describe(
    Schema<AcBattleFxTeslaCoilParticleSystemRotation>& schema) {
  schema.VARNEX_FIELD(ChildTransforms);
  schema.VARNEX_FIELD(Length);
  schema.VARNEX_FIELD(Width);
}
VARNEX_COMPONENT(AcBattleFxTeslaCoilParticleSystemRotation);

void AcBattleFxTeslaCoilParticleSystemRotation::OnLateUpdate() {
  // Keeps the division below valid; the clamp then keeps the quotient within what asin accepts, so
  // a Width above Length gives 90 degrees.
  if (Length <= 0) return;
  const float angle = std::asin(Clamp01(Width / Length)) * kRadToDeg;
  // A Width of 1 and a Length of 2 give 30 degrees, and so the headings 30, 210, -30 and 150: two
  // crossing lines, each with both of its directions.
  const std::array headings{angle, angle + 180, -angle, 180 - angle};
  // All four headings need a child. Further children are left as they are, and of the four only
  // the y angle changes.
  if (ChildTransforms.size() < headings.size()) return;
  for (size_t i = 0; i < headings.size(); ++i)
    ChildTransforms[i]->SetLocalEulerAngles(
        WithY(ChildTransforms[i]->LocalEulerAngles(), headings[i]));
}

void AcBattleFxDisableEmitterThenDestroyForScript::Describe(
    Schema<AcBattleFxDisableEmitterThenDestroyForScript>& schema) {
  schema.VARNEX_FIELD(Time);
}
VARNEX_COMPONENT(AcBattleFxDisableEmitterThenDestroyForScript);

void AcBattleFxDisableEmitterThenDestroyForScript::DisableEmitter() const {
  LcUtility::SetParticleEmitEnable(&Object(), false);
}

// Emission stops first and the object goes after Time, so particles that are already out can fade.
// Time should cover their remaining life, or they vanish early.
void AcBattleFxDisableEmitterThenDestroyForScript::StartDestroy() const {
  DisableEmitter();
  Destroy(&Object(), Time);
}

namespace {

// Gives mesh particles a coarser mesh for each band of distance from the player camera.
class AcBattleFxParticleSystemLod final : public Component {
 public:
  struct ParticleSystemItem {
    static void Describe(Schema<ParticleSystemItem>& schema);

    Ref<ParticleRenderer> ParticleSystemRenderer;
    // The nearest first.
    std::vector<Ptr<Mesh>> Meshes;
  };

  static void Describe(Schema<AcBattleFxParticleSystemLod>& schema);

  void OnUpdate() override {
    const Ref<Camera> camera = AcBattleController::GetPlayerCamera();
    if (!camera) return;
    // Measured from the surface of the sphere, so it is negative while the camera is inside. The
    // centre is local to the object, but the radius is not scaled with it.
    const float distance =
        Distance(camera->Object().Position(), Object().TransformPoint(boundingSphereCenter)) -
        boundingSphereRadius;
    // Counts the limits that the distance has reached, so they must be in ascending order. With
    // limits of 10 and 20, a distance of 15 gives band 1, the second mesh, and exactly 20 gives
    // band 2.
    const size_t band =
        std::ranges::upper_bound(boundingDistances, distance) - boundingDistances.begin();
    for (const auto& [renderer, meshes] : items) {
      // A renderer with fewer meshes than bands keeps its last one for all farther bands.
      if (renderer && !meshes.empty()) renderer->SetMesh(meshes[std::min(band, meshes.size() - 1)]);
    }
  }

 private:
  float boundingSphereRadius = 1;
  Vec3 boundingSphereCenter = kZero;
  std::vector<float> boundingDistances;
  std::vector<ParticleSystemItem> items;
};

void AcBattleFxParticleSystemLod::ParticleSystemItem::Describe(Schema<ParticleSystemItem>& schema) {
  schema.VARNEX_FIELD(ParticleSystemRenderer);
  schema.VARNEX_FIELD(Meshes);
}

void AcBattleFxParticleSystemLod::Describe(Schema<AcBattleFxParticleSystemLod>& schema) {
  schema.VARNEX_FIELD(boundingSphereRadius);
  schema.VARNEX_FIELD(boundingSphereCenter);
  schema.VARNEX_FIELD(boundingDistances);
  schema.VARNEX_FIELD(items);
}
VARNEX_COMPONENT(AcBattleFxParticleSystemLod);

// Starts particles at the rotation that their emitter has.
class AcBattleFxParticleSystemStartRotationSync final : public Component {
 public:
  static void Describe(Schema<AcBattleFxParticleSystemStartRotationSync>& schema);

  void OnCreate() override {
    // Replaces a configured list unless the automatic search is switched off.
    if (!DisableAutomaticGetParticleSystems) ParticleSystems = RefsBelow<ParticleSystem>(Object());
  }

  void OnLateUpdate() override {
    for (const Ref<ParticleSystem>& system : ParticleSystems)
      system->Settings().startRotation = system->Object().EulerAngles();
  }

 private:
  bool DisableAutomaticGetParticleSystems = false;
  std::vector<Ref<ParticleSystem>> ParticleSystems;
};

void AcBattleFxParticleSystemStartRotationSync::Describe(
    Schema<AcBattleFxParticleSystemStartRotationSync>& schema) {
  schema.VARNEX_FIELD(DisableAutomaticGetParticleSystems);
  schema.VARNEX_FIELD(ParticleSystems);
}
VARNEX_COMPONENT(AcBattleFxParticleSystemStartRotationSync);

// Takes an object out of its effect, and has it share that effect's pose and life from outside.
class AcBattleFxParticleSystemUpdateHotfix final : public Component {
 public:
  static void Describe(Schema<AcBattleFxParticleSystemUpdateHotfix>& schema);

  void OnStart() override { AcBattle3dRoot::Regist(TargetTransform, true); }
  // Once outside the effect, the object no longer follows its switching on and off, nor its end,
  // so these three methods pass them on.
  void OnEnable() override { LcUtility::SetIsSceneObjectActive(TargetTransform, true); }
  void OnDisable() override { LcUtility::SetIsSceneObjectActive(TargetTransform, false); }
  void OnDestroy() override { Destroy(TargetTransform); }

  void OnLateUpdate() override {
    if (!TargetTransform) return;
    TargetTransform->SetPosition(Object().Position());
    TargetTransform->SetRotation(Object().Rotation());
    // Position and rotation are taken in world space but the scale is local, so a scaled parent of
    // this object does not affect the target.
    TargetTransform->SetLocalScale(Object().LocalScale());
  }

 private:
  Ref<SceneObject> TargetTransform;
};

void AcBattleFxParticleSystemUpdateHotfix::Describe(
    Schema<AcBattleFxParticleSystemUpdateHotfix>& schema) {
  schema.VARNEX_FIELD(TargetTransform);
}
VARNEX_COMPONENT(AcBattleFxParticleSystemUpdateHotfix);

// Lets a skill switch its effect's emission.
class AcBattleFxParticleSystemController final : public Component, public IParticleSystemHandler {
  void SetEmissionModuleEnabled(bool enabled) override {
    LcUtility::SetParticleEmitEnable(&Object(), enabled);
  }
};
VARNEX_COMPONENT(AcBattleFxParticleSystemController);

// Hides an effect that stands still during its first moments.
class AcBattleFxMovingShowEffect final : public Component {
 public:
  static void Describe(Schema<AcBattleFxMovingShowEffect>& schema);

  // Restarts the watch at each enabling, also after the effect has hidden itself.
  void OnEnable() override { m_enableTimer = 0; }

  void OnLateUpdate() override {
    if (m_enableTimer >= m_enableTime) return;
    const bool hasMoved = Distance(m_prePos, Object().Position()) >= m_moveSpeed;
    // The first frame only records the position, as m_prePos may still hold one from an earlier
    // use. With frames of 0.04 s and a limit of 0.1, the checks fall at 0.04 and 0.08; from 0.12
    // on the effect may stand still.
    if (m_enableTimer > 0 && !hasMoved) Object().SetActive(false);
    m_prePos = Object().Position();
    m_enableTimer += AcGameTimer::Game().deltaTime();
  }

 private:
  float m_enableTime = 0.1f;
  // The least way in a frame.
  float m_moveSpeed = 0.0001f;
  float m_enableTimer = 0;
  Vec3 m_prePos = kZero;
};

void AcBattleFxMovingShowEffect::Describe(Schema<AcBattleFxMovingShowEffect>& schema) {
  schema.VARNEX_FIELD(m_enableTime);
  schema.VARNEX_FIELD(m_moveSpeed);
}
VARNEX_COMPONENT(AcBattleFxMovingShowEffect);

}  // namespace

}  // namespace varnex
