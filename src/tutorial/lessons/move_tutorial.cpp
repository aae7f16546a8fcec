/*
 * Plays the walking lesson from its setup to the hand-over to the attack lesson.
 * PlayBattleMoveTutorial drives it as one coroutine, taking turns between camera steps and text
 * windows before the player walks a measured distance. The public steps wrap the State routines in
 * RunStep, each with a subject of its own, so the chain can await them in order. The stick is shut
 * off in the setup and stays off until ShowInputMoveUI.
 */
#include "tutorial/lessons/move_tutorial.h"

#include "app/scene_manager.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/motion/hero_input.h"
#include "battle/hud/battle_gui_footer.h"
#include "battle/hud/battle_gui_header.h"
#include "battle/hud/battle_hud_parts.h"
#include "battle/hud/controls/hud_buttons.h"
#include "battle/rules/battle_controller.h"
#include "core/time/game_timer.h"
#include "engine/anim/tween/tweens.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "masterdata/text/text_table.h"
#include "tutorial/lessons/attack_tutorial.h"
#include "tutorial/lessons/lesson_chain.h"
#include "tutorial/lessons/lesson_kit.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/widgets/tutorial_guide.h"
#include "tutorial/widgets/tutorial_progress_bar.h"
#include "tutorial/widgets/tutorial_window.h"

