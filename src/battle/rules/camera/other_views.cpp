/*
 * Moves the view to the stage, overhead, AR, free, tutorial and live cameras. Each switch stops
 * the live routine, which would otherwise take the view back. SetStageCamera rests the camera
 * manager's object while the stage camera plays, and TakeOverFromStageCamera reverses that. The
 * live camera is a routine that decides frame by frame between the view behind its hero and the
 * shots of the live areas that the hero has entered; it runs until it is stopped or its hero is
 * gone.
 */
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/motion/hero_contacts.h"
#include "battle/presentation/camera/camera_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/battle_notices.h"
#include "battle/rules/camera/camera_steps.h"
#include "battle/rules/controller/if_present.h"
#include "battle/stage/stage_live_area.h"
#include "battle/stage/stage_manager.h"
#include "core/time/game_timer.h"
#include "engine/base/random.h"

// Switching to the cameras that do not stay behind a hero.
namespace varnex {
namespace {

using Controller = AcBattleController;

// Starting and stopping must use the same name, or the running routine would not be found.
constexpr const char* kLiveRoutine = "StateUpdateLiveCameraSetting";
constexpr float kActionSeconds = 3;
constexpr float kCaptureSeconds = 5;
// A shot gets a random time between these two, counted down in unscaled seconds.
constexpr float kShortestShot = 3;
constexpr float kLongestShot = 7;

using LiveSettings = std::vector<Ref<AcStageLiveCameraSetting>>;

AcCameraManager& LeaveHeroView() {
  Controller::StopLiveCameraRoutine();
  Controller::StopPlayerCameraAnimation();
  return *Controller::CameraManager();
}

void TakeOverFromStageCamera() {
  Controller::CameraManager()->Object().SetActive(true);
  IfPresent(Controller::StageManager(), &AcStageManager::StopCamera);
}

AcBattleHeroControl* OrLocal(AcBattleHeroControl* hero) {
  return hero ? hero : Controller::GetLocalHeroControl().Get();
}

// For how long the view belongs behind the hero; 0 when a live shot will do.
float SecondsBehindHero(const AcBattleHero& body, bool isBehindHero, bool hasShots) {
  const bool isCasting = body.IsSkillAttacking() || body.IsHeroAction() || body.IsSpecialAttaking();
  // An attack brings the view behind the hero, while a cast merely keeps it there. A cast alone
  // during a live shot gives 0 and the shot runs on; the same cast seen from behind gives 3
  // seconds.
  if (body.IsAttacking() || (isBehindHero && isCasting)) return kActionSeconds;
  if (body.IsLandCaptureSuccess()) return kCaptureSeconds;
  return hasShots ? 0 : kActionSeconds;
}

// A shot that has run its time gives way to any other; else the most important one is taken.
Ref<AcStageLiveCameraSetting> NextShot(const LiveSettings& settings,
                                       AcStageLiveCameraSetting* current, bool hasRunOut) {
  // The list is not empty here, as SecondsBehindHero gives more than 0 when there are no shots. If
  // A has run out and B is there, B is picked; with A alone, the last line returns A for another
  // run.
  LiveSettings others = settings;
  std::erase(others, current);
  if (hasRunOut && settings.size() >= 2 && !others.empty()) return Random::Pick(others);
  return *std::ranges::max_element(settings, {},
                                   [](const auto& shot) { return shot->setting().priority; });
}

Routine StateUpdateLiveCameraSetting(Ref<AcBattleHeroControl> hero) {
  Ref<AcStageLiveCameraSetting> shot;
  bool isBehindHero = false;
  // Any start above 0 will do: the first shot is then chosen by priority and brings its own time.
  float secondsLeft = kCaptureSeconds;
  while (hero) {
    const LiveSettings settings = hero->Contacts().EnteredLiveAreaSettingList();
    const float behindHero = SecondsBehindHero(*hero->Hero(), isBehindHero, !settings.empty());
    if (behindHero > 0) {
      // With the shot forgotten, the count below is 0, which forces a fresh choice once the view
      // leaves the hero.
      shot = nullptr;
      // Only the change to the hero sets the camera and waits, and the state is checked again
      // right after the wait. SetPlayerCamera does not stop this routine. If the hero is still
      // busy then, later passes check once a frame.
      if (!std::exchange(isBehindHero, true)) {
        Controller::SetPlayerCamera(hero);
        co_await Seconds(behindHero);
        continue;
      }
    } else if (secondsLeft <= 0 || std::ranges::count(settings, shot.Get()) == 0) {
      // Reached when the time is up or when the current shot is no longer among the entered areas.
      shot = NextShot(settings, shot, secondsLeft <= 0);
      Controller::StopPlayerCameraAnimation();
      // The flag still tells whether the view comes from behind the hero, so it is cleared only
      // after this call.
      Controller::CameraManager()->SetLiveCamera(hero->Hero(), shot, kZero, isBehindHero);
      Notices().deckOwnerChanged.Emit(nullptr);
      secondsLeft = Random::Range(kShortestShot, kLongestShot);
      isBehindHero = false;
    } else {
      secondsLeft -= AcGameTimer::System().unscaledDeltaTime();
    }
    co_await NextFrame();
  }
}

}  // namespace

void SetOwnStageCamera() {
  Controller::SetStageCamera(Controller::GetLocalHeroControl() ? Controller::GetLocalPlayerGroupId()
                                                               : GroupArg(EGroupId::Blue).id);
}

void AcBattleController::SetStageCamera(int groupId) {
  StopLiveCameraRoutine();
  // Without a valid stage camera the view stays where it is, though the live routine has been
  // stopped.
  if (!IfPresent(StageManager(), &AcStageManager::IsValidCamera)) return;
  CameraManager()->Object().SetActive(false);
  CameraManager()->SetCameraMode(EBattleCameraMode::Stage);
  StageManager()->PlayCamera(groupId);
}

void AcBattleController::SetOverheadCamera(int groupId) {
  SceneObject* anchor = IfPresent(StageManager(), &AcStageManager::GetOverheadCameraPosition);
  // The controller's default stands in when there is no stage manager or it has no anchor.
  LeaveHeroView().SetOverheadCamera(anchor ? anchor : Instance()->m_OverheadPositionDefault.Get(),
                                    groupId);
  TakeOverFromStageCamera();
  Notices().deckOwnerChanged.Emit(nullptr);
}

void AcBattleController::SetOverheadCamera(Hero hero) {
  if (const AcBattleHeroControl* viewer = OrLocal(hero))
    SetOverheadCamera(viewer->Hero()->GroupId());
}

void AcBattleController::SetOverheadCamera(SceneObject& body) {
  SetOverheadCamera(BattleManager()->GetPlayerHero(body));
}

void AcBattleController::OnPressOverheadCameraButton() {
  if (IsGameRunning()) SetOverheadCamera(GetLocalPlayerGroupId());
}

void AcBattleController::OnReleaseOverheadCameraButton() {
  // Goes straight to the manager, so no record, target or HUD rule is chosen anew here.
  if (IsGameRunning()) CameraManager()->SetPlayerCamera();
}

void AcBattleController::SetARCamera(int groupId) {
  LeaveHeroView().SetARCamera(groupId);
  TakeOverFromStageCamera();
  Notices().deckOwnerChanged.Emit(nullptr);
}

void AcBattleController::SetARCamera(Hero hero) {
  if (const AcBattleHeroControl* viewer = OrLocal(hero)) SetARCamera(viewer->Hero()->GroupId());
}

void AcBattleController::SetFreeCamera() {
  LeaveHeroView().SetFreeCamera();
  // Following a hero again sends true, in _setPlayerCameraParam.
  Notices().stickFlatOnly.Emit(false);
  Notices().deckOwnerChanged.Emit(nullptr);
}

void AcBattleController::SetTutorialCamera(Node target, float fov, float posInter, float rotInter,
                                           float fovInter, float anchorPosInter) {
  TakeOverFromStageCamera();
  LeaveHeroView().SetTutorialCamera(target, fov, posInter, rotInter, fovInter, anchorPosInter);
}

void AcBattleController::SetLiveCamera(Hero hero) {
  // Stopped first, so that two live routines never compete for the view. This holds even if no
  // hero is found to follow.
  StopLiveCameraRoutine();
  AcBattleHeroControl* followed = OrLocal(hero);
  if (!followed) return;
  if (GroupArg(followed->Hero()->GroupId()).Is(EGroupId::Blue)) {
    EnableLiveAreaBlue();
  } else {
    // A group other than blue counts as red.
    EnableLiveAreaRed();
  }
  Instance()->StartRoutine(StateUpdateLiveCameraSetting(followed), kLiveRoutine);
  TakeOverFromStageCamera();
}

void AcBattleController::StopLiveCameraRoutine() {
  IfPresent(Current(), &Component::StopRoutine, kLiveRoutine);
}

}  // namespace varnex
