#pragma once

#include "engine/scene/component.h"

namespace varnex {

// The aura of a hero skill.
// TODO(battle/presentation): the effect.
class AcBattleFxHeroExecSkillAura : public Component {
 public:
  void StartAura(bool isReset) {}
  void EndAura(bool isReset) {}
  bool ExecHeroSkill() { return false; }
};

}  // namespace varnex
