/*
 * Declares the walking lesson as steps to await, each pairing a private routine with a result
 * subject. The chain also hands it the guide, the blink's tween and the stick's image, kept here
 * so that the walk can switch the guide and the blink can be stopped later.
 */
#pragma once

#include "tutorial/battle_tutorial_base.h"
#include "tutorial/lessons/lesson_kit.h"

namespace varnex {

class AcTutorialGuide;

// The first lesson: a look at the hero, then a walk of a set distance with the stick.
class AcBattleInputMoveTutorial final : public AcBattleTutorialBase {
 public:
  static void Describe(Schema<AcBattleInputMoveTutorial>& schema);

  Observable<> SetupTutorial();
  Observable<> ZoomHero();
  Observable<> ChangePlayerCamera();
  static void ShowInputMoveUI();
  Observable<> StartInputMove(Ref<AcTutorialProgressBar> progress);

  void SetGuideCache(Ref<AcTutorialGuide> guide) { m_guideCache = std::move(guide); }
  void SetUITweenerCache(Ref<AlphaTween> tween) { m_uiTweener = std::move(tween); }
  void SetUIInputArea(Ref<UiImage> image) { m_imageInputArea = std::move(image); }
  void StopBlink() { LessonKit::StopBlink(m_uiTweener, m_imageInputArea); }

  // Covers a lesson destroyed while the stick still blinks. In a full run the chain has already
  // stopped the blink, so StopBlink then runs a second time.
  void OnDestroy() override {
    AcBattleTutorialBase::OnDestroy();
    StopBlink();
  }

 private:
  Routine StateSetup();
  Routine StateZoomHero();
  Routine StateChangePlayerCamera();
  Routine StateInputMove(Ref<AcTutorialProgressBar> progress);

  Ref<SceneObject> m_transPlayerPosition;
  CameraParam m_FirstCameraPosition;
  CameraParam m_HeroUpCameraPosition;
  float m_needWalkDistance = 50;
  ResultSubject<> m_onSetup;
  ResultSubject<> m_onZoom;
  ResultSubject<> m_onCamera;
  ResultSubject<> m_onMove;
  Ref<AcTutorialGuide> m_guideCache;
  Ref<AlphaTween> m_uiTweener;
  Ref<UiImage> m_imageInputArea;
};

}  // namespace varnex
