#pragma once

#include "engine/scene/component.h"

namespace varnex {

// The battle's clock.
// TODO(battle/hud): the clock.
class AcBattleGuiGameTimeLimit : public Component {};

}  // namespace varnex
