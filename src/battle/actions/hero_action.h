#pragma once

namespace varnex {

// What a hero does while the stick is held, and when it is let go.
// TODO(battle/actions): the action.
class AcHeroAction {
 public:
  virtual ~AcHeroAction() = default;
};

}  // namespace varnex
