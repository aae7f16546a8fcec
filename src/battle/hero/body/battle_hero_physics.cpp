/*
 * Runs a hero's physics step: it probes for ground, then applies gravity, then turns the body.
 * Gravity needs the probe first, because on a steep slope it follows the normal just found. The
 * probe's length is state shared between steps: DisableIsGround and a rising body cut it, landing
 * restores it.
 */
#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_param.h"
#include "engine/base/time.h"
#include "engine/physics/physics.h"

namespace varnex {
namespace {

constexpr float kRayLift = 0.1f;
constexpr float kRisingSpeed = 0.01f;

}  // namespace

// The caller's vector is changed too: its y becomes the current vertical speed.
void AcBattleHero::SetSpeed(Vec3& speed) {
  speed.y = Speed().y;
  SetVelocity(speed * localTimeScale());
}

void AcBattleHero::Warp(const Vec3& position) { Object().SetPosition(position); }

void AcBattleHero::DisableIsGround() {
  m_IsGrounded = false;
  m_IsWallGrounded = false;
  Setbool_air(true);
  // A negative distance makes CheckGroundStatus return with its ground flags cleared, so the hero
  // cannot land until HandleAirborneMovement sets a new one.
  m_GroundCheckDistance = -1;
}

void AcBattleHero::OnPhysicsStep() {
  const float step = Time::PhysicsStep();
  CheckGroundStatus(step);
  // The invincible do not fall out of the stage.
  if (!m_isIgnoreGravity) ApplyGravity(step, Hp() > 0 && IsMuteki(true));
  ApplyExtraTurnRotation(step * localTimeScale());
}

void AcBattleHero::CheckGroundStatus(float dt) {
  m_IsGrounded = false;
  m_IsFrontGrounded = false;
  m_isCheckGroundedFrontWall = false;
  m_IsWallGrounded = false;
  m_GroundNormal = kUp;
  if (m_GroundCheckDistance <= kSmallestFloat) return;
  // The ray starts 0.1 above the position and is 0.1 longer, so a floor level with the position is
  // still hit.
  const auto hit = Physics::Raycast(Position() + kUp * kRayLift, kDown,
                                    m_GroundCheckDistance + kRayLift, LAYER_MASK_BG);
  if (!hit) return;
  m_GroundNormal = hit->normal;
  m_IsGrounded =
      hit->normal.y > std::cos(AcBattleParam::Instance()->GROUND_LIMIT_ANGLE * kDegToRad);
  m_IsWallGrounded = !m_IsGrounded;
  if (!m_IsGrounded) return;
  if (hit->collider->Object().Tag() != "FallingFloor") m_lastGroundPosition = hit->point;
  // Has to precede ProbeAhead, which adds this distance to its downward reach.
  m_GroundCheckDistance = m_OrigGroundCheckDistance;
  ProbeAhead(dt);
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

}  // namespace varnex
