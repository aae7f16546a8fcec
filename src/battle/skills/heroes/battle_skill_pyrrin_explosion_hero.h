#pragma once

#include "engine/scene/component.h"

namespace varnex {

// Blows its hero up.
// TODO(battle/skills): the skill.
class AcBattleSkillPyrrinExplosionHero : public Component {
 public:
  void Invoke() {}
};

}  // namespace varnex
