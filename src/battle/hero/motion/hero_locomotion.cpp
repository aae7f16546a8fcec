/*
 * Builds a hero's velocity for one physics step and keeps its navigation agent and remote position
 * in line with it. UpdateMove takes the main movement from a buff, a pull, or the ground and air
 * steps, in that order of precedence. Jets and walls then act on `move`, while pulls, belts and
 * slides gather in `slide`, which is added at the end. The remaining methods watch the resulting
 * positions, to request snapshots, free stuck bots and score the distance covered.
 */
#include "battle/hero/motion/hero_locomotion.h"

#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_targeting.h"
#include "battle/hero/hero_state.h"
#include "battle/hero/hero_traits.h"
#include "battle/hero/motion/hero_contacts.h"
#include "battle/hero/motion/hero_forces.h"
#include "battle/hero/motion/hero_remote_sync.h"
#include "battle/hero/motion/steering.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_score.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "core/time/game_timer.h"
#include "engine/base/random.h"
#include "engine/nav/nav_agent.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/records/tunable.h"
#include "masterdata/records/vocabulary/hero_kinds.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"

namespace varnex {
namespace {

// The cosine of 120 degrees: a heading within 60 degrees of straight into the wall counts as
// caught. At 45 degrees the dot product is -0.71 and passes, at 70 degrees it is -0.34 and does
// not.
constexpr float kCosCaughtOnWall = -0.49999997f;
constexpr float kCosCeiling = -0.9938887f;
constexpr float kWallNudge = 1.2f;
constexpr float kSpeedChangeSquared = 0.0001f;
constexpr float kSideStepTime = 0.7f;
constexpr float kSideStepLength = 3;

bool IsTankAirPushMove() { return TunableOf({"TANK_HA_PUSH_INOUT_MODE", 1}) >= 1; }

}  // namespace

void HeroLocomotion::UpdateMove(float deltaTime) {
  if (m_latches.m_isInvalidMove) return;
  HeroForces& forces = m_control.Forces();
  HeroRemoteSync& remote = m_control.Remote();
  // Taken before the movement methods run, since they advance the remote position and the clamp
  // below needs where it started.
  const Vec3 remotePosBefore = remote.RemotePos();
  forces.CheckPull();
  m_latches.m_AIGroundMoveStopping = false;

  Vec3 move = kZero;
  Vec3 slide = kZero;
  const bool isBuffDriven = UpdateMoveUnique(deltaTime, move);
  const bool isPulled = !isBuffDriven && forces.IsPulling();
  if (isPulled) {
    // A pull goes into `slide` and leaves `move` zero, so MeetObstacles sees none of it.
    slide = forces.UpdateMovePulling(deltaTime);
  } else if (!isBuffDriven) {
    move = UpdateMoveOnFoot(deltaTime);
  }
  m_control.MoveJet(move, deltaTime);
  if (move != kZero) remote.ClampAtWalls(remotePosBefore);
  MeetObstacles(move, deltaTime);
  if (!isBuffDriven) {
    forces.MoveBeltConveyor(slide);
    forces.MoveSlide(slide, deltaTime);
  }
  // SetMove has to come before AddMove, which lays the slide on top of it.
  Hero().SetMove(move);
  remote.AdjustToRemotePos(deltaTime, move, slide);
  if (slide != kZero) {
    Hero().AddMove(slide);
    MoveAgent(slide);
    remote.FollowSlide(slide);
  }
  forces.ApplyOverWritePush();
}

Vec3 HeroLocomotion::UpdateMoveOnFoot(float deltaTime) {
  if (!Hero().IsGround() && !Hero().IgnoreGravity()) return UpdateMoveAir(deltaTime);
  const bool followsAgent = IsRemoteControlled();
  const bool wasFollowing = Agent().IsEnabled();
  Agent().SetEnabled(followsAgent);
  // An agent that was off has not followed the body, so it starts again from where the body is.
  if (followsAgent && !wasFollowing) WarpAgent(Hero().Position());
  // The ground steps dereference the move record without a test of their own, and rely on this
  // one.
  if (!m_control.State().GetCurrentMove() || Hero().IsFreezeDebuff()) return kZero;
  return followsAgent ? UpdateAgentMoveGround(deltaTime) : UpdateMoveGround(deltaTime);
}

void HeroLocomotion::MeetObstacles(Vec3& move, float deltaTime) {
  HeroContacts& contacts = m_control.Contacts();
  // The heading is taken before the contacts work on `move`, so the caught test uses the direction
  // the hero was trying to go.
  const Vec3 heading = Normalize(Flat(move));
  const std::optional<Vec3> wall = contacts.MoveWallSlide(move, deltaTime);
  m_control.Remote().SetCatchWall(wall && Dot(heading, *wall) < kCosCaughtOnWall);
  if (wall && Agent().IsEnabled()) RecallAgentFromLedge(Agent(), Hero().Position());
  if (IsLocal()) contacts.RescueFromWall();
  contacts.MoveDischarge(move, deltaTime);
}

Vec3 HeroLocomotion::UpdateMoveAir(float deltaTime) {
  if (IsAgentGrounded(Agent())) WarpAgent(Hero().Position());
  Vec3 velocity = CarriedVelocity();
  if (m_control.Traits().dropsStraightAfterAction && Hero().IsHeroActionAfterEnd()) {
    // Takes out the hero's own horizontal speed. The fall and any speed carried from a belt
    // remain.
    velocity -= Flat(Hero().Speed());
  }
  // Below a horizontal speed of 1 the nudge replaces the horizontal part, and the fall keeps its
  // own speed.
  if (SqrLength(Flat(velocity)) < 1) velocity = WithY(StallNudge(), velocity.y);
  m_control.Remote().Advance(velocity * deltaTime);
  return velocity;
}

// Keeps a hero that has stalled in the air from hanging on an edge.
Vec3 HeroLocomotion::StallNudge() const {
  const std::optional<Vec3> wall = m_control.Contacts().GetWallNormal();
  // A normal within about 6 degrees of straight down is a ceiling, which gives no useful sideways
  // push. Any other wall pushes the hero off, ahead of the stick.
  if (wall && wall->y > kCosCeiling) return *wall * kWallNudge;
  const bool isBracing = m_latches.m_isInputDash &&
                         HeroRecord().hero_type == MASTER_HERO_ID::HERO_DEFENDER &&
                         IsTankAirPushMove();
  if (m_latches.m_isInputMove && !isBracing) return m_latches.m_moveDir;
  // A wall that gets this far is a ceiling or one the first test let through, so without one the
  // hero backs away from its facing.
  return wall.value_or(-Hero().Object().Forward());
}

// A hero that has just left a belt takes its speed along.
Vec3 HeroLocomotion::CarriedVelocity() const {
  const HeroForces& forces = m_control.Forces();
  // While a belt is touched, MoveBeltConveyor deals with its speed, and adding it here would count
  // it twice.
  return Hero().Speed() + (forces.TouchesBelt() ? kZero : forces.PreBeltConveyorSpeed());
}

bool HeroLocomotion::IsRemoteControlled() const {
  if (m_control.IsEnableAI() || !m_control.BattlePlayer()) return true;
  const AcBattleObject* target = m_control.TargetObj();
  const AcBattleObject* aim = m_control.Targeting().SkillTargetObj;
  // A hero played on another device follows the agent only while it has a target, aims at nothing
  // else and is in no action. Otherwise its stick steers it.
  if (IsLocal() || !target || (aim && aim != target)) return false;
  return !Hero().IsHeroAction() && !Hero().IsHeroActionAfter();
}

NavAgent& HeroLocomotion::Agent() const { return *m_control.GetRig().m_agent; }

void HeroLocomotion::SetDestination(Vec3 target) { SendAgentTo(Agent(), target); }

void HeroLocomotion::MoveAgent(Vec3 offset) { ShiftAgent(Agent(), offset); }

void HeroLocomotion::WarpAgent(Vec3 position) { Agent().Warp(position); }

void HeroLocomotion::ForceMoveStop() { Hero().SetMove(kZero); }

void HeroLocomotion::TrackDisplacement() {
  const Vec3 position = m_control.Position();
  // Call this once a step: a second call at the same position would record a displacement of zero.
  m_PrevVelocity = std::exchange(m_Velocity, position - m_PrevPosition);
  m_PrevPosition = position;
}

void HeroLocomotion::RequestSyncOnSpeedChange() {
  if (!Flow().IsGameStarted() || Flow().IsGameEnded()) return;
  const float gain = SqrLength(m_Velocity) - SqrLength(m_PrevVelocity);
  // The flag makes gains and losses alternate, so a long acceleration asks once. Steps of 0, 0.05,
  // 0.06 and 0 ask at the first gain (0.0025), not at the second (0.0011), and again at the loss
  // (-0.0036).
  if (m_isMoveBeginSync ? gain < -kSpeedChangeSquared : gain > kSpeedChangeSquared) {
    m_isMoveBeginSync = !m_isMoveBeginSync;
    m_control.Marks().IsNeedSyncNow = true;
  }
}

// A bot that stands idle before its enemy is stuck, and steps aside.
void HeroLocomotion::UpdateAIIdleRandomMove() {
  if (Hero().IsBerserkDebuff()) return;
  const float deltaTime = AcGameTimer::Game().deltaTime();
  if (aiRandomMoveTime > 0) {
    aiRandomMoveTime -= deltaTime;
    // Set again in each frame of the side step, so that the bot keeps heading for the spot and not
    // for its enemy.
    m_control.SetTarget(aiRandomMoveTargetPosition, nullptr);
    return;
  }
  const AcBattleObject* target = m_control.TargetObj();
  const bool isStuck = Hero().IsIdle() && IsHero(target) && target->Hp() > 0;
  // One frame of not being stuck starts the count over.
  aiIdleTime = isStuck ? aiIdleTime + deltaTime : 0;
  if (aiIdleTime <= kSideStepTime) return;
  aiIdleTime = 0;
  aiRandomMoveTime = kSideStepTime;
  const float side = Random::Value() <= 0.5f ? -kSideStepLength : kSideStepLength;
  aiRandomMoveTargetPosition = Hero().Position() + Hero().Object().Right() * side;
  m_control.SetTarget(aiRandomMoveTargetPosition, nullptr);
}

void HeroLocomotion::UpdateMovingDistance() {
  const AcBattleHero& hero = Hero();
  const float distance = Distance(m_lastPosition.value_or(hero.Position()), hero.Position());
  m_lastPosition = hero.Position();
  auto& score = *m_control.BattlePlayer()->BattlePlayerScore();
  // This sum takes only a living hero's own moving or dashing. The raw one below takes any
  // displacement while the game runs.
  if (hero.Hp() > 0 && (hero.IsMoving() || hero.IsDashing())) score.AddMovingDistance(distance);
  if (AcBattleController::IsGameRunning() && distance > kSmallestFloat)
    score.AddMovingDistanceRaw(distance);
}

}  // namespace varnex
