#pragma once

#include <optional>

#include "battle/hero/body/battle_hero_base.h"
#include "engine/scene/layers.h"

namespace varnex {

class AcBattleHeroAnimation;
class AiBattleHeroAnimationEventReceiver;
class AiBattleHeroCustomEventReceiver;
class Body;
class LodSwitcher;

// What heroes and their companions on foot share: an animated model on a rigid body that falls and
// turns. Velocities that go in and out are those at a local time scale of 1.
class AcBattleHeroWalker : public AcBattleHeroBase {
 public:
  static void Describe(Schema<AcBattleHeroWalker>& schema);

  void SetRadius(float radius) { m_radius = radius; }
  void SetDischargeRadius(float radius) { m_dischargeRadius = radius; }
  void SetHeight(float height) { m_height = height; }
  float HitEffectPosDistRate() const override { return m_hitEffectPosDistRate; }
  float WarpDischargeRadiusRate() const override { return m_warpDischargeRadiusRate; }

  // The model. Null until it exists.
  const Ref<AcBattleHeroAnimation>& HeroAnimation() const { return m_heroAnim; }
  Vec3 HeadPosition() const;
  void ChangeModelLayer(int layer) override;
  void FixLODLevel(int level);
  void ReleaseFixedLODLevel();

  // Time
  float animSpeed() const override;
  float AttackSpeed() const { return m_attackSpeed; }
  void SetAttackSpeed(float speed) { m_attackSpeed = speed; }
  // Rescales the velocity too.
  void ChangeLocalTimeScale(float scale);
  bool ShouldStopAnimator() const;

  // Kept for the controller
  int GetDashDamageAmount() const { return m_dashDamageAmount; }
  void ResetDashDamageAmount() { m_dashDamageAmount = 0; }
  const Ref<AcBattleObject>& NearObj() const { return m_nearObj; }
  void SetNearObj(Ref<AcBattleObject> object) { m_nearObj = object; }

  // Velocity and position
  virtual float Mass() const;
  virtual Vec3 Velocity() const;
  Vec3 Speed() const override;
  void SetMove(const Vec3& move);
  // As it stands, whatever the local time scale.
  void SetVelocity(const Vec3& velocity);
  void AddMove(const Vec3& move);
  void AddForce(const Vec3& force);
  void ClearGroundSpeed();
  void StashGroundSpeed();
  void UnstashGroundSpeed();

  // Ground and gravity
  bool IsGround() const { return m_IsGrounded; }
  bool IsFrontGround() const { return m_IsFrontGrounded; }
  bool IsCheckGroundedFrontWall() const { return m_isCheckGroundedFrontWall; }
  const Vec3& GetGroundNormal() const { return m_GroundNormal; }
  bool IsOverrideGravity() const { return m_overrodeGravity.has_value(); }
  // Replaces the world's gravity; nullopt ends that.
  void SetOverrodeGravity(std::optional<Vec3> gravity) { m_overrodeGravity = gravity; }

  // Yaw, in degrees
  float RotY() const { return m_RotY; }
  float TargetRotY() const { return m_TargetRotY; }
  // Above -180, up to 180.
  float DeltaRotY() const;
  void SetRotation(const Vec3& direction);
  void SetRotation(float rotY);
  void SetRotation(const Quat& rotation);
  void MoveRotation(const Vec3& direction);
  void MoveRotation(float targetRotY) { m_TargetRotY = targetRotY; }
  float InterRotY() const { return m_InterRotY; }
  float MaxRotYSpeed() const { return m_MaxRotYSpeed; }
  void SetRotationSpeed(float inter, float maxSpeed);

 protected:
  void onAwake() override;
  void onDamage(int damage) override;

  void AttachModel(SceneObject& model, Ref<AiBattleHeroAnimationEventReceiver> receiver,
                   Ref<AiBattleHeroCustomEventReceiver> customReceiver);
  void UpdateAnimator(float dt);
  void AgeStashedSpeed(float dt);

  void ProbeAhead(float dt);
  // A body that is held up stops at the lowest height that the battle allows.
  void ApplyGravity(float dt, bool isHeldUp);
  void ApplyExtraTurnRotation(float dt);

  float m_GroundCheckDistance = 1;
  float m_TurnAmountInter = 2;
  float m_hitEffectPosDistRate = 1;
  float m_warpDischargeRadiusRate = 1;

  Ref<SceneObject> m_modelObject;
  Ref<Body> m_Rigidbody;
  Ref<AcBattleHeroAnimation> m_heroAnim;
  Ref<LodSwitcher> m_lodSwitcher;

  LayerMask LAYER_MASK_BG;
  bool m_IsGrounded = true;
  bool m_IsFrontGrounded = false;
  bool m_isCheckGroundedFrontWall = false;
  bool m_IsWallGrounded = false;
  Vec3 m_GroundNormal = kUp;
  float m_OrigGroundCheckDistance = 1;
  std::optional<Vec3> m_overrodeGravity;
  Vec3 m_StashGroundSpeed = kZero;
  bool m_IsStashGroundSpeed = false;
  float m_StashGroundSpeedTimer = 0;

  float m_TargetRotY = 0;
  float m_RotY = 0;
  float m_InterRotY = 0.5f;
  float m_MaxRotYSpeed = 180;
  float m_TurnAmountTarget = 0;
  float m_TurnAmount = 0;

  float m_attackSpeed = 1;

  int m_dashDamageAmount = 0;
  Ref<AcBattleObject> m_nearObj;
};

}  // namespace varnex
