#pragma once

#include <optional>

#include "engine/base/geometry.h"
#include "engine/scene/ref.h"

namespace varnex {

class Camera;
class SceneObject;
class UiCanvas;
class UiRect;

// A rectangle of the game's screens that a tutorial widget sits on. It reads as unset once the
// rectangle is gone.
class TutorialTarget {
 public:
  // The canvas is the nearest at or above the rectangle; its camera is left out on request.
  void Set(UiRect* target, bool isRectUICameraNull);
  bool IsSet() const { return static_cast<bool>(m_rect); }
  UiRect* Target() const { return m_rect.Get(); }

  // Where a widget goes, in screen pixels: the centre seen through the canvas's camera, or the
  // rectangle's own place taken as a screen point.
  std::optional<Vec2> ScreenPoint() const;

 private:
  Ref<UiRect> m_rect;
  Ref<Camera> m_camera;
  Ref<UiCanvas> m_canvas;
};

// Puts a widget of the tutorial's overlay canvas, whose world is the screen's pixels, at a point.
void PlaceAtScreenPoint(SceneObject& object, Vec2 screenPoint);

}  // namespace varnex
