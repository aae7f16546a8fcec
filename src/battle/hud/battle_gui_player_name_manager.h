#pragma once

#include "core/singleton.h"

namespace varnex {

// The name plates over the heroes.
// TODO(battle/hud): the plates.
class AcBattleGuiPlayerNameManager final : public Singleton<AcBattleGuiPlayerNameManager> {
 public:
  static void SetIsShow(bool isShown) {}
};

}  // namespace varnex
