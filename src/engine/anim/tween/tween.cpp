#include "engine/anim/tween/tween.h"

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/scene/frame.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

// Frame times do not add up exactly; without this a run could last one frame too long.
constexpr float kEndTolerance = 1e-5f;

// By instance id, so that tweens on one object run in the order they were added.
struct RunningTweens {
  std::map<int, Ref<Tween>> byId;
};

void AdvanceTweens() {
  auto& running = Global<RunningTweens>().byId;
  std::erase_if(running,
                [](auto& entry) { return !entry.second || !entry.second->IsActiveAndEnabled(); });
  for (const auto& entry : running) {
    Tween* tween = entry.second;
    if (!tween || !tween->IsActiveAndEnabled()) continue;
    const float seconds = tween->ignoresTimeScale ? Time::UnscaledDelta() : Time::Delta();
    if (!Guarded("a tween", [&] { tween->Advance(seconds); })) tween->Stop();
  }
}

const bool kAdvances = AddFrameStep(FramePhase::Animation, AdvanceTweens);

bool IsFirstOfItsKind(const Tween& tween) {
  const auto& parts = tween.Object().Components();
  const auto isAlike = [&](const Component* part) { return typeid(*part) == typeid(tween); };
  return *std::ranges::find_if(parts, isAlike) == &tween;
}

float EndOf(TweenDirection direction) { return direction == TweenDirection::Forward ? 1 : 0; }

}  // namespace

void Tween::OnEnable() { Global<RunningTweens>().byId[InstanceId()] = this; }

// One played while its object is inactive is kept, not dropped: it runs, and its end is told,
// once the object shows, so that a panel may be set going before it is shown. Whoever waits for its
// end waits for the object too, which is why this does not warn as a routine's start does.
void Tween::Play(TweenDirection direction) {
  m_direction = direction;
  SetEnabled(true);
}

void Tween::Replay(TweenDirection direction) {
  Play(direction);
  ResetTime();
  Sample(m_factor);
}

void Tween::Restart(float newDuration, float newDelay) {
  duration = newDuration;
  delay = newDelay;
  style = TweenStyle::Once;
  Play();
  ResetTime();
}

void Tween::SkipToEnd(TweenDirection direction) {
  m_direction = direction;
  if (IsEnabled()) return Finish();
  m_factor = EndOf(direction);
  Sample(m_factor, true);
}

void Tween::ResetTime() {
  m_factor = 1 - EndOf(m_direction);
  m_waited = 0;
}

void Tween::SetFactor(float factor) { m_factor = Clamp01(factor); }

void Tween::Sample(float factor, bool isFinished) {
  OnTween(Evaluate(ease, factor), isFinished);
  m_stepped.Emit();
}

void Tween::Advance(float seconds) {
  if (m_waited < delay) {
    const bool isFirstStep = m_waited == 0;
    m_waited += seconds;
    seconds = m_waited - delay;
    // It waits at its start, unless an earlier tween of its kind has the value until then.
    if (isFirstStep && IsFirstOfItsKind(*this)) Sample(m_factor);
    if (seconds < 0) return;
  }
  const auto sign = static_cast<float>(m_direction);
  m_factor = duration > 0 ? m_factor + sign * seconds / duration : EndOf(m_direction);
  const float overshoot = (m_factor - EndOf(m_direction)) * sign;
  if (overshoot < -kEndTolerance) return Sample(m_factor);
  if (style == TweenStyle::Once || duration <= 0) return Finish();
  Wrap(Repeat(std::max(overshoot, 0.0f), 1));
}

void Tween::Wrap(float overshoot) {
  if (style == TweenStyle::PingPong)
    m_direction = DirectionOf(m_direction == TweenDirection::Reverse);
  m_factor = m_direction == TweenDirection::Forward ? overshoot : 1 - overshoot;
  OnLoop();
  m_looped.Emit();
  Sample(m_factor);
}

void Tween::Finish() {
  m_factor = EndOf(m_direction);
  m_waited = 0;
  Stop();
  Sample(m_factor, true);
  m_finished.Emit();
}

Ref<Tween> Tween::CloneTo(SceneObject& object) const {
  auto& copy = static_cast<Tween&>(object.AddComponent(GetComponentType()));
  copy.Stop();
  GetComponentType().describe().Copy(dynamic_cast<void*>(&copy), dynamic_cast<const void*>(this),
                                     {});
  copy.Stop();
  copy.m_finished.Clear();
  copy.m_looped.Clear();
  return copy;
}

void Tween::Describe(Schema<Tween>& schema) {
  schema.Field("duration", &Tween::duration);
  schema.Field("delay", &Tween::delay);
  schema.Field("ease", &Tween::ease);
  schema.Field("style", &Tween::style);
  schema.Field("group", &Tween::group);
  schema.Field("ignores_time_scale", &Tween::ignoresTimeScale);
  schema.Field("on_finish", &Tween::m_finished);
  schema.Field("on_loop", &Tween::m_looped);
  schema.VARNEX_OPERATION(Stop);
  schema.VARNEX_OPERATION(PlayForward);
  schema.VARNEX_OPERATION(PlayReverse);
}

}  // namespace varnex
