/*
 * Carries the switches of the AR settings panel over to the camera, the stage and the HUD. Setting
 * a switch stores its flag, rewrites its label and then passes the effect on. The background and
 * the stage are tied together, since the skybox is shown only with a visible stage. SetHudShown
 * works on top of the flags without changing them, so showing the HUD again brings back what the
 * switches say.
 */
#include "battle/results/watch/ar_view_settings.h"

#include "battle/presentation/battle_fx_ar_object.h"
#include "battle/presentation/camera/ar_camera.h"
#include "battle/rules/battle_controller.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"

namespace varnex {
namespace {

void ShowSwitch(UiText& label, bool isOn) {
  label.SetTextKey(isOn ? "TX_BATTLE_UI_AR_ON" : "TX_BATTLE_UI_AR_OFF");
}

// The entries are used untested, so the lists must hold no empty reference.
void EnableCanvases(const std::vector<Ref<UiCanvas>>& canvases, bool isEnabled) {
  for (const Ref<UiCanvas>& canvas : canvases) canvas->SetEnabled(isEnabled);
}

}  // namespace

void ArViewSettings::Describe(Schema<ArViewSettings>& schema) {
  schema.VARNEX_FIELD(SettingPanelBackgroundText).Required();
  schema.VARNEX_FIELD(SettingPanelNameText).Required();
  schema.VARNEX_FIELD(SettingPanelCutInText).Required();
  schema.VARNEX_FIELD(SettingPanelStageText).Required();
  schema.VARNEX_FIELD(SettingPanelFilterText).Required();
  schema.VARNEX_FIELD(SettingPanelStageButton).Required();
  // The fields from here on are not marked as required: an empty list leaves nothing to switch,
  // and AnnounceGroupCanvas is tested before use.
  schema.VARNEX_FIELD(m_nameCanvases);
  schema.VARNEX_FIELD(m_cutInCanvases);
  schema.VARNEX_FIELD(AnnounceGroupCanvas);
  schema.VARNEX_OPERATION(ToggleBackground);
  schema.VARNEX_OPERATION(ToggleNames);
  schema.VARNEX_OPERATION(ToggleCutIns);
  schema.VARNEX_OPERATION(ToggleStage);
  schema.VARNEX_OPERATION(ToggleFilter);
}
VARNEX_COMPONENT(ArViewSettings);

// The stage and filter switches keep their values. Turning the skybox off touches the stage only
// by making its button usable again.
void ArViewSettings::Reset() {
  SetSkybox(false);
  SetNames(true);
  SetCutIns(true);
}

void ArViewSettings::SetHudShown(bool isShown) const {
  // A canvas needs both conditions: with the names switched off, showing the HUD still leaves the
  // name canvases disabled.
  EnableCanvases(m_nameCanvases, isShown && isNameVisible);
  EnableCanvases(m_cutInCanvases, isShown && isCutInVisible);
  if (AnnounceGroupCanvas) AnnounceGroupCanvas->SetEnabled(isShown);
}

void ArViewSettings::SetSkybox(bool isEnabled) {
  isSkyboxEnabled = isEnabled;
  SettingPanelBackgroundText->SetTextKey(isEnabled ? "TX_BATTLE_UI_AR_BACKGROUND_SKYBOX"
                                                   : "TX_BATTLE_UI_AR_BACKGROUND_CAMERA");
  // Clearing only the depth keeps the pixels already drawn, so the camera's picture can stay
  // behind the stage.
  AcBattleController::GetArCamera()->SetCameraClearFlag(isEnabled ? ClearMode::Sky
                                                                  : ClearMode::DepthOnly);
  // A hidden stage is brought back for the skybox, and its button is locked so that it cannot be
  // hidden meanwhile. Going back to the camera picture frees the button but does not hide the
  // stage again.
  if (isEnabled && !isStageVisible) SetStage(true);
  SettingPanelStageButton->SetInteractable(!isEnabled);
  for (const auto* scenery : FindComponents<AcBattleFxArObject>()) scenery->UpdateVisibility();
}

void ArViewSettings::SetNames(bool isVisible) {
  isNameVisible = isVisible;
  ShowSwitch(*SettingPanelNameText, isVisible);
  EnableCanvases(m_nameCanvases, isVisible);
}

void ArViewSettings::SetCutIns(bool isVisible) {
  isCutInVisible = isVisible;
  ShowSwitch(*SettingPanelCutInText, isVisible);
  EnableCanvases(m_cutInCanvases, isVisible);
}

void ArViewSettings::SetStage(bool isVisible) {
  isStageVisible = isVisible;
  ShowSwitch(*SettingPanelStageText, isVisible);
  AcBattleController::ChangeStageVisibleFromArSetting(isVisible);
}

// This is the only place that changes the filter's flag, so the choice outlasts a Reset.
void ArViewSettings::ToggleFilter() {
  isFilterVisible = !isFilterVisible;
  ShowSwitch(*SettingPanelFilterText, isFilterVisible);
  AcBattleController::ChangeCameraFilterVisibleFromArSetting(isFilterVisible);
}

}  // namespace varnex
