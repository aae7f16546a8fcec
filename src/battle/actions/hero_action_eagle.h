#pragma once

#include "engine/scene/component.h"

namespace varnex {

class AcBattleHeroControl;
class AcBattleObject;

// A hero's eagle.
// TODO(battle/actions): flying and attacking.
class AcHeroActionEagle : public Component {
 public:
  AcBattleHeroControl* Enemy() const { return nullptr; }
  AcBattleObject* TargetAsOfSpecialSkill() const { return nullptr; }
  bool IsAttacking() const { return false; }
};

}  // namespace varnex