namespace varnex {
namespace {

constexpr const char* kMoveHeader = "移動のチュートリアル";
constexpr float kViewSeconds = 2;
constexpr int kSceneSlide = AcBattleGuiFooter::SLIDE_OUT_TYPE_SCENE;

}  // namespace

void AcBattleInputMoveTutorial::Describe(Schema<AcBattleInputMoveTutorial>& schema) {
  // StateSetup dereferences this marker without a test, hence the only required field.
  schema.VARNEX_FIELD(m_transPlayerPosition).Required();
  schema.VARNEX_FIELD(m_FirstCameraPosition);
  schema.VARNEX_FIELD(m_HeroUpCameraPosition);
  schema.VARNEX_FIELD(m_needWalkDistance);
}
VARNEX_COMPONENT(AcBattleInputMoveTutorial);

Observable<> AcBattleInputMoveTutorial::SetupTutorial() { return RunStep(StateSetup(), m_onSetup); }

Observable<> AcBattleInputMoveTutorial::ZoomHero() { return RunStep(StateZoomHero(), m_onZoom); }

Observable<> AcBattleInputMoveTutorial::ChangePlayerCamera() {
  return RunStep(StateChangePlayerCamera(), m_onCamera);
}

Observable<> AcBattleInputMoveTutorial::StartInputMove(Ref<AcTutorialProgressBar> progress) {
  return RunStep(StateInputMove(std::move(progress)), m_onMove);
}

// Called by the chain before the window about the stick, and again as the measured walk starts, so
// that StateInputMove does not rely on its caller for it.
void AcBattleInputMoveTutorial::ShowInputMoveUI() {
  AcBattleHudParts::EnableStickInput();
  AcBattleHudParts::DisableDashInput();
}

Routine AcBattleInputMoveTutorial::StateSetup() {
  // Everything below needs the hero, which may not exist yet when the lesson is set up.
  co_await Until([] { return static_cast<bool>(Hero()); });
  AcBattleHudParts::DisableStickInput();
  AcBattleController::HideAllStageLand();
  LessonKit::BlockBattleInput();
  AcBattleGuiTutorialSkipButton::SetIsEnable(true);
  Hero()->Warp(m_transPlayerPosition->Position(), m_transPlayerPosition->Rotation(), false);
  // Set after the warp and before the opening transition, with the interpolation skipped, so that
  // the scene opens on this view and not on a camera still travelling.
  SetTutorialCamera(m_FirstCameraPosition);
  AcBattleController::SkipPlyaerCameraInterporlation();
  AcBattleGuiFooter::SlideOut(true, kSceneSlide);
  AcBattleGuiHeader::SlideOut();
  co_await AcSceneManager::Instance()->PlayOpenTransitionAsObservable();
}

Routine AcBattleInputMoveTutorial::StateZoomHero() {
  SetTutorialCamera(m_HeroUpCameraPosition);
  co_await Seconds(kViewSeconds);
}

Routine AcBattleInputMoveTutorial::StateChangePlayerCamera() {
  AcBattleController::SetPlayerCamera(Hero());
  AcBattleGuiFooter::SlideIn(kSceneSlide);
  AcBattleGuiHeader::SlideIn();
  co_await Seconds(kViewSeconds);
}

// Adds up the distance walked frame by frame until it reaches m_needWalkDistance. With 50 needed,
// 25 walked gives a rate of 0.5 and shows 50; the cast cuts off fractions, so 49.9 shows 99. A
// needed distance of zero or less skips the loop, and with it the division.
Routine AcBattleInputMoveTutorial::StateInputMove(Ref<AcTutorialProgressBar> progress) {
  ShowInputMoveUI();
  const Ref<AcBattleHeroControl> hero = Hero();
  float walked = 0;
  progress->SetMaxParam("100");
  progress->SetParamFormat("{0}");
  progress->SetParam(0.0f, 0);
  LessonKit::DistanceMeter meter(*hero);
  while (walked < m_needWalkDistance) {
    co_await NextFrame();
    walked += meter.Step(*hero);
    const float rate = walked / m_needWalkDistance;
    progress->SetParam(rate, static_cast<int>(rate * 100));
    // The guide shows only while the stick is idle. The chain hands it over before this step;
    // without one the walk still works.
    if (m_guideCache) m_guideCache->SetIsShowGuide(!AcBattleHudParts::IsInputStick());
    // A hero let go a short step before the end, where the bar looks full, walks the rest.
    if (walked < m_needWalkDistance && m_needWalkDistance - walked < LessonKit::kShortStep &&
        !AcBattleHudParts::IsInputStick()) {
      // Given anew each frame while the stick is idle, so a touch of the stick ends the push. The
      // zero Y keeps it level.
      hero->Input().SetMoveDir(WithY(hero->Object().Forward(), 0), false, -1);
    }
  }
  // The last step can overshoot: 50.5 of 50 gives 101. This sets the bar to exactly full before
  // another frame passes.
  progress->SetParam(1.0f, 100);
}

Routine AcTutorialManager::PlayBattleMoveTutorial() {
  using enum TutorialWindowType;
  Ref<AcBattleInputMoveTutorial> lesson;
  co_await SetUpLesson("Tutorial/MoveTutorial", lesson);
  co_await lesson->ZoomHero();
  co_await ReadLessonWindow(Top, kMoveHeader, TEXT_ID_TUTORIAL("TX_TUTORIAL_MOVE_MESSAGE00"));
  co_await lesson->ChangePlayerCamera();
  co_await ReadLessonWindow(Top, kMoveHeader, TEXT_ID_TUTORIAL("TX_TUTORIAL_MOVE_MESSAGE01"));

  AcBattleInputMoveTutorial::ShowInputMoveUI();
  // Without a stick image nothing blinks, and the lesson's tween and image stay empty for
  // StopBlink.
  if (UiImage* stick = GetStickSceneObject()) {
    lesson->SetUITweenerCache(LessonKit::StartBlink(*stick));
    lesson->SetUIInputArea(stick);
  }
  co_await ReadLessonWindow(Top, kMoveHeader, TEXT_ID_TUTORIAL("TX_TUTORIAL_MOVE_MESSAGE02"));
  lesson->StopBlink();

  const Ref<AcTutorialGuide> guide = co_await ShowLessonGuide(&GetStickRect);
  lesson->SetGuideCache(guide);
  // Must be open before the walk starts, as the walk reports to this window's bar.
  const Ref<AcTutorialWindow> walking =
      co_await ShowTaskWindow(Top, kMoveHeader, TEXT_ID_TUTORIAL("TX_TUTORIAL_MOVE_MESSAGE03"));
  co_await lesson->StartInputMove(walking->ProgressBar());

  co_await walking->CloseAsObservable();
  const Ref<AcTutorialWindow> done =
      co_await ShowLessonWindow(Top, kMoveHeader, TEXT_ID_TUTORIAL("TX_TUTORIAL_MOVE_MESSAGE04"));
  // The walk loop, which switches the guide on and off, has ended by now.
  guide->Close();
  // Prepares the next lesson while the player still reads the last window.
  PrepareLesson<AcBattleAttackTutorial>(AcBattleAttackTutorial::kTemplateName);
  co_await done->OnCloseAsObservable();
  co_await AcSceneManager::Instance()->PlayCloseTransitionWhiteAsObservable();
  Destroy(&lesson->Object());
}

}  // namespace varnex
