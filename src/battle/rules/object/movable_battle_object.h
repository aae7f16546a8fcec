#pragma once

#include "battle/rules/object/battle_object.h"

namespace varnex {

// What hero actions know of an object that players push and strike about outside a battle, such
// as the lobby's ball, which derives from this.
class AcMovableBattleObject : public AcBattleObject {
 public:
  virtual bool IsGround() const = 0;
};

}  // namespace varnex
