#pragma once

#include "battle/rules/object/battle_object.h"

namespace varnex {

// A place on the stage that bots can head for.
class AcStageRelayPoint : public AcBattleObject {
 protected:
  void onAwake() override;
};

}  // namespace varnex
