#pragma once

#include <optional>

#include "engine/base/geometry.h"
#include "engine/scene/ref.h"

namespace varnex {

class SceneObject;
class UiRect;

// A rectangle of the game's screens that a tutorial widget sits on. It reads as unset once the
// rectangle is gone.
class TutorialTarget {
 public:
  void Set(UiRect* target);
  bool IsSet() const { return static_cast<bool>(m_rect); }
  UiRect* Target() const { return m_rect.Get(); }

  // Where a widget goes, in screen pixels.
  std::optional<Vec2> ScreenPoint() const;

 private:
  Ref<UiRect> m_rect;
};

// Puts a widget of the tutorial's overlay canvas, whose world is the screen's pixels, at a point.
void PlaceAtScreenPoint(SceneObject& object, Vec2 screenPoint);

}  // namespace varnex
