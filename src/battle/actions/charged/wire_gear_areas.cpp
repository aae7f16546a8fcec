/*
 * Filters what enters a wire gear's areas and reports it to the gear. One template serves heroes
 * and movable objects, with the overloads of BodyOf and IsInPlay hiding their differences. The
 * gear itself decides whether a target counts, and gets the area along with each entry, so that it
 * can tell searching from striking by the tag.
 */
#include "battle/actions/charged/wire_gear_areas.h"

#include "battle/actions/charged/wire_gear_action.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/rules/object/movable_battle_object.h"

namespace varnex {
namespace {

const AcBattleObject& BodyOf(const AcBattleHeroControl& hero) { return *hero.Hero(); }
const AcBattleObject& BodyOf(const AcMovableBattleObject& object) { return object; }

// A movable object is always in play.
bool IsInPlay(const AcBattleHeroControl& hero) { return !hero.IsDead() && !hero.Hero()->IsHide(); }
bool IsInPlay(const AcMovableBattleObject&) { return true; }

}  // namespace

// Without a gear, before this call or after one with null, the area accepts nobody and reports
// nothing.
template <class TObject>
void WireGearHitArea<TObject>::Initialize(AcHeroActionWireGear* parent, HitAreaTag tag) {
  m_parentClass = parent;
  m_tag = tag;
}

template <class TObject>
bool WireGearHitArea<TObject>::IsValidTarget(TObject& object) {
  return m_parentClass && IsInPlay(object) &&
         m_parentClass->IsValidAreaTarget(BodyOf(object), m_tag);
}

template <class TObject>
void WireGearHitArea<TObject>::OnObjectEnter(Entry& entry) {
  if (m_parentClass && entry.TargetObject)
    m_parentClass->OnEnterAreaHit(*entry.TargetObject, *this);
}

// The member bodies are visible only here, so each kind of target needs its own instantiation.
template class WireGearHitArea<AcBattleHeroControl>;
template class WireGearHitArea<AcMovableBattleObject>;

}  // namespace varnex
