#pragma once

namespace varnex {

// What a running hero action attaches to a battle object.
// TODO(battle/actions): the kinds of work.
class AcHeroActionWork {
 public:
  virtual ~AcHeroActionWork() = default;
};

}  // namespace varnex
