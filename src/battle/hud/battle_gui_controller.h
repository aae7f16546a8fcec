#pragma once

#include "battle/rules/battle_controller.h"
#include "core/singleton.h"

namespace varnex {

// Leads the HUD through a battle.
// TODO(battle/hud): the states.
class AcBattleGuiController final : public Singleton<AcBattleGuiController> {
 public:
  static bool IsSkipDeathVoxel() { return false; }
  static void NotifyOpenChallengeStart() {}
  static void NotifyCloseChallengeStart() { AcBattleController::CloseChallengeStart(); }
  static void NotifyCloseChallengeResult() {}
  static Ptr<message::ResFinishBattle> GetBattleResult() { return nullptr; }
  static void AdaptBattleResultToUserData() {}
  static bool StartWaitGameStart() { return false; }
  static float GetDelayWinLoseOpen() { return 0; }
};

}  // namespace varnex
