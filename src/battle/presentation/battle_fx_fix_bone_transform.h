#pragma once

#include "engine/scene/component.h"

namespace varnex {

// Holds its bones at a captured pose relative to another object.
// TODO(battle/presentation): the capture and the hold.
class AcBattleFxFixBoneTransform : public Component {
 public:
  void CaptureCurrentTransform() {}

  Ref<SceneObject> ReferenceTransform;
};

}  // namespace varnex
