#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace varnex {

class ModelPart;

// Keeps a giant from filling the picture: a part of it that comes within `m_clearance` of the
// camera that draws the battle, as the giant stamps past, is left out of the picture until it has
// moved off again, so that the followed hero and the heroes beyond stay in sight. Farther parts
// stand as scenery do, the followed hero showing through them as a flat shape.
class AcStageTitanClearance final : public Component {
 public:
  static void Describe(Schema<AcStageTitanClearance>& schema);

  void OnStart() override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  float m_clearance = 3.5f;
  std::vector<Ref<ModelPart>> m_parts;
};

}  // namespace varnex
