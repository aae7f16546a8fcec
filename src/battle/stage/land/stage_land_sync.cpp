/*
 * Carries a land's state from the host to the clients. CreateLandInfo takes the snapshot,
 * SyncCapture stores a received one in m_syncParam, and UpdateSync then draws the local land
 * towards it on every call, on clients only. Cool-down, guard, owner and area size are followed in
 * that order, each with its own tolerance.
 */
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_capture.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/stage/land/stage_land.h"
#include "protocol/structure/sync_land.h"

namespace varnex {
namespace {

// Seconds by which a client's cool-down may differ before it is snapped, or nudged.
constexpr float kCooldownSnapGap = 2;
constexpr float kCooldownNudgeGap = 1;
constexpr float kCooldownNudge = 0.5f;

}  // namespace

structure::LandInfo AcStageLand::CreateLandInfo() const {
  structure::LandInfo info;
  info.landId = LandId();
  info.groupId = m_GroupId;
  info.isCapturing = m_isCapturing;
  info.capturingId = m_capturingGroupId;
  info.isGuarding = m_isGuarding;
  info.areaSize = m_areaSize;
  info.timer = m_countDownTimer;
  info.completeGroupId = m_completeGroupId;
  info.guardingCount = m_guardingCount;
  // 0 stands for no capturing hero; FollowOwner reads it the same way and then keeps its link.
  info.lastCapturedUserId = m_lastCapturedHeroLink ? m_lastCapturedHeroLink->UserId() : 0;
  return info;
}

void AcStageLand::SyncCapture(const structure::LandInfo& info) {
  m_syncParam = MakePtr<structure::LandInfo>(info);
}

void AcStageLand::ResetSyncParam(int groupId) {
  if (!m_syncParam) return;
  // Copying the local flags keeps FollowGuard from seeing a change after the reset.
  m_syncParam->isCapturing = m_isCapturing;
  m_syncParam->isGuarding = m_isGuarding;
  m_syncParam->groupId = groupId;
  m_syncParam->areaSize = m_minAreaSize;
  m_syncParam->timer = 0;
}

void AcStageLand::UpdateSync(float deltaTime) {
  if (!m_syncParam || AcBattleController::IsHost()) return;
  m_capturingGroupId = m_syncParam->capturingId;
  FollowCooldown();
  FollowGuard();
  FollowOwner();

  // While the game runs, a gap of up to one frame's growth at top speed is tolerated: speed 4 and
  // 0.05 seconds allow 0.2. Otherwise any difference is taken over.
  const float tolerance =
      AcBattleController::IsGameRunning() ? m_speeds.MaxAreaUpSpeed * deltaTime : 0;
  if (std::abs(m_syncParam->areaSize - m_areaSize) > tolerance) {
    m_areaSize = Clamp(m_syncParam->areaSize, m_minAreaSize, m_maxAreaSize);
    UpdateAreaSize();
  }
  m_guardingCount = m_syncParam->guardingCount;
}

void AcStageLand::FollowCooldown() {
  const float gap = m_syncParam->timer - m_countDownTimer;
  if (std::abs(gap) > kCooldownSnapGap) {
    m_countDownTimer = m_syncParam->timer;
  } else if (std::abs(gap) > kCooldownNudgeGap) {
    // With 5 from the host, a local 2.5 jumps to 5, 3.5 moves to 4 and 4.2 is left alone. A nudge
    // cannot overshoot, as the gap is over 1 and the step 0.5.
    m_countDownTimer += Sign(gap) * kCooldownNudge;
  }
}

void AcStageLand::FollowGuard() {
  if (m_isCapturing == m_syncParam->isCapturing && m_isGuarding == m_syncParam->isGuarding) return;
  m_isCapturing = m_syncParam->isCapturing;
  m_isGuarding = m_syncParam->isGuarding;
  AcBattleController::NotifyChangeCaptureState(this);
  // A change of state takes the host's timer exactly, overriding the tolerance of FollowCooldown.
  m_countDownTimer = m_syncParam->timer;
  if (!m_isGuarding) return;
  for (AcBattleHeroControl* hero : HeroList(m_enterCaptureObjectList)) {
    // Compares with the host's group because m_GroupId is brought up to date only afterwards, in
    // FollowOwner.
    if (hero->Hero()->GroupId() != m_syncParam->groupId) hero->Capture().FaildCaptureLand(*this);
  }
}

void AcStageLand::FollowOwner() {
  const structure::LandInfo& host = *m_syncParam;
  if (m_GroupId != host.groupId) {
    m_lastGroupId = std::exchange(m_GroupId, host.groupId);
    FireCaptureTrigger();
  }
  // Completion is taken over only when it belongs to the current owner and the local capture
  // animation has ended; until then later calls try again.
  const bool isSettled = host.completeGroupId == host.groupId && !m_isCaptureAnimationRunning;
  if (!isSettled || m_completeGroupId == host.completeGroupId) return;
  m_completeGroupId = m_GroupId;
  if (host.lastCapturedUserId == 0) return;
  if (const auto hero = Flow().GetPlayerHero(host.lastCapturedUserId)) {
    m_lastCapturedHeroLink = hero;
  }
}

}  // namespace varnex
