#pragma once

#include "engine/scene/component.h"

namespace varnex {

enum class TutorialTouchBlockMode { None, ExceptTarget, All };

// Keeps the player's touches from the screens below the tutorial.
// TODO(tutorial): the hole over a target.
class AcTutorialTouchBlock final : public Component {
 public:
  static void Describe(Schema<AcTutorialTouchBlock>& schema);

  void SetBlockMode(TutorialTouchBlockMode mode);
  void Close() { Destroy(&Object()); }

 private:
  Ref<SceneObject> m_mask;
};

}  // namespace varnex
