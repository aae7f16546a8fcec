#include "battle/rules/battle_utility.h"

#include "battle/rules/battle_controller.h"

namespace varnex::AcBattleUtility {

bool IsBattleRunning() { return AcBattleController::IsGameRunning(); }
bool IsBattleEnded() { return AcBattleController::IsGameEnded(); }
bool IsTutorial() { return AcBattleController::IsTutorial(); }

}  // namespace varnex::AcBattleUtility
