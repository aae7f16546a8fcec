#pragma once

#include "battle/rules/battle_types.h"
#include "engine/base/math.h"

namespace varnex {

// The blackboard through which the tasks of a tree reach its hero.
class BtVarBattleAiParam {
 public:
  // The tree variable that holds it.
  static constexpr const char* kVariable = "BattleAiParamLink";

  bool IsValid() const;
  bool IsOwner() const;
  void Clear();

  Ref<AcStageLand> GetLandPointRandom(GroupArg group) const;
  Ref<AcStageLand> GetLandPointNearest(GroupArg group) const;
  void SetTarget(Vec3 position, AcBattleObject* target) const;

  Ref<AcBattleHeroControl> BattleHeroControlLink;
  // The last choice of a BtSet task. The hero's present target is its controller's.
  Ref<AcBattleObject> TargetBattleObjectLink;
};

}  // namespace varnex
