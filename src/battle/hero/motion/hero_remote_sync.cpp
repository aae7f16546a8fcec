/*
 * Keeps the place and yaw last reported for a hero and pulls the copy of that hero toward them.
 * SetRemotePos and SetRemoteRot take the reports; Advance, ClampAtWalls and FollowSlide then move
 * m_remotePos on, while m_remotePosOriginal stays at the report. AdjustToRemotePos compares the
 * body with these and either snaps it through SnapTo or feeds a small correction into the caller's
 * slide and turns the body.
 */
#include "battle/hero/motion/hero_remote_sync.h"

#include "battle/hero/body/battle_hero.h"
#include "battle/hero/motion/hero_contacts.h"
#include "battle/hero/motion/hero_locomotion.h"
#include "battle/hero/motion/steering.h"
#include "battle/players/battle_param.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/rules/battle_controller.h"
#include "core/math/math_ex.h"
#include "engine/physics/physics.h"

namespace varnex {
namespace {

constexpr float kSnapDistanceInWall = 5;
constexpr float kSnapHeightsInAir = 3;
constexpr float kDeadZone = 0.01f;
constexpr float kSkin = 0.001f;
constexpr float kSnapshotInterval = 0.3f;
constexpr float kYawTolerance = 10;
constexpr float kDirectTurnRate = 5;
// Far enough past the area's edge that a copy held there still counts as thrown off.
constexpr float kPastTheEdge = 1;

}  // namespace

Vec3 HeroRemoteSync::OnStage(Vec3 position) {
  const Vec3 area = AcBattleParam::Instance()->RESTRICTED_PARAM;
  const float ceiling = std::max(area.x, area.z);
  return {std::clamp(position.x, -area.x - kPastTheEdge, area.x + kPastTheEdge),
          std::clamp(position.y, area.y - kPastTheEdge, ceiling),
          std::clamp(position.z, -area.z - kPastTheEdge, area.z + kPastTheEdge)};
}

void HeroRemoteSync::SetRemotePos(Vec3 position, Vec3 speed, float remoteElapsedTime) {
  if (!IsFinite(position) || !IsFinite(speed) || !std::isfinite(remoteElapsedTime)) return;
  position = OnStage(position);
  if (const float pace = Length(speed); pace > kFastestSpeed) speed *= kFastestSpeed / pace;
  AcBattleHero& hero = Hero();
  if (!IsLocal() && !m_control.Marks().IgnorePositionSyncWarp) {
    const Vec3 error = position - hero.Position();
    // A hero 2 high is snapped when its height is off by more than 2 on the ground, or more than 6
    // in the air.
    const float heightLimit = hero.Height() * (hero.IsGround() ? 1 : kSnapHeightsInAir);
    if (Length(Flat(error)) > kSnapDistance || std::abs(error.y) > heightLimit) SnapTo(position);
  }
  ResetRemotePos(position);
  if (remoteElapsedTime >= 0 && !IsLocal()) hero.SetSpeed(speed);
  m_remoteSpeed = speed;
  m_remoteElapsedTime = remoteElapsedTime;
}

void HeroRemoteSync::SetRemoteHp(int hp) {
  AcBattleHero& hero = Hero();
  hero.SetHp(std::clamp(hp, 0, std::max(hero.MaxHp(), 0)));
}

void HeroRemoteSync::KeepOnStage() {
  // The stored place is brought in first; left outside, it would draw the body off again through
  // AdjustToRemotePos.
  m_remotePos = OnStage(m_remotePos);
  const Vec3 position = Hero().Position();
  if (const Vec3 kept = OnStage(position); kept != position) SnapTo(kept);
}

void HeroRemoteSync::SetRemoteRot(float yaw) {
  if (!std::isfinite(yaw)) return;
  // Measured from the last received yaw, not from m_remoteRotY, which AdjustToRemotePos may have
  // turned further. Going from 10 to 40 gives 30 / 0.3 = 100 degrees a second.
  m_currentRemoteRotYSpeed =
      MathEx::ClampAngleDelta(yaw - m_receivedRemoteRotY) / kSnapshotInterval;
  m_receivedRemoteRotY = yaw;
  m_remoteRotY = yaw;
}

void HeroRemoteSync::ResetRemoteRotYDelta() {
  m_remoteRotY = m_control.Object().EulerAngles().y;
  m_receivedRemoteRotY = m_remoteRotY;
  m_currentRemoteRotYSpeed = 0;
}

bool HeroRemoteSync::IsRemoteJump() const {
  return m_control.Marks().IsRemoteJump || Hero().IsHeroActionAfter() || Hero().IsHide();
}

void HeroRemoteSync::SetCatchWall(bool caught) {
  m_isCatchWall = caught;
  if (IsLocal()) m_syncCatchWall = caught;
}

void HeroRemoteSync::ClampAtWalls(Vec3 from) {
  const float height = Hero().Height();
  const float radius = Hero().Radius();
  const Vec3 delta = m_remotePos - from;
  const Vec3 origin = from + kUp * (height * 0.5f) - delta * radius;
  const auto hit =
      Physics::SphereCast(origin, radius - kSkin, delta, Length(delta) + radius, kBackgroundLayers);
  if (!hit) return;
  // How far the feet go below the contact point. The sphere travels at half the body's height, so
  // against a wall a hero 2 high ends with its feet 1 below the contact.
  float drop = height * 0.5f;
  if (hit->normal.y < -kSmallestFloat) {
    drop = height - radius;
  } else if (hit->normal.y >= std::cos(AcBattleParam::Instance()->GROUND_LIMIT_ANGLE * kDegToRad)) {
    drop = radius - kSkin;
  }
  m_remotePos = hit->point + kDown * drop;
}

void HeroRemoteSync::FollowSlide(Vec3 slide) {
  m_remotePos += slide;
  if (slide.y >= -kSmallestFloat) return;
  const float height = Hero().Height();
  // The ray starts one body height above the slid place and ends at it, so it finds ground that
  // the slide has sunk through. With the place 0.3 under a floor, it is lifted back onto that
  // floor.
  if (const auto hit =
          Physics::Raycast(m_remotePos + kUp * height, kDown, height, kBackgroundLayers)) {
    m_remotePos = hit->point;
  }
}

void HeroRemoteSync::AdjustToRemotePos(float deltaTime, Vec3 move, Vec3& slide) {
  const HeroMarks& marks = m_control.Marks();
  if (IsLocal() || marks.IgnorePositionSync || marks.IgnorePositionSyncWarp) return;
  AcBattleHero& hero = Hero();
  if (hero.IsHeroAction()) m_remoteRotY += m_currentRemoteRotYSpeed * deltaTime;

  if (IsWalledOff()) {
    // The report itself is used here, since ClampAtWalls may have held m_remotePos on the near
    // side of the wall.
    SnapTo(m_remotePosOriginal);
    hero.SetSpeed(m_remoteSpeed);
    return;
  }
  const Vec3 error = m_remotePos - hero.Position();
  const float planar = Length(Flat(error));
  const float limit = m_control.Contacts().IsInWall() ? kSnapDistanceInWall : kSnapDistance;
  if (planar > limit || (hero.IsGround() && std::abs(error.y) > hero.Height() + std::abs(move.y))) {
    SnapTo(m_remotePos);
    return;
  }
  if (planar > std::max(kDeadZone, Length(move) * deltaTime)) {
    // An error of 2 with a step of 0.02 adds 0.04 to the slide, so the copy drifts into place
    // without a jump.
    const Vec3 correction = Flat(error) * std::min(1.0f, deltaTime);
    slide += correction;
    // FollowSlide adds a slide to m_remotePos. For a slide that goes through it, this subtraction
    // cancels the correction's share, so that the body closes the gap instead of pushing the
    // remote place ahead of it.
    m_remotePos -= correction;
  }
  AdjustYaw(deltaTime);
}

void HeroRemoteSync::SnapTo(Vec3 position) {
  Hero().Warp(position);
  Hero().SetRotation(m_remoteRotY);
  m_control.Locomotion().WarpAgent(position);
}

// The copy is caught on one side of a wall and the hero itself is on the other.
bool HeroRemoteSync::IsWalledOff() const {
  const AcBattleHero& hero = Hero();
  // Differing wall flags are only a hint: the copy must also stand on the ground, be more than 2
  // away (1 in the lobby) and have background in between.
  if (m_isCatchWall == m_syncCatchWall || !hero.IsGround()) return false;
  const float scale = AcBattleController::IsLobby() ? 0.5f : 1.0f;
  const Vec3 offset = m_remotePosOriginal - hero.Position();
  const Vec3 origin = hero.Position() + kUp * (hero.Height() * 0.5f * scale);
  return Length(offset) > 2 * scale &&
         Physics::Raycast(origin, offset, Length(offset), kBackgroundLayers);
}

void HeroRemoteSync::AdjustYaw(float deltaTime) {
  AcBattleHero& hero = Hero();
  const bool hasTarget = m_control.TargetObj() != nullptr;
  // With a target, the hero keeps turning to it unless the reported yaw differs from that turn by
  // more than 10 degrees.
  if (!hasTarget ||
      std::abs(MathEx::ClampAngleDelta(m_remoteRotY - hero.TargetRotY())) > kYawTolerance) {
    hero.MoveRotation(m_remoteRotY);
  }
  // A state without a turn rate would never reach the target yaw.
  if (hasTarget || hero.InterRotY() >= kSmallestFloat) return;
  if (hero.IsSpecialAttaking() && m_control.HeroReal().HeroSpecialParamGrowth()->ResetRotateFlg())
    return;
  const float delta = MathEx::ClampAngleDelta(m_remoteRotY - hero.RotY());
  const float step = delta * kDirectTurnRate * deltaTime;
  // A gap of 60 degrees closes by 6 in a step of 0.02. From a step of 0.2 on, the turn would reach
  // or pass the goal, so the yaw is set exactly.
  hero.SetRotation(std::abs(step) >= std::abs(delta) ? m_remoteRotY : hero.RotY() + step);
}

}  // namespace varnex
