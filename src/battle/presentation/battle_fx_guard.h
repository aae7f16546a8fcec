#pragma once

#include "engine/scene/component.h"

namespace varnex {

// Says where and how a hero shows its guards.
// TODO(battle/presentation): the settings.
class AcBattleFxGuard : public Component {
 public:
  void Initialize() {}
};

}  // namespace varnex
