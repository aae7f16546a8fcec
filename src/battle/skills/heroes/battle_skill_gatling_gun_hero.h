#pragma once

#include "engine/scene/component.h"

namespace varnex {

// Places a hero's guns.
// TODO(battle/skills): the skill.
class AcBattleSkillGatlingGunHero : public Component {
 public:
  void CreateNewGatlingGunByLocalSkill() {}
  int GatlingGunObjectCount() const { return 0; }
};

}  // namespace varnex
