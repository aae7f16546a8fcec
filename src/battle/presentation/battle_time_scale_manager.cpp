/*
 * Slows the battle clock for a freeze and brings it back to the speed set by the two ratios. The
 * freeze requests write the mode and the timers and leave the clock alone; OnUpdate counts the
 * timers down and moves the clock towards its goal frame by frame. Only RequestEndFreezeTime leads
 * out of a freeze, through END_FREEZE_TIME to NONE.
 */
#include "battle/presentation/battle_time_scale_manager.h"

#include "battle/presentation/battle_color_filter_manager.h"
#include "battle/rules/battle_controller.h"
#include "common/game_utility.h"
#include "core/time/game_timer.h"
#include "core/time/lc_timer.h"
#include "engine/scene/schema.h"
#include "net/battle/network_controller.h"

namespace varnex {

void AcBattleTimeScaleManager::Describe(Schema<AcBattleTimeScaleManager>& schema) {
  schema.VARNEX_FIELD(m_inTimeScaleInter);
  schema.VARNEX_FIELD(m_freezeTimeColorFilterParam);
}
VARNEX_COMPONENT(AcBattleTimeScaleManager);

const AcBattleTimeScaleManager::State& AcBattleTimeScaleManager::Now() {
  static constexpr State kWithoutManager;
  return IsValid() ? Instance()->m_state : kWithoutManager;
}

// A request during a freeze starts it afresh with the new length. With 6 seconds the action part
// lasts about 1.33 and the production part 4.67; the manager steps in after another 4.67.
void AcBattleTimeScaleManager::RequestFreezeTime(float seconds) {
  if (!IsValid()) return;
  State& state = Instance()->m_state;
  state.m_mode = Mode::FREEZE_ACTION_TIME;
  state.m_freezeTimeTimer = seconds;
  state.m_freezeTimeDuration = seconds;
  state.m_overdueSeconds = 0;
  // A curve needs no further key: it holds its last value by itself.
  const Ptr<BattleColorFilter>& filter = Instance()->m_freezeTimeColorFilterParam;
  filter->time = 2 * seconds;
  AcBattleColorFilterManager::Request(filter);
}

void AcBattleTimeScaleManager::RequestEndFreezeTime() {
  // Outside a freeze there is nothing to end, so a second request does not ask the filter to
  // finish again.
  if (!IsFreezeTime()) return;
  State& state = Instance()->m_state;
  state.m_mode = Mode::END_FREEZE_TIME;
  state.m_freezeTimeTimer = 0;
  AcBattleColorFilterManager::Finish(Instance()->m_freezeTimeColorFilterParam);
}

void AcBattleTimeScaleManager::SetCustomRuleSpeedRatio(float ratio) {
  if (!IsValid()) return;
  Instance()->m_state.m_customRuleTimeScale = ratio;
  Instance()->ApplyGameSpeed();
}

void AcBattleTimeScaleManager::SetReplaySpeedRatio(float ratio) {
  if (!IsValid()) return;
  Instance()->m_state.m_replayTimeScale = ratio;
  Instance()->ApplyGameSpeed();
  // The recorded messages come at the same speed as the game's time.
  AcNetworkController::SetReplaySpeedRatio(ratio);
}

void AcBattleTimeScaleManager::ApplyGameSpeed() {
  // During a freeze and its ending OnUpdate takes the new ratio into its goal; setting the clock
  // here would break off the slowdown.
  if (m_state.m_mode != Mode::NONE) return;
  m_state.m_currentTimeScale = GameSpeedRatio();
  AcGameTimer::System().SetTimeScale(m_state.m_currentTimeScale);
}

void AcBattleTimeScaleManager::OnUpdate() {
  constexpr float kFrozenScale = 1.0f / 256;
  // The approach only nears its goal.
  constexpr float kSettled = 1e-4f;
  if (AcGameTimer::IsStopTime()) return;
  LiTimer& clock = AcGameTimer::System();
  float& scale = m_state.m_currentTimeScale;
  scale = clock.timeScale();
  // Counted in unslowed time, or the freeze would stretch itself. At a ratio of 2, 6 seconds pass
  // in 3; in a paused replay the ratio is 0 and the timer stands still.
  const float deltaTime = clock.unscaledDeltaTime() * GameSpeedRatio();
  if (m_state.m_freezeTimeTimer > 0) {
    m_state.m_freezeTimeTimer = std::max(m_state.m_freezeTimeTimer - deltaTime, 0.0f);
    if (IsInFreezeActionTime() && m_state.m_freezeTimeTimer < PRODUCTION_TIME)
      m_state.m_mode = Mode::FREEZE_PRODUCTION_TIME;
  } else if (IsFreezeTime() && (m_state.m_overdueSeconds += deltaTime) >= OVERDUE_TIME) {
    AcBattleController::NotifyEndFreezeTime();
  }
  if (m_state.m_mode == Mode::NONE) return;

  const float target = (IsFreezeTime() ? kFrozenScale : 1) * GameSpeedRatio();
  // An exact match does come, since the last step below sets the scale to the goal itself.
  if (scale == target) {
    if (m_state.m_mode == Mode::END_FREEZE_TIME) m_state.m_mode = Mode::NONE;
    return;
  }
  scale = AcGameUtility::CalcInterpolation(scale, target, m_inTimeScaleInter, deltaTime);
  // A paused replay has no time in which to slow down.
  if (std::abs(scale - target) < kSettled || GameSpeedRatio() == 0) scale = target;
  clock.SetTimeScale(scale);
}

// The clocks outlive the scene, which must not leave them slowed.
void AcBattleTimeScaleManager::OnDestroy() {
  // A duplicate must not reset the clock that the real manager still drives.
  if (IsValid() && Instance() == this) AcGameTimer::System().SetTimeScale(1);
  Singleton::OnDestroy();
}

}  // namespace varnex
