/*
 * Drives the end of a battle with a state table whose states start routines, and whose routines
 * send the event that moves it on. StartResultSequence takes it from waiting to Loading, where
 * LoadPanels brings in the panel prefabs one after another; EndLoading then starts RunSequence.
 * That shows the panels that suit the kind of battle, one at a time, stores the result and changes
 * to the Main scene.
 */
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
  // LoadPanel creates nothing when an asset is missing, so the instance has to be checked before
  // Open.
  if (!Panel::IsValid()) co_return;
  Panel::Open();
  co_await Until(Panel::IsComplete);
}

// The rewards take their turn once their texts are there, and are passed over if they cannot be.
Routine RunRewards() {
  using Panel = AcBattleGuiResultRewardInfo;
  while (Panel::IsValid() && !Panel::Open()) co_await NextFrame();
  // The instance is asked for again on every check, so the wait also ends if the panel goes away
  // before it completes.
  co_await Until([] { return !Panel::IsValid() || Panel::IsComplete(); });
}

}  // namespace

VARNEX_COMPONENT(AcBattleGuiResultRoot);

void AcBattleGuiResultRoot::OnCreate() {
  Singleton::OnCreate();
  using enum EState;
  using enum EEvent;
  auto& table = m_stateTableTask;
  table.RegistStateTransition(Empty, {{Rematch, Setup}});
  table.RegistStateTransition(Setup, {{EndSetup, WaitResultSequence}});
  table.RegistStateTransition(WaitResultSequence, {{EEvent::StartResultSequence, Loading}});
  table.RegistStateTransition(Loading, {{EndLoading, Running}, {EndResultSequence, Empty}});
  table.RegistStateTransition(Running, {{EndResultSequence, Empty}});
  // Every other event leaves the state as it is.
  for (const EState state : {Empty, Setup, WaitResultSequence, Loading, Running}) {
    // This loop also names the pairs registered above, so those must keep their first target for
    // the sequence to advance.
    for (const EEvent event : {Rematch, EndSetup, EEvent::StartResultSequence, EndLoading,
                               EndResultSequence, EEvent::EndBattle}) {
      table.RegistStateTransition(state, {{event, Exception}});
    }
  }
  table.RegistStateTask(Setup, {.init = [this] { m_stateTableTask.TransitionState(EndSetup); }});
  table.RegistStateTask(Loading, {.init = [this] { StartRoutine(LoadPanels()); }});
  table.RegistStateTask(Running, {.init = [this] { StartRoutine(RunSequence()); }});
  // Comes last, so that the transitions and tasks are in place when the init of Setup runs, which
  // moves straight on to WaitResultSequence.
  table.SetInitialState(Setup);
}

// True means only that the event was sent, not that the state changed.
bool AcBattleGuiResultRoot::Send(EEvent event) {
  if (!IsValid()) return false;
  Instance()->m_stateTableTask.TransitionState(event);
  return true;
}

bool AcBattleGuiResultRoot::StartResultSequence() { return Send(EEvent::StartResultSequence); }
bool AcBattleGuiResultRoot::Rematch() { return Send(EEvent::Rematch); }
bool AcBattleGuiResultRoot::EndBattle() { return Send(EEvent::EndBattle); }

Routine AcBattleGuiResultRoot::LoadPanels() {
  co_await LoadPanel(RESOURCE_PATH_RESULT_PLAYER_INFO);
  co_await LoadPanel(RESOURCE_PATH_RESULT_RADER_GRAPH);
  co_await LoadPanel(RESOURCE_PATH_RESULT_REWARD_INFO);
  m_stateTableTask.TransitionState(EEvent::EndLoading);
}

// A custom battle shows the radar graph alone, an event or compe battle adds the rewards, and any
// other battle starts with the rank as well.
Routine AcBattleGuiResultRoot::RunSequence() {
  const bool isCustom = AcGameUtility::IsCustomBattle();
  const bool isRanked =
      !isCustom && !AcBattleController::IsEventBattle() && !AcBattleController::IsCompeBattle();
  if (isRanked) co_await RunPanel<AcBattleGuiResultBattleRank>();
  co_await RunPanel<AcBattleGuiResultRadarGraph>();
  if (!isCustom) co_await RunRewards();

  // The result goes into the user data before the change of scene is asked for, so that Main is
  // not entered on the old data.
  AcBattleGuiController::AdaptBattleResultToUserData();
  AcBattleUtility::CloseChat();
  AcBattleUtility::ChangeSceneWithCloseTransition(AcSceneNameDefine::Main, true, true);
}

Routine AcBattleGuiResultRoot::LoadPanel(const char* path) {
  const Ptr<Prefab> panel = co_await ObservableResources::LoadAsset<Prefab>(path);
  if (panel) Instantiate(panel->Root(), &Object());
}

}  // namespace varnex
