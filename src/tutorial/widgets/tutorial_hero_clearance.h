#pragma once

#include <optional>

#include "engine/ui/rect.h"

namespace varnex {

// Keeps a lesson box in the middle of a battle off the player's hero and off the lands, which the
// land lessons' boxes tell of: where the box would lie over the hero, from its feet to its name
// plate, or over a land's pillar or marker, it stands higher or lower, at the nearest place between
// the score and the cards that leaves them all in sight, or, where the screen has none, at the one
// that covers the least of them, and the markers that it would cover then go aside. It stops short
// of the buttons at the top right, which turn the camera. It takes its place as the box shows,
// before its first frame is drawn, and keeps it after. It sits on the middle lesson box; outside a
// battle it does nothing.
class AcTutorialHeroClearance final : public UiComponent {
 public:
  static void Describe(Schema<AcTutorialHeroClearance>& schema);

  void OnEnable() override;
  void OnLateUpdate() override;

 private:
  void StopShortOfTheButtons();
  void Place();

  // Where the layout sets the frame, in the canvas's units.
  std::optional<Vec2> m_home;
  float m_gap = 16;
};

}  // namespace varnex
