// One frame of a relayed battle: the clock, the host's end decision and the network checks.

#include "battle/flow/online/battle_manager.h"
#include "battle/rules/battle_controller.h"
#include "core/time/game_timer.h"
#include "engine/base/time.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/battle/network_controller.h"
#include "protocol/battle/game.h"

namespace varnex {
namespace {

using Result = structure::SyncGame::BattleResult;

constexpr float kSyncGameSeconds = 0.5f;

}  // namespace

void AcBattleManager::_onUpdate() {
  const float deltaTime = AcGameTimer::Game().unscaledDeltaTime();
  UpdateBattle(deltaTime);
  UpdatePlayerSync(deltaTime);
  // The exchange stands last, so the flag is set only once the game has ended and there is an own
  // hero. From then on it keeps the final scores and state from being sent again.
  if (IsGameEnded() && m_player && !std::exchange(m_isFinalStateSent, true)) {
    FinishScores();
    StartRoutine(StateSendFinalState());
  }
  if (AcNetworkController::IsOnline() && !IsReceivedGameEnd() &&
      AcMasterDataText::IsTextReady(TEXT_GROUP_INDEX::NETWORK) && AcMasterDataAll::IsLoaded()) {
    RunNetworkChecks();
  }
  // Counts down on the system timer, unlike the battle above, which runs on the game timer. The
  // penalty is reset in the frame in which it reaches zero.
  if (m_inputPenaltyTimer > 0) {
    m_inputPenaltyTimer -= AcGameTimer::System().deltaTime();
    if (m_inputPenaltyTimer <= 0) ResetInputPenalty();
  }
}

// Scores go out every five seconds, so the last ones would be missing from the others' results.
// From the end on, each device shows for every hero what the device that drives it counted.
void AcBattleManager::FinishScores() {
  // Scores are settled first, so that the final snapshot carries the settled ones.
  SettleScores();
  SendScoreSnapshot(true);
}

// The stall and heartbeat checks rest while the load time-out check is on, but a lost game is
// noticed even then. The flags keep a second notice from opening over a time-out, a loss or an
// exit.
void AcBattleManager::RunNetworkChecks() {
  if (!m_isCheckLoadTimeOut) {
    CheckStall();
    // Stamped after CheckStall, which therefore still finds the time of the previous pass here.
    m_updateIntervalTime = Time::Real();
    if (AcNetworkController::IsHeartbeatOver() && !m_isCheckLongUpdateInterval &&
        !m_isNetworkTimeOut && !m_isGameLost && !m_isExitBattle) {
      StartNetworkTimeOut();
    }
  }
  if (AcBattleController::IsGameLost() && !m_isNetworkTimeOut && !m_isExitBattle && !m_isGameLost) {
    StartGameLost(true);
  }
}

void AcBattleManager::UpdateBattle(float deltaTime) {
  if (!m_syncGame || AcBattleController::IsGameLost() || m_isExitBattle) return;
  if (m_syncGame->isStarted && !m_syncGame->isEnded) {
    UpdateBattleSync(deltaTime);
  } else if (!m_syncGame->isStarted && CheckBattleStartCountDown()) {
    UpdateBattleStartCountDown(deltaTime);
  }
}

// Every device runs the clock, but only the host decides the end. Conquest is tested before the
// time, so a team that has conquered wins even if the clock runs out in the same frame, provided
// m_timeAfterConquered has run down. Blue is tested before red.
void AcBattleManager::UpdateBattleSync(float deltaTime) {
  RunClock(deltaTime);
  if (!AcBattleController::IsHost()) return;
  const int blue = static_cast<int>(EGroupId::Blue);
  const int red = static_cast<int>(EGroupId::Red);
  if (m_timeAfterConquered < kSmallestFloat && IsConquered(blue)) {
    EndOnHost(blue);
  } else if (m_timeAfterConquered < kSmallestFloat && IsConquered(red)) {
    EndOnHost(red);
  } else if (m_syncGame->time >= kSmallestFloat) {
    // A forced snapshot goes out without waiting for the timer, and either kind restarts the gap.
    if (m_forceSendSyncGame || m_sendGameSyncTimer > kSyncGameSeconds) {
      AcNetworkController::SendPshSyncGame({.syncGame = m_syncGame});
      m_sendGameSyncTimer = 0;
      m_forceSendSyncGame = false;
    }
  } else {
    // Time is up with no conqueror to name; 0 makes EndOnHost ask the battle rules for the winner.
    EndOnHost(0);
  }
}

void AcBattleManager::EndOnHost(int winnerGroupId) {
  // Closes the branch of UpdateBattle that leads here, so the end is decided once.
  m_syncGame->isEnded = true;
  AcNetworkController::SetHeaderPlayerState(structure::HeaderPlayerState::GAME_END);
  AcBattleController::NotifyGameEnd(winnerGroupId);
  const int winner = winnerGroupId != 0 ? winnerGroupId : AcBattleController::WinnerGroupId();
  if (winner == static_cast<int>(EGroupId::Red)) {
    m_syncGame->result = Result::RESULT_RED_WIN;
  } else if (winner == static_cast<int>(EGroupId::Blue)) {
    m_syncGame->result = Result::RESULT_BLUE_WIN;
  } else {
    m_syncGame->result = Result::RESULT_DRAW;
  }
  StartRoutine(StateGameResult());
  // Sent at once, after the result is filled in, because UpdateBattleSync no longer runs to send
  // it.
  AcNetworkController::SendPshSyncGame({.syncGame = m_syncGame});
  m_sendGameSyncTimer = 0;
  m_forceSendSyncGame = false;
}

void AcBattleManager::OnPshRequestSyncHeroCallback(const battle::PshRequestSyncHero& push) {
  m_forceSendSyncHeroUserId = push.userId;
}

void AcBattleManager::OnPshRequestSyncGameCallback(const battle::PshRequestSyncGame&) {
  if (!AcNetworkController::IsHostUser() || !m_syncGame) return;
  // After the end a forced snapshot would never leave, as only UpdateBattleSync looks at the flag,
  // so the winner is sent directly.
  if (m_syncGame->isEnded) {
    AcNetworkController::SendPshGameEnd({.winner = AcBattleController::WinnerGroupId()});
  } else {
    m_forceSendSyncGame = true;
  }
}

}  // namespace varnex
