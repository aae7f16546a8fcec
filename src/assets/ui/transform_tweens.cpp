#include "assets/ui/transform_tweens.h"

#include "core/time/game_timer.h"
#include "engine/anim/tween/tweens.h"
#include "engine/scene/schema.h"

namespace varnex {

void PoseTween::Describe(Schema<PoseTween>& schema) {
  schema.Extends<Tween>();
  schema.VARNEX_FIELD(from);
  schema.VARNEX_FIELD(to);
  schema.VARNEX_FIELD(m_TargetTransform);
  schema.VARNEX_FIELD(m_IsLocal);
}
VARNEX_COMPONENT(AcTweenPosition);
VARNEX_COMPONENT(AcTweenRotation);

Vec3 AcTweenPosition::Value() const {
  return m_IsLocal ? Target().LocalPosition() : Target().Position();
}

void AcTweenPosition::SetValue(Vec3 value) {
  m_IsLocal ? Target().SetLocalPosition(value) : Target().SetPosition(value);
}

Vec3 AcTweenRotation::Value() const {
  return m_IsLocal ? Target().LocalEulerAngles() : Target().EulerAngles();
}

void AcTweenRotation::SetValue(Vec3 value) {
  m_IsLocal ? Target().SetLocalEulerAngles(value) : Target().SetEulerAngles(value);
}

void AcTweenScale::Describe(Schema<AcTweenScale>& schema) {
  schema.VARNEX_FIELD(Target);
  schema.VARNEX_FIELD(From);
  schema.VARNEX_FIELD(To);
  schema.VARNEX_FIELD(Duration);
}
VARNEX_COMPONENT(AcTweenScale);

void AcTweenScale::Play(SceneObject* target, Vec3 from, Vec3 to, float duration, bool isForward,
                        Action callback, SceneObject* callbackArg) {
  Target = target;
  From = from;
  To = to;
  Duration = duration;
  Play(isForward, std::move(callback), callbackArg);
}

void AcTweenScale::Play(bool isForward, Action callback, SceneObject* callbackArg) {
  IsForward = isForward;
  IsComplete = false;
  IsPlay = true;
  m_callback = std::move(callback);
  m_callbackArg = callbackArg;
  m_elapsedTime = 0;
}

void AcTweenScale::OnUpdate() {
  if (!IsPlay) return;
  m_elapsedTime += AcGameTimer::System().unscaledDeltaTime();
  IsPlay = m_elapsedTime < Duration;
  const float done = IsPlay ? m_elapsedTime / Duration : 1;
  if (Target) Target->SetLocalScale(IsForward ? Lerp(From, To, done) : Lerp(To, From, done));
  if (IsPlay) return;
  if (const Action callback = m_callback) callback(m_callbackArg ? m_callbackArg : Target);
  // The callback may have started the next run.
  IsComplete = !IsPlay;
}

void AcTweenAlphaEventExtension::Describe(Schema<AcTweenAlphaEventExtension>& schema) {
  schema.VARNEX_OPERATION(SetInactiveWhenAlphaZero);
}
VARNEX_COMPONENT(AcTweenAlphaEventExtension);

void AcTweenAlphaEventExtension::SetInactiveWhenAlphaZero() {
  const auto* tween = GetComponent<AlphaTween>();
  if (tween && tween->Value() <= 0) Object().SetActive(false);
}

}  // namespace varnex
