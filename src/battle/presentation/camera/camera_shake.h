#pragma once

#include "engine/scene/component.h"

namespace varnex {

// One timed shake of the player camera.
// TODO(battle/presentation): the shake.
class AcCameraShake : public Component {
 public:
  void Play(float delay, float duration, float fadeOutDuration, float power, bool isAutoDeath) {}
};

}  // namespace varnex
