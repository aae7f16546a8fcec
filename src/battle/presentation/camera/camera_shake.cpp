/*
 * Drives the player camera's jitter over a span of game time, then has its default parameters put
 * back. A shake starts from Play with the caller's values, or from OnStart with the component's
 * own fields, and both run the same routine. The attacher keeps its own timings and asks the
 * battle controller for a shake when it is enabled.
 */
#include "battle/presentation/camera/camera_shake.h"

#include "battle/presentation/camera/jitter_motion.h"
#include "battle/rules/battle_controller.h"
#include "core/time/game_timer.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcCameraShake::Describe(Schema<AcCameraShake>& schema) {
  schema.VARNEX_FIELD(m_delay);
  schema.VARNEX_FIELD(m_duration);
  schema.VARNEX_FIELD(m_fadeOutDuration);
  schema.VARNEX_FIELD(m_power);
  schema.VARNEX_FIELD(m_isAutoPlay);
  schema.VARNEX_FIELD(m_isAutoDeath);
}
VARNEX_COMPONENT(AcCameraShake);

void AcCameraShake::Play(float delay, float duration, float fadeOutDuration, float power,
                         bool isAutoDeath) {
  m_delay = delay;
  m_duration = duration;
  m_fadeOutDuration = fadeOutDuration;
  m_power = power;
  m_isAutoDeath = isAutoDeath;
  StartRoutine(Shake());
}

void AcCameraShake::OnStart() {
  if (m_isAutoPlay) StartRoutine(Shake());
}

Routine AcCameraShake::Shake() {
  const Ref<JitterMotion> jitter = AcBattleController::GetPlayerCameraJitterMotion();
  if (!jitter) co_return;
  const float shakeEnd = m_delay + m_duration;
  // With delay 0.5, duration 1 and fade-out 1, the jitter is written from 0.5 up to 1.5, and the
  // loop then only waits until 2.5.
  for (float elapsed = 0; elapsed < shakeEnd + m_fadeOutDuration;
       elapsed += AcGameTimer::Game().deltaTime()) {
    if (elapsed >= m_delay && elapsed < shakeEnd) {
      jitter->coefShakeIntensity = m_power;
      jitter->damageShake = true;
    }
    co_await NextFrame();
  }
  // Comes after the fade-out wait, since an earlier revert would cut the fade short.
  AcBattleController::RevertPlayerCameraJitterMotionShakeDefaultParam();
  if (m_isAutoDeath) AcBattleController::DestroyCameraShake(this);
}

namespace {

// Shakes the camera each time that its effect appears.
class AcCameraShakeAttacher final : public Component {
 public:
  static void Describe(Schema<AcCameraShakeAttacher>& schema);

  // Runs at each enabling, so an effect switched off and on again shakes anew.
  void OnEnable() override {
    AcBattleController::PlayCameraShake(m_delay, m_duration, m_fadeOutDuration, m_power, true);
  }

 private:
  float m_delay = 0;
  float m_duration = 1;
  float m_fadeOutDuration = 1;
  float m_power = 0.1f;
};

void AcCameraShakeAttacher::Describe(Schema<AcCameraShakeAttacher>& schema) {
  schema.VARNEX_FIELD(m_delay);
  schema.VARNEX_FIELD(m_duration);
  schema.VARNEX_FIELD(m_fadeOutDuration);
  schema.VARNEX_FIELD(m_power);
}
VARNEX_COMPONENT(AcCameraShakeAttacher);

}  // namespace

}  // namespace varnex
