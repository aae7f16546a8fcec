#pragma once

#include "battle/results/watch/ar_gestures.h"
#include "core/singleton.h"
#include "platform/ar/ar_platform.h"

namespace varnex {

class AcARCamera;
class AcBattleFxStageSilhouette;
class ArViewSettings;
class UiButton;
class UiRect;
class UiSlider;
class UiText;

// The overlay of a replay in AR. It leads the viewer through placing the stage, and then offers the
// playback controls. Without one the static operations do nothing.
class AcBattleGuiBattleWatchAr final : public Singleton<AcBattleGuiBattleWatchAr> {
 public:
  static void Describe(Schema<AcBattleGuiBattleWatchAr>& schema);

  // Once the replay and its stage are loaded and the AR camera is set.
  static void Initialize();
  static void SetSettingPanelVisibility(bool isVisible);
  static void SetAllowWaitingAnchorTimer();
  static bool IsStartButtonClicked();
  static bool IsSkyboxEnabled();
  static void SetBGMName(const std::string& name);

  void StartPlayback();
  void Back();
  void ResetStage();
  void OpenConfig();
  void SetStopped(bool isStopped);
  void ApplyPlaybackSpeed() const;

  void OnStart() override;
  void OnUpdate() override;

 private:
  // Counts real seconds while it has a value.
  struct Countdown {
    // True in the frame in which it runs out.
    bool Tick();

    std::optional<float> remaining;
  };
  // A touch that may turn out to be a tap.
  struct Press {
    int touchId;
    double time;
    bool wasPanelShown;
  };

  static Ref<AcBattleGuiBattleWatchAr> Current() { return Slot().instance; }

  void Prepare();
  void TakeStageEffects();
  void UpdateSetup();
  void ShowSearching();
  void ShowPlaneFound();
  void ShowConfirmation();
  void ShowPlaced();
  void SetStageShown(bool isShown) const;
  Routine PlayStartEffect();
  void StopLoops();

  void UpdateControlPanel();
  void WatchTouches();
  bool IsBesideControlPanel(Vec2 point) const;
  void SetControlPanelShown(bool isShown);

  float PlaneFoundIndicatorTime = 1;
  float SettingPanelShowingTime = 4;
  float LostPlaneErrorDelay = 4;
  float AllowWaitingAnchorDelay = 3;
  ArGestures m_gestures;
  Ref<ArViewSettings> m_viewSettings;
  Ref<UiRect> ArControlPanelObject;
  Ref<SceneObject> ArSettingPanelObject;
  Ref<SceneObject> SettingPanelTargetObject;
  Ref<UiButton> SettingPanelStartButton;
  Ref<UiText> SearchingPlaneDescriptionText;
  Ref<SceneObject> SearchingPlaneControlDescriptionObject;
  Ref<SceneObject> SearchingPlaneTextObject;
  Ref<SceneObject> SearchingPlaneErrorTextObject;
  Ref<SceneObject> ControlPanelTogglePlayButton;
  Ref<SceneObject> ControlPanelToggleStopButton;
  Ref<UiSlider> ControlPanelSpeedSlider;
  // The gear that opens the settings menu, which the back key also opens.
  Ref<UiButton> ControlPanelConfigButton;

  Ref<AcARCamera> arCamera;
  Ref<AcBattleFxStageSilhouette> stageSilhouette;
  Ref<SceneObject> stageStartEffectObject;
  RoutineHandle m_startEffect;
  std::string BGMName;
  bool isInitialized = false;
  bool isBGMPlayed = false;
  bool m_isStarted = false;
  bool isPlaybackStopped = false;
  bool isResetStageButtonClicked = false;
  bool isControlPanelEnabled = false;
  bool allowWaitingAnchor = false;
  bool isDirtyUI = true;
  ARStatus lastTrackingStatus = ARStatus::None;
  Countdown lostPlaneTimer;
  Countdown m_confirmationTimer;
  Countdown allowWaitingAnchorTimer;
  Countdown settingPanelHideTimer;
  int lastTouchCount = 0;
  std::optional<Press> m_press;
  int searchingPlaneSeId = -1;
  int waitingStartSeId = -1;
};

}  // namespace varnex
