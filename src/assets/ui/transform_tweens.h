#pragma once

#include <functional>

#include "engine/anim/tween/tween.h"

namespace varnex {

// A tween of an object's local or world pose. Without a target it moves its own object.
class PoseTween : public ValueTween<Vec3> {
 public:
  static void Describe(Schema<PoseTween>& schema);

  Ref<SceneObject> m_TargetTransform;
  bool m_IsLocal = true;

 protected:
  SceneObject& Target() const { return m_TargetTransform ? *m_TargetTransform : Object(); }
};

class AcTweenPosition final : public PoseTween {
 public:
  Vec3 Value() const override;
  void SetValue(Vec3 value) override;
};

// Euler angles, which easing never takes past the ends.
class AcTweenRotation final : public PoseTween {
 public:
  Vec3 Value() const override;
  void SetValue(Vec3 value) override;

 protected:
  void OnTween(float factor, bool isFinished) override { SetValue(Lerp(from, to, factor)); }
};

// Scales an object in real time and then calls back. It is driven by code, not by a layout.
class AcTweenScale final : public Component {
 public:
  using Action = std::function<void(SceneObject*)>;

  static void Describe(Schema<AcTweenScale>& schema);

  // The callback gets `callbackArg`, or else the target.
  void Play(SceneObject* target, Vec3 from, Vec3 to, float duration, bool isForward = true,
            Action callback = {}, SceneObject* callbackArg = nullptr);
  void Play(bool isForward, Action callback = {}, SceneObject* callbackArg = nullptr);

  void OnUpdate() override;

  Ref<SceneObject> Target;
  Vec3 From = kZero;
  Vec3 To = kOne;
  float Duration = 0;
  bool IsForward = true;
  bool IsPlay = false;
  bool IsComplete = false;

 private:
  Action m_callback;
  Ref<SceneObject> m_callbackArg;
  float m_elapsedTime = 0;
};

// For the events of the alpha tween beside it: hides the object once that has faded out.
class AcTweenAlphaEventExtension final : public Component {
 public:
  static void Describe(Schema<AcTweenAlphaEventExtension>& schema);

  void SetInactiveWhenAlphaZero();
};

}  // namespace varnex
