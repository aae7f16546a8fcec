#pragma once

#include "battle/skills/fields/battle_skill_field_base.h"

namespace varnex {

class AcBattleHeroControl;
class AcHeroActionWireGear;
class AcMovableBattleObject;

// The wire gear's two kinds of area: a box that looks for a target below and ahead of the hero, and
// a sphere around the hero that strikes a target in the air.
enum class HitAreaTag { Sratch, Attack };

// One area of a wire gear, on a child of its hero. It tells the gear of each object of its kind
// that enters it and may be searched for or struck.
template <class TObject>
class WireGearHitArea final : public AcBattleSkillFieldBase<TObject, int> {
 public:
  using Entry = typename AcBattleSkillFieldBase<TObject, int>::ObjectWrapper;

  // Null when the gear is gone.
  void Initialize(AcHeroActionWireGear* parent, HitAreaTag tag);
  HitAreaTag Tag() const { return m_tag; }

 private:
  bool IsValidTarget(TObject& object) override;
  void OnObjectEnter(Entry& entry) override;

  AcHeroActionWireGear* m_parentClass = nullptr;
  HitAreaTag m_tag = HitAreaTag::Sratch;
};

using AcWireGearHitArea = WireGearHitArea<AcBattleHeroControl>;
// For the lobby's movable objects.
using AcWireGearHitAreaForSoccer = WireGearHitArea<AcMovableBattleObject>;

}  // namespace varnex
