/*
 * Moves a body after a target by splitting the work between frames and physics steps. OnUpdate
 * keeps the time, reports the end or a lost target and gives the agent its destination, while
 * OnPhysicsStep turns the agent's course into a velocity for the body. FollowBody notes the travel
 * after each step, and the pull in OnUpdate uses it on devices that do not drive the owner. SetUp
 * must come first, since without a body neither update does anything.
 */
#include "battle/skills/heroes/battle_skill_tracking.h"

#include "app/audio/audio_manager.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/motion/steering.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/presentation/effect_utility.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/scene/schema.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "masterdata/sound/sound_tables.h"

namespace varnex {
namespace {

// In top speeds a second.
constexpr float kAcceleration = 5;
constexpr float kStoppingDistance = 1;
constexpr float kOtherFloorHeight = 2;
constexpr float kRayLift = 0.1f;
constexpr float kGroundReach = 1.1f;
constexpr int kPassiveVoiceGroup = 77;

}  // namespace

void AcBattleSkillTracking::Describe(Schema<AcBattleSkillTracking>& schema) {
  schema.VARNEX_FIELD(m_agent).Required();
}

VARNEX_COMPONENT(AcBattleSkillTracking);

void AcBattleSkillTracking::SetUp(AcBattleHeroControl& owner, Ptr<AcSkillParamGrowth> skill,
                                  AcBattleObject* target, float trackingTime, float maxSpeed,
                                  Body& body, std::function<void()> onEnd, bool stopTracking,
                                  bool playStartVoice, std::function<void()> onTargetLost) {
  m_owner = owner;
  m_skillParamGrowth = std::move(skill);
  m_target = target;
  m_trackingTime = trackingTime;
  m_maxSpeed = maxSpeed;
  m_rigidbody = body;
  m_trackingEndCallBack = std::move(onEnd);
  m_stopTracking = stopTracking;
  m_trackStartVoice = playStartVoice;
  m_targetLostCallBack = std::move(onTargetLost);
  m_trackingTimer = 0;
  m_isTracking = true;
  // The agent walks ahead of the body, so it must not be carried by it.
  m_agent->Object().SetParent(body.Object().Parent());
  m_agent->SetSpeed(maxSpeed);
  m_agent->SetStoppingDistance(kStoppingDistance);
  // Both start at the body, so the first step adds just its own travel.
  m_remotePos = m_prePos = body.Object().Position();
  // A second SetUp needs no new loop, because the running one reads m_rigidbody afresh after each
  // step.
  if (!m_bodyFollowing.IsRunning()) m_bodyFollowing = StartRoutine(FollowBody());
}

// Taken once the simulation has moved the body: read before it, the reference would lag the body
// by the step's own travel, and the pull of the next frame would take that travel back.
Routine AcBattleSkillTracking::FollowBody() {
  while (true) {
    co_await NextPhysicsStep();
    if (!m_rigidbody) continue;
    const Vec3 position = m_rigidbody->Object().Position();
    m_remotePos += position - m_prePos;
    m_prePos = position;
  }
}

void AcBattleSkillTracking::OnDestroy() {
  // SetUp has moved the agent out to the body's parent, so it would outlive this object.
  if (m_agent) Destroy(&m_agent->Object());
}

void AcBattleSkillTracking::SetNewTarget(AcBattleObject* target) { m_target = target; }

void AcBattleSkillTracking::SetStopTracking(bool stop) {
  m_stopTracking = stop;
  // OnPhysicsStep sets no velocity while the chase is paused, so the last one would carry the body
  // on.
  if (m_rigidbody) m_rigidbody->SetVelocity(kZero);
}

void AcBattleSkillTracking::SetRotation(Vec3 direction) {
  // A purely vertical direction has no yaw to turn to.
  if (Flat(direction) == kZero) return;
  Object().SetEulerAngles(WithY(Object().EulerAngles(), YawOf(direction)));
}

Vec3 AcBattleSkillTracking::PulledToward(Vec3 body, Vec3 reference, float maxSpeed, float seconds) {
  const Vec3 error = reference - body;
  const float gap = Length(error);
  // At top speed 10 and 0.02 seconds, a frame's travel is 0.2. A gap of 1 is then closed by 1 *
  // 0.02 = 0.02, while gaps of 0.1 or 6 are closed at once. The cap of 1 below keeps a frame
  // longer than a second from overshooting.
  if (gap >= maxSpeed * seconds && gap < kSnapDistance)
    return body + error * std::min(1.0f, seconds);
  return reference;
}

void AcBattleSkillTracking::OnUpdate() {
  if (!m_rigidbody) return;
  const float seconds = AcGameTimer::Game().deltaTime();
  // Comes before the test for a pause, so a paused copy is still held to its reference position.
  if (!m_owner || !m_owner->IsLocalPlayer()) PullTowardRemotePosition(seconds);
  if (m_stopTracking) return;
  if (m_targetLostCallBack && IsTargetLost()) m_targetLostCallBack();
  if (std::exchange(m_trackStartVoice, false)) PlayStartVoice();
  m_trackingTimer += seconds;
  // The exchange is reached only once the time is over, and it clears the flag before the callback
  // runs, so the end is reported once. Steering and new destinations stop with the flag. Paused
  // frames do not count toward the time.
  if (m_trackingTimer > m_trackingTime && std::exchange(m_isTracking, false)) {
    if (m_trackingEndCallBack) m_trackingEndCallBack();
  }
  UpdateAgent();
}

void AcBattleSkillTracking::PullTowardRemotePosition(float seconds) {
  SceneObject& body = m_rigidbody->Object();
  body.SetPosition(PulledToward(body.Position(), m_remotePos, m_maxSpeed, seconds));
}

bool AcBattleSkillTracking::IsTargetLost() const {
  return !m_target || m_target->IsHide() || m_target->IsInvisible() || m_target->IsDeadReserve() ||
         m_target->IsDavazoroStun();
}

void AcBattleSkillTracking::PlayStartVoice() const {
  if (!m_owner || m_skillParamGrowth->RecordId() != MASTER_CARD_ID::HR_PASSIVE37) return;
  const auto line =
      AcBattleUtility::GetVoiceRecordRandom(m_owner->BattlePlayer(), kPassiveVoiceGroup);
  if (line) AcAudioManager::PlayVoice3D(line->file, Object().Position(), 0, 0, &Object(), true);
}

void AcBattleSkillTracking::UpdateAgent() {
  if (m_isTracking && m_target && m_agent->PathStatus() != NavPathStatus::Invalid) {
    m_agent->SetDestination(m_target->Position());
  }
  const Vec3 position = Object().Position();
  // The agent may have ended up on another floor than the body, from where its path would be of no
  // use.
  if (std::abs(position.y - m_agent->Object().Position().y) > kOtherFloorHeight) {
    m_agent->Warp(position);
  }
}

void AcBattleSkillTracking::OnPhysicsStep() {
  if (!m_rigidbody) return;
  if (!m_isTracking || m_stopTracking || !m_target || m_target->IsInvisible()) return;
  // The ray starts 0.1 above the object's position and is 1.1 long, so ground up to 1 below still
  // counts. Gravity is off on the ground, where SteerOnGround decides the whole velocity.
  const bool isGrounded = Physics::Raycast(Object().Position() + kUp * kRayLift, kDown,
                                           kGroundReach, AcBattleController::GroundMask())
                              .has_value();
  m_rigidbody->SetUseGravity(!isGrounded);
  m_rigidbody->SetVelocity(isGrounded ? SteerOnGround(AcGameTimer::Game().deltaTime())
                                      : StepInAir());
}

Vec3 AcBattleSkillTracking::SteerOnGround(float seconds) {
  Steering steering(m_rigidbody->Velocity(), Object().Forward());
  // At top speed 10 this is 50, so full speed is reached from rest in 0.2 seconds.
  steering.acceleration = steering.brake = kAcceleration * m_maxSpeed;
  steering.maxSpeed = m_maxSpeed;

  // Taking the target's height makes the offset flat, so a slope or step between the two does not
  // add to the distance.
  const Vec3 position = WithY(Object().Position(), m_target->Position().y);
  const Vec3 offset = m_target->Position() - position;
  // What is left before the stopping point: a target 5 away leaves 4. Below 1 left, that is within
  // 2 of the target, an agent with a path is put back on the body.
  const float distance = Length(offset) - kStoppingDistance;
  const PathCourse course{Normalize(offset), Normalize(offset), distance};
  const Vec3 direction = CorrectCourse(*m_agent, position, course, steering.speed * seconds);
  if (m_agent->HasPath() && distance < kStoppingDistance) m_agent->Warp(Object().Position());

  // It brakes from twice as far as it would have to.
  if (!steering.MustBrake(distance / 2)) {
    SetRotation(direction);
    return steering.Accelerate(direction, seconds);
  }
  // While braking it faces the target itself and no longer the corrected course.
  SetRotation(offset);
  const Vec3 slower = steering.Brake(seconds);
  // At a standstill the agent is brought back, so that the next course starts from the body.
  if (slower == kZero) m_agent->Warp(Object().Position());
  return slower;
}

// Too slow to get anywhere, it drifts off the walls.
Vec3 AcBattleSkillTracking::StepInAir() {
  if (IsAgentGrounded(*m_agent)) m_agent->Warp(Object().Position());
  const Vec3 velocity = m_rigidbody->Velocity();
  // The vertical speed is kept in both cases, so the drift does not disturb the fall.
  return SqrLength(Flat(velocity)) < 1 ? WithY(Normalize(m_wallNormalSum), velocity.y) : velocity;
}

void AcBattleSkillTracking::OnCollisionStay(const Collision& collision) {
  // Contacts that include no wall add nothing.
  m_wallNormalSum += SurfaceContact::Of(collision.points).wallNormal.value_or(kZero);
}

}  // namespace varnex
