/*
 * Works out the velocity and facing of a hero that is steered by its stick, by its navigation
 * agent or by a buff. Each way of steering starts from BeginSteering, chooses a direction, and
 * ends by accelerating along it or braking. The stick paths pass their heading through
 * WrapHeading, so that the body turns the intended way round. The agent path asks StoppingDistance
 * where to halt and WayRoundASide how to get past a wall, and the press time kept between steps
 * links those steps together.
 */
#include "app/config_param.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/hero_state.h"
#include "battle/hero/hero_traits.h"
#include "battle/hero/motion/hero_contacts.h"
#include "battle/hero/motion/hero_locomotion.h"
#include "battle/hero/motion/hero_remote_sync.h"
#include "battle/hero/motion/steering.h"
#include "battle/hero/motion/surroundings.h"
#include "battle/players/battle_param.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/rules/battle_controller.h"
#include "battle/stage/land/stage_land.h"
#include "common/game_utility.h"
#include "core/math/math_ex.h"
#include "engine/nav/nav_agent.h"
#include "masterdata/hero/hero_move_table.h"
#include "masterdata/hero/hero_state_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/records/vocabulary/skill_effect_ids.h"

namespace varnex {
namespace {

constexpr float kSkidLoss = 0.6f;
constexpr float kAimDeadAngle = 10;
constexpr float kCameraSwingAngle = 89;
constexpr float kStopMargin = 0.1f;
constexpr float kGlideTurnRate = 5;
// A body pressed this long against a wall that its agent stands higher than by this takes the way
// round, leaning on the wall by this much so that it keeps touching it.
constexpr float kPressTime = 1;
constexpr float kAgentRise = 0.1f;
constexpr float kLean = 0.3f;

float CameraYaw() {
  const Ref<SceneObject> camera = AcBattleController::GetBattleCameraTransform();
  return camera ? camera->EulerAngles().y : 0;
}

float CameraTargetYaw() {
  return MathEx::ClampAngleDelta(ToEuler(AcBattleController::GetBattleCameraTargetRotation()).y);
}

}  // namespace

Steering HeroLocomotion::BeginSteering(const AcMasterDataHeroMoveRecord& move, Vec3 velocity,
                                       float deltaTime) {
  Steering steering(velocity, Hero().Object().Forward());
  steering.acceleration = move.move_acc;
  steering.brake = move.move_brake;
  steering.maxSpeed = WithSpeedBuffs(move.move_max * m_control.HeroReal().TotalSpeedRatio());
  Agent().SetSpeed(steering.maxSpeed);
  // The remote position advances by the velocity the step begins with, before any braking or
  // acceleration.
  m_control.Remote().Advance(velocity * deltaTime);
  return steering;
}

Vec3 HeroLocomotion::UpdateMoveGround(float deltaTime) {
  AcBattleHero& hero = Hero();
  Steering steering =
      BeginSteering(*m_control.State().GetCurrentMove(), CarriedVelocity(), deltaTime);
  if (m_control.Traits().skidsAfterAction && hero.IsHeroActionAfter() && hero.IsGround() &&
      !m_control.Contacts().TouchesFloor()) {
    // A fixed loss in each step, not scaled by deltaTime. A speed of 0.5 ends at 0 and not at
    // -0.1, and the direction then falls back on the facing, as there is no speed to divide by.
    steering.speed = std::max(steering.speed - kSkidLoss, 0.0f);
    steering.direction =
        steering.speed > 0 ? steering.velocity / steering.speed : hero.Object().Forward();
  }
  if (!m_control.State().CanMove() || !m_latches.HasStickInput()) {
    WarpAgent(hero.Position());
    hero.MoveRotation(WrapHeading(StandingHeading()));
    return steering.Brake(deltaTime);
  }
  // TurnDash has to run before MovingHeading, which reads the m_dashDir that it turns.
  const Vec3 direction = OntoGround(TurnDash(deltaTime), hero.GetGroundNormal());
  const bool alongDash = m_latches.m_isInputDash || hero.IsHeroAction();
  hero.MoveRotation(WrapHeading(MovingHeading(direction, alongDash)));
  return steering.Accelerate(direction, deltaTime);
}

// Swings the dash direction toward the stick, and returns the direction to run in.
Vec3 HeroLocomotion::TurnDash(float deltaTime) {
  const bool isDashing = Hero().IsDashing();
  // Copied before the turn below, so a dash runs in this step along the direction reached in the
  // last one.
  const Vec3 direction = isDashing ? m_latches.m_dashDir : m_latches.m_moveDir;
  const float angle = Angle(m_latches.m_dashDir, m_latches.m_moveDir);
  // A dash follows the stick at any angle. An action without a dash leaves m_dashDir alone within
  // 10 degrees, so small stick movements do not shift it.
  if (isDashing ? angle > kSmallestFloat : Hero().IsHeroAction() && angle > kAimDeadAngle) {
    const float limit = HeroRecord().dash_rot_max * deltaTime;
    const float turn =
        AcGameUtility::CalcInterpolation(0.0f, angle, HeroRecord().dash_rot_acc, deltaTime);
    // Slerp wants a fraction of the whole angle: a turn of 12 degrees limited to 7.2, out of 90,
    // gives 0.08. The test above keeps the angle from being zero.
    m_latches.m_dashDir =
        Slerp(m_latches.m_dashDir, m_latches.m_moveDir, Clamp(turn, -limit, limit) / angle);
  }
  return direction;
}

bool HeroLocomotion::FollowsCamera() const {
  const auto& state = m_control.State().Current();
  return state && state->rot_to_cam && AcConfigParam::IsCameraAutoReset() &&
         AcBattleController::IsPlayerCameraOwner(&m_control);
}

float HeroLocomotion::StandingHeading() const {
  if (Hero().IsHeroAction()) return Hero().RotY();
  if (IsManual() && FollowsCamera()) return CameraTargetYaw();
  // Without a target the hero keeps the way it faces.
  return m_control.TargetObj() ? YawOf(m_control.TargetPos() - Hero().Position()) : Hero().RotY();
}

float HeroLocomotion::MovingHeading(Vec3 groundDirection, bool alongDash) const {
  if (IsManual() && FollowsCamera() && !Hero().IsHeroAction()) return CameraTargetYaw();
  if (m_latches.m_moveDir == kZero) return YawOf(groundDirection);
  if (!IsManual()) return Hero().RotY();
  if (alongDash) return YawOf(m_latches.m_dashDir);
  const float yaw = YawOf(m_latches.m_moveDir);
  const float fromCamera = std::abs(MathEx::ClampAngleDelta(CameraYaw() - yaw));
  const bool backsUp = AcConfigParam::IsCameraAutoReset() &&
                       fromCamera >= AcBattleParam::Instance()->HERO_BACKWARD_MOVE_ANGLE;
  if (!backsUp) return yaw;
  // The body faces opposite to its movement and so walks backward, with the yaw kept within 180
  // degrees either way: 170 becomes -10, and -170 becomes 10.
  return yaw > 0 ? yaw - 180 : yaw + 180;
}

// Picks the way round: the short one or, while the camera swings widely, the camera's.
float HeroLocomotion::WrapHeading(float heading) const {
  const float turn = heading - Hero().RotY();
  const float swing =
      FollowsCamera() ? MathEx::ClampAngleDelta(CameraTargetYaw() - CameraYaw()) : 0;
  if (std::abs(swing) > kCameraSwingAngle) {
    // A turn that already goes the camera's way stays, even a long one: from -100 to 100 with a
    // swing of 95 it remains 200 degrees, where the lines below would choose -260 as the heading.
    if (turn * swing >= 0) return heading;
    return heading < 0 ? heading + 360 : heading - 360;
  }
  // The result may lie beyond 180 on purpose, so that a plain numeric turn is short: from 170 to
  // -170 the heading becomes 190, a turn of 20 degrees. A half turn always goes the positive way.
  if (turn <= -180) return heading + 360;
  return turn > 180 ? heading - 360 : heading;
}

Vec3 HeroLocomotion::UpdateAgentMoveGround(float deltaTime) {
  AcBattleHero& hero = Hero();
  Steering steering =
      BeginSteering(*m_control.State().GetCurrentMove(), CarriedVelocity(), deltaTime);
  if (hero.IsBerserkDebuff() && !m_latches.m_isTransportDamage) {
    const float haste = std::max(1.0f, WithSpeedBuffs(1));
    // Stopping distance grows with the square of the speed, so the brake does too: at 1.5 times
    // the speed a brake of 2.25 times stops in the same distance. Acceleration times 1.5 keeps the
    // time to full speed. Slowing buffs weaken neither, since haste is at least 1.
    steering.brake *= haste * haste;
    steering.acceleration *= haste;
  }
  const Vec3 position = hero.Position();
  const AcBattleObject* target = m_control.TargetObj();
  if (!m_control.State().CanMove()) {
    m_pressTime = 0;
    WarpAgent(position);
    if (target && !hero.IsLandCapturing()) hero.MoveRotation(m_control.TargetPos() - position);
    return steering.Brake(deltaTime);
  }

  EnsureAgentLocatedSameHeight(Agent(), position);
  const float stop = StoppingDistance();
  // Only the agent gets the larger distance at a land. The brake test below goes on using `stop`,
  // so the body may still close in after its agent has halted.
  Agent().SetStoppingDistance(IsLand(target) ? std::max(stop, m_control.GetRig().m_ignoreAgentDist)
                                             : stop);
  const PathCourse course =
      FollowPath(Agent(), position, m_control.TargetPos(), steering.speed * deltaTime);
  // What counts is the way left to the stopping ring, not to the target. It is negative once the
  // hero is inside the ring.
  if (!steering.MustBrake(course.distance - stop)) {
    const Vec3 way = WayRoundASide(course.direction, deltaTime);
    const Vec3 direction = OntoGround(way, hero.GetGroundNormal());
    hero.MoveRotation(direction);
    return steering.Accelerate(direction, deltaTime);
  }

  m_pressTime = 0;
  // Short of the ring the hero faces the end of its path, and inside it the target. With neither,
  // the facing stays.
  if (course.distance - stop > kSmallestFloat) {
    hero.MoveRotation(course.toEnd);
  } else if (target) {
    hero.MoveRotation(m_control.TargetPos() - position);
  }
  const Vec3 slower = steering.Brake(deltaTime);
  // Only a body at rest calls its agent back, and only from more than 1 away.
  if (slower == kZero && Distance(Agent().Object().Position(), position) > 1) WarpAgent(position);
  // UpdateMove clears this at the start of each step, so it holds only for a step that brakes
  // here.
  m_latches.m_AIGroundMoveStopping = true;
  return slower;
}

// The mesh, baked with a climb of 0.4 m, joins the ground to a ramp through the foot of its side,
// up a step higher than the body climbs where it meets it at a slant: an agent that has gone up
// there leads the body into the side for ever. A body that has pressed a wall for a second with its
// agent above it goes along the wall, leaning on it, to where its top is lower, for as long as it
// touches it, and follows its agent again once past. A shorter press, as the body steps up, or one
// where the wall's top is level, is left as it was.
Vec3 HeroLocomotion::WayRoundASide(Vec3 direction, float deltaTime) {
  const AcBattleHero& hero = Hero();
  const std::optional<Vec3> wall = m_control.Contacts().GetWallNormal();
  const bool isGoingRound = m_pressTime >= kPressTime;
  // IsCatchWall still tells of an earlier step, because MeetObstacles sets it after the ground
  // movement.
  const bool isPressed = m_control.Remote().IsCatchWall() &&
                         Agent().Object().Position().y - hero.Position().y > kAgentRise;
  // Starting needs a full second of pressing, but going on needs only the wall, since the hero no
  // longer heads into it once it walks alongside. Losing the wall resets the time at once.
  m_pressTime = wall && (isPressed || isGoingRound) ? m_pressTime + deltaTime : 0;
  if (m_pressTime < kPressTime) return direction;
  // The wall is present here: without one the press time has just become 0 and the method has
  // returned.
  const std::optional<Vec3> lower = TowardLowerTop(hero.Position(), *wall, hero.Radius());
  if (!lower) return direction;
  // The normal points away from the wall, so subtracting it leans inward. Along (1, 0, 0) with a
  // normal of (0, 0, -1), the result is about (0.96, 0, 0.29). Without the lean the contact could
  // break and end the way round too early.
  return Normalize(*lower - Normalize(Flat(*wall)) * kLean);
}

float HeroLocomotion::StoppingDistance() const {
  const AcBattleHero& hero = Hero();
  const AcBattleHeroControl::Rig& rig = m_control.GetRig();
  const AcBattleObject* target = m_control.TargetObj();
  if (!target) return hero.DischargeRadius();
  if (IsLand(target) && target->GroupId() != hero.GroupId()) {
    // A hero that is capturing uses its discharge radius in place of its body radius.
    return (hero.IsLandCapturing() ? hero.DischargeRadius() : hero.Radius()) + target->Radius() +
           kStopMargin;
  }
  if (const auto* land = dynamic_cast<const AcStageLand*>(target)) {
    // The smaller value wins: with a radius of 0.5, an area of 4 and a rig distance of 2 the hero
    // stops at 2.5.
    return hero.Radius() + std::min(land->AreaSize(), rig.m_stopDistanceAtFriendLand);
  }
  const float touching = target->DischargeRadius() + hero.DischargeRadius() + kStopMargin;
  // Radii of 0.5 and 0.7 touch at 1.3 with the margin. Before a hero the rig's distance applies if
  // it is larger.
  return IsHero(target) ? std::max(rig.m_stopDistanceAtHero, touching) : touching;
}

bool HeroLocomotion::UpdateMoveUnique(float deltaTime, Vec3& move) {
  const AcBattleHero& hero = Hero();
  Vec3 velocity = hero.Speed();
  for (const BuffDebuffPtr& entry : hero.GetBuffDebuffList()) {
    if (entry->EffectId() == MASTER_CARD_ID::SKILL_BALLOON_FLY_DEAD) {
      m_control.Remote().Advance(velocity * deltaTime);
      // Horizontal speed stays and the climb is held between 0 and Param4: with a Param3 of 5 and
      // a step of 0.02 s, a rise of 1 becomes 1.1, while a fall of -3 becomes 0 at once.
      move = WithY(velocity, Clamp(velocity.y + entry->Param3() * deltaTime, 0, entry->Param4()));
      return true;
    }
    if (entry->EffectId() != MASTER_CARD_ID::SKILL_AIR_MOVEMENT) continue;
    const auto record = AcMasterDataHeroMove::GetById(ToInt(entry->Param2()));
    if (record && m_control.State().GetCurrentMove() && !hero.IsFreezeDebuff() && !hero.IsStan() &&
        !m_control.IsEnableAI()) {
      move = Glide(*record, deltaTime);
      return true;
    }
    // An air movement that cannot glide now does not end the search. It only takes the horizontal
    // speed from a balloon entry found later in the list.
    velocity = {0, velocity.y, 0};
  }
  return false;
}

// Steers by stick, whatever the state, and leaves the vertical speed alone.
Vec3 HeroLocomotion::Glide(const AcMasterDataHeroMoveRecord& move, float deltaTime) {
  AcBattleHero& hero = Hero();
  // Only the horizontal speed enters the steering, so the limit and the brake do not touch the
  // fall, which the return puts back.
  const Steering steering = BeginSteering(move, Flat(hero.Speed()), deltaTime);
  const Vec3 direction = OntoGround(Flat(m_latches.m_moveDir), hero.GetGroundNormal());
  const bool isSteered = m_latches.HasStickInput();
  if (!isSteered) WarpAgent(hero.Position());
  const float heading =
      WrapHeading(isSteered ? MovingHeading(direction, false) : StandingHeading());
  // Lerp works on plain numbers and needs the wrapped heading. At 0.02 s it covers a tenth of the
  // rest: from 170 toward 190 it gives 172.
  hero.SetRotation(Lerp(hero.RotY(), heading, kGlideTurnRate * deltaTime));
  return WithY(isSteered ? steering.Accelerate(direction, deltaTime) : steering.Brake(deltaTime),
               hero.Speed().y);
}

}  // namespace varnex
