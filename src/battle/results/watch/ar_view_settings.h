#pragma once

#include "engine/scene/component.h"

namespace varnex {

class UiButton;
class UiCanvas;
class UiText;

// The switches of an AR replay: background, names, cut-ins, stage and camera filter.
class ArViewSettings final : public Component {
 public:
  static void Describe(Schema<ArViewSettings>& schema);

  void Reset();
  // The HUD keeps out of sight while the stage is placed anew. The switches stay as they are.
  void SetHudShown(bool isShown) const;
  bool IsSkyboxEnabled() const { return isSkyboxEnabled; }

  void ToggleBackground() { SetSkybox(!isSkyboxEnabled); }
  void ToggleNames() { SetNames(!isNameVisible); }
  void ToggleCutIns() { SetCutIns(!isCutInVisible); }
  void ToggleStage() { SetStage(!isStageVisible); }
  void ToggleFilter();

 private:
  void SetSkybox(bool isEnabled);
  void SetNames(bool isVisible);
  void SetCutIns(bool isVisible);
  void SetStage(bool isVisible);

  Ref<UiText> SettingPanelBackgroundText;
  Ref<UiText> SettingPanelNameText;
  Ref<UiText> SettingPanelCutInText;
  Ref<UiText> SettingPanelStageText;
  Ref<UiText> SettingPanelFilterText;
  Ref<UiButton> SettingPanelStageButton;
  // Parts of the HUD.
  std::vector<Ref<UiCanvas>> m_nameCanvases;
  std::vector<Ref<UiCanvas>> m_cutInCanvases;
  Ref<UiCanvas> AnnounceGroupCanvas;

  bool isSkyboxEnabled = false;
  bool isNameVisible = true;
  bool isCutInVisible = true;
  bool isStageVisible = true;
  bool isFilterVisible = true;
};

}  // namespace varnex
