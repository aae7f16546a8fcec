#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattleHeroBase;

// Lets the hero that the player camera follows show through what stands between it and the
// camera, a block or a land's crystal, as a flat shape in its team's colour, so that the player
// never loses it from sight. While a camera clip frames the hero, as its hero skill's shot does,
// the hero shows as itself over the scenery and the other heroes instead: a clip may well set the
// camera behind a block or a hero beside it, and the shot would be one flat shape or the other
// hero. It sits beside the camera director.
class AcOwnHeroSilhouette final : public Component {
 public:
  static void Describe(Schema<AcOwnHeroSilhouette>& schema);

  void OnLateUpdate() override;
  void OnDisable() override;

  // Gives the hero's toon materials the colour that they show behind others in, or has them show
  // whole over the scenery.
  static void Paint(SceneObject& hero, Color color, bool isWhole = false);

 private:
  // Blue's for the blue team, red's for the red one, by the colours that the hero shows.
  Color ColorOf(const AcBattleHeroBase* body) const;

  Color m_colorBlue;
  Color m_colorRed;
  Ref<SceneObject> m_shown;
  Ref<AcBattleHeroBase> m_shownBody;
  Color m_shownColor = kClear;
  bool m_isShownWhole = false;
};

}  // namespace varnex
