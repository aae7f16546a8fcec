#pragma once

#include "core/game_enums.h"
#include "engine/scene/component.h"

namespace varnex {

// Tints the screen while its effect shows.
// TODO(battle/presentation): the request.
class AcBattleColorFilter : public Component {
 public:
  void SetOwnerUserId(int userId) {}
  void SetOwnerGroupId(EGroupId group) {}
};

}  // namespace varnex
