#pragma once

#include "battle/flow/battle_manager_base.h"

namespace varnex {

// Lets the player try a hero among dummies, one by each land. Nothing can be captured, and there is
// no clock and no end: the settings menu is the way out.
class AcBattleManagerTrial final : public AcBattleManagerBase {
 private:
  void _onStart() override;

  Routine StartGameRoutine();
  static Ptr<structure::Player> CreatePlayerInfo();
  static void DisableAllLand();
  Routine CreateDummyPlayers(Ptr<structure::Player> own);
  void RegisterDummy(AcBattleHeroControl& dummy, const Vec3& post);
  Routine StateShowStage();
};

}  // namespace varnex
