/*
 * Writes the time left in the battle and steps through a chain of states that warn as it runs out.
 * Each frame OnUpdate reads the timer, refreshes the text unless the clock is waiting or ended,
 * and lets the current state act. AwaitStart picks the state to enter by, Warn moves on with a
 * voice and perhaps a call, and EndClock closes the chain. Rematch sets the state back to waiting,
 * from where AwaitStart chooses afresh.
 */
#include "battle/hud/notices/battle_gui_game_time_limit.h"

#include "app/audio/audio_manager.h"
#include "battle/hud/notices/battle_gui_game_call_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "common/tutorial_director.h"
#include "core/text/sbt.h"
#include "core/update_order.h"
#include "engine/anim/tween/tween.h"
#include "engine/scene/schema.h"
#include "engine/ui/text/text.h"

namespace varnex {
namespace {

using Calls = AcBattleGuiGameCallManager;

// An int, since Refresh divides whole seconds by it and takes the remainder.
constexpr int kMinute = 60;
constexpr float kHalfMinute = 30;
constexpr float kLastSeconds = 10;

}  // namespace

void AcBattleGuiGameTimeLimit::Describe(Schema<AcBattleGuiGameTimeLimit>& schema) {
  schema.VARNEX_FIELD(m_txtTimeLimit).Required();
  schema.VARNEX_FIELD(m_twRotate).Required();
  schema.VARNEX_FIELD(m_twColor).Required();
  schema.VARNEX_FIELD(m_goTimeSpeed).Required();
  schema.UpdateOrder(UpdateOrder::kClockDisplay);
}
VARNEX_COMPONENT(AcBattleGuiGameTimeLimit);

void AcBattleGuiGameTimeLimit::SetIsEnable(bool isEnabled) {
  if (IsValid()) Instance()->SetEnabled(isEnabled);
}

bool AcBattleGuiGameTimeLimit::Rematch() {
  if (!IsValid()) return false;
  Instance()->m_timeLimitState = ETimeLimitState::WaitGameStart;
  Instance()->m_twRotate->Stop();
  return true;
}

void AcBattleGuiGameTimeLimit::OnStart() {
  if (AcBattleController::IsTutorial() && !Tutorial().isTeachingBattle()) SetEnabled(false);
}

void AcBattleGuiGameTimeLimit::OnUpdate() {
  using enum ETimeLimitState;
  const float remaining = Flow().GameTimer();
  // Done before the switch, so that the frame on which EndClock runs still writes zero. From the
  // next frame the state is GameEnd and the text stands still.
  if (m_timeLimitState != WaitGameStart && m_timeLimitState != GameEnd) Refresh(remaining);
  switch (m_timeLimitState) {
    case Initialize: m_timeLimitState = WaitGameStart; break;
    case WaitGameStart: AwaitStart(remaining); break;
    case Last3Min:
      // Joined with two minutes or less left, this asks on the next frame, which can fall while
      // another announcer line (the start's) is spoken: there is one announcer player, so the two
      // minutes' line is then dropped, as any such line is, neither queued nor cutting in.
      if (remaining <= 2 * kMinute) Warn(Last2Min, "vo_sys_battle_time_2min", nullptr);
      break;
    case Last2Min:
      if (remaining <= kMinute) Warn(Last1Min, "vo_sys_battle_time_1min", Calls::CallLast1min);
      break;
    case Last1Min:
      if (remaining <= kHalfMinute)
        Warn(Last30Sec, "vo_sys_battle_time_30sec", Calls::CallLast30sec);
      break;
    case Last30Sec:
      if (remaining <= kLastSeconds)
        Warn(Last10Sec, "vo_sys_battle_time_10sec", Calls::CallLast10sec);
      break;
    case Last10Sec:
      if (remaining <= 0) EndClock();
      break;
    case GameEnd: break;
  }
}

void AcBattleGuiGameTimeLimit::AwaitStart(float remaining) {
  using enum ETimeLimitState;
  if (!Flow().IsSyncedGame()) return;
  // Neither in the countdown nor running: the clock goes on waiting, unless the game is already
  // over and there is nothing left to warn of.
  if (!Flow().IsCountdown() && !AcBattleController::IsGameRunning()) {
    if (Flow().IsGameEnded()) m_timeLimitState = GameEnd;
  } else if (remaining > kMinute) {
    // Joining late passes over warnings whose time is gone: with 45 seconds left the state becomes
    // Last1Min, and the next warning is the one at 30. Everything above a minute enters here, so
    // 90 seconds left still gives the two minutes' line.
    m_timeLimitState = Last3Min;
  } else if (remaining > kHalfMinute) {
    m_timeLimitState = Last1Min;
  } else {
    m_timeLimitState = remaining > kLastSeconds ? Last30Sec : Last10Sec;
  }
}

void AcBattleGuiGameTimeLimit::Warn(ETimeLimitState next, const char* voice, bool (*call)()) {
  // The state moves on first, so each warning is given once. A null call, as at two minutes,
  // leaves out the countdown script as well.
  m_timeLimitState = next;
  AcAudioManager::PlaySystemVoice(voice);
  if (!call) return;
  AcAudioManager::ScriptOnlyPlayLast60Last30CountDown();
  call();
}

// The finishing sound is played twice over, for weight.
void AcBattleGuiGameTimeLimit::EndClock() {
  m_timeLimitState = ETimeLimitState::GameEnd;
  AcAudioManager::ScriptOnlyPlayEndGame();
  m_twRotate->PlayForward();
  AcAudioManager::PlaySe("se_game_cutin_gamefinish00");
}

void AcBattleGuiGameTimeLimit::Refresh(float remaining) {
  // Rounded up, so that zero appears only when the time is really gone: 75.2 becomes 76, written
  // as 1 minute and 16 seconds. A timer below zero counts as zero.
  const int seconds = std::max(0, CeilToInt(remaining));
  // Stores the new second and leaves if it is the old one. The speed sign below is therefore also
  // checked only when the second changes.
  if (std::exchange(m_lastUpdateSec, seconds) == seconds) return;
  m_txtTimeLimit->SetText(Sbt::ToString(seconds / kMinute, 2) + ":" +
                          Sbt::ToString(seconds % kMinute, 2));

  const bool isFast = AcBattleController::IsEnableTimeAfterConquered();
  if (isFast == m_goTimeSpeed->IsActiveSelf()) return;
  m_goTimeSpeed->SetActive(isFast);
  if (isFast) return m_twColor->PlayForward();
  m_twColor->Stop();
  m_twColor->SetCurrentValueToStart();
}

}  // namespace varnex
