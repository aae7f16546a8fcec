/*
 * Runs a capture point's frame: who stands on it, how its area changes and what its animation
 * shows. Trigger enters and leaves fill two lists, one for the area and one for the capture place.
 * Each update drops destroyed entries first, then checks for capture, follows the sync record,
 * runs down the cooldown and advances the capture animation. Last it grows the area or, while
 * unguarded, goes on to the shrink step. Outside a battle the update stops after the animator.
 */
#include "battle/stage/land/stage_land.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_param.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/graphic.h"

namespace varnex {
namespace {

// A hero that leaves without a trigger exit, by a warp for instance, is found by this check.
constexpr int ENTER_LIST_CHECK_INTERVAL = 30;
constexpr float ENTER_LIST_CHECK_RADIUS_OFFSET = 5;

template <class T>
bool Contains(const std::vector<Ref<T>>& list, const T* item) {
  // A null item counts as absent, even if the list holds entries whose object is gone.
  return item && std::ranges::any_of(list, [item](const T* listed) { return listed == item; });
}

// Also drops those that have been destroyed.
template <class T>
void Remove(std::vector<Ref<T>>& list, const T* item) {
  std::erase_if(list, [item](const T* listed) { return !listed || listed == item; });
}

// True in any of the four capture motions. A missing hero or body counts as not capturing, so a
// land waiting for a hero that has vanished does not wait forever.
bool IsInCaptureMotion(const AcBattleHeroControl* hero) {
  if (!hero || !hero->Hero()) return false;
  const AcBattleHero& body = *hero->Hero();
  return body.IsLandCaptureStart() || body.IsLandCaptureLoopStart() ||
         body.IsLandCaptureLooping() || body.IsLandCaptureFastLooping();
}

}  // namespace

void AcStageLandArea::Describe(Schema<AcStageLandArea>& schema) {
  schema.VARNEX_FIELD(m_land).Required();
}
VARNEX_COMPONENT(AcStageLandArea);

float AcStageLandArea::Radius() const {
  const auto* trigger = GetComponent<CapsuleCollider>();
  const Vec3& scale = Object().LocalScale();
  // The larger horizontal scale counts: radius 2 with scales 1.5 and 1 gives 3.
  return trigger ? trigger->Radius() * std::max(scale.x, scale.z) : 0;
}

void AcStageLand::Describe(Schema<AcStageLand>& schema) {
  schema.Extends<AcBattleObject>();
  schema.VARNEX_FIELD(m_minAreaSize);
  schema.VARNEX_FIELD(m_maxAreaSize);
  schema.VARNEX_FIELD(m_Animator).Required();
  schema.VARNEX_FIELD(m_goAlive);
  schema.VARNEX_FIELD(m_postAreaColliderCapsule);
  schema.VARNEX_FIELD(m_postAreaColliderBox);
  schema.VARNEX_FIELD(m_postAreaTransform);
  schema.VARNEX_FIELD(m_teamColorUI);
  schema.VARNEX_FIELD(m_captureArea);
}
VARNEX_COMPONENT(AcStageLand);

void AcStageLand::onAwake() {
  AcBattleObject::onAwake();
  SetObjectInfo(battle::TARGET_TYPE::LAND, m_Id, m_GroupId, 0);
}

void AcStageLand::onStart() {
  SetAnimator(m_Animator);
  if (!AcBattleController::IsValid()) return;
  m_areaSize = m_minAreaSize;
  UpdateAreaSize();
}

void AcStageLand::OnEnter(AcBattleObject* object) {
  // Entering twice adds no second entry, so the list holds each object once.
  if (!IsIn(object)) m_enterObjectList.emplace_back(object);
  m_isUpdateEnterList = true;
}

void AcStageLand::OnLeave(const AcBattleObject* object) {
  Remove(m_enterObjectList, object);
  m_isUpdateEnterList = true;
}

bool AcStageLand::IsIn(const AcBattleObject* object) const {
  return Contains(m_enterObjectList, object);
}

void AcStageLand::OnEnterCaptureArea(AcBattleHeroControl* hero) {
  if (!IsInCaptureArea(hero)) m_enterCaptureObjectList.emplace_back(hero);
  // Restarts the count, so the next distance check comes a full interval after the latest enter or
  // leave.
  m_enterListCheckingFrame = 0;
}

void AcStageLand::OnLeaveCaptureArea(const AcBattleHeroControl* hero) {
  Remove(m_enterCaptureObjectList, hero);
  m_enterListCheckingFrame = 0;
}

bool AcStageLand::IsInCaptureArea(const AcBattleHeroControl* hero) const {
  return Contains(m_enterCaptureObjectList, hero);
}

void AcStageLand::onUpdate() {
  AcBattleObject::onUpdate();
  UpdateAnimator();
  m_areaSubSpeed = 0;
  if (!AcBattleController::IsValid()) return;

  const float deltaTime = AcGameTimer::Game().deltaTime();
  // Must precede the steps below: it can raise the flag read next, and DropDistantHeroes uses its
  // entries without a null check.
  ForgetDestroyed();
  // The flag gives a list that has just become empty one more check, so that the last departure is
  // noticed too.
  if (std::exchange(m_isUpdateEnterList, false) || !m_enterObjectList.empty()) CheckCapture();
  UpdateSync(deltaTime);
  m_countDownTimer = std::max(0.0f, m_countDownTimer - deltaTime);
  if (AcBattleController::IsGameRunning()) DropDistantHeroes();
  UpdateCapturePresentation();
  if (Flow().IsGameEnded() || Flow().IsGameExit()) {
    StopGrowthSound();
    return;
  }

  m_isCapturingLand = false;
  // Growth needs the animator to have reached its guarded state, so a land without an animator
  // does not grow.
  if (IsIncraseArea() && !IsAreaSizeMax()) {
    Grow(deltaTime);
  } else {
    StopGrowthSound();
  }
  if (m_isGuarding) {
    m_capturingHeroList.clear();
  } else {
    Shrink(deltaTime);
  }
}

// What is destroyed inside a trigger reports no exit.
void AcStageLand::ForgetDestroyed() {
  const auto isGone = [](const auto& ref) { return !ref; };
  if (std::erase_if(m_enterObjectList, isGone) > 0) m_isUpdateEnterList = true;
  std::erase_if(m_enterCaptureObjectList, isGone);
  std::erase_if(m_capturingHeroList, isGone);
}

void AcStageLand::DropDistantHeroes() {
  if (++m_enterListCheckingFrame < ENTER_LIST_CHECK_INTERVAL) return;
  m_enterListCheckingFrame = 0;
  // A capture radius of 3 gives a reach of 8. The distance is compared squared, here with 64,
  // which spares a square root.
  const float reach =
      (m_captureArea ? m_captureArea->Radius() : 0) + ENTER_LIST_CHECK_RADIUS_OFFSET;
  // A hero that is capturing or preparing to stays listed at any distance.
  std::erase_if(m_enterCaptureObjectList, [&](const AcBattleHeroControl* hero) {
    return !hero->IsInCapturing() && !hero->IsPrepareCapturing() &&
           SqrLength(hero->Position() - Position()) >= reach * reach;
  });
}

void AcStageLand::UpdateCapturePresentation() {
  if (!m_isCaptureAnimationRunning || !m_Animator) return;
  // The graph takes the trigger only after this frame's updates.
  if (m_Animator->GetBool(trg_captureHash)) return;
  const int32_t state = m_Animator->NewestState().nameHash;
  if (state == CaptureSucsessHash || state == CaptureWaitHash) return;
  // Without a delay, having left both capture states means the animation is over, and the shown
  // owner catches up. With one, the land's animation has yet to play: it is triggered once the
  // hero's motion ends, and a later pass through here finishes the run.
  if (!m_isCaptureAnimationDelay) {
    m_isCaptureAnimationRunning = false;
    m_completeGroupId = m_GroupId;
  } else if (!IsInCaptureMotion(m_lastCapturedHeroLink)) {
    FireCaptureTrigger();
    m_isCaptureAnimationDelay = false;
  }
}

void AcStageLand::FireCaptureTrigger() {
  if (m_Animator) m_Animator->SetTrigger(trg_captureHash);
}

void AcStageLand::UpdateAnimator() {
  if (!m_Animator) return;
  // The guarded look is held back while the land still waits for the hero's motion.
  m_Animator->SetBool(bool_onHash, m_isGuarding && !m_isCaptureAnimationDelay);
  m_Animator->SetBool(bool_cooldownHash, m_countDownTimer > kSmallestFloat);
  m_Animator->SetBool(bool_capturingHash, IsCapturingArea() && !m_enterCaptureObjectList.empty());
}

bool AcStageLand::IsGuardingArea() const {
  return m_isGuarding && m_Animator && m_Animator->CurrentState().nameHash == OnHash;
}

void AcStageLand::UpdateAreaSize() {
  const float margin =
      AcBattleParam::IsValid() ? AcBattleParam::Instance()->CAPTURE_GUARD_AREA_SIZE_MIN : 0;
  // The colliders never get smaller than the land's own radius plus the margin, while the visible
  // area keeps its true size. If that sum is 6 and the area size 5, the colliders use 6 and the
  // transform is scaled to 10, the diameter.
  const float radius = std::max(Radius() + margin, m_areaSize);
  if (m_postAreaColliderCapsule) m_postAreaColliderCapsule->SetRadius(radius);
  if (m_postAreaColliderBox) {
    m_postAreaColliderBox->SetSize({2 * radius, m_postAreaColliderBox->Size().y, 2 * radius});
  }
  if (m_postAreaTransform) m_postAreaTransform->SetLocalScale({2 * m_areaSize, 1, 2 * m_areaSize});
}

void AcStageLand::StartKeyInAnimation() {
  if (!m_Animator) return;
  m_isGuarding = true;
  FireCaptureTrigger();
}

void AcStageLand::StartKeyOutAnimation() {
  if (!m_Animator) return;
  m_isGuarding = false;
  // Clears a trigger the graph has not yet taken, which would otherwise still start the animation
  // after the key is out.
  m_Animator->ResetTrigger(trg_captureHash);
}

}  // namespace varnex
