#pragma once

#include "engine/scene/component.h"

namespace varnex {

// One card slot.
// TODO(battle/hud): the slot and its gestures.
class AcBattleGuiDeckCard : public Component {
 public:
  int SlotNo() const { return 0; }
};

}  // namespace varnex
