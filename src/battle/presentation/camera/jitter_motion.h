#pragma once

#include "engine/scene/component.h"

namespace varnex {

// Gives a camera its hand-held feel and its hit reactions.
// TODO(battle/presentation): the motion.
class JitterMotion : public Component {
 public:
  float positionFrequency = 0.2f;
  float rotationFrequency = 0.2f;
  float positionAmount = 0.05f;
  float rotationAmount = 0.5f;
  float coefShakeIntensity = 0.1f;
  float shakeDecay = 0;
  bool damageShake = false;
  bool hitZoom = false;
};

}  // namespace varnex
