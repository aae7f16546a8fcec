#include "lobby/ui/plates/lobby_gui_balloon_obstacle.h"

#include "engine/base/global.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/kept_screen_rect.h"

namespace varnex {
namespace {

// The widgets that are enabled, each with its box on the screen, kept until it moves, and its
// fade, found as it is enabled.
struct Enabled {
  struct Obstacle {
    Ref<AcLobbyGuiBalloonObstacle> obstacle;
    KeptScreenRect box;
    Ref<UiGroup> group;
  };
  std::vector<Obstacle> obstacles;
};

std::vector<Enabled::Obstacle>& Obstacles() { return Global<Enabled>().obstacles; }

// A faded-out log is none, nor is a rectangle of no size.
bool IsShown(Enabled::Obstacle& enabled) {
  if (!enabled.obstacle || !enabled.box.IsPresent()) return false;
  if (enabled.group && enabled.group->Alpha() <= 0) return false;
  const Rect area = enabled.box.Widget().LocalRect();
  return area.width > 0 && area.height > 0;
}

}  // namespace

VARNEX_COMPONENT(AcLobbyGuiBalloonObstacle);

std::vector<Rect> AcLobbyGuiBalloonObstacle::ShownAreas() {
  std::vector<Rect> areas;
  for (Enabled::Obstacle& enabled : Obstacles()) {
    if (IsShown(enabled)) areas.push_back(enabled.box.Get());
  }
  return areas;
}

void AcLobbyGuiBalloonObstacle::OnEnable() {
  Obstacles().push_back({.obstacle = Ref<AcLobbyGuiBalloonObstacle>(this),
                         .box = KeptScreenRect(OwnRect()),
                         .group = Object().GetComponent<UiGroup>()});
}

void AcLobbyGuiBalloonObstacle::OnDisable() {
  std::erase_if(Obstacles(), [this](const Enabled::Obstacle& enabled) {
    return !enabled.obstacle || enabled.obstacle.Get() == this;
  });
}

}  // namespace varnex
