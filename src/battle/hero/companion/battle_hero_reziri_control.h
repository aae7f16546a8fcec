#pragma once

#include "engine/scene/component.h"

namespace varnex {

// Drives the healing companion.
// TODO(battle/hero): the companion.
class AcBattleHeroReziriControl : public Component {
 public:
  void Setting(float speedRate, float healRate, float dashRate) {}
};

}  // namespace varnex
