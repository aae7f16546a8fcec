#include "battle/rules/battle_controller.h"
#include "tutorial/battle_manager_tutorial.h"

namespace varnex {

// Defined above the battle, as only the tutorial knows its manager's type.
Ref<AcBattleManagerTutorial> AcBattleController::GetTutorialManager() {
  return BattleManager().As<AcBattleManagerTutorial>();
}

}  // namespace varnex
