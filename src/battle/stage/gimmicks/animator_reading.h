#pragma once

#include "engine/anim/animator.h"

namespace varnex {

// The state that an animator's base layer is in or is entering. All zero without an animator.
struct AnimatorReading {
  explicit AnimatorReading(const Animator* animator) {
    if (!animator) return;
    const StateInfo state = animator->NewestState();
    hash = state.nameHash;
    normalizedTime = state.normalizedTime;
    length = state.length;
  }

  float RestTime() const { return std::max(0.0f, (1 - normalizedTime) * length); }

  int32_t hash = 0;
  float normalizedTime = 0;
  float length = 0;
};

}  // namespace varnex
