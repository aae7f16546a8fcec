#pragma once

#include "engine/scene/component.h"

namespace varnex {

// Lists the objects of a stage or an effect that differ in the augmented-reality view.
// TODO(battle/presentation): the declared fields and the switching.
class AcBattleFxArObject final : public Component {
 public:
  std::vector<Ref<SceneObject>> NormalObjects;
  std::vector<Ref<SceneObject>> ARObjects;
  std::vector<Ref<SceneObject>> ARAndCameraBackgroundObjects;
};

}  // namespace varnex
