/*
 * Answers short questions about the state of the battle and passes the own hero's land growth to
 * the battle manager.
 */
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "protocol/structure/battle_game.h"

// What the battle manager answers.
namespace varnex {

bool AcBattleController::IsGameRunning() {
  const IBattleFlow& flow = Flow();
  return flow.IsGameStarted() && !flow.IsGameEnded() && !flow.IsGameExit();
}

bool AcBattleController::IsInputPenalty() { return Flow().InputPenaltyTimer() > 0; }

// 0 also while the flow has no rule.
float AcBattleController::RuleTime() {
  const Ptr<structure::GameRule>& rule = Flow().GameRule();
  return rule ? static_cast<float>(rule->time) : 0;
}

// Ignored for other players' objects, and altogether in replays and watched battles.
void AcBattleController::AddLandExpand(Target object, float addSize) {
  if (IsManualPlayer(object)) BattleManager()->AddLandExpand(addSize);
}

}  // namespace varnex
