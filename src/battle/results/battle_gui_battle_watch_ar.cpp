/*
 * Leads an AR replay from the search for a surface to playback, and runs its control panel. Until
 * playback starts, OnUpdate follows the platform's status and shows the matching step; afterwards
 * it handles touches, with m_isStarted choosing between the two. The replay's speed is held at 0
 * until StartPlayback, and ResetStage returns to the search with the replay paused. The countdowns
 * use unscaled time, so they go on while the replay stands still. Prepare has to run first, since
 * it fetches the camera and the stage effects that the later steps use.
 */
#include "battle/results/battle_gui_battle_watch_ar.h"

#include "app/audio/audio_manager.h"
#include "app/scene_manager.h"
#include "app/settings/config_menue_window.h"
#include "battle/hud/battle_hud_parts.h"
#include "battle/hud/controls/battle_back_key.h"
#include "battle/hud/plates/battle_gui_stage_land_name_manager.h"
#include "battle/presentation/battle_fx_stage_base_color.h"
#include "battle/presentation/battle_time_scale_manager.h"
#include "battle/presentation/camera/ar_camera.h"
#include "battle/presentation/watch_notices.h"
#include "battle/results/result_widgets.h"
#include "battle/results/watch/ar_view_settings.h"
#include "battle/results/watch/playback_speeds.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/stage/stage.h"
#include "core/layer_id.h"
#include "engine/base/time.h"
#include "engine/io/input.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text/text.h"
#include "platform/ar/ar_manager.h"

