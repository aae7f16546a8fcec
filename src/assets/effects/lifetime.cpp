/*
 * Ends or hides scene objects when a condition holds, tested on each update: time elapsed, a
 * battle result showing, no active children, or distance from the main camera. The animation event
 * component has no update and acts when DestroyObject is called. The two timers run on different
 * clocks, one on Time::Delta with its own scale and the other on the game timer.
 */
#include "assets/effects/lifetime.h"

#include "assets/effects/battle_moments.h"
#include "core/app.h"
#include "core/time/game_timer.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcDestroyTimer::Describe(Schema<AcDestroyTimer>& schema) {
  schema.VARNEX_FIELD(m_destroyTime);
  schema.VARNEX_FIELD(m_destroyOnGameResult);
  schema.VARNEX_FIELD(timeScale);
}
VARNEX_COMPONENT(AcDestroyTimer);

void AcDestroyTimer::Resume() {
  Object().SetActive(true);
  // A scale set during the previous use must not carry over into the next one.
  timeScale = 1;
  Play();
}

void AcDestroyTimer::End() { m_isCached ? Suspend() : Destroy(&Object()); }

void AcDestroyTimer::OnUpdate() {
  m_elapsedTime += Time::Delta() * timeScale;
  // With a scale of 0.5, a limit of 2 takes 4 seconds of Time::Delta. A limit of 0 is reached on
  // the first update.
  const bool isTimeUp = m_elapsedTime >= m_destroyTime;
  if (isTimeUp || (m_destroyOnGameResult && BattleMoments::IsShowingResult())) End();
}

VARNEX_COMPONENT(AcDisableTimer);

void AcDisableTimer::SetTime(float seconds) {
  m_time = seconds;
  m_elapsedTime = 0;
}

void AcDisableTimer::StartUpdate(float seconds) {
  SetTime(seconds);
  Object().SetActive(true);
}

void AcDisableTimer::OnUpdate() {
  // Zero or less means idle, so SetTime(0) also cancels a running countdown.
  if (m_time <= 0) return;
  m_elapsedTime += AcGameTimer::Game().deltaTime();
  // The elapsed time is kept, so showing the object again without SetTime or StartUpdate hides it
  // on the next update.
  if (m_time <= m_elapsedTime) Object().SetActive(false);
}

VARNEX_COMPONENT(AcDestroyAllChildDead);

void AcDestroyAllChildDead::OnUpdate() {
  // This also holds for an object with no children at all, which is destroyed on its first update.
  if (std::ranges::none_of(Object().Children(), &SceneObject::IsActive)) Destroy(&Object());
}

void AcDestroyMainCameraDistance::Describe(Schema<AcDestroyMainCameraDistance>& schema) {
  schema.VARNEX_FIELD(m_distancce).Required();
}
VARNEX_COMPONENT(AcDestroyMainCameraDistance);

void AcDestroyMainCameraDistance::OnUpdate() {
  const Camera* camera = App::MainCamera();
  if (camera && Distance(camera->Object().Position(), Object().Position()) >= m_distancce) {
    Destroy(&Object());
  }
}

void AcDestroyObjectByAnimationEvent::Describe(Schema<AcDestroyObjectByAnimationEvent>& schema) {
  schema.VARNEX_FIELD(rootObject);
  schema.VARNEX_OPERATION(DestroyObject);
}
VARNEX_COMPONENT(AcDestroyObjectByAnimationEvent);

void AcDestroyObjectByAnimationEvent::DestroyObject(FinishAction finishAction) {
  if (!rootObject) return;
  if (finishAction == FinishAction::Destroy) Destroy(rootObject);
  if (finishAction == FinishAction::Deactive) rootObject->SetActive(false);
}

}  // namespace varnex
