#pragma once

#include "core/game_enums.h"
#include "engine/scene/component.h"

namespace varnex {

// A part of an effect that takes its element's colour.
// TODO(battle/presentation): the colouring.
class AcBattleFxAttributeColorSettingProperty : public Component {
 public:
  void AdaptProperty(EAttributeType attribute) {}
};

}  // namespace varnex
