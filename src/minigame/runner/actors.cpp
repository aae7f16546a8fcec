/*
 * Moves the runner's scrolling objects and its hero. Objects go a set way per step through their
 * bodies, while the hero is driven by velocity: onUpdate takes the stored press, lands him if a
 * contact has marked ground, lets StepJump choose his vertical speed and then checks whether he is
 * too far left. The contact callbacks set flags and start effects, and Move and onUpdate deal with
 * the flags later. Speeds are in layout units and are scaled to world units for the bodies.
 */
#include "minigame/runner/actors.h"

#include "common/game_utility.h"
#include "engine/anim/tween/tween.h"
#include "engine/scene/schema.h"
#include "engine/ui/rect.h"

namespace varnex {
namespace {

// The cosine of 10 degrees: ground must lean by less than that.
constexpr float kCosineOfSteepestGround = 0.9848077f;
constexpr float kAccelerationRate = 8;

}  // namespace

void AcMiniGameArchCastleObj::Describe(Schema<AcMiniGameArchCastleObj>& schema) {
  schema.VARNEX_FIELD(m_moveSpeed);
}

UiRect& AcMiniGameArchCastleObj::Frame() const { return UiRect::Of(Object()); }
float AcMiniGameArchCastleObj::PosX() const { return Frame().AnchoredPosition().x; }
void AcMiniGameArchCastleObj::SetPos(float x, float y) { Frame().SetAnchoredPosition({x, y}); }

void AcMiniGameArchCastleObj::SetPosX(float x) { SetPos(x, Frame().AnchoredPosition().y); }

void AcMiniGameArchCastleObj::SetParentTrans(SceneObject& parent) {
  Object().SetParent(&parent, Keep::LocalPose);
}

void AcMiniGameArchCastleObj::Move(float scroll) {
  // With a speed of -2, a scroll of -4 and a world scale of 0.01, the body goes -0.06 in x; its
  // height is kept.
  const Vec2 way{(m_moveSpeed + scroll) * Object().WorldScale().x, 0};
  Object().RequireComponent<Body2D>().MovePosition(Vec2(Object().Position()) + way);
}

void AcMiniGameArchCastleBlock::Describe(Schema<AcMiniGameArchCastleBlock>& schema) {
  schema.Extends<AcMiniGameArchCastleObj>();
  schema.VARNEX_FIELD(m_imageTrans);
  schema.VARNEX_FIELD(m_blockSize);
  schema.VARNEX_FIELD(m_defaultY);
}
VARNEX_COMPONENT(AcMiniGameArchCastleBlock);

void AcMiniGameArchCastleBlock::SetSize(int width, int height) {
  const Vec2 size = Vec2(width, height) * m_blockSize;
  Frame().SetSize(size);
  BoxCollider2D& collider = Object().RequireComponent<BoxCollider2D>();
  collider.SetSize(size);
  // Half the size as offset makes the box start at the object's origin: 3 by 2 cells of 64 give
  // 192 by 128, offset by 96 and 64.
  collider.SetOffset(size * 0.5f);
  if (m_imageTrans) {
    // Dividing by the picture's own scale cancels it: at 0.5 a width of 192 is set as 384. Neither
    // x nor y may be zero.
    const Vec3 scale = m_imageTrans->Object().LocalScale();
    m_imageTrans->SetSize({size.x / scale.x, size.y / scale.y});
  }
}

void AcMiniGameArchCastleBlock::SetFloatSize(int width, int height, int floatHeight) {
  SetSize(width, height);
  SetPos(PosX(), m_defaultY + floatHeight * m_blockSize.y);
}

void AcMiniGameArchCastleEnemy::Describe(Schema<AcMiniGameArchCastleEnemy>& schema) {
  schema.Extends<AcMiniGameArchCastleObj>();
  schema.VARNEX_FIELD(m_score);
  schema.VARNEX_FIELD(m_goImage).Required();
  schema.VARNEX_FIELD(m_goSmoke).Required();
  schema.VARNEX_FIELD(m_probability);
}
VARNEX_COMPONENT(AcMiniGameArchCastleEnemy);

void AcMiniGameArchCastleEnemy::OnCreate() {
  for (Tween* tween : m_goSmoke->GetComponentsInChildren<Tween>(Inactive::Include)) {
    m_smokeTweeners.emplace_back(tween);
  }
}

void AcMiniGameArchCastleEnemy::ResetGame() {
  m_isDestroy = m_preIsDestroy = false;
  m_goImage->SetActive(true);
  m_goSmoke->SetActive(false);
}

void AcMiniGameArchCastleEnemy::Move(float scroll) {
  AcMiniGameArchCastleObj::Move(scroll);
  // IsTrgDestroy turns false here, so a defeat must be read before the next Move.
  m_preIsDestroy = m_isDestroy;
}

// The hero is known by its part rather than its layer: the battle's rules of which layers meet
// stay in force after a battle, and would keep the console's layers apart.
void AcMiniGameArchCastleEnemy::OnTriggerEnter(BoxCollider2D& other) {
  if (m_isDestroy || !other.GetComponent<AcMiniGameArchCastleHero>()) return;
  m_isDestroy = true;
  m_goImage->SetActive(false);
  m_goSmoke->SetActive(true);
  for (const Ref<Tween>& tween : m_smokeTweeners) tween->Replay();
}

void AcMiniGameArchCastleHero::Describe(Schema<AcMiniGameArchCastleHero>& schema) {
  schema.VARNEX_FIELD(m_jumpAccelFrame);
  schema.VARNEX_FIELD(m_maxJumpAccelFrame);
  schema.VARNEX_FIELD(m_moveSpeed);
  schema.VARNEX_FIELD(m_jumpUpSpeed);
  schema.VARNEX_FIELD(m_ignoreNextJumpFrame);
  schema.VARNEX_FIELD(m_maxJumpCount);
  schema.VARNEX_FIELD(m_deadhLine);
  schema.VARNEX_FIELD(m_gravityScale);
  schema.VARNEX_FIELD(m_weaponTweener).Required();
  schema.VARNEX_FIELD(m_shieldTweener);
  schema.VARNEX_FIELD(m_trans).Required();
  schema.VARNEX_FIELD(m_rigidBody).Required();
}
VARNEX_COMPONENT(AcMiniGameArchCastleHero);

void AcMiniGameArchCastleHero::OnStart() {
  // ResetGame puts him back here, so it relies on OnStart having run.
  m_respawnPos = m_trans->AnchoredPosition();
  Hold();
}

void AcMiniGameArchCastleHero::Hold() {
  m_rigidBody->SetVelocity({});
  // Without this he would start to fall again; onUpdate restores gravity while he is alive.
  m_rigidBody->SetGravityScale(0);
}

void AcMiniGameArchCastleHero::ResetGame() {
  Hold();
  m_trans->SetAnchoredPosition(m_respawnPos);
  m_state = State::Run;
  m_isPressJump = false;
  m_isIgnorePressJump = false;
  m_jumpUpCount = m_jumpCount = 0;
  m_isGround = true;
}

void AcMiniGameArchCastleHero::OnTriggerEnter(BoxCollider2D& other) {
  if (other.GetComponent<AcMiniGameArchCastleEnemy>() && !m_weaponTweener->IsEnabled()) {
    m_weaponTweener->Replay();
  }
}

void AcMiniGameArchCastleHero::OnCollisionStay(const Collision2D& collision) {
  const auto isGround = [](const ContactPoint& point) {
    return point.normal.y > kCosineOfSteepestGround;
  };
  // Not while in JumpUp, when he may still touch the ground he is leaving.
  if (m_state == State::Jump && std::ranges::any_of(collision.points, isGround)) m_isGround = true;
}

void AcMiniGameArchCastleHero::onUpdate(float dt) {
  // A dead hero is held where he is.
  if (m_state == State::Dead) return Hold();
  const bool isPressJump = m_isPressJump;
  // A used press counts again only after a release. In the air it also takes a jump left: with
  // m_maxJumpCount 2 and two jumps used, 2 < 2 fails and further presses do nothing until he
  // lands.
  if (!isPressJump && (m_isGround || m_jumpCount < m_maxJumpCount)) m_isIgnorePressJump = false;
  if (m_isGround && m_state == State::Jump) {
    m_state = State::Run;
    m_jumpCount = 0;
  }
  // Bodies move in world units.
  const Vec2 scale(Object().WorldScale());
  const Vec2 velocity = m_rigidBody->Velocity() / scale;
  const float forward =
      AcGameUtility::CalcInterpolation(velocity.x, m_moveSpeed, kAccelerationRate, dt);
  m_rigidBody->SetVelocity(Vec2(forward, StepJump(isPressJump, velocity.y)) * scale);
  m_rigidBody->SetGravityScale(m_gravityScale * scale.y);
  if (m_trans->AnchoredPosition().x < m_deadhLine) m_state = State::Dead;
}

float AcMiniGameArchCastleHero::StepJump(bool isPressJump, float speed) {
  if (m_state != State::Run) ++m_jumpUpCount;
  // From the ground at once; in the air only after m_ignoreNextJumpFrame steps since the last jump
  // or fall began.
  const bool mayJump = m_state == State::Run || m_jumpUpCount >= m_ignoreNextJumpFrame;
  const bool jumps = isPressJump && !m_isIgnorePressJump && mayJump;
  if (m_state == State::JumpUp) {
    // With the defaults 1 and 3, a tap gives m_jumpUpSpeed for the first step alone, as 1 < 1
    // fails at the next; a held press gives it for three steps, at counts 0, 1 and 2.
    const bool rises = m_jumpUpCount < (isPressJump ? m_maxJumpAccelFrame : m_jumpAccelFrame);
    if (!rises) m_state = State::Jump;
    if (jumps) UseJump();
    return rises ? m_jumpUpSpeed : speed;
  }
  if (jumps) {
    UseJump();
    m_state = State::JumpUp;
    return m_jumpUpSpeed;
  }
  // Running off an edge uses no jump: m_jumpCount stays 0, so all of m_maxJumpCount is left for
  // the air.
  if (m_state == State::Run && speed < 0) {
    m_isGround = false;
    m_isIgnorePressJump = true;
    m_jumpUpCount = 0;
    m_state = State::Jump;
  }
  return speed;
}

void AcMiniGameArchCastleHero::UseJump() {
  m_isGround = false;
  m_isIgnorePressJump = true;
  ++m_jumpCount;
  m_jumpUpCount = 0;
}

}  // namespace varnex
