#pragma once

#include "battle/skills/heroes/gatling/battle_skill_gatling_gun_holder.h"
#include "core/math/min_max.h"
#include "protocol/fwd.h"

namespace varnex {

class AcBattleFxVibration;
class AcUvScroller;
class Collider;
class ParticleSystem;

// A gun on the ground, which fires while a hero stands in front of it. Only its owner's device
// looks for heroes; the copies are told.
class AcBattleSkillGatlingGunObject final : public Component {
 public:
  using Context = AcBattleSkillGatlingGunContext;
  using Target = AcBattleHeroPreciseColliderWrapper;

  // How its parts fly apart.
  struct ExplosionContext {
    static void Describe(Schema<ExplosionContext>& schema);

    std::vector<Ref<Collider>> Colliders;
    MinMaxVector3 LocalCenter{};
    float Radius = 0;
    MinMaxFloat Force;
    MinMaxFloat UpwardModifier;
  };

  static void Describe(Schema<AcBattleSkillGatlingGunObject>& schema);

  void Initialize(int id, Ptr<Context> shared);
  // Leaves an effect in its place.
  void Destroy();
  int Id() const { return m_id; }
  float TargetAngle() const { return targetAngle; }

  Ptr<structure::GatlingGunInfo> GetLatestCacheInfo() const;
  void UpdateByRemoteInfo(const structure::GatlingGunInfo& info);
  void AddRemoteTarget(Target* target);
  void RemoveRemoteTarget(Target* target);

  // For its clips
  void PlayExplosion();
  void PlayBarrelRotation() { SpinBarrel(BarrelRotationSpeed); }
  void StopBarrelRotation() { SpinBarrel(0); }
  void StopSe();

  Vec3 SpawnPositionOffset = kZero;
  float Life = 0;

 private:
  class DetectField;

  void OnUpdate() override;
  void OnPhysicsStep() override;
  void OnDestroy() override { StopSe(); }

  bool IsLocal() const;
  void CreateHolder();
  void FollowOwnership();
  void OnDetection(int heroId, bool hasEntered);
  void SetFiring(bool fires);
  std::optional<GatlingObstacle> FindObstacle() const;
  void FitDetectField();
  void FindPitch();
  void SetPitch(float degrees) const;
  void SpinBarrel(float degreesPerSecond) const;

  // What shows that it fires
  Ref<AcUvScroller> magazineUvScroller;
  std::vector<Ref<ParticleSystem>> EffectParticleSystems;
  Ref<ParticleSystem> BarrelParticleSystem;
  std::vector<Ref<AcBattleFxVibration>> Vibrations;
  float BarrelRotationSpeed = 720;
  ExplosionContext ExplosionContextInstance;
  std::string SeName;
  float SeFadeOutDuration = 0;

  // The line of fire
  Ref<SceneObject> EmitTransform;
  Vec3 EmitOffset = kZero;
  float RayCastHeight = 1.4f;
  Ref<SceneObject> LaserTransform;
  Ref<BoxCollider> DetectFieldCollider;
  Ref<SceneObject> HolderRootTransform;

  // The tilt, in degrees; upward is negative
  std::vector<Ref<SceneObject>> RotationTransforms;
  float AngleRotationSpeed = -30;
  float MaxFindAngle = -45;
  float MaxFindHeight = 5;
  float FindHeightStep = 0.2f;
  float AngleHitThreshold = -45;

  int m_id = 0;
  Ptr<Context> context;
  Ref<AcBattleSkillGatlingGunHolder> gatlingGunHolder;
  Ref<DetectField> detectField;
  bool isTurnOn = false;
  float targetAngle = 0;
  float currentAngle = 0;
  int seId = -1;
};

}  // namespace varnex
