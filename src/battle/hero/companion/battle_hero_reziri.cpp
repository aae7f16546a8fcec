/*
 * Moves and animates the healing companion's body. The frame update sets how far down the ground
 * probe reaches, and the physics step casts that probe, stores whether the body stands, and then
 * applies gravity and turning. The two share m_IsGrounded and m_GroundCheckDistance.
 */
#include "battle/hero/companion/battle_hero_reziri.h"

#include "core/update_order.h"
#include "engine/base/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

constexpr float kRayLift = 0.1f;
constexpr float kRisingProbe = 0.01f;
constexpr float kActionProbe = 0.3f;
constexpr int kLastPosedRank = 3;

}  // namespace

void AcBattleHeroReziri::Describe(Schema<AcBattleHeroReziri>& schema) {
  schema.Extends<AcBattleHeroWalker>();
  schema.UpdateOrder(UpdateOrder::kHeroBody);
  schema.VARNEX_FIELD(m_radius);
}

VARNEX_COMPONENT(AcBattleHeroReziri);

void AcBattleHeroReziri::Init(Ref<AiBattleHeroAnimationEventReceiver> receiver,
                              Ref<AiBattleHeroCustomEventReceiver> customReceiver,
                              SceneObject& model) {
  AttachModel(model, receiver, customReceiver);
}

void AcBattleHeroReziri::Heal(bool isHeal) {
  // The trigger is written only when the value changes, so callers may repeat the same value each
  // frame; onUpdate keeps bool_healHash up to date.
  if (std::exchange(m_isHeal, isHeal) != isHeal) SetAnimatorFloatVariable(trg_healHash, isHeal);
}

void AcBattleHeroReziri::GameWin(int rank) {
  if (rank >= 1 && rank <= kLastPosedRank) AcBattleHeroBase::GameWin(rank, false);
}

void AcBattleHeroReziri::Warp(const Vec3& position) {
  Object().SetPosition(position);
  m_IsGrounded = false;
}

void AcBattleHeroReziri::onUpdate() {
  AcBattleObject::onUpdate();
  if (!IsReady()) return;
  const float dt = deltaTime();
  UpdateFrontGround(dt);
  UpdateGroundProbe();
  if (!ShouldStopAnimator()) {
    UpdateAnimator(dt);
    SetAnimatorFloatVariable(bool_healHash, m_isHeal);
  }
  RememberState();
  AgeStashedSpeed(dt);
}

void AcBattleHeroReziri::UpdateFrontGround(float dt) {
  // Both flags are cleared each frame and only ProbeAhead can set them again, so in the air they
  // stay false.
  m_IsFrontGrounded = false;
  m_isCheckGroundedFrontWall = false;
  if (m_IsGrounded) ProbeAhead(dt);
}

// A short probe lets it leave the ground.
void AcBattleHeroReziri::UpdateGroundProbe() {
  const bool rises = Velocity().y > 0;
  if (!m_IsGrounded) m_GroundCheckDistance = rises ? kRisingProbe : m_OrigGroundCheckDistance;
  // Overrides the distance chosen above, even on the ground. Unless the body rises, a normal
  // distance of 0.5 is cut to 0.3, while 0.2 stays 0.2.
  if (IsHeroActionAfter()) {
    m_GroundCheckDistance =
        rises ? kRisingProbe : std::min(kActionProbe, m_OrigGroundCheckDistance);
  }
}

void AcBattleHeroReziri::OnPhysicsStep() {
  const float step = Time::PhysicsStep();
  CheckGroundStatus();
  ApplyGravity(step, true);
  ApplyExtraTurnRotation(step * localTimeScale());
}

// No slope is too steep for it.
void AcBattleHeroReziri::CheckGroundStatus() {
  // The ray starts slightly above the feet, so ground level with them is still hit, and is longer
  // by the same lift. A rising probe thus reaches just 0.01 below the position.
  const auto ground = Physics::Raycast(Position() + kUp * kRayLift, kDown,
                                       m_GroundCheckDistance + kRayLift, LAYER_MASK_BG);
  m_IsGrounded = ground && m_GroundCheckDistance > 0;
  m_GroundNormal = m_IsGrounded ? ground->normal : kUp;
  // Landing restores the full distance, which ends the short probe of a jump.
  if (m_IsGrounded) m_GroundCheckDistance = m_OrigGroundCheckDistance;
}

}  // namespace varnex
