#pragma once

#include <algorithm>

#include "protocol/structure/hero.h"

namespace varnex::standin {

// Whether the player owns that costume of the hero.
inline bool HasCostume(const structure::HeroInfo& hero, int costumeNo) {
  return std::ranges::find(hero.costumeList, costumeNo) != hero.costumeList.end();
}

// The costume in which everyone sees the player's hero, in a battle, its replay and a lounge: the
// one asked for if the player owns it, else the hero's own, which the hero list chose, else the
// default that comes with the hero.
inline int WornCostume(const structure::HeroInfo& hero, int costumeNo) {
  if (HasCostume(hero, costumeNo)) return costumeNo;
  return HasCostume(hero, hero.costumeNo) ? hero.costumeNo : 0;
}

}  // namespace varnex::standin
