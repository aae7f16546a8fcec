#pragma once

#include "engine/scene/component.h"

namespace varnex {

// Reads the lens values that a camera clip carries in its object's scale.
// TODO(battle/presentation): the clip planes.
class MayaCameraConverter : public Component {
 public:
  bool IsConverted() const { return Object().LocalScale() != kOne; }
  void UpdateParam() { Fov = Object().LocalScale().z; }
  void Reset() {
    Object().SetLocalPosition(kZero);
    Object().SetLocalRotation(kNoRotation);
    Object().SetLocalScale(kOne);
  }

  float Fov = 60;
};

}  // namespace varnex
