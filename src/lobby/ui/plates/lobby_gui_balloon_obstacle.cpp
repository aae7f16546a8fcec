#include "lobby/ui/plates/lobby_gui_balloon_obstacle.h"

#include "engine/physics/physics_2d.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"

namespace varnex {

VARNEX_COMPONENT(AcLobbyGuiBalloonObstacle);

void AcLobbyGuiBalloonObstacle::OnCreate() {
  BoxCollider2D& box = Object().GetOrAddComponent<BoxCollider2D>();
  box.SetTrigger(true);
  m_box = box;
}

// A log that is faded out is no obstacle.
void AcLobbyGuiBalloonObstacle::OnLateUpdate() {
  if (!m_box) return;
  const UiGroup* group = Object().GetComponent<UiGroup>();
  const Rect area = OwnRect().LocalRect();
  const bool isShown = (!group || group->Alpha() > 0) && area.width > 0 && area.height > 0;
  if (m_box->IsEnabled() != isShown) m_box->SetEnabled(isShown);
  m_box->SetOffset(area.Center());
  m_box->SetSize(area.Size());
}

}  // namespace varnex
