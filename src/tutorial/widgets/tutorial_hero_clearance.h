#pragma once

#include <optional>

#include "engine/ui/rect.h"

namespace varnex {

// Keeps a lesson box in the middle of a battle off the player's hero and off the lands, which the
// land lessons' boxes tell of: where the box would lie over the hero, from its feet to its name
// plate, or over a land's pillar or marker, it stands higher or lower, at the nearest place between
// the score and the cards that leaves them all in sight, or, where the screen has none, at the one
// that covers the least of them. It sits on the middle lesson box; outside a battle it does
// nothing.
class AcTutorialHeroClearance final : public UiComponent {
 public:
  static void Describe(Schema<AcTutorialHeroClearance>& schema);

  void OnLateUpdate() override;

 private:
  // Where the layout sets the frame, in the canvas's units.
  std::optional<Vec2> m_home;
  float m_gap = 16;
};

}  // namespace varnex
