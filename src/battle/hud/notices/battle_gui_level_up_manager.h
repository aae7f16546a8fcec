#pragma once

#include "core/singleton.h"

namespace varnex {

// The notice of a new hero level.
// TODO(battle/hud): the notice.
class AcBattleGuiLevelUpManager final : public Singleton<AcBattleGuiLevelUpManager> {
 public:
  static void EmitLevelUp(int level) {}
};

}  // namespace varnex
