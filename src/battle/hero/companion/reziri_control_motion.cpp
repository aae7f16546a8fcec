/*
 * Moves the companion once per physics step and keeps its body, its navigation agent and its
 * predicted remote place together. Collision and trigger callbacks gather contacts; the step uses
 * them and then empties the list. A pose or the owner's state may claim the whole step, otherwise
 * a velocity is built up from steering or falling, jets, walls and pushes. The owner's device adds
 * conveyor travel and counts its synced warps, while copies glide or snap toward the place that
 * snapshots report, which they carry forward between snapshots.
 */
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/companion/battle_hero_reziri.h"
#include "battle/hero/companion/battle_hero_reziri_control.h"
#include "battle/hero/motion/steering.h"
#include "battle/hero/motion/surroundings.h"
#include "battle/rules/battle_controller.h"
#include "battle/stage/gimmicks/belt_conveyor.h"
#include "battle/stage/gimmicks/stage_jet.h"
#include "core/layer_id.h"
#include "engine/base/time.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/physics.h"
#include "masterdata/hero/hero_move_table.h"
#include "net/battle/network_utility.h"
#include "protocol/structure/hero_status.h"
#include "protocol/structure/sync_hero.h"

namespace varnex {
namespace {

using Control = AcBattleHeroReziriControl;

constexpr float kDriftSeconds = 1.8f;
constexpr float kDistanceFromOwner = 2;
// The probes for room behind the owner start this far in front of it.
constexpr float kProbeLead = 0.5f;
constexpr float kFloorProbeReach = 2;
constexpr float kSameFloorHeight = 1;
constexpr float kNoMove = 0.00001f;
// A snapshot this far off is taken at once; a prediction this far off, in the next step.
constexpr float kSnapDistance = 12;
constexpr float kSnapHeights = 10;
constexpr float kLostDistance = 20;
constexpr float kLeastErrorSquared = 0.01f;
constexpr float kYawTolerance = 10;
constexpr float kYawRate = 5;

// A sphere swept from in front of the owner to two units behind it must meet no scenery, and there
// must be floor behind. The floor ray starts one unit above the owner's feet and reaches two, so a
// drop of up to one unit still counts as floor.
bool HasRoomBehind(const SceneObject& owner, float radius) {
  const LayerMask scenery = AcBattleController::GroundMask();
  const Vec3 back = -owner.Forward();
  const Vec3 start = owner.Position() - back * kProbeLead + kUp;
  return !Physics::SphereCastHits(start, radius, back, kProbeLead + kDistanceFromOwner, scenery) &&
         Physics::Raycast(start + back, kDown, kFloorProbeReach, scenery);
}

}  // namespace

void Control::Warp(Vec3 position, bool syncWarp) {
  // Cleared before the check for the owner's device, so that a copy asked for a synced warp also
  // ends its wait. The copy then stays put until a snapshot brings a new warp count.
  m_isWarpReservation = false;
  if (syncWarp && !IsLocalOwner()) return;
  if (syncWarp) m_syncLocalWarpCount = ToInt(m_syncLocalWarpCount + 1.0);
  m_agent->Warp(position);
  HeroReziri().Warp(position);
  HeroReziri().SetMove(kZero);
  // The target and the predicted place move along, or the next step would pull the companion back
  // to where it was.
  if (m_followsOwner) m_targetPos = position;
  m_remotePos = position;
  // OwnMove can warp in the middle of a step. The later stages must not apply the jets and belts
  // of the place it has left.
  m_contacts.belts.clear();
  m_contacts.jets.clear();
  m_preBeltConveyorSpeed = kZero;
}

void Control::WarpEqualOwner() { Warp(m_owner->Position()); }

void Control::WarpBackOwner() {
  Warp(m_owner->Position() - m_owner->Object().Forward() * kDistanceFromOwner);
}

void Control::TurnLikeOwner() const { HeroReziri().SetRotation(m_owner->Object().Rotation()); }

void Control::WarpBackOwnerJump(bool syncWarp) {
  // The mark is tested first, so a refused jump leaves no reservation behind. While a jump is
  // pending, further requests are dropped.
  if (m_owner->Marks().DavazoroSpecialKill || std::exchange(m_isWarpReservation, true)) return;
  StartRoutine(WarpOwnerJumpExe(syncWarp));
}

// Any other warp in the meantime calls the jump off.
Routine Control::WarpOwnerJumpExe(bool syncWarp) {
  co_await Seconds(m_warpDelay);
  if (!m_isWarpReservation || !m_owner) co_return;
  const SceneObject& owner = m_owner->Object();
  const float side =
      HasRoomBehind(owner, HeroReziri().Radius()) ? -kDistanceFromOwner : kDistanceFromOwner;
  // It appears in the air, by default three units up, and falls into place: two units behind the
  // owner if there is room, otherwise two in front.
  Warp(owner.Position() + kUp * m_warpHeight + owner.Forward() * side, syncWarp);
  TurnLikeOwner();
}

void Control::PrepareSync(structure::SyncHeroInfo& info) {
  info.reziriStatus = MakePtr<structure::ReziriStatus>();
  info.reziriStatus->id = m_owner->Hero()->Id();
  info.reziriStatus->position = AcNetworkUtility::ConvertVectorToPosition(Object().Position());
  info.reziriStatus->rotationY = Object().EulerAngles().y;
  // Copies compare this count with their own, which tells a jump from a walk even when the
  // distance is short.
  info.reziriStatus->warpCount = m_syncLocalWarpCount;
}

void Control::ApplySync(const structure::SyncHeroInfo& info) {
  const auto& status = info.reziriStatus;
  if (m_remoteSyncOffTimer > 0 || !status || status->id != m_owner->Hero()->Id()) return;
  const Vec3 position = AcNetworkUtility::ConvertPositionToVector(status->position);
  // The predicted place is mostly advanced by adding to it, so a value that is not finite would
  // stay in it.
  if (!IsFinite(position) || !std::isfinite(status->rotationY)) return;
  const AcBattleHeroReziri& body = HeroReziri();
  const Vec3 error = position - body.Position();
  // In the air a copy may be ten body heights off before it snaps, on the ground just one. For a
  // body 1.5 high that is 15 against 1.5.
  const float heightLimit = body.Height() * (body.IsGround() ? 1 : kSnapHeights);
  if (!IsLocalOwner() && (Length(Flat(error)) > kSnapDistance || std::abs(error.y) > heightLimit)) {
    SnapToRemote(position);
  }
  m_remotePos = position;
  m_remoteRotY = status->rotationY;
  m_remoteWarpCount = status->warpCount;
}

void Control::SnapToRemote(Vec3 position) const {
  // Body and agent must move together. Unlike Warp, this keeps the target, the contacts and a
  // pending jump.
  HeroReziri().Warp(position);
  HeroReziri().SetRotation(m_remoteRotY);
  m_agent->Warp(position);
}

void Control::OnCollisionStay(const Collision& collision) {
  const SurfaceContact contact = SurfaceContact::Of(collision.points);
  // One touching collider is enough to count as in a wall for this step, so later contacts must
  // not reset the flag.
  m_contacts.isInWall |= contact.isInWall;
  if (contact.wallNormal) m_contacts.walls.push_back(*contact.wallNormal);
  AddBeltConveyorList(collision.other.Object());
}

void Control::OnTriggerStay(Collider& other) {
  SceneObject& area = other.Object();
  if (area.Layer() == LayerId::Default || area.Layer() == LayerId::BulletObj)
    AddBeltConveyorList(area);
  if (area.Layer() != LayerId::BattleArea) return;
  if (area.Tag().find("DischargeArea") != std::string::npos) {
    const Vec3 outward = Normalize(Flat(Object().Position() - other.WorldBounds().center));
    // Areas push away from their centre on the flat. Exactly at the centre there is no such
    // direction, so the area's backward direction is used.
    m_dischargeVec += outward == kZero ? -area.Forward() : outward;
  } else if (auto* jet = area.GetComponent<AcStageJet>()) {
    // The same jet can be reported more than once in a step, but is listed once.
    if (std::ranges::count(m_contacts.jets, jet) == 0) m_contacts.jets.emplace_back(jet);
  }
}

void Control::AddBeltConveyorList(SceneObject& touched) {
  // Belts are listed by the owner's group, so contacts before SetUp are ignored.
  if (m_owner) ListBelt(m_contacts.belts, touched, HeroReziri(), m_owner->Hero()->GroupId());
}

void Control::OnPhysicsStep() {
  const float dt = Time::PhysicsStep() * HeroReziri().localTimeScale();
  if (m_owner && m_owner->Hero()->IsReady() && !KeepToOwner(dt)) FixedUpdateMove(dt);
  // Emptied even when no move was made, or contacts would pile up over the steps spent waiting or
  // posing.
  m_contacts = {};
}

// True if the owner's place or pose leaves it no move of its own in this step.
bool Control::KeepToOwner(float dt) {
  const AcBattleHeroReziri& body = HeroReziri();
  if (m_dischargeBackTime > 0) {
    m_dischargeBackTime -= dt;
    // Replaces whatever the discharge areas have added, so for this time the push is straight back
    // from the owner.
    m_dischargeVec = -m_owner->Object().Forward();
    TurnLikeOwner();
  }
  if (IsStartEvent()) {
    WarpBackOwner();
    TurnLikeOwner();
    return true;
  }
  if (IsEvent()) return true;
  // The step in which the special skill's state has just been left: it is put beside the owner,
  // turned with the owner's rotation, and then drifts back for 1.8 seconds.
  if (body.GetPreStateHash() == body.SpecialSkillHash && body.TrigChangeStateTag()) {
    Warp(m_owner->Position() + m_owner->Object().Rotation() * m_hsEndAdjustPos);
    m_dischargeBackTime = kDriftSeconds;
    return true;
  }
  if (!m_owner->Marks().DavazoroSpecialKill) return false;
  WarpEqualOwner();
  TurnLikeOwner();
  return true;
}

void Control::FixedUpdateMove(float dt) {
  AcBattleHeroReziri& body = HeroReziri();
  Vec3 move = OwnMove(dt);
  if (move.y < -kNoMove) {
    // If this step's fall reaches scenery, the predicted place is set on the point of impact, so
    // that a copy is not drawn below the floor.
    const auto ground = Physics::SphereCast(body.Position(), body.Radius(), move, Length(move) * dt,
                                            AcBattleController::GroundMask());
    if (ground) m_remotePos = ground->point;
  }
  // Standing on a ledge above its owner, it steps off.
  const bool isAbove = body.Position().y - m_owner->Position().y > kSameFloorHeight;
  if (isAbove && body.IsGround() && SqrLength(move) <= kNoMove && m_curMove) {
    move += Object().Forward() * (m_curMove->move_max * m_speedRate);
  }
  move = MoveInJets(m_contacts.jets, body.Position(), move, dt);
  MoveWallSlide(move, dt);
  if (IsLocalOwner()) EscapeWall();
  MoveDischarge(move, dt);
  const Vec3 carried = MoveBeltConveyor();
  // SetMove takes a velocity, AddMove a displacement for this step; the agent is shifted by the
  // latter too. The predicted place gains the conveyor's share alone, because adding a copy's
  // correction would push its goal away as fast as it comes nearer.
  body.SetMove(move);
  const Vec3 slide = IsLocalOwner() ? carried : AdjustToRemotePos(move, dt);
  if (slide == kZero) return;
  body.AddMove(slide);
  ShiftAgent(*m_agent, slide);
  m_remotePos += carried;
}

Vec3 Control::OwnMove(float dt) {
  // A differing count means that the owner's device has warped, so the copy jumps instead of
  // gliding. This warp is not a synced one; the count is taken over afterwards, or the copy would
  // warp again in each step.
  if (!IsLocalOwner() && m_syncLocalWarpCount != m_remoteWarpCount) {
    Warp(m_remotePos);
    m_syncLocalWarpCount = m_remoteWarpCount;
    return kZero;
  }
  if (!HeroReziri().IsGround()) return UpdateMoveAir(dt);
  return m_isWarpReservation ? kZero : UpdateAgentMoveGround(dt);
}

// Leaving a conveyor, it takes that one's speed along.
Vec3 Control::CarriedVelocity() const {
  return HeroReziri().Speed() + (m_contacts.belts.empty() ? m_preBeltConveyorSpeed : kZero);
}

Vec3 Control::UpdateAgentMoveGround(float dt) {
  AcBattleHeroReziri& body = HeroReziri();
  if (!m_curMove || body.IsFreezeDebuff()) return kZero;
  Steering steering(CarriedVelocity(), Object().Forward());
  steering.maxSpeed =
      m_curMove->move_max * m_speedRate * (m_curMove == m_dashMove ? m_dashRate : 1);
  steering.acceleration = m_curMove->move_acc;
  steering.brake = m_curMove->move_brake;
  m_agent->SetSpeed(steering.maxSpeed);
  // Carries the predicted place forward at the current velocity until the next snapshot replaces
  // it.
  m_remotePos += steering.velocity * dt;

  Vec3 position = body.Position();
  // Within one unit of height the target counts as level, so small steps do not add to the
  // distance.
  if (std::abs(position.y - m_targetPos.y) < kSameFloorHeight) position.y = m_targetPos.y;
  const Vec3 toTarget = Normalize(Flat(m_targetPos - position));
  if (!CanMove()) {
    // Keeps the agent from walking on without the body while the companion brakes.
    m_agent->Warp(body.Position());
    if (m_followsOwner && !body.IsLandCapturing()) body.MoveRotation(toTarget);
    return steering.Brake(dt);
  }

  m_target_dist = Distance(position, m_targetPos);
  const float stopDistance =
      m_followsOwner ? std::max(m_stopDistanceAtHero, HealDistance()) : body.DischargeRadius();
  m_agent->SetStoppingDistance(stopDistance);
  const Vec3 course =
      CorrectCourse(*m_agent, position, {toTarget, toTarget, m_target_dist}, steering.speed * dt);
  // Braking is judged by the distance left to the stopping ring, not to the target: with the
  // target 5 away and a stopping distance of 2, that is 3.
  if (!steering.MustBrake(m_target_dist - stopDistance)) {
    body.MoveRotation(course);
    return steering.Accelerate(OntoGround(course, body.GetGroundNormal()), dt);
  }
  if (m_followsOwner || m_target_dist > stopDistance) body.MoveRotation(toTarget);
  const Vec3 slower = steering.Brake(dt);
  if (slower == kZero || m_target_dist < stopDistance) m_agent->Warp(body.Position());
  return slower;
}

// Too slow to get anywhere, it drifts off the walls or else backward.
Vec3 Control::UpdateMoveAir(float dt) {
  if (IsAgentGrounded(*m_agent)) m_agent->Warp(Object().Position());
  Vec3 velocity = CarriedVelocity();
  // Below one unit per second on the flat, the horizontal part is replaced and the fall speed
  // kept. With no wall and facing +z, (0.2, -3, 0) becomes (0, -3, -1).
  if (SqrLength(Flat(velocity)) < 1) {
    velocity = WithY(CombinedNormal(m_contacts.walls).value_or(-Object().Forward()), velocity.y);
  }
  m_remotePos += velocity * dt;
  return velocity;
}

void Control::MoveWallSlide(Vec3& move, float dt) const {
  const std::optional<Vec3> normal = OpposingWallNormal(m_contacts.walls, move);
  if (!normal) return;
  // Takes out the part of the move that runs into the wall. With normal (1, 0, 0), a move of (-3,
  // 0, 2) gets the correction (3, 0, 0) and becomes (0, 0, 2).
  Vec3 correction = -*normal * Dot(move, *normal);
  // In the air a slanted wall must not change the fall speed.
  if (!HeroReziri().IsGround()) correction.y = 0;
  move += correction;
  ShiftAgent(*m_agent, correction * dt);
}

void Control::EscapeWall() {
  // One step without wall contact starts the count again; only an unbroken stay, five seconds by
  // default, brings the jump.
  m_inWallTime = m_contacts.isInWall ? m_inWallTime + AcGameTimer::System().unscaledDeltaTime() : 0;
  if (m_inWallTime < m_wallWarpTime) return;
  m_inWallTime = 0;
  WarpBackOwnerJump(false);
}

void Control::MoveDischarge(Vec3& move, float dt) {
  // Taking the sum also clears it for the next step. Normalizing it means that overlapping areas
  // decide the direction together but push no harder than one.
  const Vec3 push = Normalize(std::exchange(m_dischargeVec, kZero)) * m_dischargePower;
  if (push == kZero) return;
  move += push * Time::Scale();
  ShiftAgent(*m_agent, push * dt);
}

// Gives this step's displacement. Copies do not ride: the snapshots draw them along.
Vec3 Control::MoveBeltConveyor() {
  m_preBeltConveyorSpeed = kZero;
  if (m_isDead || !IsLocalOwner()) return kZero;
  Vec3 scroll = kZero;
  for (const AcBeltConveyor* belt : m_contacts.belts) {
    if (belt) scroll += belt->GetScrollVec(Object().Position());
  }
  const Vec3 step =
      ShortenAtWall(Object().Position(), scroll * Time::PhysicsStep(), HeroReziri().Radius());
  // Speed after any shortening at a wall, kept for the next step's CarriedVelocity. A scroll of 2
  // per second over a 0.02 second step moves it 0.04 and gives 2 again; if a wall halves the step,
  // 1 is kept.
  m_preBeltConveyorSpeed = step / Time::PhysicsStep();
  return step;
}

// Snaps the body, or gives the displacement that brings it nearer.
Vec3 Control::AdjustToRemotePos(Vec3 move, float dt) {
  const AcBattleHeroReziri& body = HeroReziri();
  const Vec3 error = m_remotePos - body.Position();
  const bool isOnOtherFloor =
      body.IsGround() && std::abs(error.y) > body.Height() + std::abs(move.y);
  if (Length(Flat(error)) > kLostDistance || isOnOtherFloor) {
    SnapToRemote(m_remotePos);
    return kZero;
  }
  AdjustToRemoteYaw(dt);
  // Flat errors of up to 0.1 are left alone, and more is tolerated while it moves fast, so a copy
  // does not jitter around its goal.
  if (SqrLength(Flat(error)) <= std::max(kLeastErrorSquared, Length(move) * dt)) return kZero;
  // Closes a share of the error equal to the step's time: an error of 3 with a step of 0.02 gives
  // 0.06. The cap keeps a long step from overshooting.
  return Flat(error) * std::min(1.0f, dt);
}

void Control::AdjustToRemoteYaw(float dt) const {
  AcBattleHeroReziri& body = HeroReziri();
  // While following, it already turns by itself, so the reported yaw steps in only when it is more
  // than 10 degrees from the one it is turning to. Otherwise the reported yaw is passed on in
  // every step.
  if (!m_followsOwner || std::abs(DeltaAngle(body.TargetRotY(), m_remoteRotY)) > kYawTolerance) {
    body.MoveRotation(m_remoteRotY);
  }
  if (m_followsOwner || body.InterRotY() != 0) return;
  const float remaining = DeltaAngle(body.RotY(), m_remoteRotY);
  const float step = remaining * kYawRate * dt;
  body.SetRotation(std::abs(remaining) >= std::abs(step) ? m_remoteRotY : body.RotY() + step);
}

}  // namespace varnex
