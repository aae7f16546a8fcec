/*
 * Teaches taking a land: the player watches a dummy capture one, dashes a set distance, goes onto
 * the ring, and waits there until the land changes hands. PlayBattleCaptureTutorial drives the
 * order, opening windows and awaiting one step at a time; each step is a State routine run through
 * RunStep, which polls the battle once a frame and feeds the window's progress bar. The steps
 * share the dummy, which is let go of after the look, and the HUD's input switches: each step
 * leaves dash and move as the next one expects, so they can't be reordered freely.
 */
#include "tutorial/lessons/capture_tutorial.h"

#include "app/scene_manager.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/components/practice_aids.h"
#include "battle/hero/hero_state.h"
#include "battle/hud/battle_hud_parts.h"
#include "battle/hud/plates/battle_gui_stage_land_name_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/stage/land/stage_land.h"
#include "core/time/game_timer.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "masterdata/text/system_text_master.h"
#include "masterdata/text/text_table.h"
#include "protocol/structure/player.h"
#include "tutorial/battle_manager_tutorial.h"
#include "tutorial/lessons/lesson_chain.h"
#include "tutorial/lessons/lesson_kit.h"
#include "tutorial/lessons/team_lessons.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/widgets/tutorial_guide.h"
#include "tutorial/widgets/tutorial_progress_bar.h"
#include "tutorial/widgets/tutorial_window.h"

