/*
 * Rents copies of a template effect from a shared pool and gives them back after a delay.
 */
#include "assets/effects/poolable_effect.h"

#include "engine/base/global.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"

namespace varnex {

VARNEX_COMPONENT(PoolableEffect);

PoolableEffect& PoolableEffect::Rent() {
  const Ptr<Pools::Pool> ownPool = Global<Pools>().GetPool(*this);
  PoolableEffect& copy = ownPool->Rent();
  // The copy keeps its pool so that ReturnByTimer can find the way back without the template.
  copy.pool = ownPool;
  return copy;
}

void PoolableEffect::Clear(bool callOnBeforeRent) {
  Global<Pools>().Clear(*this, callOnBeforeRent);
}

PoolableEffect& PoolableEffect::RePlayTweeners(TweenDirection direction) {
  for (Tween* tween : GetComponentsInChildren<Tween>()) tween->Replay(direction);
  return *this;
}

PoolableEffect& PoolableEffect::ReturnByTimer(float seconds, const Scheduler& scheduler) {
  // Needs a copy that came from Rent, since pool is set nowhere else.
  Observe::Timer(seconds, scheduler).Subscribe(this, [this] { pool->Return(*this); });
  return *this;
}

}  // namespace varnex
