#pragma once

#include "battle/results/result_widgets.h"
#include "battle/results/watch/camera_auto_switch.h"
#include "core/singleton.h"

namespace varnex {

class AcBattleGuiBattleWatchHeroInfo;
class AcBattleGuiReplayPlayerInfo;
class AcBattleMinimap;
class UiSlider;
class UiText;
class UiToggle;

// The overlay of a replay or a spectated battle: whom to watch, through which camera and how fast.
// Without one the static operations do nothing.
class AcBattleGuiBattleWatch final : public Singleton<AcBattleGuiBattleWatch> {
 public:
  using HeroInfoList = std::vector<Ref<AcBattleGuiBattleWatchHeroInfo>>;
  enum class EBattleWatchCameraMode { Unknown, Live, Player, Overhead };

  static void Describe(Schema<AcBattleGuiBattleWatch>& schema);

  static void Show(bool isShown);
  // Also gives a replay its normal speed back.
  static void Hide();
  static bool IsShow();
  static void ToggleSpeedControlSlider();
  static bool IsShowSpeedControl();
  static void SaveBattleWatchSetting();

  // Fills the hero list and the players panel, three to a team.
  static void BindPlayers(const BattlePlayerList& blue, const BattlePlayerList& red);
  static HeroInfoList BlueTeamInfoList();
  static HeroInfoList RedTeamInfoList();
  // Group 0 stands for the team that was last spectated, or in a replay for blue.
  static void SelectInitialPlayer(int groupId, int groupIndex);
  static void SetSelectedPlayer(int groupId, int groupIndex);
  static int GetSelectedGroupId();
  static void NotifySelected(const Ptr<AcBattlePlayer>& player);

  static void SetCurrentCameraMode(bool isReset);
  static bool IsPlayerCameraMode() { return CameraMode() == EBattleWatchCameraMode::Player; }
  static bool IsLiveCameraMode() { return CameraMode() == EBattleWatchCameraMode::Live; }
  static bool IsOverheadCameraMode() { return CameraMode() == EBattleWatchCameraMode::Overhead; }
  static void SetCameraAutoSwitchParam();
  // Tells the automatic switch that a hero has just been chosen.
  static void SetCameraSwitching();

  static Ref<AcBattleMinimap> ZoomMap();
  static void UpdateZoomMapTranslucentBG();

  void ToggleUI();
  void ToggleZoomMap();

  void OnStart() override;
  void OnUpdate() override;

 private:
  // The bits of m_uiState.
  enum EBattleWatchUIState { DisableAll, EnableLower, EnableUpper, EnableAll, Num };

  static Ref<AcBattleGuiBattleWatch> Current() { return Slot().instance; }
  static EBattleWatchCameraMode CameraMode();

  HeroInfoList Entries() const;
  Ptr<AcBattlePlayer> WatchedPlayer() const;
  bool IsLowerShown() const { return !isSpeedControlEnabled && (m_uiState & EnableLower); }
  void LoadSettings();
  void WatchCameraToggle(UiToggle& toggle, EBattleCameraMode mode);
  void ApplyUiState();
  void HideOverlay();
  void ShowZoomMap(bool isShown) const;
  void UpdateMinimap() const;

  Ref<UiText> m_txtUIButton;
  ResultWidgets::Objects m_goUpperUI;
  ResultWidgets::Objects m_goLowerUI;
  ResultWidgets::Objects m_goOtherUI;
  Ref<UiToggle> m_toggleLiveCamera;
  Ref<UiToggle> m_toggleHeroCamera;
  Ref<UiToggle> m_toggleOverheadCamera;
  HeroInfoList m_blueTeamInfoList;
  HeroInfoList m_redTeamInfoList;
  Ref<AcBattleGuiReplayPlayerInfo> m_heroDetailBlue;
  Ref<AcBattleGuiReplayPlayerInfo> m_heroDetailRed;
  Ref<UiImage> m_imgZoomMapFilter;
  Ref<AcBattleMinimap> m_zoomMap;
  Ref<SceneObject> SpeedControlObject;
  Ref<UiSlider> SpeedControlSlider;
  Ref<SceneObject> PanelObject;

  int m_uiState = EnableAll;
  bool m_isZoomMapShown = false;
  float m_initialZoomMapBGAlpha = 0.4f;
  bool isSpeedControlEnabled = false;
  CameraAutoSwitch m_autoSwitch;
};

}  // namespace varnex
