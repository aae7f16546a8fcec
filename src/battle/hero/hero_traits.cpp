/*
 * Looks up where a hero departs from the common rules, in a table built at compile time. A hero
 * without a row gets a shared set in which every flag is false, so callers can test a flag without
 * asking first whether the hero has traits.
 */
#include "battle/hero/hero_traits.h"

#include "masterdata/records/vocabulary/hero_kinds.h"

namespace varnex {
namespace {

using namespace MASTER_HERO_ID;

struct Row {
  int heroId;
  HeroTraits traits;
};

constexpr HeroTraits kCommon;
// A row names just the flags that are true; the others keep their false default. The search stops
// at the first match, so a second row for the same id would have no effect.
constexpr Row kRows[] = {
    {AT_CG00, {.passesThroughHeroesAfterAction = true}},
    {HM00, {.repeatsFrozenAttacks = true}},
    {GK00,
     {.passesThroughHeroesAfterAction = true,
      .skidsAfterAction = true,
      .syncsSpecialPosition = true}},
    {RE00, {.callsOutMarkedTarget = true, .carriesTurret = true}},
    {RR00, {.dropsStraightAfterAction = true}},
    {TT00, {.glancesInAction = true}},
    {TT01, {.glancesInAction = true}},
    {GG00, {.movesWhileAttacking = true}},
    {EG00, {.seesThroughCompanion = true}},
    {DN00, {.ridesRocket = true, .dropsTargetInSpecial = true}},
    {DK00, {.glancesAfterAction = true, .dropsTargetInSpecial = true}},
    {LV00, {.syncsSpecialPosition = true}},
    {DQ00, {.steadiesForSpecial = true}},
    {KA00, {.dropsTargetInSpecial = true}},
    {KM00, {.dropsTargetInSpecial = true}},
    {IB00, {.dropsTargetInSpecial = true}},
    {NH00, {.swapsWeapons = true, .dropsTargetInSpecial = true}},
    {NH01, {.swapsWeapons = true, .dropsTargetInSpecial = true}},
    {NH02, {.swapsWeapons = true, .dropsTargetInSpecial = true}},
};

}  // namespace

// The result refers to static storage, so callers may keep the reference.
const HeroTraits& HeroTraits::Of(int heroId) {
  for (const Row& row : kRows) {
    if (row.heroId == heroId) return row.traits;
  }
  return kCommon;
}

}  // namespace varnex
