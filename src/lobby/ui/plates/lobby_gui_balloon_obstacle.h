#pragma once

#include <vector>

#include "engine/ui/rect.h"

namespace varnex {

// A widget of the lounge's screen that the speech balloons keep clear of, such as the chat log:
// while it shows, a balloon that would meet it stands below it, so that neither hides the other.
class AcLobbyGuiBalloonObstacle final : public UiComponent {
 public:
  // The rectangles of the screen of those that show now; a faded-out log is none.
  static std::vector<Rect> ShownAreas();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace varnex
