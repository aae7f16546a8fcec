#pragma once

#include "core/singleton.h"

namespace varnex {

// The name plates over the lands.
// TODO(battle/hud): the plates.
class AcBattleGuiStageLandNameManager final : public Singleton<AcBattleGuiStageLandNameManager> {
 public:
  static void SetIsVisible(bool isVisible) {}
};

}  // namespace varnex
