#pragma once

namespace varnex {

// A request to tint the screen, known to its manager by identity.
// TODO(battle/presentation): its values, and their schema for AcPlayerCamera's death filter.
struct BattleColorFilter {};

}  // namespace varnex
