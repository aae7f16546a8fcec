/*
 * Implements the child clocks, which add up the time they are fed, and the root clock, which
 * passes its scale on to the engine.
 */
#include "core/time/lc_timer.h"

#include <cmath>

#include "engine/base/time.h"

namespace varnex {

void LcTimer::SetTimeScale(float scale) {
  // Under a parent at 0.5, asking for 1 stores a local factor of 2.
  _timeScale = std::isnormal(parentTimeScale()) ? scale / parentTimeScale() : scale;
}

void LcTimer::Update(float unscaledSeconds) {
  _dt = unscaledSeconds;
  m_time += timeScale() * unscaledSeconds;
  m_unscaledTime += unscaledSeconds;
}

LcTimerSystem::LcTimerSystem() : m_timeScale(Time::Scale()) {}

void LcTimerSystem::SetStopTime(bool stop) {
  // Set before applying, since timeScale() chooses by this flag.
  m_isStopTime = stop;
  ApplyToEngine();
}

float LcTimerSystem::time() const { return Time::Now(); }
float LcTimerSystem::unscaledTime() const { return Time::UnscaledNow(); }
float LcTimerSystem::deltaTime() const { return Time::Delta(); }

float LcTimerSystem::unscaledDeltaTime() const {
  return Time::UnscaledDelta() * (m_isStopTime ? STOP_TIME_SCALE : 1.0f);
}

void LcTimerSystem::SetTimeScale(float scale) {
  m_timeScale = scale;
  if (!m_isStopTime) ApplyToEngine();
}

void LcTimerSystem::ApplyToEngine() const {
  Time::SetScale(timeScale());
  // The physics step shrinks with the scale, so slow motion takes finer steps, not rarer ones.
  Time::SetPhysicsStep(timeScale() * Time::kFrameSeconds);
}

}  // namespace varnex
