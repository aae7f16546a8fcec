/*
 * Turns the local stick into the steering latches and into runs of equal input, and plays such
 * runs back as steering. SetMoveDir steers first and records afterwards, because Record copies
 * what was latched. Both sides share one list: Record works at its back, while StateInputExec
 * takes entries off its front.
 */
#include "battle/hero/motion/hero_input.h"

#include "battle/hero/body/battle_hero.h"
#include "battle/hero/motion/steering.h"
#include "battle/hero/skill/hero_action_driver.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "core/time/game_timer.h"
#include "protocol/structure/geometry.h"

namespace varnex {
namespace {

constexpr const char* kPlaybackRoutine = "StateInputExec";

float FrameTime() { return AcGameTimer::System().unscaledDeltaTime(); }

float DurationOf(const structure::Stick& entry) {
  // A NaN would turn `played` into NaN for good, and an infinity would hold one entry forever, so
  // both count as 0 seconds.
  return std::isfinite(entry.timer) ? entry.timer : 0;
}

}  // namespace

void HeroInput::SetMoveDir(Vec3 direction, bool isDash, int rot) {
  // A dash refused here leaves the latches and the current run as they were.
  if (isDash && m_control.Actions().InvalidHeroAction() && !Hero().IsLandCapturing()) return;
  if (m_control.IsNonControllableAI()) {
    Steer(kZero, false);
  } else {
    Steer(direction, isDash);
  }
  if (IsRecording()) Record(rot);
}

void HeroInput::Steer(Vec3 direction, bool isDash) {
  m_latches.m_moveDir = direction;
  m_latches.m_isInputDash = isDash;
  m_latches.m_isInputMove = SqrLength(direction) > kSmallestFloat;
}

bool HeroInput::IsRecording() const {
  if (!AcBattleController::IsOnline() || !IsManual()) return false;
  return m_latches.m_hasDash || !m_latches.m_isHeroActionEnabled || Hero().IsLandCapturing();
}

void HeroInput::Record(int rot) {
  if (m_curInput && m_curInput->rot == rot && m_curInput->isDash == m_latches.m_isInputDash) {
    // The list holds the same object, so this lengthens the queued entry: three frames of 0.02 s
    // make one run of 0.06 s.
    m_curInput->timer += FrameTime();
    return;
  }
  m_curInput = MakePtr<structure::Stick>();
  m_curInput->id = ++m_stickInputIndex;
  m_curInput->rot = rot;
  m_curInput->x = m_latches.m_moveDir.x;
  m_curInput->z = m_latches.m_moveDir.z;
  m_curInput->isDash = m_latches.m_isInputDash;
  m_curInput->timer = FrameTime();
  m_stickInputList.push_back(m_curInput);
}

void HeroInput::ResetInputBuffer() {
  m_stickInputList.clear();
  // Otherwise Record could go on lengthening a run that has left the list.
  m_curInput = nullptr;
}

void HeroInput::ResetInputSync() {
  ResetInputBuffer();
  StopInputSync();
  m_control.StartRoutine(StateInputExec(), kPlaybackRoutine);
}

void HeroInput::StopInputSync() { m_control.StopRoutine(kPlaybackRoutine); }

Routine HeroInput::StateInputExec() {
  co_await Until([this] {
    return Flow().IsGameStarted() || (!IsLocal() && m_control.Marks().IsReceivedFirstAction);
  });
  co_await Until([this] { return !m_stickInputList.empty(); });
  float played = 0;
  while (true) {
    const Ptr<structure::Stick> playing = m_stickInputList.front();
    const Vec3 direction(playing->x, 0, playing->z);
    if (IsFinite(direction)) Steer(direction, playing->isDash);
    // The last entry goes on steering until a later one arrives.
    while (played <= DurationOf(*playing) || m_stickInputList.size() < 2) {
      played += FrameTime();
      co_await NextFrame();
    }
    // The overshoot counts toward the next entries: with 0.02 s left over, a 0.01 s entry that has
    // another behind it is skipped, and 0.01 s carries on.
    played -= DurationOf(*playing);
    m_stickInputList.pop_front();
    while (m_stickInputList.size() > 1 && played >= DurationOf(*m_stickInputList.front())) {
      played -= DurationOf(*m_stickInputList.front());
      m_stickInputList.pop_front();
    }
  }
}

}  // namespace varnex
