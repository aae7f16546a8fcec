/*
 * Moves, turns and animates a body on foot. Velocity is stored on the rigid body multiplied by the
 * local time scale, and Speed divides that out again, so callers work at a scale of 1. Turning is
 * split in two: MoveRotation only sets a target yaw, and ApplyExtraTurnRotation brings the body
 * towards it step by step. The turn made there is smoothed and reaches the animation graph through
 * UpdateAnimator, next to the local move that SetMove left behind.
 */
#include "battle/hero/body/battle_hero_walker.h"

#include "battle/hero/motion/steering.h"
#include "battle/hero/timeline/battle_hero_animation.h"
#include "battle/players/battle_param.h"
#include "battle/presentation/hero/spring_bone.h"
#include "common/game_utility.h"
#include "engine/anim/animator.h"
#include "engine/anim/look_at.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/renderers/lod_switcher.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

constexpr float kMoveDampSeconds = 0.1f;
constexpr float kStashSeconds = 1;
constexpr float kLedgeLookAhead = 0.5f;
constexpr float kFloorProbeShare = 0.8f;
constexpr float kWallProbeShare = 0.95f;

// Expects a yaw from 0 to 360 and gives one above -180, up to 180: 270 becomes -90, while 180
// stays.
float Signed(float yaw) { return yaw > 180 ? yaw - 360 : yaw; }

void SetYaw(SceneObject& object, float yaw) {
  object.SetEulerAngles(WithY(object.EulerAngles(), yaw));
}

}  // namespace

void AcBattleHeroWalker::Describe(Schema<AcBattleHeroWalker>& schema) {
  schema.Extends<AcBattleObject>();
  schema.VARNEX_FIELD(m_height);
  schema.VARNEX_FIELD(m_GroundCheckDistance);
  schema.VARNEX_FIELD(m_TurnAmountInter);
  schema.VARNEX_FIELD(m_hitEffectPosDistRate);
  schema.VARNEX_FIELD(m_warpDischargeRadiusRate);
}

void AcBattleHeroWalker::onAwake() {
  AcBattleObject::onAwake();
  m_Rigidbody = GetComponent<Body>();
  if (m_Rigidbody) m_Rigidbody->FreezeRotation();
  // The working distance changes while the body is in the air, so the configured one is kept here
  // to be restored on landing.
  m_OrigGroundCheckDistance = m_GroundCheckDistance;
  const float yaw = Object().EulerAngles().y;
  m_RotY = yaw > 180 ? yaw - 360 : yaw;
  m_TargetRotY = m_RotY;
  EnableDamageList();
  LAYER_MASK_BG = LayerMask::Of({"Default", "StageCollider"});
}

void AcBattleHeroWalker::AttachModel(SceneObject& model,
                                     Ref<AiBattleHeroAnimationEventReceiver> receiver,
                                     Ref<AiBattleHeroCustomEventReceiver> customReceiver) {
  m_modelObject = model;
  // Comes before the test of animator() below. Without an animator no animation component is set
  // up, and HeadPosition falls back to the height of the body.
  AttachAnimator(model.GetComponent<Animator>());
  if (animator()) {
    m_heroAnim = model.GetOrAddComponent<AcBattleHeroAnimation>();
    m_heroAnim->SetParentBehaviour(this);
    m_heroAnim->SetEventReciver(receiver);
    m_heroAnim->SetCustomReceiver(customReceiver);
    m_heroAnim->SetFootstepParam(model);
  }
  m_lodSwitcher = model.GetComponent<LodSwitcher>();
  std::vector<Ref<Component>> secondaryMotion{model.GetComponentInChildren<HeadLookAt>()};
  for (auto* springs : model.GetComponentsInChildren<SpringManager>())
    secondaryMotion.emplace_back(springs);
  SetSecondaryMotion(std::move(secondaryMotion));
}

void AcBattleHeroWalker::ChangeModelLayer(int layer) {
  if (m_modelObject) m_modelObject->SetLayer(layer);
}

void AcBattleHeroWalker::FixLODLevel(int level) {
  if (!m_lodSwitcher) return;
  m_lodSwitcher->FixLevel(level);
  m_lodSwitcher->Recompute();
}

void AcBattleHeroWalker::ReleaseFixedLODLevel() {
  if (!m_lodSwitcher || !m_lodSwitcher->IsFixed()) return;
  m_lodSwitcher->ReleaseFixedLevel();
  m_lodSwitcher->Recompute();
}

