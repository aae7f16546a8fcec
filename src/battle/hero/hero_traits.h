#pragma once

namespace varnex {

// Where single heroes depart from the common rules of the controller.
struct HeroTraits {
  static const HeroTraits& Of(int heroId);

  // After a hero action is released
  bool passesThroughHeroesAfterAction = false;
  bool skidsAfterAction = false;
  bool dropsStraightAfterAction = false;
  // Its slides glance off walls instead of stopping at them.
  bool glancesInAction = false;
  bool glancesAfterAction = false;

  bool movesWhileAttacking = false;
  bool repeatsFrozenAttacks = false;
  bool callsOutMarkedTarget = false;
  bool carriesTurret = false;
  bool seesThroughCompanion = false;
  // Its hero skill runs through several states, and its copies outlive their death in it.
  bool ridesRocket = false;
  // It swaps weapons, each with a taunt of its own, and can be stunned in its hero skill.
  bool swapsWeapons = false;

  // Its hero skill: the copies start it from the owner's very place; it ends a flinch; it keeps
  // no target.
  bool syncsSpecialPosition = false;
  bool steadiesForSpecial = false;
  bool dropsTargetInSpecial = false;
};

}  // namespace varnex
