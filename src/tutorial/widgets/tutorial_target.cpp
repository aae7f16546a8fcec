#include "tutorial/widgets/tutorial_target.h"

#include "engine/ui/rect.h"

namespace varnex {

void TutorialTarget::Set(UiRect* target) { m_rect = target; }

// The rectangle's centre on the screen, whatever its canvas: layouts here put pivots at corners as
// often as in the middle, and the screen rectangle already goes through the canvas's camera.
std::optional<Vec2> TutorialTarget::ScreenPoint() const {
  if (!m_rect) return std::nullopt;
  return m_rect->ScreenRect().Center();
}

void PlaceAtScreenPoint(SceneObject& object, Vec2 screenPoint) {
  object.SetPosition(Vec3(screenPoint, 0));
  // Keeps the move through the next layout.
  if (UiRect* rect = object.GetComponent<UiRect>()) {
    rect->SetAnchoredPosition(rect->AnchoredPosition());
  }
}

}  // namespace varnex