float AcBattleHeroWalker::animSpeed() const {
  const float speed = AcBattleObject::animSpeed();
  // Attack speed counts only in states tagged as attacks; dash attacks and skills have tags of
  // their own and play at the plain speed.
  return IsAttacking() ? speed * m_attackSpeed : speed;
}

void AcBattleHeroWalker::ChangeLocalTimeScale(float scale) {
  // Read before the scale changes, since Speed divides by the current one. A velocity of 3 at
  // scale 0.5 is a speed of 6, and becomes 6 at scale 1. From a scale of 0 the speed reads as
  // zero, so the body resumes from rest.
  const Vec3 unscaled = Speed();
  SetLocalTimeScale(scale);
  m_Rigidbody->SetVelocity(unscaled * scale);
}

bool AcBattleHeroWalker::ShouldStopAnimator() const {
  // A frozen body without HP, or with its death in reserve, keeps its animator running.
  return IsFreezeDebuff() && !IsHpZero() && !IsDeadReserve();
}

void AcBattleHeroWalker::UpdateAnimator(float dt) {
  // The lengths are added separately, so two opposite moves still give a speed although their sum
  // in `amount` cancels out.
  const float speed = Length(m_moveParam.move) + Length(m_moveParam.addMove);
  const Vec3 amount = speed > kSmallestFloat ? m_moveParam.move + m_moveParam.addMove : kZero;
  animator()->SetFloat(move_frontHash, amount.z, kMoveDampSeconds, dt);
  animator()->SetFloat(move_turnHash, m_TurnAmount, kMoveDampSeconds, dt);
  animator()->SetFloat(move_speedHash, speed, kMoveDampSeconds, dt);
  animator()->SetFloat(move_sideHash, amount.x, kMoveDampSeconds, dt);
  SendMoveFlags(m_IsGrounded);
}

void AcBattleHeroWalker::onDamage(int damage) {
  AcBattleObject::onDamage(damage);
  // Builds up until ResetDashDamageAmount. Adding as double keeps the sum from overflowing an int.
  m_dashDamageAmount = ToInt(static_cast<double>(m_dashDamageAmount) + damage);
}

void AcBattleHeroWalker::AgeStashedSpeed(float dt) {
  if (!m_IsStashGroundSpeed) return;
  m_StashGroundSpeedTimer -= dt;
  // Once the time is up the stash is dropped without being given back, and UnstashGroundSpeed then
  // does nothing.
  m_IsStashGroundSpeed = m_StashGroundSpeedTimer > 0;
}

float AcBattleHeroWalker::Mass() const { return m_Rigidbody->Mass(); }

Vec3 AcBattleHeroWalker::Velocity() const { return m_Rigidbody->Velocity(); }

void AcBattleHeroWalker::SetVelocity(const Vec3& velocity) { m_Rigidbody->SetVelocity(velocity); }

Vec3 AcBattleHeroWalker::Speed() const {
  return localTimeScale() > 0 ? Velocity() / localTimeScale() : kZero;
}

Vec3 AcBattleHeroWalker::HeadPosition() const {
  if (m_heroAnim && m_heroAnim->HeadTransform()) return m_heroAnim->HeadTransform()->Position();
  return Position() + kUp * Height();
}

void AcBattleHeroWalker::SetMove(const Vec3& move) {
  // The animation needs the move relative to the body's facing, the rigid body needs it in world
  // space. The velocity is replaced whole, vertical part included.
  m_moveParam.move = Object().InverseTransformDirection(move);
  SetVelocity(move * localTimeScale());
}

void AcBattleHeroWalker::AddMove(const Vec3& move) { Object().SetPosition(Position() + move); }

void AcBattleHeroWalker::AddForce(const Vec3& force) {
  m_Rigidbody->AddVelocity(force * localTimeScale());
}

void AcBattleHeroWalker::ClearGroundSpeed() { SetVelocity({0, Velocity().y, 0}); }

void AcBattleHeroWalker::StashGroundSpeed() {
  // A second call must not save again: the ground speed is already cleared, and zero would
  // overwrite the stash. It does not renew the timer either.
  if (std::exchange(m_IsStashGroundSpeed, true)) return;
  m_StashGroundSpeed = Flat(Velocity());
  m_StashGroundSpeedTimer = kStashSeconds;
  ClearGroundSpeed();
}

