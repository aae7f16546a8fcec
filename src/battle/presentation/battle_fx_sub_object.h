#pragma once

#include "battle/players/skill_param_growth.h"
#include "core/game_enums.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattleHeroControl;

// Passes an effect's owner on to the effects that it spawns.
// TODO(battle/presentation): the spawning.
class AcBattleFxSubObject : public Component {
 public:
  void SetParam(const Ref<AcBattleHeroControl>& hero, const Ptr<AcSkillParamGrowth>& skill,
                int cardSlot, bool isSpecial, EGroupId group, EAttributeType attribute) {}
};

}  // namespace varnex
