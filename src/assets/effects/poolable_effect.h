#pragma once

#include "core/scene/component_pool.h"
#include "engine/anim/tween/tween.h"
#include "engine/reactive/scheduler.h"

namespace varnex {

// An effect whose copies are reused: effect.Rent().RePlayTweeners().ReturnByTimer(0.5f).
class PoolableEffect final : public Component {
 public:
  // These two are called on the template.
  PoolableEffect& Rent();
  void Clear(bool callOnBeforeRent = false);

  PoolableEffect& RePlayTweeners(TweenDirection direction = TweenDirection::Forward);
  PoolableEffect& ReturnByTimer(float seconds, const Scheduler& scheduler = {});

 private:
  using Pools = ComponentPool<PoolableEffect>;

  Ptr<Pools::Pool> pool;
};

}  // namespace varnex
