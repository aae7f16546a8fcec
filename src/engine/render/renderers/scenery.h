#pragma once

#include "engine/scene/component.h"

namespace varnex {

// Makes the renderers below its object scenery (Renderer::IsScenery), whatever their shading, as
// they are when it is created: a stage's giant stands as its blocks do, and the followed hero's
// shape shows through it.
class Scenery final : public Component {
 public:
  static void Describe(Schema<Scenery>& schema);

 protected:
  void OnCreate() override;
};

}  // namespace varnex
