#pragma once

#include <string>
#include <vector>

#include "assets/ui/ui_tweens.h"
#include "engine/scene/component.h"

namespace varnex {
class Animator;
class UiGroup;
}  // namespace varnex

namespace varnex::Main::Common {

// Waits until the layer's present state has played through or given way to another.
class WaitAnimation final : public Wait {
 public:
  WaitAnimation(Ref<Animator> animator, int layerNo);
  bool IsOver() override;

 private:
  Ref<Animator> m_animator;
  int m_layerNo;
  int m_lastStateHash;
};

// Shows its group for one pass of an animator state.
class AnimatorPlayer final : public Component {
 public:
  static void Describe(Schema<AnimatorPlayer>& schema);

  void Play();
  void DisableAnimator();
  void OnCreate() override { DisableAnimator(); }

  Event<> OnCompleted;

 private:
  Routine PlayOnce();

  Ref<Animator> animator;
  std::string key;
  Ref<UiGroup> canvasGroup;
};

// Plays all the tweens of an object together. Unless `activeOnStart`, it shows only for that time.
class PlayTweeners final : public Component {
 public:
  static void Describe(Schema<PlayTweeners>& schema);

  void Play();
  // These first hand the values to the tweens that fill a gauge.
  void PlayFillAmmount(int from, int to, int denominator);
  void PlayFillAmmountLoop(const std::vector<UiTweenFillAmountLoop::Step>& steps);

  void OnCreate() override { SetUp(); }

 private:
  void SetUp();

  Ref<SceneObject> targetImage;
  bool activeOnStart = false;
  std::vector<Ref<Tween>> mTweeners;
  bool isAwake = false;
};

// Plays the tweens on its own object as a group, for a layout's events.
class MainViewTween final : public Component {
 public:
  static void Describe(Schema<MainViewTween>& schema);

  // With the flag, the view or object is hidden at the end.
  void Play(bool deactiveOnfinished);
  void OnCreate() override;

  Event<> onStartAll;
  Event<> onFinishedAll;

 private:
  void Finish();

  std::vector<Ref<Tween>> tweenerList;
  bool m_hidesAtEnd = false;
};

}  // namespace varnex::Main::Common
