#pragma once

#include "engine/scene/component.h"
#include "protocol/battle_enums.h"

namespace varnex {

// Places a hero's coils.
// TODO(battle/skills): the skill.
class AcBattleSkillTeslaCoilHero : public Component {
 public:
  void CreateNewCoil(battle::ATK_ATTR attr) {}
  int CoilCount() const { return 0; }
};

}  // namespace varnex