namespace varnex {
namespace {

constexpr const char* kCaptureHeader = "フラッグ奪取のチュートリアル";
constexpr float kLookSeconds = 2;
constexpr float kAfterCaptureSeconds = 3;
// How long the dummy has to walk off, with the camera already back on the hero, before it is
// removed.
constexpr float kAwaySeconds = 3;
constexpr float kGoneSeconds = 2;
constexpr float kDoneSeconds = 2;
// The bar of a land that is still the enemy's, one short of full.
constexpr float kShortOfTaken = 0.99f;

}  // namespace

// The four posts are required because the steps use their positions directly; the other fields may
// be left out of a template.
void AcBattleCaptureTutorial::Describe(Schema<AcBattleCaptureTutorial>& schema) {
  schema.VARNEX_FIELD(m_enemyHeroId);
  schema.VARNEX_FIELD(m_enemyCostumeId);
  schema.VARNEX_FIELD(m_transPlayerPosition).Required();
  schema.VARNEX_FIELD(m_transEnemyFirstPosition).Required();
  schema.VARNEX_FIELD(m_transEnemyCapturePosition).Required();
  schema.VARNEX_FIELD(m_transEnemyAwayPosition).Required();
  schema.VARNEX_FIELD(m_enemyLookParam);
  schema.VARNEX_FIELD(m_needDashDistance);
}
VARNEX_COMPONENT(AcBattleCaptureTutorial);

// The name manager is a singleton that may already be gone when the scene is torn down, so it is
// asked for only while valid.
void AcBattleCaptureTutorial::OnDestroy() {
  if (AcBattleGuiStageLandNameManager::IsValid()) {
    AcBattleGuiStageLandNameManager::Instance()->ClearAllLandNames();
  }
  AcBattleTutorialBase::OnDestroy();
}

Observable<> AcBattleCaptureTutorial::SetupTutorial() {
  return RunStep(StateSetup(), onSetupCompleteSubject);
}

Observable<> AcBattleCaptureTutorial::LookEnemyCapture() {
  return RunStep(StateLookEnemyCapture(), onLookEnemyCaptureSubject);
}

Observable<> AcBattleCaptureTutorial::InputDash(Ref<AcTutorialProgressBar> aProgress) {
  return RunStep(StateInputDash(std::move(aProgress)), onInputDashSubject);
}

// Takes the window as well as its bar, because the step rewrites the window's words as the hero
// moves on or off the ring.
Observable<> AcBattleCaptureTutorial::WaitCaptureBegin(Ref<AcTutorialProgressBar> aProgress,
                                                       Ref<AcTutorialWindow> aTask) {
  return RunStep(StateWaitCaptureBegin(std::move(aProgress), std::move(aTask)),
                 onWaitCaptureBeginSubject);
}

// A dash can end with the hero on the ring already, or on its edge: words that asked it onto the
// ring there told the player to go where the hero stood.
TextKey AcBattleCaptureTutorial::RingText(bool task) {
  using enum LessonKit::OnTheLand;
  const Ref<AcBattleHeroControl> hero = AcBattleController::GetManualPlayer();
  // Without a hero the answer is the same as for one off the land. The `task` flag picks between
  // the words of the window that stays up during play and those of the one read before it.
  switch (hero ? LessonKit::WhereOnTheLand(*hero) : Off) {
    case InTheArea:
      return TEXT_ID_TUTORIAL(task ? "TX_TUTORIAL_CAPTURE_STAY_IN" : "TX_TUTORIAL_CAPTURE_ON_RING");
    case OnTheCircle:
      return TEXT_ID_TUTORIAL(task ? "TX_TUTORIAL_CAPTURE_STEP_IN" : "TX_TUTORIAL_CAPTURE_ON_EDGE");
    case Off: break;
  }
  return TEXT_ID_TUTORIAL(task ? "TX_TUTORIAL_CAPTURE_MESSAGE14" : "TX_TUTORIAL_CAPTURE_MESSAGE13");
}

Observable<> AcBattleCaptureTutorial::WaitCaptureComplete(Ref<AcTutorialProgressBar> aProgress) {
  return RunStep(StateWaitCaptureComplete(std::move(aProgress)), onWaitCaptureCompleteSubject);
}

Ptr<structure::Player> AcBattleCaptureTutorial::CreateDummyPlayerInfo() const {
  using namespace MASTER_CARD_ID;
  return LessonKit::DummyEnemyInfo(m_enemyHeroId, m_enemyCostumeId,
                                   {CARD_1_R_0001, CARD_1_R_0002, CARD_1_G_0001, CARD_1_G_0002});
}

// Finds each area by its child's name and passes over a land that has none. StateInputDash
// switches the areas off and StateWaitCaptureBegin switches them on again, so the two calls have
// to stay paired.
void AcBattleCaptureTutorial::SetEnableCaptureAreaAllLand(bool aIsEnable) {
  const StageLandList lands = AcBattleController::GetAllLandPoint();
  for (auto land = lands.rbegin(); land != lands.rend(); ++land) {
    if (SceneObject* area = (*land)->Object().FindChild("CaptureArea")) area->SetActive(aIsEnable);
  }
}

// Called each frame by the steps that want the stick used: the guide shows while the stick is free
// and goes as soon as it is held.
void AcBattleCaptureTutorial::ShowStickGuide() const {
  if (m_guideCacheStick) m_guideCacheStick->SetIsShowGuide(!AcBattleHudParts::IsInputStick());
}

// The dummy is brought in between the two halves of the shared set-up, so the set-up signal can't
// fire before the dummy is there.
Routine AcBattleCaptureTutorial::StateSetup() {
  co_await LessonKit::SoloSetupBegin();
  co_await BringDummyEnemy(this, CreateDummyPlayerInfo(), m_transEnemyFirstPosition);
  co_await LessonKit::SoloSetupEnd(m_transPlayerPosition);
}

// The camera goes from a fixed view to the dummy, then back to the hero while the dummy walks
// away. Each part that uses the dummy checks for it, so the step still finishes if the dummy is
// gone.
Routine AcBattleCaptureTutorial::StateLookEnemyCapture() {
  SetTutorialCamera(m_enemyLookParam);
  co_await Seconds(kLookSeconds);
  if (m_enemyHero) {
    AcBattleController::SetPlayerCameraParam(m_enemyHero,
                                             m_enemyHero->State().GetCurrentCameraParam());
    m_enemyPosition->TargetPosition = m_transEnemyCapturePosition->Position();
    // Two waits are needed: the dummy isn't capturing while it is still on its way, so a lone wait
    // for the capture's end would pass at once. A dummy that disappears ends both.
    co_await Until([this] { return !m_enemyHero || m_enemyHero->Hero()->IsLandCapturing(); });
    co_await Until([this] { return !m_enemyHero || !m_enemyHero->Hero()->IsLandCapturing(); });
  }
  co_await Seconds(kAfterCaptureSeconds);
  if (m_enemyPosition) m_enemyPosition->TargetPosition = m_transEnemyAwayPosition->Position();
  const Ref<AcBattleHeroControl> hero = Hero();
  AcBattleController::SetPlayerCameraParam(hero, hero->State().GetCurrentCameraParam());
  // The camera was last on the dummy, so its rotation is set afresh from the hero's own heading.
  AcBattleController::SetBattleCameraTargetRotation(hero->Object().Rotation());
  co_await Seconds(kAwaySeconds);
  // This has to come before the reference is cleared, since it needs the dummy, and before the
  // removal, so that the dummy is out of any area it had entered. From here on the lesson holds no
  // enemy.
  if (m_enemyHero) AcBattleController::LeaveEnteredBattleObjectArea(m_enemyHero);
  m_enemyHero = nullptr;
  m_enemyPosition = nullptr;
  Manager()->RemoveAllDummyPlayer();
  co_await Seconds(kGoneSeconds);
}

Routine AcBattleCaptureTutorial::StateInputDash(Ref<AcTutorialProgressBar> aProgress) {
  const Ref<AcBattleHeroControl> hero = Hero();
  AcBattleHudParts::EnableStickInput();
  AcBattleHudParts::EnableDashInput();
  // Turned off after the stick and the dash are turned on: the stick responds, but the distance
  // has to be made by dashing.
  AcBattleHudParts::DisableMoveInput();
  SetEnableCaptureAreaAllLand(false);
  float dashed = 0;
  aProgress->SetMaxParam("100");
  aProgress->SetParamFormat("{0}");
  aProgress->SetParam(0.0f, 0);
  LessonKit::DistanceMeter meter(*hero);
  // With 10 needed and 4 dashed the bar shows 40. A last step may overshoot, as 10.5 giving 105,
  // but the full value set after the loop replaces it before another frame passes. A need of 0
  // skips the loop, and with it the division.
  while (dashed < m_needDashDistance) {
    co_await NextFrame();
    dashed += meter.Step(*hero);
    const float rate = dashed / m_needDashDistance;
    aProgress->SetParam(rate, static_cast<int>(rate * 100));
    ShowStickGuide();
  }
  aProgress->SetParam(1.0f, 100);
  // Dash and move are now both off, so the hero stays put while the next windows are read;
  // StateWaitCaptureBegin turns both on.
  AcBattleHudParts::DisableDashInput();
}

Routine AcBattleCaptureTutorial::StateWaitCaptureBegin(Ref<AcTutorialProgressBar> aProgress,
                                                       Ref<AcTutorialWindow> aTask) {
  // Undoes what the dash step left: dash, move and the capture areas all come back before the wait
  // for a capture starts.
  AcBattleHudParts::EnableDashInput();
  AcBattleHudParts::EnableMoveInput();
  SetEnableCaptureAreaAllLand(true);
  LessonKit::ApproachMeter meter;
  LessonKit::LastSteps lastSteps;
  // The text now in the window, which the chain opened with the same call. Remembering it means
  // the body is set only when the hero's place on the ring changes, not every frame.
  TextKey shown = RingText(true);
  aProgress->SetMaxParam("100");
  aProgress->SetParamFormat("{0:#}");
  aProgress->SetParam(0.0f, 0.0f);
  // The hero's own capturing state ends the step, not the meter, so the bar is filled by hand
  // afterwards.
  while (!Hero()->Hero()->IsLandCapturing()) {
    co_await NextFrame();
    meter.Show(*aProgress);
    ShowStickGuide();
    // The dash can leave the land beside or behind the hero, out of view.
    LessonKit::FaceLandToTake();
    LessonKit::KeepLandToTakeAhead();
    lastSteps.Update();
    if (aTask && RingText(true) != shown) {
      shown = RingText(true);
      aTask->SetBodyText(AcMasterDataText::GetText(shown));
    }
  }
  aProgress->SetParam(1.0f, 100.0f);
  // Walking stays off while the next windows are read, until StateWaitCaptureComplete gives it
  // back.
  AcBattleHudParts::DisableMoveInput();
}

// A land already at its smallest when the meter starts has no way to go. A land at its smallest
// is not taken yet, and one taken shows its new team once the hero's capture has played: until the
// land shows the hero's team the bar stops one short of full.
Routine AcBattleCaptureTutorial::StateWaitCaptureComplete(Ref<AcTutorialProgressBar> aProgress) {
  aProgress->SetMaxParam("100");
  aProgress->SetParamFormat("{0:#}");
  aProgress->SetParam(0.0f, 0.0f);
  const Ref<AcBattleHeroControl> hero = Hero();
  // The hero's target may be something other than a land, and the cast then gives null: the bar
  // stands full during the capture and the wait for the land's team is skipped.
  const Ref<AcStageLand> land = dynamic_cast<AcStageLand*>(hero->TargetObj());
  // Measured above the smallest size, so the bar spans only what can shrink. From 5 with a minimum
  // of 1 this is 4; at size 2 the rate is 1 - 1/4, and the bar shows 75.
  const float startSize = land ? land->AreaSize() - land->MinAreaSize() : 0;
  const int group = hero->Hero()->GroupId();
  while (hero->Hero()->IsLandCapturing()) {
    float rate = 1;
    // Once the land belongs to the hero's group its size no longer counts: the rate stays 1, and
    // the cap below holds it at 99 until the land shows the new team.
    if (land && land->GroupId() != group && startSize > LessonKit::kEpsilon) {
      rate = 1 - (land->AreaSize() - land->MinAreaSize()) / startSize;
    }
    if (land && land->CompleteGroupId() != group) rate = std::min(rate, kShortOfTaken);
    aProgress->SetParam(rate, std::clamp(rate * 100, 0.0f, 100.0f));
    co_await NextFrame();
  }
  // Only a land already won is waited for. If the capture ended without winning it, the new team
  // might never show and the lesson would hang.
  if (land && land->GroupId() == group) {
    co_await Until([land, group] { return !land || land->CompleteGroupId() == group; });
  }
  aProgress->SetParam(1.0f, 100.0f);
  AcBattleHudParts::EnableMoveInput();
  co_await Seconds(kDoneSeconds);
}

// Each step is awaited before its window is closed, so a window's bar outlives the routine that
// writes to it.
Routine AcTutorialManager::PlayBattleCaptureTutorial() {
  using enum TutorialWindowType;
  Ref<AcBattleCaptureTutorial> lesson;
  co_await SetUpLesson("Tutorial/CaptureTutorial", lesson);
  co_await ReadLessonWindow(Mid, kCaptureHeader, TEXT_ID_TUTORIAL("TX_TUTORIAL_CAPTURE_MESSAGE07"));
  co_await lesson->LookEnemyCapture();
  co_await ReadLessonWindows(Mid, kCaptureHeader,
                             {TEXT_ID_TUTORIAL("TX_TUTORIAL_CAPTURE_MESSAGE08"),
                              TEXT_ID_TUTORIAL("TX_TUTORIAL_CAPTURE_MESSAGE09"),
                              TEXT_ID_TUTORIAL("TX_TUTORIAL_CAPTURE_MESSAGE10")});

  const Ref<AcTutorialGuide> guideCacheStick = co_await ShowLessonGuide(&GetStickRect);
  lesson->SetGuideCacheStick(guideCacheStick);
  // Made ahead of time but hidden, since the dash comes first; it is shown when the player is
  // asked to go to the land.
  const Ref<AcTutorialGuide> guideCacheLand = co_await ShowLessonGuide(&GetLandNameImage, true);
  guideCacheLand->SetIsShowGuide(false);

  Ref<AcTutorialWindow> cachedWindow = co_await ShowTaskWindow(
      Top, kCaptureHeader, TEXT_ID_TUTORIAL("TX_TUTORIAL_CAPTURE_MESSAGE11"));
  co_await lesson->InputDash(cachedWindow->ProgressBar());
  co_await cachedWindow->CloseAsObservable();
  co_await ReadLessonWindow(Mid, kCaptureHeader, TEXT_ID_TUTORIAL("TX_TUTORIAL_CAPTURE_MESSAGE12"));
  // Chosen only now, after the dash, because the words depend on where the dash left the hero.
  co_await ReadLessonWindow(Mid, kCaptureHeader, AcBattleCaptureTutorial::RingText(false));

  guideCacheLand->SetIsShowGuide(true);
  cachedWindow =
      co_await ShowLessonWindow(Top, kCaptureHeader, AcBattleCaptureTutorial::RingText(true));
  guideCacheStick->SetIsShowGuide(true);
  guideCacheLand->SetIsShowGuide(true);
  cachedWindow->StandOverThePlay();
  cachedWindow->ShowProgressBar();
  co_await lesson->WaitCaptureBegin(cachedWindow->ProgressBar(), cachedWindow);

  // Game time stands still while the player reads about the capture that has just begun. It has to
  // run again before WaitCaptureComplete, which waits for that capture to move on.
  AcGameTimer::StopTime();
  guideCacheStick->Close();
  guideCacheLand->Close();
  co_await cachedWindow->CloseAsObservable();
  co_await ReadLessonWindow(Top, kCaptureHeader, TEXT_ID_TUTORIAL("TX_TUTORIAL_CAPTURE_MESSAGE15"));
  cachedWindow = co_await ShowTaskWindow(Top, kCaptureHeader,
                                         TEXT_ID_TUTORIAL("TX_TUTORIAL_CAPTURE_MESSAGE16"));
  AcGameTimer::ResumeTime();
  co_await lesson->WaitCaptureComplete(cachedWindow->ProgressBar());
  // Started here without being awaited, so the next lesson can get ready while the player still
  // has several windows to read.
  PrepareLesson<AcBattleTeamTutorial>(AcBattleTeamTutorial::kTemplateName);
  co_await cachedWindow->CloseAsObservable();
  co_await ReadLessonWindows(Top, kCaptureHeader,
                             {TEXT_ID_TUTORIAL("TX_TUTORIAL_CAPTURE_MESSAGE17"),
                              TEXT_ID_TUTORIAL("TX_TUTORIAL_CAPTURE_MESSAGE18"),
                              TEXT_ID_TUTORIAL("TX_TUTORIAL_CAPTURE_MESSAGE19")});

  co_await ReadPictureWindow(
      "Tutorial/tutorial0002",
      SystemTextMaster::GetText(SystemTextMaster::SystemTextId::TX_TUTORIAL_TITLE_LAND_KEY),
      TEXT_ID_TUTORIAL("TX_TUTORIAL_CAPTURE_MESSAGE20"));
  // The screen is white before the lesson is destroyed, so the land names vanish out of sight.
  co_await AcSceneManager::Instance()->PlayCloseTransitionWhiteAsObservable();
  Destroy(&lesson->Object());
}

}  // namespace varnex
