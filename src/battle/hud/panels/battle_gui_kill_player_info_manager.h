#pragma once

#include "core/singleton.h"

namespace varnex {

struct AttackParam;

// Tells the player who killed its hero, and how.
// TODO(battle/hud): the panel.
class AcBattleGuiKillPlayerInfoManager final : public Singleton<AcBattleGuiKillPlayerInfoManager> {
 public:
  static void Open(const AttackParam& attack, bool isWeak) {}
};

}  // namespace varnex
