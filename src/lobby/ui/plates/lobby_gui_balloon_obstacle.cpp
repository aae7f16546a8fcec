#include "lobby/ui/plates/lobby_gui_balloon_obstacle.h"

#include "engine/base/global.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"

namespace varnex {
namespace {

struct Enabled {
  std::vector<Ref<AcLobbyGuiBalloonObstacle>> obstacles;
};

std::vector<Ref<AcLobbyGuiBalloonObstacle>>& Obstacles() { return Global<Enabled>().obstacles; }

}  // namespace

VARNEX_COMPONENT(AcLobbyGuiBalloonObstacle);

std::vector<Rect> AcLobbyGuiBalloonObstacle::ShownAreas() {
  std::vector<Rect> areas;
  for (const Ref<AcLobbyGuiBalloonObstacle>& obstacle : Obstacles()) {
    if (obstacle && obstacle->IsShown()) areas.push_back(obstacle->OwnRect().ScreenRect());
  }
  return areas;
}

bool AcLobbyGuiBalloonObstacle::IsShown() const {
  const UiGroup* group = Object().GetComponent<UiGroup>();
  const Rect area = OwnRect().LocalRect();
  return (!group || group->Alpha() > 0) && area.width > 0 && area.height > 0;
}

void AcLobbyGuiBalloonObstacle::OnEnable() { Obstacles().emplace_back(this); }

void AcLobbyGuiBalloonObstacle::OnDisable() {
  std::erase_if(Obstacles(), [this](const Ref<AcLobbyGuiBalloonObstacle>& obstacle) {
    return !obstacle || obstacle.Get() == this;
  });
}

}  // namespace varnex
