#include "battle/flow/game_utility.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/motion/steering.h"
#include "battle/hero/timeline/battle_hero_animation.h"
#include "battle/players/battle_param.h"
#include "engine/base/time.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"

namespace varnex {
namespace {

constexpr float kRayLift = 0.1f;
constexpr float kRisingSpeed = 0.01f;
constexpr float kStashSeconds = 1;
constexpr float kLedgeLookAhead = 0.5f;
constexpr float kFloorProbeShare = 0.8f;
constexpr float kWallProbeShare = 0.95f;

float Signed(float yaw) { return yaw > 180 ? yaw - 360 : yaw; }

void SetYaw(SceneObject& object, float yaw) {
  object.SetEulerAngles(WithY(object.EulerAngles(), yaw));
}

}  // namespace

float AcBattleHero::Mass() const { return m_Rigidbody->Mass(); }

Vec3 AcBattleHero::Velocity() const { return m_Rigidbody->Velocity(); }

void AcBattleHero::SetVelocity(const Vec3& velocity) { m_Rigidbody->SetVelocity(velocity); }

Vec3 AcBattleHero::Speed() const {
  return localTimeScale() > 0 ? Velocity() / localTimeScale() : kZero;
}

Vec3 AcBattleHero::HeadPosition() const {
  if (m_heroAnim && m_heroAnim->HeadTransform()) return m_heroAnim->HeadTransform()->Position();
  return Position() + kUp * Height();
}

void AcBattleHero::SetMove(const Vec3& move) {
  m_moveParam.move = Object().InverseTransformDirection(move);
  SetVelocity(move * localTimeScale());
}

void AcBattleHero::SetSpeed(Vec3& speed) {
  speed.y = Speed().y;
  SetVelocity(speed * localTimeScale());
}

void AcBattleHero::AddMove(const Vec3& move) { Object().SetPosition(Position() + move); }

void AcBattleHero::AddForce(const Vec3& force) {
  m_Rigidbody->AddVelocity(force * localTimeScale());
}

void AcBattleHero::Warp(const Vec3& position) { Object().SetPosition(position); }

void AcBattleHero::ClearGroundSpeed() { SetVelocity({0, Velocity().y, 0}); }

void AcBattleHero::StashGroundSpeed() {
  if (std::exchange(m_IsStashGroundSpeed, true)) return;
  m_StashGroundSpeed = Flat(Velocity());
  m_StashGroundSpeedTimer = kStashSeconds;
  ClearGroundSpeed();
}

void AcBattleHero::UnstashGroundSpeed() {
  if (std::exchange(m_IsStashGroundSpeed, false))
    SetVelocity(WithY(m_StashGroundSpeed, Velocity().y));
}

void AcBattleHero::DisableIsGround() {
  m_IsGrounded = false;
  m_IsWallGrounded = false;
  Setbool_air(true);
  m_GroundCheckDistance = -1;
}

float AcBattleHero::DeltaRotY() const { return 180 - Repeat(180 - (m_TargetRotY - m_RotY), 360); }

void AcBattleHero::SetRotation(const Vec3& direction) { SetRotation(YawOf(direction)); }

void AcBattleHero::SetRotation(float rotY) {
  SetYaw(Object(), rotY);
  m_RotY = Signed(rotY);
  m_TargetRotY = m_RotY;
  m_TurnAmountTarget = 0;
  m_TurnAmount = 0;
}

void AcBattleHero::SetRotation(const Quat& rotation) {
  Object().SetRotation(rotation);
  SetRotation(Object().EulerAngles().y);
}

void AcBattleHero::MoveRotation(const Vec3& direction) {
  m_TargetRotY = Flat(direction) == kZero ? m_RotY : YawOf(direction);
  m_TargetRotY = m_RotY + DeltaRotY();
}

void AcBattleHero::SetRotationSpeed(float inter, float maxSpeed) {
  m_InterRotY = inter;
  m_MaxRotYSpeed = maxSpeed;
}

void AcBattleHero::OnPhysicsStep() {
  const float step = Time::PhysicsStep();
  CheckGroundStatus(step);
  if (!m_isIgnoreGravity) ApplyGravity(step);
  ApplyExtraTurnRotation(step * localTimeScale());
}

void AcBattleHero::CheckGroundStatus(float dt) {
  m_IsGrounded = false;
  m_IsFrontGrounded = false;
  m_isCheckGroundedFrontWall = false;
  m_IsWallGrounded = false;
  m_GroundNormal = kUp;
  if (m_GroundCheckDistance <= kSmallestFloat) return;
  const auto hit = Physics::Raycast(Position() + kUp * kRayLift, kDown,
                                    m_GroundCheckDistance + kRayLift, LAYER_MASK_BG);
  if (!hit) return;
  m_GroundNormal = hit->normal;
  m_IsGrounded =
      hit->normal.y > std::cos(AcBattleParam::Instance()->GROUND_LIMIT_ANGLE * kDegToRad);
  m_IsWallGrounded = !m_IsGrounded;
  if (!m_IsGrounded) return;
  if (hit->collider->Object().Tag() != "FallingFloor") m_lastGroundPosition = hit->point;
  m_GroundCheckDistance = m_OrigGroundCheckDistance;
  ProbeAhead(dt);
}

// Where there is neither floor nor wall ahead, a running hero leaps.
void AcBattleHero::ProbeAhead(float dt) {
  const float probeRadius = Radius() * kFloorProbeShare;
  const float reach = probeRadius + Radius() + kLedgeLookAhead;
  const Vec3 velocity = m_IsStashGroundSpeed ? m_StashGroundSpeed : Velocity();
  const Vec3 ahead = Position() + Normalize(velocity) * reach + velocity * dt;
  m_IsFrontGrounded = Physics::SphereCast(ahead + kUp * Height(), probeRadius, kDown,
                                          Height() + m_GroundCheckDistance, LAYER_MASK_BG)
                          .has_value();
  m_isCheckGroundedFrontWall =
      !m_IsFrontGrounded &&
      Physics::SphereCast(Position() + kUp * (Height() * 0.5f), Radius() * kWallProbeShare,
                          velocity, reach, LAYER_MASK_BG);
}

void AcBattleHero::ApplyGravity(float dt) {
  Vec3 gravity = m_overrodeGravity.value_or(Physics::Gravity());
  if (m_IsWallGrounded) gravity = ProjectOnPlane(gravity, m_GroundNormal);
  Vec3 speed = Speed() + gravity * (dt * localTimeScale());
  // The invincible do not fall out of the stage.
  const float floor = AcBattleParam::Instance()->RESTRICTED_PARAM.y;
  if (speed.y < 0 && Position().y + speed.y * dt < floor && Hp() > 0 && IsMuteki(true)) {
    Warp(WithY(Position(), floor));
    speed = kZero;
  }
  SetVelocity(speed * localTimeScale());
}

void AcBattleHero::HandleAirborneMovement() {
  const float climb = Velocity().y;
  float distance = m_OrigGroundCheckDistance;
  if (IsUpperDamage()) {
    distance = Clamp(m_GroundCheckDistanceSpeedRateCoefficient * climb * climb,
                     m_GroundCheckDistanceMin, distance);
  }
  m_GroundCheckDistance =
      climb < kRisingSpeed ? distance * m_OrigGroundCheckDistance : m_GroundCheckDistanceMin;
}

void AcBattleHero::ApplyExtraTurnRotation(float dt) {
  const float remaining = DeltaRotY();
  const float wanted = remaining * m_InterRotY * dt;
  m_TurnAmountTarget = 0;
  if (std::abs(wanted) > kSmallestFloat && std::abs(wanted) >= std::abs(remaining)) {
    m_RotY = m_TargetRotY;
    SetYaw(Object(), m_RotY);
  } else if (std::abs(wanted) > kSmallestFloat) {
    m_TurnAmountTarget = Clamp(wanted, -m_MaxRotYSpeed * dt, m_MaxRotYSpeed * dt);
    Object().Rotate({0, m_TurnAmountTarget, 0});
    m_RotY = Signed(Object().EulerAngles().y);
  }
  m_TurnAmount =
      AcGameUtility::CalcInterpolation(m_TurnAmount, m_TurnAmountTarget, m_TurnAmountInter, dt);
}

}  // namespace varnex
