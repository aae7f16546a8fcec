#pragma once

#include <vector>

#include "engine/base/ptr.h"

namespace varnex {

// What a running hero action attaches to a battle object.
// TODO(battle/actions): the kinds of work.
class AcHeroActionWork {
 public:
  virtual ~AcHeroActionWork() = default;

  virtual float GetRatioForLandExpansion() const { return 1; }

  static bool HasGuardLargeDamageWork(const std::vector<Ptr<AcHeroActionWork>>& works) {
    return false;
  }
};

}  // namespace varnex
