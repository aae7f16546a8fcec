#pragma once

#include <vector>

#include "engine/scene/ref.h"

namespace varnex {

class Animator;
class ClipPlayer;

// Advances the enabled animators and clip players once a frame.
class AnimationClock {
 public:
  static AnimationClock& Get();

  void Tick();

  std::vector<Ref<Animator>> animators;
  std::vector<Ref<ClipPlayer>> players;
};

}  // namespace varnex
