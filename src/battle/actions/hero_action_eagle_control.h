#pragma once

#include "battle/actions/hero_action.h"
#include "engine/scene/ref.h"

namespace varnex {

class AcHeroActionEagle;

// The hero action that sends the eagle out.
// TODO(battle/actions): the action.
class AcHeroActionEagleControl : public AcHeroAction {
 public:
  Ref<AcHeroActionEagle> Eagle() const { return nullptr; }
};

}  // namespace varnex