namespace varnex {
namespace {

constexpr const char* SearchingPlaneLoopSeName = "se_game_ar_search_mast";
constexpr const char* WaitingStartLoopSeName = "se_game_ar_standby";
constexpr const char* ShowStageSilhouetteSeName = "se_game_ar_stage";
// Marks a loop that is not playing. StopLoops stores it back, which lets StartLoop start the sound
// again.
constexpr int kNoSound = -1;
constexpr float kSilhouetteFadeSeconds = 2;
constexpr float kStartEffectSeconds = 5;
constexpr double kLongestTapSeconds = 1;

Ref<IARPlatform> CurrentPlatform() { return ARManager::Instance()->CurrentPlatform(); }

void HideIndicators() {
  ARManager::Instance()->HidePlaneIndicator();
  ARManager::Instance()->HideStageIndicator();
}

void StartLoop(const char* name, int& id) {
  // Another id means that the loop is already running, so ShowSearching and ShowPlaneFound can
  // both ask for the search sound without doubling it.
  if (id == kNoSound) id = AcAudioManager::PlaySe(name, 0, 0, true, true);
}

// Covers the whole subtree, since a child left on its old layer would drop out while the camera is
// limited to the AR layer.
void MoveToArLayer(SceneObject& root) {
  for (SceneObject* object : root.Subtree()) object->SetLayer(LayerId::AR);
}

}  // namespace

void AcBattleGuiBattleWatchAr::Describe(Schema<AcBattleGuiBattleWatchAr>& schema) {
  schema.VARNEX_FIELD(PlaneFoundIndicatorTime);
  schema.VARNEX_FIELD(SettingPanelShowingTime);
  schema.VARNEX_FIELD(LostPlaneErrorDelay);
  schema.VARNEX_FIELD(AllowWaitingAnchorDelay);
  schema.VARNEX_FIELD(m_gestures);
  schema.VARNEX_FIELD(m_viewSettings).Required();
  schema.VARNEX_FIELD(ArControlPanelObject).Required();
  schema.VARNEX_FIELD(ArSettingPanelObject).Required();
  schema.VARNEX_FIELD(SettingPanelTargetObject).Required();
  schema.VARNEX_FIELD(SettingPanelStartButton).Required();
  schema.VARNEX_FIELD(SearchingPlaneDescriptionText).Required();
  schema.VARNEX_FIELD(SearchingPlaneControlDescriptionObject).Required();
  schema.VARNEX_FIELD(SearchingPlaneTextObject).Required();
  schema.VARNEX_FIELD(SearchingPlaneErrorTextObject).Required();
  schema.VARNEX_FIELD(ControlPanelTogglePlayButton).Required();
  schema.VARNEX_FIELD(ControlPanelToggleStopButton).Required();
  schema.VARNEX_FIELD(ControlPanelSpeedSlider).Required();
  schema.VARNEX_FIELD(ControlPanelConfigButton).Required();
  schema.VARNEX_OPERATION(StartPlayback);
  schema.VARNEX_OPERATION(Back);
  schema.VARNEX_OPERATION(ResetStage);
  schema.VARNEX_OPERATION(OpenConfig);
  schema.VARNEX_OPERATION(SetStopped);
  schema.VARNEX_OPERATION(ApplyPlaybackSpeed);
}
VARNEX_COMPONENT(AcBattleGuiBattleWatchAr);

// Returns true once, on the tick that uses up the time, and false while the countdown is unset.
// With 0.03 seconds left and frames of 0.02, the first tick leaves 0.01 and returns false, the
// second goes below zero, clears the value and returns true. A countdown of 0 ends on its next
// tick.
bool AcBattleGuiBattleWatchAr::Countdown::Tick() {
  if (!remaining) return false;
  *remaining -= Time::UnscaledDelta();
  if (*remaining <= 0) remaining.reset();
  return !remaining;
}

void AcBattleGuiBattleWatchAr::Initialize() {
  if (Current()) Current()->Prepare();
}

void AcBattleGuiBattleWatchAr::SetSettingPanelVisibility(bool isVisible) {
  if (Current()) Current()->ArSettingPanelObject->SetActive(isVisible);
}

// Starts the delay after which UpdateSetup lets a found surface be shown. Another call starts the
// count again but does not take back a permission already given.
void AcBattleGuiBattleWatchAr::SetAllowWaitingAnchorTimer() {
  if (Current()) Current()->allowWaitingAnchorTimer = {Current()->AllowWaitingAnchorDelay};
}

bool AcBattleGuiBattleWatchAr::IsStartButtonClicked() {
  // Turns false again after ResetStage, so it tells whether the latest setup has been completed,
  // not whether the button was ever pressed.
  return Current() && Current()->m_isStarted;
}

bool AcBattleGuiBattleWatchAr::IsSkyboxEnabled() {
  return Current() && Current()->m_viewSettings->IsSkyboxEnabled();
}

void AcBattleGuiBattleWatchAr::SetBGMName(const std::string& name) {
  // The name is just kept here, and StartPlayback uses it on the first start. A name that comes
  // later stays unused until Prepare clears isBGMPlayed.
  if (Current()) Current()->BGMName = name;
}

void AcBattleGuiBattleWatchAr::OnStart() { Object().SetActive(AcBattleController::IsARReplay()); }

void AcBattleGuiBattleWatchAr::Prepare() {
  AcBattleHudParts::HideInputStick();
  // Fetched before the steps below, which switch the camera off and change its mask.
  arCamera = AcBattleController::GetArCamera();
  TakeStageEffects();
  m_viewSettings->Reset();
  ControlPanelSpeedSlider->SetValue(PlaybackSpeeds::kNormalStop);
  // Also sends the playback speed, so the slider has to be set before it. The speed is 0 as long
  // as playback has not started, which keeps the replay waiting while the stage is placed.
  SetStopped(false);
  arCamera->SetCameraEnabled(false);
  SetStageShown(false);
  SearchingPlaneErrorTextObject->SetActive(false);
  SettingPanelStartButton->SetInteractable(false);
  SettingPanelTargetObject->SetActive(false);
  m_gestures.ResetScale();
  isResetStageButtonClicked = false;
  isBGMPlayed = false;
  // From here on OnUpdate does its work, which needs the camera fetched above.
  isInitialized = true;
}

void AcBattleGuiBattleWatchAr::TakeStageEffects() {
  // The stage has to be loaded by now. It may lack either effect, so the steps that use them test
  // for null.
  const AcStage& stage = *AcBattleController::StageManager()->LoadedStage();
  if (SceneObject* outline = stage.ARSilhouetteEffectObject()) {
    MoveToArLayer(*outline);
    stageSilhouette = outline->GetOrAddComponent<AcBattleFxStageSilhouette>();
  }
  stageStartEffectObject = stage.ARStartEffectObject();
  if (stageStartEffectObject) MoveToArLayer(*stageStartEffectObject);
}

void AcBattleGuiBattleWatchAr::OnUpdate() {
  if (!isInitialized) return;
  // One finger may drag unless it is on the control panel or the settings window is open, so
  // moving the speed slider does not count as a drag. The count is tested first because front()
  // needs at least one touch.
  const bool mayDrag = Input::TouchCount() == 1 && !AcConfigMenueWindow::IsOpen() &&
                       IsBesideControlPanel(Input::Touches().front().position);
  if (m_gestures.Update(CurrentPlatform(), mayDrag)) {
    // Size and rotation are applied through the camera; the stage itself is not transformed here.
    arCamera->WorldScale = m_gestures.Scale();
    arCamera->WorldRotationY = m_gestures.RotationY();
  }
  if (m_isStarted) {
    UpdateControlPanel();
  } else {
    UpdateSetup();
  }
  // Repeated on each frame after the end, so speed 1 replaces whatever the slider or a pause had
  // set.
  if (Flow().IsGameEnded()) {
    SetControlPanelShown(false);
    AcBattleTimeScaleManager::SetReplaySpeedRatio(1);
  }
  BattleBackKey::Update(*ControlPanelConfigButton);
}

void AcBattleGuiBattleWatchAr::UpdateSetup() {
  if (allowWaitingAnchorTimer.Tick()) {
    allowWaitingAnchor = true;
    // The delay can run out without a change of status. Unless the display is marked, a surface
    // found earlier would stay unshown until the status changed.
    isDirtyUI = true;
  }
  // Without a platform the status counts as None, for which none of the steps below runs.
  const ARStatus status = CurrentPlatform() ? CurrentPlatform()->Status() : ARStatus::None;
  // The exchange stores the new status and hands back the old one, so a step runs once for a
  // change and not on each frame. Going from SearchingSurface to WaitingAnchor runs ShowPlaneFound
  // once; on the next frame both values agree.
  if (std::exchange(lastTrackingStatus, status) != status) isDirtyUI = true;
  if (std::exchange(isDirtyUI, false)) {
    if (status == ARStatus::SearchingSurface) ShowSearching();
    if (status == ARStatus::WaitingAnchor) ShowPlaneFound();
    if (status == ARStatus::Tracking) ShowPlaced();
  }
  // The countdowns tick after the steps, so one that a step has just cleared cannot end in the
  // same frame.
  if (lostPlaneTimer.Tick()) ResultWidgets::Fade(*SearchingPlaneErrorTextObject, true);
  if (m_confirmationTimer.Tick()) ShowConfirmation();
}

void AcBattleGuiBattleWatchAr::ShowSearching() {
  // A countdown already running is left alone, so entering the search again does not put the error
  // message off.
  if (!lostPlaneTimer.remaining) lostPlaneTimer = {LostPlaneErrorDelay};
  // A surface lost before the confirmation must not bring the confirmation up later.
  m_confirmationTimer = {};
  StartLoop(SearchingPlaneLoopSeName, searchingPlaneSeId);
  arCamera->SetCameraEnabled(false);
  HideIndicators();
  if (stageSilhouette) stageSilhouette->Hide(kSilhouetteFadeSeconds);
  if (stageStartEffectObject) stageStartEffectObject->SetActive(false);
  SetStageShown(false);

  ArSettingPanelObject->SetActive(true);
  SearchingPlaneTextObject->SetActive(true);
  SettingPanelTargetObject->SetActive(true);
  SearchingPlaneControlDescriptionObject->SetActive(false);
  SearchingPlaneDescriptionText->SetTextKey("TX_BATTLE_UI_AR_FIDING_PLANE_MESSAGE");
  SettingPanelStartButton->SetInteractable(false);
}

void AcBattleGuiBattleWatchAr::ShowPlaneFound() {
  StartLoop(SearchingPlaneLoopSeName, searchingPlaneSeId);
  lostPlaneTimer = {};
  // Until waiting for an anchor is allowed, the target stays up and the search sound goes on
  // although a surface is found. UpdateSetup calls this again once the delay is over.
  SettingPanelTargetObject->SetActive(!allowWaitingAnchor);
  if (!allowWaitingAnchor) return;
  arCamera->SetCameraEnabled(true);
  SearchingPlaneTextObject->SetActive(false);
  SearchingPlaneErrorTextObject->SetActive(false);
  ARManager::Instance()->ShowPlaneIndicator();
  // The surface indicator is seen for this long before ShowConfirmation replaces it with the stage
  // indicator.
  m_confirmationTimer = {PlaneFoundIndicatorTime};
}

void AcBattleGuiBattleWatchAr::ShowConfirmation() {
  ArSettingPanelObject->SetActive(true);
  SearchingPlaneControlDescriptionObject->SetActive(true);
  SearchingPlaneDescriptionText->SetTextKey("TX_BATTLE_UI_AR_CONFIRM_STAGE_MESSAGE");
  ARManager::Instance()->HidePlaneIndicator();
  ARManager::Instance()->ShowStageIndicator();
  // After a reset the stage itself appears at once, because StartPlayback then skips the part that
  // would reveal it.
  if (isResetStageButtonClicked) {
    SetStageShown(true);
  } else if (stageSilhouette) {
    stageSilhouette->Show();
  }
  // Ends the search loop before the standby loop begins.
  StopLoops();
  StartLoop(WaitingStartLoopSeName, waitingStartSeId);
  AcAudioManager::PlaySe(ShowStageSilhouetteSeName);
  // The start button stays locked until the status reaches Tracking and ShowPlaced runs.
  CurrentPlatform()->CreateAnchor();
}

void AcBattleGuiBattleWatchAr::ShowPlaced() {
  lostPlaneTimer = {};
  arCamera->SetCameraEnabled(true);
  SettingPanelStartButton->SetInteractable(true);
}

void AcBattleGuiBattleWatchAr::SetStageShown(bool isShown) const {
  // Hiding the stage limits the camera to the AR layer. TakeStageEffects has moved the silhouette
  // there, so it can be seen without the stage.
  arCamera->SetCameraMaskAROnly(!isShown);
  AcBattleGuiStageLandNameManager::SetIsVisible(isShown);
}

void AcBattleGuiBattleWatchAr::StopLoops() {
  // Each id is given up as it is passed on, so a second call does not stop the same sound again.
  AcAudioManager::StopSeById(std::exchange(searchingPlaneSeId, kNoSound));
  AcAudioManager::StopSeById(std::exchange(waitingStartSeId, kNoSound));
}

void AcBattleGuiBattleWatchAr::StartPlayback() {
  ArSettingPanelObject->SetActive(false);
  // The reveal and its effect belong to the first placement.
  if (!isResetStageButtonClicked) {
    SetStageShown(true);
    // An effect still running from before would otherwise switch the object off in the middle of
    // the new one.
    m_startEffect.Stop();
    if (stageStartEffectObject) m_startEffect = StartRoutine(PlayStartEffect());
    if (stageSilhouette) stageSilhouette->Hide(kSilhouetteFadeSeconds);
  }
  // A recording that names no music keeps what plays.
  if (!std::exchange(isBGMPlayed, true) && !BGMName.empty()) AcAudioManager::PlayBgm(BGMName);
  HideIndicators();
  StopLoops();
  // Set before the speed is applied, which would come out as 0 while this is false.
  m_isStarted = true;
  ApplyPlaybackSpeed();
  m_viewSettings->SetHudShown(true);
}

// Needs the effect object, which StartPlayback tests before it starts the routine.
Routine AcBattleGuiBattleWatchAr::PlayStartEffect() {
  stageStartEffectObject->SetActive(true);
  co_await Seconds(kStartEffectSeconds);
  stageStartEffectObject->SetActive(false);
}

void AcBattleGuiBattleWatchAr::Back() {
  AcSceneManager::Instance()->ChangeSceneWithCloseTransitionBlack(AcSceneNameDefine::Main);
  HideIndicators();
  StopLoops();
  // Keeps OnUpdate from bringing indicators or sounds back while the scene closes.
  isInitialized = false;
}

void AcBattleGuiBattleWatchAr::ResetStage() {
  m_viewSettings->SetHudShown(false);
  // Stays set until Prepare runs again, so later starts skip the opening effect as well.
  isResetStageButtonClicked = true;
  SetControlPanelShown(false);
  m_isStarted = false;
  CurrentPlatform()->Restart();
  // With m_isStarted just cleared this sends 0, and the replay waits for the new placement. A
  // pause chosen earlier stays in isPlaybackStopped and still holds after the next start.
  ApplyPlaybackSpeed();
  // The surface may be found again before the next frame, which must still search first.
  ShowSearching();
}

void AcBattleGuiBattleWatchAr::OpenConfig() { AcConfigMenueWindow::Open(); }

void AcBattleGuiBattleWatchAr::SetStopped(bool isStopped) {
  isPlaybackStopped = isStopped;
  ControlPanelTogglePlayButton->SetActive(isStopped);
  ControlPanelToggleStopButton->SetActive(!isStopped);
  ApplyPlaybackSpeed();
}

void AcBattleGuiBattleWatchAr::ApplyPlaybackSpeed() const {
  // The slider counts just while playback has started and is not paused. During a pause the ratio
  // is 0, and the slider still holds the speed to go back to.
  const bool isPlaying = m_isStarted && !isPlaybackStopped;
  const float speed = PlaybackSpeeds::At(ControlPanelSpeedSlider->Value());
  AcBattleTimeScaleManager::SetReplaySpeedRatio(isPlaying ? speed : 0);
}

void AcBattleGuiBattleWatchAr::UpdateControlPanel() {
  if (Input::TouchCount() > 0) WatchTouches();
  // Ticks after the touches are handled, so the countdown of 0 set by a tap hides the panel in the
  // same frame.
  if (settingPanelHideTimer.Tick()) SetControlPanelShown(false);
  // Stored last, so that WatchTouches compares with the count of the frame before.
  lastTouchCount = Input::TouchCount();
}

// A touch shows the panel for a while, and a quick tap beside it hides it.
void AcBattleGuiBattleWatchAr::WatchTouches() {
  const Touch& touch = Input::Touches().front();
  if (Input::TouchCount() > 1) {
    // A second finger makes it a gesture. The finger that remains afterwards starts no new press,
    // as the count before it was 2 and not 0.
    m_press.reset();
  } else if (lastTouchCount == 0) {
    // Notes whether the panel was up before the touch shows it below. A tap that opens the panel
    // therefore does not close it again at once.
    m_press = {touch.id, Time::Real(), isControlPanelEnabled};
  }
  if (Input::TouchCount() != lastTouchCount && !Flow().IsGameEnded()) {
    SetControlPanelShown(true);
  }
  // Renewed on each frame with a touch, so the panel stays while a finger is down.
  if (!AcConfigMenueWindow::IsOpen()) settingPanelHideTimer = {SettingPanelShowingTime};

  // The same finger has to be lifted within a second: pressed at 10.0 and lifted at 10.4 is a tap,
  // lifted at 11.2 is not.
  const bool isTap = m_press && m_press->touchId == touch.id && touch.phase == TouchPhase::Ended &&
                     Time::Real() - m_press->time < kLongestTapSeconds;
  if (isTap && m_press->wasPanelShown && IsBesideControlPanel(touch.position)) {
    settingPanelHideTimer = {0};
  }
}

bool AcBattleGuiBattleWatchAr::IsBesideControlPanel(Vec2 point) const {
  // A hidden panel covers nothing, so each point then counts as beside it.
  return !isControlPanelEnabled || !ArControlPanelObject->ContainsScreenPoint(point);
}

void AcBattleGuiBattleWatchAr::SetControlPanelShown(bool isShown) {
  // Asking for the state already in force does nothing, so a call on each frame does not start the
  // fade again.
  if (std::exchange(isControlPanelEnabled, isShown) == isShown) return;
  ResultWidgets::Fade(ArControlPanelObject->Object(), isShown);
}

namespace {

// The device's camera and the skybox exclude each other as background, so the answer follows from
// the skybox setting. Without this overlay it is false.
const bool kHearsNotices = HearNotice<ShowsArCameraBackground>([] {
  return AcBattleGuiBattleWatchAr::IsValid() && !AcBattleGuiBattleWatchAr::IsSkyboxEnabled();
});

}  // namespace

}  // namespace varnex
