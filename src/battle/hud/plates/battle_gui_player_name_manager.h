#pragma once

#include "core/singleton.h"

namespace varnex {

class AcBattlePlayer;
class AcHeroActionTrunk;
class AcHeroActionTrunkControl;

// The name plates over the heroes.
// TODO(battle/hud): the plates.
class AcBattleGuiPlayerNameManager final : public Singleton<AcBattleGuiPlayerNameManager> {
 public:
  static void RegistBattlePlayer(const Ptr<AcBattlePlayer>& player, int ownGroupId,
                                 int ownCardLevelTotal) {}
  static void UnregistBattlePlayer(const Ptr<AcBattlePlayer>& player) {}
  static void RegistTrunk(const Ptr<AcHeroActionTrunkControl>& control, AcHeroActionTrunk& trunk,
                          int groupId, int playerId) {}
  static void UnregistTrunk(AcHeroActionTrunk& trunk) {}
  static void StartVisible() {}
  static void SetIsShow(bool isShown) {}
};

}  // namespace varnex