void AcBattleHeroWalker::UnstashGroundSpeed() {
  if (std::exchange(m_IsStashGroundSpeed, false))
    SetVelocity(WithY(m_StashGroundSpeed, Velocity().y));
}

float AcBattleHeroWalker::DeltaRotY() const {
  // Takes the short way round. From 170 to -170 the plain difference is -340; 180 + 340 = 520
  // repeats to 160, and 180 - 160 gives 20.
  return 180 - Repeat(180 - (m_TargetRotY - m_RotY), 360);
}

void AcBattleHeroWalker::SetRotation(const Vec3& direction) { SetRotation(YawOf(direction)); }

void AcBattleHeroWalker::SetRotation(float rotY) {
  SetYaw(Object(), rotY);
  m_RotY = Signed(rotY);
  // Target and turn amounts are reset as well, otherwise the next physics step would turn the body
  // back towards the old target.
  m_TargetRotY = m_RotY;
  m_TurnAmountTarget = 0;
  m_TurnAmount = 0;
}

void AcBattleHeroWalker::SetRotation(const Quat& rotation) {
  Object().SetRotation(rotation);
  SetRotation(Object().EulerAngles().y);
}

void AcBattleHeroWalker::MoveRotation(const Vec3& direction) {
  m_TargetRotY = Flat(direction) == kZero ? m_RotY : YawOf(direction);
  // Puts the target within half a turn of the current yaw, so it may pass 180: from 170 towards
  // -170 it becomes 190.
  m_TargetRotY = m_RotY + DeltaRotY();
}

void AcBattleHeroWalker::SetRotationSpeed(float inter, float maxSpeed) {
  m_InterRotY = inter;
  m_MaxRotYSpeed = maxSpeed;
}

// Where there is neither floor nor wall ahead, a running hero leaps.
void AcBattleHeroWalker::ProbeAhead(float dt) {
  const float probeRadius = Radius() * kFloorProbeShare;
  const float reach = probeRadius + Radius() + kLedgeLookAhead;
  // While ground speed is stashed the body's own is cleared, so the stashed one tells where ahead
  // is. With a radius of 0.5 the reach is 0.4 + 0.5 + 0.5 = 1.4, plus the distance covered in this
  // step.
  const Vec3 velocity = m_IsStashGroundSpeed ? m_StashGroundSpeed : Velocity();
  const Vec3 ahead = Position() + Normalize(velocity) * reach + velocity * dt;
  m_IsFrontGrounded = Physics::SphereCastHits(ahead + kUp * Height(), probeRadius, kDown,
                                              Height() + m_GroundCheckDistance, LAYER_MASK_BG);
  m_isCheckGroundedFrontWall =
      !m_IsFrontGrounded &&
      Physics::SphereCastHits(Position() + kUp * (Height() * 0.5f), Radius() * kWallProbeShare,
                              velocity, reach, LAYER_MASK_BG);
}

void AcBattleHeroWalker::ApplyGravity(float dt, bool isHeldUp) {
  Vec3 gravity = m_overrodeGravity.value_or(Physics::Gravity());
  // On ground too steep to stand on, only the pull along the slope remains, so the body slides
  // down instead of being pressed into it.
  if (m_IsWallGrounded) gravity = ProjectOnPlane(gravity, m_GroundNormal);
  Vec3 speed = Speed() + gravity * (dt * localTimeScale());
  const float floor = AcBattleParam::Instance()->RESTRICTED_PARAM.y;
  // Tests where the fall would lead, so a held-up body is set on the lowest height before it drops
  // below. It loses its horizontal speed there too.
  if (speed.y < 0 && Position().y + speed.y * dt < floor && isHeldUp) {
    Object().SetPosition(WithY(Position(), floor));
    speed = kZero;
  }
  SetVelocity(speed * localTimeScale());
}

void AcBattleHeroWalker::ApplyExtraTurnRotation(float dt) {
  const float remaining = DeltaRotY();
  const float wanted = remaining * m_InterRotY * dt;
  m_TurnAmountTarget = 0;
  // A step that would reach or pass the target lands on it exactly, regardless of the maximum
  // speed. Otherwise the step is limited: 90 degrees left at a rate of 10 and a dt of 0.02 asks
  // for 18, but a maximum of 180 allows 3.6.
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
