#pragma once

#include "battle/actions/hero_action.h"
#include "protocol/battle_enums.h"

namespace varnex {

class AcBattleHeroControl;

// The hero action that warps after whom the hero has just hit.
// TODO(battle/actions): the action.
class AcHeroActionTeleportAttackPursue : public AcHeroAction {
 public:
  void SetTarget(AcBattleHeroControl* target, int skillId, float distance, battle::ATK_ATTR attr,
                 bool isMount, int skillIndex) {}
};

}  // namespace varnex
