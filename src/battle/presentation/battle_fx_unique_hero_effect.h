#pragma once

#include "engine/scene/component.h"

namespace varnex {

// Shows and hides a hero's own effects by its state.
// TODO(battle/presentation): the effects and their conditions.
class AcBattleFxUniqueHeroEffect : public Component {
 public:
  void SetOwnerUserId(int userId) {}
};

}  // namespace varnex
