#pragma once

#include "battle/actions/hero_action_eagle.h"
#include "battle/hero/battle_hero_control.h"

namespace varnex {

class IHeroCompanion;

// Null for a hero without one.
inline AcHeroActionEagle* EagleOf(const AcBattleHeroControl& hero) {
  for (IHeroCompanion* companion : hero.Companions()) {
    if (auto* eagle = dynamic_cast<AcHeroActionEagle*>(companion)) return eagle;
  }
  return nullptr;
}

}  // namespace varnex
