#pragma once

#include <array>

#include "app/debug/debug_menu.h"
#include "battle/flow/offline/offline_battle.h"
#include "battle/players/battle_param.h"

namespace varnex {

class UiComboBox;
class UiDropdown;
class UiText;

// The battle that the panel starts from its record: `preset` 0 for the panel's own choice of
// stage and heroes, 1 to 3 for that preset. Reads the hero, stage and bot tables.
OfflineBattle DebugBattleOf(const AcBattleParam::Debug& debug, int preset);

// The developer menu's debug battle: a stage, the own hero and costume, the hero, costume and tree
// that the bots play, and three presets of a whole battle, each started at once. It lives on the
// system object, so that a choice stays from one battle to the next. Its second entry opens the
// board of a hero's parameters by level over the scene.
class AcDebugBattlePanel final : public DebugMenuEntries {
 public:
  static constexpr int kPresetCount = 3;

  static void Describe(Schema<AcDebugBattlePanel>& schema);

  // Shows the panel, or hides it.
  void SetVisible();
  // The battle of the panel's own choice, or that of preset 1 to 3.
  void StartBattle() { Start(0); }
  void StartPreset(int preset) { Start(preset); }

  AcBattleParam::Debug& Record() { return m_debug; }

  void OnCreate() override;

 private:
  Routine StateFill();
  void FillStages();
  void FillHeroes(UiDropdown& list, int heroId);
  void FillCostumes(UiDropdown& list, int heroId, int costumeNo);
  void ShowPresets();
  void WireLists();
  void Start(int preset);
  Routine StateStart(int preset);
  void ToggleParamCheck();

  Ref<SceneObject> m_panel;
  Ref<UiDropdown> m_stageList;
  Ref<UiDropdown> m_heroList;
  Ref<UiDropdown> m_costumeList;
  Ref<UiDropdown> m_aiHeroList;
  Ref<UiDropdown> m_aiCostumeList;
  Ref<UiComboBox> m_aiList;
  Ref<UiDropdown> m_groupList;
  std::array<Ref<UiText>, kPresetCount> m_presetTexts;
  AcBattleParam::Debug m_debug;
  // The ids behind the lists' options.
  std::vector<int> m_stageIds;
  std::vector<int> m_heroIds;
  std::vector<int> m_costumeNos;
  std::vector<int> m_aiCostumeNos;
  bool m_isFilled = false;
  bool m_isStarting = false;
};

}  // namespace varnex
