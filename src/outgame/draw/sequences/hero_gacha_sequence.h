#pragma once

#include "outgame/draw/sequences/gacha_sequence.h"

namespace varnex {

class UiButton;

namespace Main::World {
class Hero;
}  // namespace Main::World

// The hero capsule on the home world. The tap on the capsule opens it and the drawn hero makes its
// entrance; the stage stays for the result view, whose back closes it under the flash.
class HeroGachaSequence final : public GachaSequence {
 public:
  static void Describe(Schema<HeroGachaSequence>& schema);

  void StartCloseResultView();
  bool IsCloseResultViewStarted() const { return isCloseResultViewStarted; }
  bool IsCloseResultViewFadeEnd() const { return isCloseResultViewFadeEnd; }

  int HeroId = 0;
  bool IsSkipButtonEnabled = true;

  void OnStart() override;

 protected:
  void CreateModelAsync() override;
  void SetAnimatorTrigger(const std::string& name) override;
  void SetAnimatorBoolTrue(const std::string& name) override;
  void SetAnimatorBoolFalse(const std::string& name) override;
  Routine IdleSequenceRoutine() override;
  Routine AfterSequenceRoutine() override;

 private:
  Routine CloseResultViewRoutine();
  void SetModelAnimatorSpeed(float speed);
  bool IsModelAnimationEnd(int stateHash) const;
  void HideHeroModel();
  void ShowHeroModel();
  void DestroyHeroModel();
  void LoadAndCreateEffectObjectAsync();
  bool IsEffectObjectReady() const;
  // The drawn hero's model and effects, loaded while the flash rises.
  void PrefetchModel();
  bool IsReady() const;
  void TearDown();
  void OnSkip();

  float HeroShowingDelayFrame = 50;
  float IdleSeStopDelay = 0;
  float IdleSeStopFade = 0;
  Ref<UiButton> SkipButton;
  float SkipTransitionTime = 0.2f;
  Event<> OnIdleSequenceStart;
  Event<> OnAfterSequenceEnd;

  Ptr<Main::World::Hero> m_Hero;
  int afterAnimationHash = -1;
  std::string cameraIdleAnimationName = "ch_cam_anim_herogacha_loop00";
  std::string cameraAfterAnimationName = "ch_cam_anim_herogacha_00";
  std::string openEffectTemplateName = "fx_gacha_capsule_open";
  std::string loopEffectTemplateName = "fx_gacha_capsule_loop";
  std::string environmentTemplateName = "environment_gacha_hero";
  Ref<SceneObject> environmentObject;
  Ref<SceneObject> openEffectObjectTemplate;
  Ref<SceneObject> loopEffectObjectTemplate;
  Ref<SceneObject> loopEffectObject;
  Ref<SceneObject> openEffectObject;
  bool isIdleSequenceStarted = false;
  bool isAfterSequenceStarted = false;
  bool isCloseResultViewStarted = false;
  bool isCreateModelCompleted = false;
  bool isCloseResultViewFadeEnd = false;
  bool isSkip = false;
  bool m_isStageSet = false;
  Subscription skipButtonSubscription;
};

}  // namespace varnex
