#pragma once

#include "core/singleton.h"

namespace varnex {

class AcBattlePlayer;

// The panels of the team mates.
// TODO(battle/hud): the panels.
class AcBattleGuiAllyHeroManager final : public Singleton<AcBattleGuiAllyHeroManager> {
 public:
  static void RegistPlayer(const Ptr<AcBattlePlayer>& player, int ownGroupId) {}
  static void NotifyHeal(const Ptr<AcBattlePlayer>& player) {}
};

}  // namespace varnex
