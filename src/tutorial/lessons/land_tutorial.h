/*
 * Declares the land lesson as four awaitable steps, each a public method over a private routine
 * and a subject that RunStep ties together. The steps share the camera and the two guides, which
 * are set from outside before the capture step.
 */
#pragma once

#include "tutorial/battle_tutorial_base.h"

namespace varnex {

class AcTutorialGuide;
class AcTutorialProgressBar;

// The third lesson: a look at a land, then a walk onto it until the team holds it.
class AcBattleLandTutorial final : public AcBattleTutorialBase {
 public:
  static void Describe(Schema<AcBattleLandTutorial>& schema);

  Observable<> SetupTutorial();
  Observable<> LookLand();
  Observable<> ShowLandGuideCursor();
  Observable<> CaptureLand(Ref<AcTutorialProgressBar> aProgress);

  void SetGuideCacheStick(Ref<AcTutorialGuide> guide) { m_guideCacheStick = std::move(guide); }
  void SetGuideCacheLand(Ref<AcTutorialGuide> guide) { m_guideCacheLand = std::move(guide); }

  void OnDestroy() override;

 private:
  Routine StateSetup();
  Routine StateLookLand();
  Routine StateShowLandGuideCursor();
  Routine StateCaptureLand(Ref<AcTutorialProgressBar> aProgress);

  // The schema requires this mark, and the set-up step passes it on as the hero's place.
  Ref<SceneObject> m_transPlayerPosition;
  CameraParam m_landLookParam;
  ResultSubject<> onSetupCompleteSubject;
  ResultSubject<> onLookLandSubject;
  ResultSubject<> onShowLandGuideCursor;
  ResultSubject<> onCaptureLandSubject;
  // Null until handed in. The capture step shows or hides them, but whoever opened them closes
  // them.
  Ref<AcTutorialGuide> m_guideCacheStick;
  Ref<AcTutorialGuide> m_guideCacheLand;
};

}  // namespace varnex
