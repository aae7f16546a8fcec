/*
 * Carries the host's state of the lands, the falling floor and the giants to the clients. On the
 * host, OnUpdate sends a full snapshot at an interval that depends on the phase of the battle and,
 * between two of them, a short action when the floor changes state. OnMltSyncLand and
 * OnMltLandAction apply what arrives. The floor and the giants take part only after their setters
 * have been called.
 */
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/stage/gimmicks/stage_jet.h"
#include "battle/stage/gimmicks/stage_land_falling_floor.h"
#include "battle/stage/gimmicks/stage_titan.h"
#include "battle/stage/land/stage_land.h"
#include "battle/stage/stage.h"
#include "net/battle/network_controller.h"
#include "net/battle/network_controller_hub.h"
#include "net/battle/network_utility.h"
#include "protocol/battle/land.h"

namespace varnex {
namespace {

// A replay has no live host; the relay recorded only what the host of that moment sent.
bool IsFromHost(int senderId) {
  return !AcNetworkController::IsOnline() || AcNetworkController::IsHostUser(senderId);
}

}  // namespace

void AcStage::SetFallingFloor(AcStageLandFallingFloor* floor) { m_fallingFloor = floor; }

void AcStage::SetTitanController(AcStageTitanController* giants) { m_titanController = giants; }

void AcStage::SetJetManager(AcStageJetManager* jets) { m_jetManager = jets; }

void AcStage::OnUpdate() {
  if (!m_bSync || !AcBattleController::IsHost()) return;
  // The timer moves only on a host that is syncing, so a machine that becomes host later counts on
  // from its old value.
  m_syncTimer += AcGameTimer::System().deltaTime();
  // The small tolerance lets a sum of frame times that rounding left just short of the interval
  // still count as due.
  if (m_syncTimer >= SnapshotInterval() - kSmallestFloat) {
    AcNetworkControllerHub::SendMltSyncLand(CreateSnapshot());
    // The excess is dropped, not carried over: at 0.52 against an interval of 0.5 the count
    // restarts from 0, so a long frame sends one snapshot and no burst.
    m_syncTimer = 0;
  } else if (m_fallingFloor && m_fallingFloor->IsChangeState()) {
    // Skipped in a frame that sends a snapshot, which carries the same floor values. The timer
    // runs on, so the rhythm of the snapshots stays.
    SendFloorChange();
  }
}

float AcStage::SnapshotInterval() const {
  // By default 0.5 once the game has started, 1 during countdown or team appearance, and 5 before
  // that.
  if (Flow().IsGameStarted()) return SEND_LAND_INTERVAL;
  const bool isAboutToStart = Flow().IsCountdown() || Flow().IsTeamAppearance();
  return isAboutToStart ? SEND_LAND_INTERVAL_BEFORE_START : SEND_LAND_INTERVAL_LOADING;
}

battle::MltSyncLand AcStage::CreateSnapshot() const {
  battle::MltSyncLand snapshot;
  for (const AcStageLand* land : m_LandList) {
    snapshot.land.push_back(MakePtr<structure::LandInfo>(land->CreateLandInfo()));
  }
  // Without a floor these fields keep their defaults; a receiver reads them only if it has a floor
  // itself.
  if (m_fallingFloor) {
    snapshot.fallFloorAnimationHash = m_fallingFloor->CurrentAnimatorStateHashForSync();
    snapshot.fallFloorAnimationTime = m_fallingFloor->CurrentAnimatorNormalizedTimeForSync();
    snapshot.fallFloorFallTimer = m_fallingFloor->FallTimer();
    snapshot.fallFloorScaleIndex = m_fallingFloor->SyncFloorIndex();
  }
  if (m_titanController) {
    for (const AcStageTitan* giant : m_titanController->TitanList()) {
      snapshot.stageTitanSyncInfo.push_back(
          MakePtr<structure::StageTitanSyncInfo>(giant->CreateSyncInfo()));
    }
  }
  return snapshot;
}

void AcStage::SendFloorChange() const {
  battle::MltLandAction action;
  action.id = AcNetworkUtility::CreateTargetId(m_fallingFloor->Type(), m_fallingFloor->Id());
  // Needs m_fallingFloor, which OnUpdate has tested. The use of the fields below must match
  // OnMltLandAction: actionId is the animation hash, subId the floor index, then the animation
  // time and the fall timer.
  action.actionId = m_fallingFloor->CurrentAnimatorStateHashForSync();
  action.subId = m_fallingFloor->SyncFloorIndex();
  action.actionParam1 = m_fallingFloor->CurrentAnimatorNormalizedTimeForSync();
  action.actionParam2 = m_fallingFloor->FallTimer();
  AcNetworkControllerHub::SendMltLandAction(action);
}

void AcStage::OnMltSyncLand(int senderId, const battle::MltSyncLand& snapshot) {
  if (!AcBattleController::IsClient() || !IsFromHost(senderId)) return;
  for (const auto& info : snapshot.land) {
    // Lands are matched by id, not by their place in the list, and an id unknown here is skipped.
    if (AcStageLand* land = GetLandPoint(info->landId)) land->SyncCapture(*info);
  }
  if (m_fallingFloor) {
    m_fallingFloor->SyncFallingFloor(snapshot.fallFloorAnimationHash,
                                     snapshot.fallFloorAnimationTime, snapshot.fallFloorScaleIndex,
                                     snapshot.fallFloorFallTimer);
  }
  if (!m_titanController) return;
  for (const auto& info : snapshot.stageTitanSyncInfo) {
    if (AcStageTitan* giant = m_titanController->GetTitan(info->titanId)) giant->SyncInfo(*info);
  }
}

void AcStage::OnMltLandAction(int senderId, const battle::MltLandAction& action) {
  // The id is a pointer and may be absent, so it is tested before its type is read.
  if (!m_fallingFloor || !action.id || !IsFromHost(senderId)) return;
  if (static_cast<battle::TARGET_TYPE>(action.id->type) != battle::TARGET_TYPE::FALLFLOOR) return;
  // The floor takes its index before its timer, so subId stands between the two parameters.
  m_fallingFloor->SyncFallingFloor(action.actionId, action.actionParam1, action.subId,
                                   action.actionParam2);
}

}  // namespace varnex
