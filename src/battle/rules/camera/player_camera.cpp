/*
 * Adds two things to the orbiting camera: a finish camera that borrows the view for a set time,
 * and bloom pulses with a colour filter that mark kills and deaths. The finish camera sends its
 * record through the controller and puts the remembered one back when its timer ends. Timers and
 * pulses are routines with handles, so that a new one can stop its predecessor. A death cancels
 * the finish camera and keeps kills from pulsing.
 */
#include "battle/rules/camera/player_camera.h"

#include "battle/presentation/battle_color_filter_manager.h"
#include "battle/presentation/battle_color_filter_request.h"
#include "battle/presentation/camera/camera_effect_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/camera/player_camera_base.h"
#include "core/time/game_timer.h"
#include "engine/render/effects/image_effects.h"
#include "engine/scene/schema.h"
#include "masterdata/hero/hero_camera_table.h"

namespace varnex {
namespace {

void SetBloomThreshold(float threshold) {
  if (BloomEffect* bloom = AcCameraEffectManager::Bloom()) bloom->threshold = threshold;
}

Routine RampBloom(float from, float to, float seconds, float exponent) {
  float time = 0;
  while (time < seconds) {
    // The exponent bends the slope: from 0.75 to 0.25 in 1 second with exponent 2, half the time
    // covers a quarter of the way and gives 0.625. At 0 seconds the loop and its division are
    // skipped.
    SetBloomThreshold(Lerp(from, to, std::pow(time / seconds, exponent)));
    co_await NextFrame();
    time += AcGameTimer::System().unscaledDeltaTime();
  }
  SetBloomThreshold(to);
}

}  // namespace

void AcPlayerCamera::BloomPulse::Describe(Schema<BloomPulse>& schema) {
  schema.VARNEX_FIELD(delayTime);
  schema.VARNEX_FIELD(threshold);
  schema.VARNEX_FIELD(upTime);
  schema.VARNEX_FIELD(upPow);
  schema.VARNEX_FIELD(keepTime);
  schema.VARNEX_FIELD(downTime);
  schema.VARNEX_FIELD(downPow);
}

void AcPlayerCamera::Describe(Schema<AcPlayerCamera>& schema) {
  schema.Extends<AcPlayerCameraBase>();
  schema.VARNEX_FIELD(m_killBloom);
  schema.VARNEX_FIELD(m_deadBloom);
  schema.VARNEX_FIELD(m_deadColorFilterParam);
}
VARNEX_COMPONENT(AcPlayerCamera);

AcPlayerCamera::AcPlayerCamera() : m_deadColorFilterParam(MakePtr<BattleColorFilter>()) {}

void AcPlayerCamera::OnStart() {
  // Pulses start from this threshold and return to it. Without a bloom effect the field's initial
  // value stays.
  if (const BloomEffect* bloom = AcCameraEffectManager::Bloom())
    m_defaultBloomThreshold = bloom->threshold;
}

void AcPlayerCamera::SetCameraParam(CameraRecordPtr record) {
  if (!record) return;
  if (m_isInFinishCamera && ConvertCameraResetToMode(record->reset) != Mode::Animation) {
    m_normalCameraParam = record;
    return;
  }
  // A clip's record ends the finish camera and drops the remembered record, as this one takes its
  // place.
  ForceEndFinishCamera();
  AcPlayerCameraBase::SetCameraParam(record);
}

void AcPlayerCamera::SetFinishCameraParam(const CameraRecordPtr& record, float seconds) {
  if (!record) return;
  // The flag is down while the finish record passes through the controller, or SetCameraParam
  // would hold that record back too. A second finish camera during the first keeps the record
  // remembered then.
  if (!std::exchange(m_isInFinishCamera, false)) m_normalCameraParam = m_cameraParam;
  AcBattleController::SetPlayerCameraParamFromCamera(record);
  m_isInFinishCamera = true;
  m_finishCamera.Stop();
  m_finishCamera = StartRoutine(StateFinishCamera(seconds));
}

Routine AcPlayerCamera::StateFinishCamera(float seconds) {
  co_await Seconds(seconds);
  EndFinishCamera(false);
}

void AcPlayerCamera::EndFinishCamera(bool isCancel) {
  // A cancel does not stop the timer; when that runs out, it finds the flag down and does nothing.
  if (!std::exchange(m_isInFinishCamera, false)) return;
  const CameraRecordPtr normal = std::exchange(m_normalCameraParam, nullptr);
  if (!isCancel) AcBattleController::SetPlayerCameraParamFromCamera(normal);
}

void AcPlayerCamera::PlayKill() {
  if (m_isPlayDead) return;
  m_bloom.Stop();
  m_bloom = StartRoutine(StatePlayBloom(m_killBloom));
}

void AcPlayerCamera::PlayDead() {
  if (std::exchange(m_isPlayDead, true)) return;
  ForceEndFinishCamera();
  m_finishCamera.Stop();
  m_bloom.Stop();
  m_deadColor = StartRoutine(StatePlayDeadColor());
  m_bloom = StartRoutine(StatePlayBloom(m_deadBloom));
}

void AcPlayerCamera::EndDead() {
  if (!std::exchange(m_isPlayDead, false)) return;
  // Both routines stop before the resets, or they could request the filter or move the threshold
  // again afterwards.
  m_deadColor.Stop();
  m_bloom.Stop();
  AcBattleColorFilterManager::Finish(m_deadColorFilterParam);
  SetBloomThreshold(m_defaultBloomThreshold);
}

// The pulse is taken by value, as the routine reads it again after each wait.
Routine AcPlayerCamera::StatePlayBloom(BloomPulse pulse) {
  if (pulse.delayTime > 0) co_await Seconds(pulse.delayTime);
  co_await RampBloom(m_defaultBloomThreshold, pulse.threshold, pulse.upTime, pulse.upPow);
  if (pulse.keepTime > 0) co_await Seconds(pulse.keepTime);
  co_await RampBloom(pulse.threshold, m_defaultBloomThreshold, pulse.downTime, pulse.downPow);
}

Routine AcPlayerCamera::StatePlayDeadColor() {
  // The same delay as the death's pulse, so that both begin together.
  if (m_deadBloom.delayTime > 0) co_await Seconds(m_deadBloom.delayTime);
  AcBattleColorFilterManager::Request(m_deadColorFilterParam);
}

}  // namespace varnex
