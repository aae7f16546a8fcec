#pragma once

#include "engine/anim/tween/ease.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace varnex {

VARNEX_ENUM(TweenStyle, Once, Loop, PingPong);
VARNEX_ENUM(TweenDirection, Reverse = -1, Forward = 1);

// While enabled, moves a factor between 0 and 1 over `duration` after `delay`, and hands it, eased,
// to OnTween. Enabled means running: one that is enabled in a layout plays when it first appears,
// and one that plays once disables itself at the end.
class Tween : public Component {
 public:
  static void Describe(Schema<Tween>& schema);

  // Adds a T to the object, or reuses the one there, and starts it forward. Set its ends next: it
  // is first sampled later in this frame.
  template <class T>
  static T& Begin(SceneObject& object, float duration, float delay = 0) {
    T& tween = object.GetOrAddComponent<T>();
    tween.Restart(duration, delay);
    return tween;
  }

  float duration = 1;
  float delay = 0;
  Ease ease = Ease::Linear;
  TweenStyle style = TweenStyle::Once;
  int group = 0;
  bool ignoresTimeScale = true;

  // Goes on from the present factor.
  void Play(TweenDirection direction = TweenDirection::Forward);
  // Shows the start of the direction at once and plays from there.
  void Replay(TweenDirection direction = TweenDirection::Forward);
  // Shows the end of the direction and stops. A run that this cuts short raises Finished.
  void SkipToEnd(TweenDirection direction = TweenDirection::Forward);
  void PlayForward() { Replay(TweenDirection::Forward); }
  void PlayReverse() { Replay(TweenDirection::Reverse); }
  void Stop() { SetEnabled(false); }
  // Goes back to the start of the present direction, delay included, without showing it.
  void ResetTime();
  void Sample(float factor, bool isFinished = false);

  // Before easing.
  float Factor() const { return m_factor; }
  void SetFactor(float factor);
  TweenDirection Direction() const { return m_direction; }
  float TotalTime() const { return delay + duration; }

  Event<>& Finished() { return m_finished; }
  Event<>& Looped() { return m_looped; }
  // Raised after every sample.
  Event<>& Stepped() { return m_stepped; }

  // Adds a disabled tween of the same class and settings to an object. Listeners are not copied.
  Ref<Tween> CloneTo(SceneObject& object) const;

  virtual void SetStartToCurrentValue() {}
  virtual void SetEndToCurrentValue() {}
  virtual void SetCurrentValueToStart() {}
  virtual void SetCurrentValueToEnd() {}

  void Advance(float seconds);

 protected:
  // The factor is eased, and may leave 0..1.
  virtual void OnTween(float factor, bool isFinished) = 0;
  virtual void OnLoop() {}
  // A subclass that overrides this calls it too.
  void OnEnable() override;

 private:
  void Restart(float newDuration, float newDelay);
  void Wrap(float overshoot);
  void Finish();

  float m_factor = 0;
  float m_waited = 0;
  TweenDirection m_direction = TweenDirection::Forward;
  Event<> m_finished;
  Event<> m_looped;
  Event<> m_stepped;
};

constexpr TweenDirection DirectionOf(bool isForward) {
  return isForward ? TweenDirection::Forward : TweenDirection::Reverse;
}

// A tween of one value. A subclass says how the value is read and written.
template <class T>
class ValueTween : public Tween {
 public:
  T from{};
  T to{};

  virtual T Value() const = 0;
  virtual void SetValue(T value) = 0;

  void SetStartToCurrentValue() override { from = Value(); }
  void SetEndToCurrentValue() override { to = Value(); }
  void SetCurrentValueToStart() override { SetValue(from); }
  void SetCurrentValueToEnd() override { SetValue(to); }

 protected:
  void OnTween(float factor, bool isFinished) override {
    SetValue(factor == 1 ? to : from + (to - from) * factor);
  }
};

}  // namespace varnex
