#pragma once

#include "engine/scene/component.h"

namespace varnex {

// Marks a first-person model, and says where under its hero it goes.
class AcBattleFxFpsViewObject final : public Component {
 public:
  static void Describe(Schema<AcBattleFxFpsViewObject>& schema);

  Vec3 SpawnPositionOffset = kZero;
  Vec3 SpawnRotationOffset = kZero;
};

}  // namespace varnex
