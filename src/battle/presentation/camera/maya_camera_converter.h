#pragma once

#include "engine/scene/component.h"

namespace varnex {

// Reads the lens that a camera clip carries in its object's scale: near plane, far plane and field
// of view. A scale of one carries none.
class MayaCameraConverter final : public Component {
 public:
  bool IsConverted() const { return Object().LocalScale() != kOne; }
  void UpdateParam();
  void Reset() const;

  float NearClip = 0.3f;
  float FarClip = 10000;
  float Fov = 60;
};

// A camera that takes its field of view from such a clip itself. Those clips look along -z.
class AcMayaCamera final : public Component {
 public:
  void OnLateUpdate() override;
};

}  // namespace varnex
