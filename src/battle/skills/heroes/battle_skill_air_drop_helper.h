#pragma once

#include "engine/scene/component.h"

namespace varnex {

class AcBattleObject;
class AcBattleSkillRange;

// Keeps track of a hero's supply drop.
// TODO(battle/skills): the skill.
class AcBattleSkillAirDropHelper : public Component {
 public:
  void SetAirDrop(AcBattleSkillRange* drop) {}
  void DestroyAirDrop() {}
  AcBattleObject* LastTarget() const { return nullptr; }
  void SetLastTarget(AcBattleObject* target) {}
};

}  // namespace varnex
