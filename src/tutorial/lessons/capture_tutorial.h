#pragma once

#include "masterdata/records/text_id.h"
#include "tutorial/battle_tutorial_base.h"
#include "tutorial/lessons/lesson_kit.h"

namespace varnex {

class AcTutorialGuide;
class AcTutorialWindow;

// The fourth lesson: a dummy enemy captures a land, then the player dashes, walks into an area and
// holds it until the capture is over.
class AcBattleCaptureTutorial final : public AcBattleTutorialBase,
                                      private LessonKit::DummyEnemyHolder {
 public:
  static void Describe(Schema<AcBattleCaptureTutorial>& schema);

  Observable<> SetupTutorial();
  Observable<> LookEnemyCapture();
  Observable<> InputDash(Ref<AcTutorialProgressBar> aProgress);
  // A window, when given, is the task's: its words follow where the hero stands.
  Observable<> WaitCaptureBegin(Ref<AcTutorialProgressBar> aProgress,
                                Ref<AcTutorialWindow> aTask = nullptr);
  // The words that ask the hero onto the land's ring, as the hero stands now: `task` for those of
  // the window that stays up while it walks.
  static TextKey RingText(bool task);
  Observable<> WaitCaptureComplete(Ref<AcTutorialProgressBar> aProgress);
  bool CanSkip() override { return m_canSkip; }
  Ptr<structure::Player> CreateDummyPlayerInfo() const;
  static void SetEnableCaptureAreaAllLand(bool aIsEnable);

  void SetGuideCacheStick(Ref<AcTutorialGuide> guide) { m_guideCacheStick = std::move(guide); }

  void OnDestroy() override;

 private:
  Routine StateSetup();
  Routine StateLookEnemyCapture();
  Routine StateInputDash(Ref<AcTutorialProgressBar> aProgress);
  Routine StateWaitCaptureBegin(Ref<AcTutorialProgressBar> aProgress, Ref<AcTutorialWindow> aTask);
  Routine StateWaitCaptureComplete(Ref<AcTutorialProgressBar> aProgress);
  void ShowStickGuide() const;

  int m_enemyHeroId = 50;
  int m_enemyCostumeId = 0;
  Ref<SceneObject> m_transPlayerPosition;
  Ref<SceneObject> m_transEnemyFirstPosition;
  Ref<SceneObject> m_transEnemyCapturePosition;
  Ref<SceneObject> m_transEnemyAwayPosition;
  CameraParam m_enemyLookParam;
  float m_needDashDistance = 20;
  ResultSubject<> onSetupCompleteSubject;
  ResultSubject<> onLookEnemyCaptureSubject;
  ResultSubject<> onInputDashSubject;
  ResultSubject<> onWaitCaptureBeginSubject;
  ResultSubject<> onWaitCaptureCompleteSubject;
  Ref<AcTutorialGuide> m_guideCacheStick;
};

}  // namespace varnex
