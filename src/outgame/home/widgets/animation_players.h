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

  // Takes the tweens of the object anew, leaving out those whose object is hidden.
  const std::vector<Ref<Tween>>& GetTweenerList();
  const std::vector<Ref<Tween>>& TweenerList() const { return tweenerList; }
  int TweenerCount() const { return static_cast<int>(tweenerList.size()); }
  bool EmptyTweener() const { return tweenerList.empty(); }

  // Drops every listener of both events and adds one more handler of the group's end, over the
  // tweens in the group now. Until it is called, a group that plays raises no end.
  void ResetEvent();
  // With the flag, the view or object is hidden at the end. An empty group ends at once, and
  // with the flag shows its object.
  void Play(bool deactiveOnfinished);
  void OnCreate() override;

  Event<> onStartAll;
  Event<> onFinishedAll;

 private:
  void OnFinishedAll();

  std::vector<Ref<Tween>> tweenerList;
  bool deactiveOnfinished = false;
};

}  // namespace varnex::Main::Common
