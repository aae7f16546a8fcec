/*
 * Keeps the watched hero, the camera mode, the visible parts of the overlay and the playback speed
 * in step with one another. The selection lives in the hero entries, so the watched player is
 * found by asking which entry is selected, and the camera mode is read from the toggles instead of
 * being stored. A change of either leads to SetCurrentCameraMode, which aims the battle's camera
 * at the watched hero. Players have to be bound to the entries before one can be selected. The HUD
 * and the field reach the static operations through the notices registered at the end.
 */
#include "battle/results/battle_gui_battle_watch.h"

#include "app/config_param.h"
#include "app/save/save.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hud/battle_hud_parts.h"
#include "battle/hud/markers/battle_minimap.h"
#include "battle/players/battle_player.h"
#include "battle/presentation/battle_time_scale_manager.h"
#include "battle/presentation/watch_notices.h"
#include "battle/results/watch/battle_gui_replay_player_info.h"
#include "battle/results/watch/playback_speeds.h"
#include "battle/results/watch/watch_widgets.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "protocol/structure/player.h"

namespace varnex {
namespace {

// Each names the state that is in force.
constexpr std::array kUiButtonLabels{"TX_BATTLE_WATCH_UI_NONE", "TX_BATTLE_WATCH_UI_LOWER",
                                     "TX_BATTLE_WATCH_UI_UPPER", "TX_BATTLE_WATCH_UI_ALL"};

// Widgets past the end of the team are handed null instead of being skipped. With three widgets
// and a team of two, the third gets null; a fourth player would have no widget and be left out.
template <class Widget>
void Bind(const std::vector<Ref<Widget>>& widgets, const BattlePlayerList& team) {
  for (size_t i = 0; i < widgets.size(); ++i) {
    widgets[i]->SetPlayer(i < team.size() ? team[i] : nullptr);
  }
}

}  // namespace

void AcBattleGuiBattleWatch::Describe(Schema<AcBattleGuiBattleWatch>& schema) {
  schema.VARNEX_FIELD(m_txtUIButton).Required();
  schema.VARNEX_FIELD(m_goUpperUI).Required();
  schema.VARNEX_FIELD(m_goLowerUI).Required();
  schema.VARNEX_FIELD(m_goOtherUI).Required();
  schema.VARNEX_FIELD(m_toggleLiveCamera).Required();
  schema.VARNEX_FIELD(m_toggleHeroCamera).Required();
  schema.VARNEX_FIELD(m_toggleOverheadCamera).Required();
  schema.VARNEX_FIELD(m_blueTeamInfoList).Required();
  schema.VARNEX_FIELD(m_redTeamInfoList).Required();
  schema.VARNEX_FIELD(m_heroDetailBlue).Required();
  schema.VARNEX_FIELD(m_heroDetailRed).Required();
  schema.VARNEX_FIELD(m_imgZoomMapFilter).Required();
  // Not required, unlike the fields around it, so ShowZoomMap tests it and ZoomMap may hand out
  // null.
  schema.VARNEX_FIELD(m_zoomMap);
  schema.VARNEX_FIELD(SpeedControlObject).Required();
  schema.VARNEX_FIELD(SpeedControlSlider).Required();
  schema.VARNEX_FIELD(PanelObject).Required();
  schema.VARNEX_OPERATION(ToggleUI);
  schema.VARNEX_OPERATION(ToggleZoomMap);
}
VARNEX_COMPONENT(AcBattleGuiBattleWatch);

void AcBattleGuiBattleWatch::OnStart() {
  // It stays out of sight until the game starts.
  Object().SetActive(false);
  // In an ordinary battle or an AR replay the setup stops here: the stick stays, and the toggles
  // and the slider get no listeners.
  if (!AcBattleController::IsReplayOrSpectate() || AcBattleController::IsARReplay()) return;
  AcBattleHudParts::HideInputStick();
  AcBattleHudParts::DisableStickInputArea();
  // Comes before the subscriptions, so putting the saved mode into the toggles does not run the
  // listeners below.
  LoadSettings();
  WatchCameraToggle(*m_toggleLiveCamera, EBattleCameraMode::Live);
  WatchCameraToggle(*m_toggleHeroCamera, EBattleCameraMode::Player);
  WatchCameraToggle(*m_toggleOverheadCamera, EBattleCameraMode::Overhead);
  // Read before the next call, which may set the alpha to 1. Read afterwards, the translucent
  // value would be lost.
  m_initialZoomMapBGAlpha = m_imgZoomMapFilter->Alpha();
  UpdateZoomMapTranslucentBG();
  // Set before the subscription, so placing the slider at its normal stop does not itself send a
  // speed.
  SpeedControlSlider->SetValue(PlaybackSpeeds::kNormalStop);
  SpeedControlSlider->ValueChanged().Subscribe(this, [](float value) {
    AcBattleTimeScaleManager::SetReplaySpeedRatio(PlaybackSpeeds::At(value));
  });
}

void AcBattleGuiBattleWatch::OnUpdate() {
  // The automatic switch chooses among the players bound at this moment, blue before red. Entries
  // without a player are left out, so it gets no null among its candidates.
  BattlePlayerList players;
  for (const auto& entry : Entries()) {
    if (entry->GetPlayer()) players.push_back(entry->GetPlayer());
  }
  // A null answer leaves the selection as it is.
  if (const Ptr<AcBattlePlayer> next = m_autoSwitch.Update(players, WatchedPlayer())) {
    SetSelectedPlayer(next->GroupId(), next->PlayerInfoLink()->groupIndex);
  }
}

void AcBattleGuiBattleWatch::LoadSettings() {
  const int uiState = AcSave::LoadBattleWatchUiState();
  // A saved value outside 0 to 3 is dropped and the default, with both halves shown, stays. The
  // value later indexes the button labels through at(), which throws outside the array.
  if (uiState >= DisableAll && uiState < Num) m_uiState = uiState;
  const auto mode = static_cast<EBattleWatchCameraMode>(AcSave::LoadBattleWatchCameraMode());
  // A saved mode that is neither live nor overhead, Unknown included, falls back to the hero
  // camera, so that one toggle is switched on in each case.
  const bool isLive = mode == EBattleWatchCameraMode::Live;
  const bool isOverhead = mode == EBattleWatchCameraMode::Overhead;
  m_toggleLiveCamera->SetIsOn(isLive);
  m_toggleOverheadCamera->SetIsOn(isOverhead);
  m_toggleHeroCamera->SetIsOn(!isLive && !isOverhead);
  m_isZoomMapShown = AcSave::LoadBattleWatchZoomMapEnable();
}

void AcBattleGuiBattleWatch::SaveBattleWatchSetting() {
  // With nobody watched the group would be saved as 0, so nothing is written and the earlier
  // settings stay. The saved group is what SelectInitialPlayer reads back for a spectated battle.
  if (!Current() || !Current()->WatchedPlayer()) return;
  AcSave::SaveBattleWatchUiState(Current()->m_uiState);
  AcSave::SaveBattleWatchCameraMode(static_cast<int>(CameraMode()));
  AcSave::SaveBattleWatchGroupId(GetSelectedGroupId());
  AcSave::SaveBattleWatchZoomMapEnable(Current()->m_isZoomMapShown);
}

void AcBattleGuiBattleWatch::Show(bool isShown) {
  const Ref<AcBattleGuiBattleWatch> watch = Current();
  if (!watch) return;
  watch->Object().SetActive(isShown);
  // The viewer's choice stays in m_isZoomMapShown. Hiding the overlay closes the larger map
  // without forgetting that it was open, and the next Show brings it back.
  watch->ShowZoomMap(isShown && watch->m_isZoomMapShown);
  if (!AcBattleController::IsReplayOrSpectate()) return;
  if (isShown) {
    watch->ApplyUiState();
  } else {
    watch->HideOverlay();
  }
}

void AcBattleGuiBattleWatch::Hide() {
  if (!Current()) return;
  Show(false);
  if (AcBattleController::IsReplay()) AcBattleTimeScaleManager::SetReplaySpeedRatio(1);
}

// Asks for the object's own active flag, which is the one that Show sets.
bool AcBattleGuiBattleWatch::IsShow() { return Current() && Current()->Object().IsActiveSelf(); }

void AcBattleGuiBattleWatch::ToggleUI() {
  // Runs through 0 to 3 and starts again: from 3, (3 + 1) % 4 gives 0, which hides both halves,
  // then come the lower half, the upper half and both.
  m_uiState = (m_uiState + 1) % Num;
  ApplyUiState();
}

// Works the display out afresh from m_uiState and isSpeedControlEnabled. Callers change one of
// these first and then call this.
void AcBattleGuiBattleWatch::ApplyUiState() {
  m_txtUIButton->SetTextKey(kUiButtonLabels.at(m_uiState));
  // The state is also a set of bits: 1 is the lower half, 2 the upper, 3 both. With 2 the upper
  // objects show, and IsLowerShown is false since 2 & 1 is 0.
  ResultWidgets::SetActive(m_goUpperUI, m_uiState & EnableUpper);
  ResultWidgets::SetActive(m_goLowerUI, IsLowerShown());
  // The speed control takes the place of these and of the lower objects, while the upper ones
  // stay.
  ResultWidgets::SetActive(m_goOtherUI, !isSpeedControlEnabled && m_uiState != DisableAll);
  for (const auto& entry : Entries()) entry->SetIsDisp(IsLowerShown());
  UpdateMinimap();
  ResultWidgets::Fade(*SpeedControlObject, isSpeedControlEnabled);
  // The detail panels depend on IsLowerShown too, so the watched player is announced again to
  // refresh them. This also aims the camera anew; with nobody watched it does nothing.
  NotifySelected(WatchedPlayer());
}

// The groups go out of sight with the object.
void AcBattleGuiBattleWatch::HideOverlay() {
  // The mini-map belongs to the HUD and not to this object, so it has to be hidden separately.
  AcBattleHudParts::SetMiniMapVisible(false);
  // Cleared so that the next Show starts with the speed control put away and the lower half free
  // to appear.
  isSpeedControlEnabled = false;
}

void AcBattleGuiBattleWatch::UpdateMinimap() const {
  // The mini-map goes with the upper half and gives way to the overhead camera.
  const bool isWanted = (m_uiState & EnableUpper) && !IsOverheadCameraMode();
  if (isWanted == AcBattleHudParts::IsVisibleMiniMap()) return;
  // Before the game starts a wanted mini-map is kept hidden. The wish is not remembered, so it
  // takes a later call to bring the map up.
  AcBattleHudParts::SetMiniMapVisible(isWanted && Flow().IsGameStarted());
}

void AcBattleGuiBattleWatch::ToggleSpeedControlSlider() {
  // A tap on the field must not switch the slider on behind a hidden overlay. The test also
  // ensures that Current() is set below.
  if (!IsShow()) return;
  AcBattleGuiBattleWatch& watch = *Current();
  watch.isSpeedControlEnabled = !watch.isSpeedControlEnabled;
  watch.ApplyUiState();
  if (watch.isSpeedControlEnabled) {
    AcBattleGuiBattleWatchPanel::ClosePanel();
  } else {
    watch.PanelObject->SetActive(true);
  }
}

bool AcBattleGuiBattleWatch::IsShowSpeedControl() {
  return Current() && Current()->isSpeedControlEnabled;
}

Ref<AcBattleMinimap> AcBattleGuiBattleWatch::ZoomMap() {
  return Current() ? Current()->m_zoomMap : nullptr;
}

void AcBattleGuiBattleWatch::ToggleZoomMap() {
  m_isZoomMapShown = !m_isZoomMapShown;
  ShowZoomMap(m_isZoomMapShown);
}

void AcBattleGuiBattleWatch::ShowZoomMap(bool isShown) const {
  m_imgZoomMapFilter->Object().SetActive(isShown);
  if (m_zoomMap) m_zoomMap->Object().SetActive(isShown);
}

void AcBattleGuiBattleWatch::UpdateZoomMapTranslucentBG() {
  if (!Current()) return;
  const bool isTranslucent = AcConfigParam::IsZoomMapTranslucentBG();
  // An opaque background has alpha 1. The translucent one uses the value that OnStart read from
  // the image, or the member's default of 0.4 if that has not happened.
  Current()->m_imgZoomMapFilter->SetAlpha(isTranslucent ? Current()->m_initialZoomMapBGAlpha : 1);
}

void AcBattleGuiBattleWatch::BindPlayers(const BattlePlayerList& blue,
                                         const BattlePlayerList& red) {
  Bind(BlueTeamInfoList(), blue);
  Bind(RedTeamInfoList(), red);
  // The players panel is a singleton of its own and may be absent; the hero list has been filled
  // by then all the same.
  if (!AcBattleGuiBattleWatchPanel::IsValid()) return;
  Bind(AcBattleGuiBattleWatchPanel::Instance()->BlueTeamPlayerInfos, blue);
  Bind(AcBattleGuiBattleWatchPanel::Instance()->RedTeamPlayerInfos, red);
}

// Returns a copy of the list, whose references still lead to the same widgets. Without an overlay
// it is empty, so BindPlayers has nothing to loop over.
AcBattleGuiBattleWatch::HeroInfoList AcBattleGuiBattleWatch::BlueTeamInfoList() {
  return Current() ? Current()->m_blueTeamInfoList : HeroInfoList();
}

AcBattleGuiBattleWatch::HeroInfoList AcBattleGuiBattleWatch::RedTeamInfoList() {
  return Current() ? Current()->m_redTeamInfoList : HeroInfoList();
}

// Blue comes before red, and WatchedPlayer stops at the first selected entry in this order.
AcBattleGuiBattleWatch::HeroInfoList AcBattleGuiBattleWatch::Entries() const {
  HeroInfoList entries = m_blueTeamInfoList;
  entries.insert(entries.end(), m_redTeamInfoList.begin(), m_redTeamInfoList.end());
  return entries;
}

Ptr<AcBattlePlayer> AcBattleGuiBattleWatch::WatchedPlayer() const {
  for (const auto& entry : Entries()) {
    // A selected entry ends the search even if no player is bound to it, and the result is then
    // null, as it is when nothing is selected.
    if (entry->IsSelected()) return entry->GetPlayer();
  }
  return nullptr;
}

int AcBattleGuiBattleWatch::GetSelectedGroupId() {
  const Ptr<AcBattlePlayer> player = Current() ? Current()->WatchedPlayer() : nullptr;
  // 0 stands for no player. SelectInitialPlayer takes the same 0 as a request to choose the group
  // itself.
  return player ? player->GroupId() : 0;
}

void AcBattleGuiBattleWatch::SelectInitialPlayer(int groupId, int groupIndex) {
  if (groupId == 0) {
    groupId = AcBattleController::IsSpectate() ? AcSave::LoadBattleWatchGroupId()
                                               : static_cast<int>(EGroupId::Blue);
  }
  SetSelectedPlayer(groupId, groupIndex);
}

// Deselects the other entries on the way and selects the match at the end. If no bound player has
// both this group and this index, the overlay is left with nobody watched.
void AcBattleGuiBattleWatch::SetSelectedPlayer(int groupId, int groupIndex) {
  if (!Current()) return;
  Ref<AcBattleGuiBattleWatchHeroInfo> chosen;
  for (const auto& entry : Current()->Entries()) {
    const Ptr<AcBattlePlayer>& player = entry->GetPlayer();
    if (player && player->IsGroupId(groupId) &&
        player->PlayerInfoLink()->groupIndex == groupIndex) {
      chosen = entry;
    } else {
      entry->SetSelected(false);
    }
  }
  // Last, since it aims the camera at the first entry that is selected.
  if (chosen) chosen->SetSelected(true);
}

void AcBattleGuiBattleWatch::NotifySelected(const Ptr<AcBattlePlayer>& player) {
  const Ref<AcBattleGuiBattleWatch> watch = Current();
  if (!watch || !player) return;
  // A group other than blue uses the red panel.
  const bool isBlue = GroupArg(player->GroupId()).Is(EGroupId::Blue);
  (isBlue ? watch->m_heroDetailBlue : watch->m_heroDetailRed)->SetPlayer(player);
  // The panel of the other side is hidden. While the lower half is hidden neither panel shows,
  // though the player has already been set on the right one.
  watch->m_heroDetailBlue->Object().SetActive(isBlue && watch->IsLowerShown());
  watch->m_heroDetailRed->Object().SetActive(!isBlue && watch->IsLowerShown());
  AcBattleGuiBattleWatchPanel::SetSelectedPlayer(player->GroupId(),
                                                 player->PlayerInfoLink()->groupIndex);
  SetCurrentCameraMode(false);
}

AcBattleGuiBattleWatch::EBattleWatchCameraMode AcBattleGuiBattleWatch::CameraMode() {
  using enum EBattleWatchCameraMode;
  if (!Current()) return Unknown;
  // The toggles are asked in the order hero, live, overhead. Should more than one be on, the
  // earlier one decides.
  if (Current()->m_toggleHeroCamera->IsOn()) return Player;
  if (Current()->m_toggleLiveCamera->IsOn()) return Live;
  return Current()->m_toggleOverheadCamera->IsOn() ? Overhead : Unknown;
}

void AcBattleGuiBattleWatch::WatchCameraToggle(UiToggle& toggle, EBattleCameraMode mode) {
  toggle.ValueChanged().Subscribe(this, [mode](bool isOn) {
    if (!isOn) return;
    // Stopped here as well because the next test skips SetCurrentCameraMode, and the stop inside
    // it, when the controller already reports the player mode.
    if (mode == EBattleCameraMode::Player) AcBattleController::StopLiveCameraRoutine();
    if (AcBattleController::GetCameraMode() != mode) SetCurrentCameraMode(false);
  });
}

// Needs a watched player with a hero control; otherwise neither the camera nor the mini-map
// changes. The reset flag matters to the player camera alone, where it chooses between the team
// camera and the watch's own parameters as the source.
void AcBattleGuiBattleWatch::SetCurrentCameraMode(bool isReset) {
  const Ptr<AcBattlePlayer> player = Current() ? Current()->WatchedPlayer() : nullptr;
  if (!player || !player->HeroControlLink()) return;
  const Ref<AcBattleHeroControl>& hero = player->HeroControlLink();
  if (IsLiveCameraMode()) {
    AcBattleController::SetLiveCamera(hero);
  } else if (IsOverheadCameraMode()) {
    AcBattleController::SetOverheadCamera(hero);
  } else if (IsPlayerCameraMode()) {
    AcBattleController::StopLiveCameraRoutine();
    if (isReset) {
      AcBattleController::SetPlayerCameraFromTeamCamera(hero);
    } else {
      AcBattleController::SetPlayerCameraParamFromBattleWatch(hero);
    }
  }
  // The overhead camera rules the mini-map out, so a change of mode has to decide on it again.
  Current()->UpdateMinimap();
}

void AcBattleGuiBattleWatch::SetCameraAutoSwitchParam() {
  if (Current()) Current()->m_autoSwitch.LoadTunables();
}

void AcBattleGuiBattleWatch::SetCameraSwitching() {
  if (IsShow()) Current()->m_autoSwitch.NoteSelection();
}

namespace {

// What the HUD and the field ask of the watch.
const bool kHearsNotices =
    HearNotice<WatchZoomMap>(
        []() -> AcBattleMinimap* { return AcBattleGuiBattleWatch::ZoomMap(); }) &&
    HearNotice<WatchShown>([](bool isShown) { AcBattleGuiBattleWatch::Show(isShown); }) &&
    HearNotice<WatchHidden>([] { AcBattleGuiBattleWatch::Hide(); }) &&
    HearNotice<WatchedGroupId>([] { return AcBattleGuiBattleWatch::GetSelectedGroupId(); }) &&
    HearNotice<WatchedPlayerPicked>([](int groupId, int groupIndex) {
      // The selection takes effect even while the overlay is hidden, whereas the note to the
      // automatic switch is made just while it is shown.
      AcBattleGuiBattleWatch::SetSelectedPlayer(groupId, groupIndex);
      AcBattleGuiBattleWatch::SetCameraSwitching();
    }) &&
    HearNotice<WatchCameraModeName>([]() -> const char* {
      // Null means that there is no overlay. With one, a mode that cannot be told from the toggles
      // is answered as "unknown".
      if (!AcBattleGuiBattleWatch::IsValid()) return nullptr;
      return AcBattleGuiBattleWatch::IsLiveCameraMode()       ? "live"
             : AcBattleGuiBattleWatch::IsPlayerCameraMode()   ? "player"
             : AcBattleGuiBattleWatch::IsOverheadCameraMode() ? "overhead"
                                                              : "unknown";
    }) &&
    HearNotice<ReplaySpeedToggled>([] {
      if (AcBattleGuiBattleWatch::IsValid()) AcBattleGuiBattleWatch::ToggleSpeedControlSlider();
    });

}  // namespace

}  // namespace varnex
