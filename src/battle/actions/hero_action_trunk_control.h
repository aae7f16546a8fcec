#pragma once

#include "battle/actions/hero_action.h"

namespace varnex {

class AcBattleObject;

// Commands a hero's two trunks, 0 and 1.
// TODO(battle/actions): the action.
class AcHeroActionTrunkControl : public AcHeroAction {
 public:
  void HeroAction(bool isHeld) {}
  void ProtectedDamage(AcBattleObject* protectTarget, int damage, int attackerUserId, Vec3 from) {}
  void StartTrunkHeroSkill(int trunk) {}
  void StartTrunkHeroSkillLoop() {}
  AcBattleObject* TargetOfTrunk(int trunk) const { return nullptr; }
};

}  // namespace varnex
