#pragma once

#include "engine/scene/component.h"

namespace varnex::Main::World {

// The home's hero faces the player from the middle of the screen, where windows and dialogs stand
// by default, and a frame over its face leaves only its hair and legs in sight, as if it stood with
// its back turned. Once the home is the current view, which may be a moment after the frame came up
// over a view that was closing, the frame stands under the face, and under the home's side buttons
// beside it, whose labels it would cut, or over the face where the screen has no room below; one
// too tall for either stays where it is. It goes back to its own place when it
// hides, so that a frame shown again elsewhere stands as its layout says, and when another view
// comes over the home, until the home is shown again.
class HeroFaceClearance final : public Component {
 public:
  static void Describe(Schema<HeroFaceClearance>& schema) {}

  // For the window or dialog on `root`, whose frame is its child "Frame"; without one, nothing.
  static void Keep(SceneObject& root);

  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  // Whether the frame's place is settled: the home and its hero are shown.
  bool Place();
  void GoBack();

  // What the frame was moved by, in the canvas's units.
  float m_shift = 0;
  // The frame's height when it took its place, in the canvas's units.
  float m_height = 0;
  bool m_waits = false;
};

}  // namespace varnex::Main::World
