/*
 * Turns the seconds left before a floor falls into a light's animator state and its sounds.
 * SetFallingTimer is the entry point: it swaps the new time with the stored one and passes the
 * older value on, so the countdown and falling steps can tell when the timer has just crossed a
 * mark. The animator itself holds the rest of the state, both the passable flag and the clip being
 * shown.
 */
#include "battle/stage/gimmicks/stage_land_falling_floor_signal.h"

#include "app/audio/audio_manager.h"
#include "battle/stage/gimmicks/animator_reading.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

constexpr float kToleratedDrift = 0.75f;

void Play(const Ptr<AudioClip>& sound) {
  if (sound) AcAudioManager::PlaySe(sound);
}

}  // namespace

void AcStageLandFallingFloorSignalBase::Describe(
    Schema<AcStageLandFallingFloorSignalBase>& schema) {
  schema.VARNEX_FIELD(animator).Required();
}

bool AcStageLandFallingFloorSignalBase::bool_signal_passable() const {
  return animator->GetBool(bool_signal_passableHash);
}

void AcStageLandFallingFloorSignalBase::bool_signal_passable(bool value) {
  animator->SetBool(bool_signal_passableHash, value);
}

void AcStageLandFallingFloorSignal::Describe(Schema<AcStageLandFallingFloorSignal>& schema) {
  schema.Extends<AcStageLandFallingFloorSignalBase>();
  schema.VARNEX_FIELD(m_countDownSeconds);
  schema.VARNEX_FIELD(m_signalBeginSe);
  schema.VARNEX_FIELD(m_signalSe);
  schema.VARNEX_FIELD(m_signalCompSe);
}
VARNEX_COMPONENT(AcStageLandFallingFloorSignal);

void AcStageLandFallingFloorSignal::SetFallingTimer(float timer) {
  // Stored even while passable, so that the first call after the flag is cleared compares against
  // a recent time.
  const float previousTimer = std::exchange(m_preTimer, timer);
  if (IsPassable()) return;
  if (timer <= 0) {
    ShowFalling(previousTimer);
  } else if (timer <= static_cast<float>(m_countDownSeconds)) {
    ShowCountDown(timer, previousTimer);
  }
}

void AcStageLandFallingFloorSignal::ShowFalling(float previousTimer) {
  // Later calls at or below zero stop here, which keeps the clip from restarting every time.
  if (AnimatorReading(animator).hash == FallingHash) return;
  animator->Play(FallingHash);
  // Sounds only if the timer was still running on the previous call.
  if (previousTimer > 0) Play(m_signalCompSe ? m_signalCompSe : m_signalSe);
}

void AcStageLandFallingFloorSignal::ShowCountDown(float timer, float previousTimer) {
  const auto length = static_cast<float>(m_countDownSeconds);
  const AnimatorReading state(animator);
  float shown = 0;
  if (state.hash == CountDownHash) {
    shown = state.RestTime();
  } else if (state.hash != FallingHash) {
    shown = length;
    Play(m_signalBeginSe);
  }
  // The timer runs down while the clip runs up.
  if (std::abs(shown - timer) > kToleratedDrift) {
    // With a length of 3 and a timer of 0.75 the clip starts at 0.75 of its length. The caller
    // lets through only timers above 0 and up to the length, so the division is never by zero.
    animator->Play(CountDownHash, 0, 1 - timer / length);
  }
  // With 2.1 seconds left in the clip the mark is 2, and a timer going from 2.01 to 1.99 sounds it
  // once.
  const float tick = std::floor(shown);
  if (previousTimer > tick && timer <= tick) Play(m_signalSe);
}

}  // namespace varnex
