/*
 * Holds small chores around a battle: questions passed on to the controller and the flow, the
 * level of the bots, notices to the screens and the ways out to another scene. The three scene
 * changes differ in their transition but share one helper, which settles the destination before
 * the scene manager is called.
 */
#include "battle/rules/battle_utility.h"

#include "app/game_status.h"
#include "app/scene_manager.h"
#include "battle/players/battle_player_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/battle_notices.h"
#include "battle/rules/chat_notices.h"

namespace varnex::AcBattleUtility {
namespace {

// The lowest user levels that meet bots of level 2 and 3.
constexpr int kAiLevelSteps[] = {11, 21};

std::string _switchChangeSceneName(const std::string& scene, bool returnToLobby) {
  // The exchange reads the flag and clears it in one step, whatever the scene or `returnToLobby`.
  // So only the first change after a battle from the lobby can be redirected, and one that stays
  // with its own scene uses the flag up as well.
  const bool isFromLobby =
      AcGameStatus::IsValid() && std::exchange(AcGameStatus::Instance()->IsBattleFromLobby, false);
  return isFromLobby && returnToLobby && scene == AcSceneNameDefine::Main ? AcSceneNameDefine::Lobby
                                                                          : scene;
}

}  // namespace

bool IsBattleRunning() { return AcBattleController::IsGameRunning(); }
bool IsBattleEnded() { return Flow().IsGameEnded(); }
bool IsTutorial() { return AcBattleController::IsTutorial(); }

int GetAiLevel(int userLevel) {
  // Counts the steps reached: user level 10 reaches none and gives 1, 11 gives 2, and 21 reaches
  // both and gives 3.
  return 1 + static_cast<int>(
                 std::ranges::count_if(kAiLevelSteps, [=](int step) { return userLevel >= step; }));
}

void UpdateInputStickVisibleForAi() {
  if (AcBattlePlayerManager::IsBattlePlayerOwnerEnableAI()) {
    // Hiding goes out even after the battle has ended, but showing does not: an ended battle
    // without the AI sends nothing.
    Notices().stickShown.Emit(false);
  } else if (!IsBattleEnded()) {
    Notices().stickShown.Emit(true);
  }
}

void CloseChat() { RaiseNotice<ChatClosed>(); }

void ChangeSceneWithCloseTransition(const std::string& scene, bool showTips, bool returnToLobby) {
  AcSceneManager::Instance()->ChangeSceneWithCloseTransition(
      _switchChangeSceneName(scene, returnToLobby), showTips);
}

void ChangeSceneWithCloseTransitionBlack(const std::string& scene, bool returnToLobby) {
  AcSceneManager::Instance()->ChangeSceneWithCloseTransitionBlack(
      _switchChangeSceneName(scene, returnToLobby));
}

void ChangeSceneWithCloseTransitionWhite(const std::string& scene, bool returnToLobby) {
  AcSceneManager::Instance()->ChangeSceneWithCloseTransitionWhite(
      _switchChangeSceneName(scene, returnToLobby));
}

}  // namespace varnex::AcBattleUtility
