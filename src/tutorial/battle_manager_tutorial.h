#pragma once

#include "battle/flow/battle_manager_base.h"

namespace varnex {

// Runs the tutorial's battles.
// TODO(tutorial): the lessons.
class AcBattleManagerTutorial : public AcBattleManagerBase {};

}  // namespace varnex
