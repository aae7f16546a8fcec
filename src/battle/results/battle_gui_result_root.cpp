#include "battle/results/battle_gui_result_root.h"

#include "app/scene_name_define.h"
#include "assets/observable_resources.h"
#include "battle/hud/battle_gui_controller.h"
#include "battle/results/panels/battle_gui_result_battle_rank.h"
#include "battle/results/panels/battle_gui_result_radar_graph.h"
#include "battle/results/panels/battle_gui_result_reward_info.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_utility.h"
#include "battle/rules/queries/game_queries.h"
#include "engine/base/log.h"
#include "engine/prefab/prefab.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

// A panel that could not be loaded is passed over.
template <class Panel>
Routine RunPanel() {
  if (!Panel::IsValid()) co_return;
  Panel::Open();
  co_await Until(Panel::IsComplete);
}

}  // namespace

VARNEX_COMPONENT(AcBattleGuiResultRoot);

bool AcBattleGuiResultRoot::StartResultSequence() {
  if (!IsValid()) return false;
  AcBattleGuiResultRoot& root = *Instance();
  if (!std::exchange(root.m_hasStarted, true)) root.StartRoutine(root.RunSequence());
  return true;
}

Routine AcBattleGuiResultRoot::RunSequence() {
  co_await LoadPanel(RESOURCE_PATH_RESULT_PLAYER_INFO);
  co_await LoadPanel(RESOURCE_PATH_RESULT_RADER_GRAPH);
  co_await LoadPanel(RESOURCE_PATH_RESULT_REWARD_INFO);

  const bool isCustom = AcGameUtility::IsCustomBattle();
  const bool isRanked =
      !isCustom && !AcBattleController::IsEventBattle() && !AcBattleController::IsCompeBattle();
  if (isRanked) co_await RunPanel<AcBattleGuiResultBattleRank>();
  co_await RunPanel<AcBattleGuiResultRadarGraph>();
  if (!isCustom) co_await RunPanel<AcBattleGuiResultRewardInfo>();

  AcBattleGuiController::AdaptBattleResultToUserData();
  AcBattleUtility::CloseChat();
  AcBattleUtility::ChangeSceneWithCloseTransition(AcSceneNameDefine::Main, true, true);
}

Routine AcBattleGuiResultRoot::LoadPanel(const char* path) {
  const Ptr<Prefab> panel = co_await ObservableResources::LoadAsset<Prefab>(path);
  if (panel) Instantiate(panel->Root(), &Object());
}

}  // namespace varnex
