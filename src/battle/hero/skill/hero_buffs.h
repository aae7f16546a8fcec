#pragma once

#include "battle/hero/hero_unit.h"

namespace varnex {

// Carries out what the buffs and debuffs on a hero's body do to it.
class HeroBuffs : public HeroUnit {
 public:
  using HeroUnit::HeroUnit;

  void InitializeBuffDebuffSubscriptions();
  void ApplyBuffDebuff();
};

}  // namespace varnex
