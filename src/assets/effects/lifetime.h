#pragma once

#include "engine/base/enum.h"
#include "engine/scene/component.h"

namespace varnex {

// Ends its object after a time. A cached object is hidden for reuse instead of destroyed.
class AcDestroyTimer final : public Component {
 public:
  static void Describe(Schema<AcDestroyTimer>& schema);

  void Suspend() { Object().SetActive(false); }
  void Resume();
  // Restarts the countdown.
  void Play() { m_elapsedTime = 0; }
  void End();

  bool IsActive() const { return Object().IsActiveSelf(); }
  bool IsCached() const { return m_isCached; }
  void SetIsCached(bool cached) { m_isCached = cached; }
  float DestroyTime() const { return m_destroyTime; }
  void SetTimeScale(float scale) { timeScale = scale; }

  void OnUpdate() override;

  float m_destroyTime = 0;
  bool m_destroyOnGameResult = false;
  float timeScale = 1;

 private:
  bool m_isCached = false;
  float m_elapsedTime = 0;
};

// Hides its object after a span of game time. Idle until it is given one.
class AcDisableTimer final : public Component {
 public:
  void SetTime(float seconds);
  // Also shows the object.
  void StartUpdate(float seconds);

  void OnUpdate() override;

 private:
  float m_time = 0;
  float m_elapsedTime = 0;
};

// Destroys its object once nothing below it is active.
class AcDestroyAllChildDead final : public Component {
 public:
  void OnUpdate() override;
};

// Destroys its object when it is far from the main camera.
class AcDestroyMainCameraDistance final : public Component {
 public:
  static void Describe(Schema<AcDestroyMainCameraDistance>& schema);

  void OnUpdate() override;

 private:
  float m_distancce = 0;
};

// Lets an animation event end an object.
class AcDestroyObjectByAnimationEvent final : public Component {
 public:
  VARNEX_MEMBER_ENUM(FinishAction, Destroy, Deactive);

  static void Describe(Schema<AcDestroyObjectByAnimationEvent>& schema);

  void DestroyObject(FinishAction finishAction);

 private:
  Ref<SceneObject> rootObject;
};

}  // namespace varnex
