#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace varnex {

// Lets the hero that the player camera follows show through what stands between it and the
// camera, a block or a land's crystal, as a flat shape of one colour, so that the player never
// loses it from sight. It sits beside the camera director.
class AcOwnHeroSilhouette final : public Component {
 public:
  static void Describe(Schema<AcOwnHeroSilhouette>& schema);

  void OnLateUpdate() override;
  void OnDisable() override;

  // Gives the hero's toon materials the colour that they show behind others in.
  static void Paint(SceneObject& hero, Color color);

 private:
  Color m_color;
  Ref<SceneObject> m_shown;
};

}  // namespace varnex
