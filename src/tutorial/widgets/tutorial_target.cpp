#include "tutorial/widgets/tutorial_target.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace varnex {

void TutorialTarget::Set(UiRect* target, bool isRectUICameraNull) {
  m_rect = target;
  m_canvas = target ? UiCanvas::Nearest(target->Object()) : nullptr;
  m_camera = m_canvas && !isRectUICameraNull ? m_canvas->ViewCamera() : nullptr;
}

std::optional<Vec2> TutorialTarget::ScreenPoint() const {
  if (!m_rect) return std::nullopt;
  if (m_camera) return m_rect->ScreenRect().Center();
  return Vec2(m_rect->Object().Position());
}

void PlaceAtScreenPoint(SceneObject& object, Vec2 screenPoint) {
  object.SetPosition(Vec3(screenPoint, 0));
  // Keeps the move through the next layout.
  if (UiRect* rect = object.GetComponent<UiRect>()) {
    rect->SetAnchoredPosition(rect->AnchoredPosition());
  }
}

}  // namespace varnex
