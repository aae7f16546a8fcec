#pragma once

#include "core/singleton.h"

namespace varnex {

// Shows where the own hero is hit from.
// TODO(battle/hud): the marks.
class AcBattleGuiDamageDirectionManager final
    : public Singleton<AcBattleGuiDamageDirectionManager> {
 public:
  static void EmitDamage(int attackerId) {}
};

}  // namespace varnex
