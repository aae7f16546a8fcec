#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace varnex {

// Shows a stage's ordinary scenery, or its scenery for a replay in augmented reality.
class AcBattleFxArObject final : public Component {
 public:
  static void Describe(Schema<AcBattleFxArObject>& schema);

  void UpdateVisibility() const;
  void OnEnable() override { UpdateVisibility(); }

  std::vector<Ref<SceneObject>> NormalObjects;
  std::vector<Ref<SceneObject>> ARObjects;
  // Shown only in front of the camera's picture, without a sky.
  std::vector<Ref<SceneObject>> ARAndCameraBackgroundObjects;
};

}  // namespace varnex
