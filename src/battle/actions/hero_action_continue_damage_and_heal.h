#pragma once

#include "battle/actions/hero_action.h"

namespace varnex {

// Hurts those around its hero and heals it while it is held.
// TODO(battle/actions): the action.
class AcHeroActionContinueDamageAndHeal : public AcHeroAction {};

}  // namespace varnex
