/*
 * Holds both halves of the land lesson: its steps, which RunStep starts with a subject for each,
 * and the manager's routine that awaits them in turn between text windows. That routine opens the
 * guides and the progress window and lends them to the capture step, which updates them frame by
 * frame until the team has a land. The routine then closes them, shows the last words and destroys
 * the lesson behind a closing transition.
 */
#include "tutorial/lessons/land_tutorial.h"

#include "app/scene_manager.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hud/battle_hud_parts.h"
#include "battle/hud/plates/battle_gui_stage_land_name_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/stage/land/stage_land.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "masterdata/text/text_table.h"
#include "tutorial/lessons/lesson_chain.h"
#include "tutorial/lessons/lesson_kit.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/widgets/tutorial_guide.h"
#include "tutorial/widgets/tutorial_progress_bar.h"
#include "tutorial/widgets/tutorial_window.h"

namespace varnex {
namespace {

constexpr const char* kLandHeader = "フラッグのチュートリアル";
constexpr float kLookSeconds = 2;
constexpr float kBackSeconds = 1;
constexpr float kTakenSeconds = 5;

// One land with this group id is enough, whichever it is. Null entries are passed over, and an
// empty list gives false.
bool IsLandTaken(int groupId) {
  for (const Ref<AcStageLand>& land : AcBattleController::GetAllLandPoint()) {
    if (land && land->GroupId() == groupId) return true;
  }
  return false;
}

}  // namespace

void AcBattleLandTutorial::Describe(Schema<AcBattleLandTutorial>& schema) {
  schema.VARNEX_FIELD(m_transPlayerPosition).Required();
  schema.VARNEX_FIELD(m_landLookParam);
}
VARNEX_COMPONENT(AcBattleLandTutorial);

// The name manager can be gone before the lesson is, so it is asked for only while valid. The
// base's own clean-up comes last.
void AcBattleLandTutorial::OnDestroy() {
  if (AcBattleGuiStageLandNameManager::IsValid()) {
    AcBattleGuiStageLandNameManager::Instance()->ClearAllLandNames();
  }
  AcBattleTutorialBase::OnDestroy();
}

Observable<> AcBattleLandTutorial::SetupTutorial() {
  return RunStep(StateSetup(), onSetupCompleteSubject);
}

Observable<> AcBattleLandTutorial::LookLand() {
  return RunStep(StateLookLand(), onLookLandSubject);
}

Observable<> AcBattleLandTutorial::ShowLandGuideCursor() {
  return RunStep(StateShowLandGuideCursor(), onShowLandGuideCursor);
}

Observable<> AcBattleLandTutorial::CaptureLand(Ref<AcTutorialProgressBar> aProgress) {
  return RunStep(StateCaptureLand(std::move(aProgress)), onCaptureLandSubject);
}

Routine AcBattleLandTutorial::StateSetup() {
  co_await LessonKit::SoloSetupBegin();
  co_await LessonKit::SoloSetupEnd(m_transPlayerPosition);
}

Routine AcBattleLandTutorial::StateLookLand() {
  SetTutorialCamera(m_landLookParam);
  co_await Seconds(kLookSeconds);
}

// The camera is reset first, and the wait then holds back the routine's next window for
// kBackSeconds.
Routine AcBattleLandTutorial::StateShowLandGuideCursor() {
  AcBattleController::SetPlayerCamera(nullptr);
  co_await Seconds(kBackSeconds);
}

// The bar is required, as it is used without a check, while either guide may be null. The step
// polls once a frame and ends kTakenSeconds after a land is taken.
Routine AcBattleLandTutorial::StateCaptureLand(Ref<AcTutorialProgressBar> aProgress) {
  AcBattleController::SetPlayerCamera(nullptr);
  AcBattleHudParts::EnableStickInput();
  AcBattleHudParts::DisableDashInput();
  LessonKit::ApproachMeter meter;
  LessonKit::LastSteps lastSteps;
  // The bar takes a fill from 0 to 1 and, apart from it, the number for its text: empty is 0 and
  // 0, full is 1 and 100.
  aProgress->SetMaxParam("100");
  aProgress->SetParamFormat("{0:#}");
  aProgress->SetParam(0.0f, 0.0f);
  co_await NextFrame();
  while (true) {
    // A land that the team already holds ends the loop on its first pass, before the hero is
    // turned or moved on.
    const bool isTaken = IsLandTaken(Hero()->Hero()->GroupId());
    // The stick guide shows only while the stick is at rest, and comes back whenever the player
    // lets go.
    if (m_guideCacheStick) m_guideCacheStick->SetIsShowGuide(!AcBattleHudParts::IsInputStick());
    meter.Show(*aProgress);
    if (isTaken) break;
    // A hero that walked past the pillar, or round it, could not see it.
    LessonKit::FaceLandToTake();
    LessonKit::KeepLandToTakeAhead();
    lastSteps.Update();
    co_await NextFrame();
  }
  // Written outright, so that the bar ends full whatever the meter showed last.
  aProgress->SetParam(1.0f, 100.0f);
  // The guides are closed only after this step returns, so they are hidden here to keep them off
  // the screen during the wait below.
  if (m_guideCacheStick) m_guideCacheStick->SetIsShowGuide(false);
  if (m_guideCacheLand) m_guideCacheLand->SetIsShowGuide(false);
  co_await Seconds(kTakenSeconds);
}

Routine AcTutorialManager::PlayBattleLandTutorial() {
  using enum TutorialWindowType;
  Ref<AcBattleLandTutorial> lesson;
  co_await SetUpLesson("Tutorial/LandTutorial", lesson);
  co_await ReadLessonWindow(Mid, kLandHeader, TEXT_ID_TUTORIAL("TX_TUTORIAL_CAPTURE_MESSAGE00"));
  co_await lesson->LookLand();
  co_await ReadLessonWindow(Mid, kLandHeader, TEXT_ID_TUTORIAL("TX_TUTORIAL_CAPTURE_MESSAGE01"));
  co_await ReadLessonWindow(Mid, kLandHeader, TEXT_ID_TUTORIAL("TX_TUTORIAL_CAPTURE_MESSAGE02"));
  co_await lesson->ShowLandGuideCursor();
  co_await ReadLessonWindow(Mid, kLandHeader, TEXT_ID_TUTORIAL("TX_TUTORIAL_CAPTURE_MESSAGE03"));

  // Both guides have to be handed over before CaptureLand starts, since its loop reads them from
  // the lesson's fields.
  const Ref<AcTutorialGuide> guideCache = co_await ShowLessonGuide(&GetStickRect);
  lesson->SetGuideCacheStick(guideCache);
  const Ref<AcTutorialGuide> guideCache2 = co_await ShowLessonGuide(&GetLandNameImage, true);
  lesson->SetGuideCacheLand(guideCache2);

  const Ref<AcTutorialWindow> cachedWindow = co_await ShowLessonWindow(
      Top, kLandHeader, TEXT_ID_TUTORIAL("TX_TUTORIAL_CAPTURE_MESSAGE04"));
  cachedWindow->StandOverThePlay();
  cachedWindow->ShowProgressBar();
  co_await lesson->CaptureLand(cachedWindow->ProgressBar());
  guideCache->Close();
  guideCache2->Close();
  co_await cachedWindow->CloseAsObservable();
  co_await ReadLessonWindow(Top, kLandHeader, TEXT_ID_TUTORIAL("TX_TUTORIAL_CAPTURE_MESSAGE05"));
  co_await ReadLessonWindow(Top, kLandHeader, TEXT_ID_TUTORIAL("TX_TUTORIAL_CAPTURE_MESSAGE06"));
  co_await AcSceneManager::Instance()->PlayCloseTransitionWhiteAsObservable();
  // Destroyed only once the closing transition has played; OnDestroy then clears the land names.
  Destroy(&lesson->Object());
}

}  // namespace varnex
