#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component_type.h"

namespace varnex {

class IARPlatform;

// Two fingers scale and turn the stage on its surface, and one drags it.
class ArGestures {
 public:
  static void Describe(Schema<ArGestures>& schema);

  void ResetScale() { currentScale = DefaultWorldScale; }
  // False, doing nothing, while the platform has no surface.
  bool Update(IARPlatform* platform, bool mayBeginDrag);
  float Scale() const { return currentScale; }
  float RotationY() const { return currentRotationY; }

 private:
  void Pinch(Vec2 span);
  void Drag(IARPlatform& platform, bool mayBegin);

  float MaxWorldScale = 230;
  float MinWorldScale = 1;
  float DefaultWorldScale = 230;

  float currentScale = 230;
  float currentRotationY = 0;
  // From the first finger to the second, in screen widths.
  std::optional<Vec2> m_lastSpan;
  std::optional<int> m_dragTouchId;
};

}  // namespace varnex
