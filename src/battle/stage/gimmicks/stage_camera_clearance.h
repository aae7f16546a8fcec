#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace varnex {

// Keeps a stage object from filling the picture that the battle is drawn in. A part of it that
// comes within `m_clearance` of the camera, as a giant's leg does when it stamps past, is left out
// of the picture until it has moved off again, so that the followed hero and the heroes beyond stay
// in sight; farther parts stand as scenery do, the followed hero showing through them as a flat
// shape. With `m_clearsTheSight` the whole object is left out while a part of it stands between the
// camera and the hero that it follows, before the hero's middle or head: a land's crystal, between
// the camera and a hero that holds the land from the pillar's far side, stood over a third of the
// picture with the hero a flat shape behind it.
class AcStageCameraClearance final : public Component {
 public:
  static void Describe(Schema<AcStageCameraClearance>& schema);

  void OnStart() override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  // The part's box in the world, a skinned one's as it stands at rest.
  static Bounds WorldBox(const Component& part);

  float m_clearance = 3.5f;
  bool m_clearsTheSight = false;
  // The model parts and mesh renderers that draw the object.
  std::vector<Ref<Component>> m_parts;
};

}  // namespace varnex
