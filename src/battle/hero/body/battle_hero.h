#pragma once

#include <optional>

#include "battle/hero/body/battle_hero_base.h"
#include "engine/scene/layers.h"

namespace varnex {

class AcBattleHeroAnimation;
class AiBattleHeroAnimationEventReceiver;
class AiBattleHeroCustomEventReceiver;
class Body;
class LcLinkModel;
class LodSwitcher;

// The body of a hero: its model, its animator and its rigid body. The controller decides what it
// does. Velocities that go in and out are those at a local time scale of 1.
class AcBattleHero : public AcBattleHeroBase {
 public:
  static void Describe(Schema<AcBattleHero>& schema);

  // Waits for the model, then wires its animation events to the receivers.
  void Init(Ref<AiBattleHeroAnimationEventReceiver> receiver,
            Ref<AiBattleHeroCustomEventReceiver> customReceiver);
  void SetPlayerInfo(int userId, int groupId, int playerIndex);
  void SetBattleParam(int lifeMax) { SetObjectGaugeParam(lifeMax); }
  void SetMaxHp(int maxHp) { m_MaxHp = maxHp; }
  void SetRadius(float radius) { m_radius = radius; }
  void SetDischargeRadius(float radius) { m_dischargeRadius = radius; }
  void SetHeight(float height) { m_height = height; }
  float HitEffectPosDistRate() const override { return m_hitEffectPosDistRate; }
  float WarpDischargeRadiusRate() const override { return m_warpDischargeRadiusRate; }

  // The model. Both are null until it exists.
  SceneObject* Model() const;
  const Ref<AcBattleHeroAnimation>& HeroAnimation() const { return m_heroAnim; }
  Vec3 HeadPosition() const;
  void ChangeModelLayer(int layer) override;
  void FixLODLevel(int level);
  void ReleaseFixedLODLevel();
  void EndSkillTurretMoveMySelf(int heroId);

  // Time
  float animSpeed() const override;
  float AttackSpeed() const { return m_attackSpeed; }
  void SetAttackSpeed(float speed) { m_attackSpeed = speed; }
  // Rescales the velocity too.
  void ChangeLocalTimeScale(float scale);
  // Holds the animation. With `hitStopTimerCompletion`, requests add up and the time by which one
  // overshoots is taken off the next.
  void HitStop(float time, bool hitStopTimerCompletion);
  void ResetHitStopTimer();
  bool IsHitStop() const { return m_isHitStop; }
  bool ShouldStopAnimator() const;

  // Kept for the controller
  int GetDashDamageAmount() const { return m_dashDamageAmount; }
  void ResetDashDamageAmount() { m_dashDamageAmount = 0; }
  const Ref<AcBattleObject>& NearObj() const { return m_nearObj; }
  void SetNearObj(Ref<AcBattleObject> object) { m_nearObj = object; }
  void SetOverrideRebirthPosition(const Vec3& position, const Quat& rotation);
  void ClearOverrideRebirthPosition() { m_isOverrideRebirthPosition = false; }
  bool IsOverrideRebirthPosition() const { return m_isOverrideRebirthPosition; }
  const Vec3& OverrideRebirthPosition() const { return m_overrideRebirthPosition; }
  const Quat& OverrideRebirthRotation() const { return m_overrideRebirthRotation; }

  // Velocity and position
  virtual float Mass() const;
  virtual Vec3 Velocity() const;
  Vec3 Speed() const override;
  void SetMove(const Vec3& move);
  // Changes the horizontal speed only, and writes the vertical one into the argument.
  void SetSpeed(Vec3& speed);
  // As it stands, whatever the local time scale.
  void SetVelocity(const Vec3& velocity);
  void AddMove(const Vec3& move);
  void AddForce(const Vec3& force);
  void Warp(const Vec3& position);
  void ClearGroundSpeed();
  void StashGroundSpeed();
  void UnstashGroundSpeed();

  // Ground and gravity
  bool IsGround() const { return m_IsGrounded; }
  bool IsFrontGround() const { return m_IsFrontGrounded; }
  bool IsCheckGroundedFrontWall() const { return m_isCheckGroundedFrontWall; }
  bool IsWallGround() const { return m_IsWallGrounded; }
  const Vec3& GetGroundNormal() const { return m_GroundNormal; }
  const Vec3& LastGroundPosition() const { return m_lastGroundPosition; }
  void DisableIsGround();
  void SetIgnoreModifyCheckDistanceOnRise(bool on) { m_isIgnoreModifyCheckDistanceOnRise = on; }
  bool IgnoreGravity() const { return m_isIgnoreGravity; }
  void SetIgnoreGravity(bool ignore) { m_isIgnoreGravity = ignore; }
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

  void OnPhysicsStep() override;

 protected:
  void onAwake() override;
  void onUpdate() override;
  void onDamage(int damage) override;
  void StopAnimationByFreezeDebuff() override;

 private:
  Routine WaitInit(Ref<AiBattleHeroAnimationEventReceiver> receiver,
                   Ref<AiBattleHeroCustomEventReceiver> customReceiver);
  void UpdateHitStop(float dt);
  void UpdateGroundProbe();
  void UpdateAnimator(float dt);

  void CheckGroundStatus(float dt);
  void ProbeAhead(float dt);
  void ApplyGravity(float dt);
  void HandleAirborneMovement();
  void ApplyExtraTurnRotation(float dt);

  float m_GroundCheckDistance = 1;
  float m_GroundCheckDistanceMin = 0.01f;
  float m_GroundCheckDistanceSpeedRateCoefficient = 0.5f;
  float m_TurnAmountInter = 2;
  float m_hitEffectPosDistRate = 1;
  float m_warpDischargeRadiusRate = 1;

  Ref<LcLinkModel> m_Model;
  Ref<Body> m_Rigidbody;
  Ref<AcBattleHeroAnimation> m_heroAnim;
  Ref<LodSwitcher> m_lodSwitcher;

  LayerMask LAYER_MASK_BG;
  bool m_IsGrounded = true;
  bool m_IsFrontGrounded = false;
  bool m_isCheckGroundedFrontWall = false;
  bool m_IsWallGrounded = false;
  Vec3 m_GroundNormal = kUp;
  Vec3 m_lastGroundPosition = kZero;
  float m_OrigGroundCheckDistance = 1;
  bool m_isModifyCheckDistanceFromHeroAction = false;
  bool m_isIgnoreModifyCheckDistanceOnRise = false;
  bool m_isIgnoreGravity = false;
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

  bool m_isHitStop = false;
  bool m_hitStopTimerCompletion = false;
  float m_hitstopTimer = 0;
  float m_hitstopTime = 0;
  float m_attackSpeed = 1;

  int m_dashDamageAmount = 0;
  Ref<AcBattleObject> m_nearObj;
  bool m_isOverrideRebirthPosition = false;
  Vec3 m_overrideRebirthPosition = kZero;
  Quat m_overrideRebirthRotation = kNoRotation;
};

}  // namespace varnex
