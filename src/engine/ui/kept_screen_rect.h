#pragma once

#include <optional>
#include <utility>

#include "engine/base/geometry.h"
#include "engine/scene/ref.h"

namespace varnex {

class Camera;
class UiCanvas;
class UiRect;

// The box on the screen round a rectangle in a widget's own space, `toWorld` being the widget's
// world matrix and `camera` the one through which its canvas is seen, none for an overlay.
// `UiRect::ScreenRect` is this.
Rect ScreenBoxOf(const Rect& local, const Mat4& toWorld, const Camera* camera);
// The point of a widget's own plane that a point of the screen falls on, or none where it misses
// the plane: `UiRect::ScreenToLocal`, for a widget whose canvas is known to be seen through
// `camera`.
std::optional<Vec2> ScreenToPlane(Vec2 point, const Mat4& toWorld, const Camera* camera);

// A widget's box on the screen (`UiRect::ScreenRect`), kept from one reading to the next while
// what it is made of stays as it was. On an overlay canvas, whose world is the screen, that is the
// object's world pose and the rectangle's size and pivot, which change only by its own setters
// and in its canvas's layout passes or those run aside; so a change of a parent's set size that a
// stretched widget follows shows once the pass that it calls for has run. On a canvas seen through
// a camera, which moves on its own, each reading works the box out anew. The canvas, and whether it
// is an overlay, which its mode as it was loaded tells, are found again only when an object was
// given another parent or a canvas came or went.
class KeptScreenRect {
 public:
  KeptScreenRect() = default;
  explicit KeptScreenRect(UiRect& rect);

  // False once the widget is gone, or if it was never set.
  bool IsPresent() const { return static_cast<bool>(m_rect); }
  UiRect& Widget() const { return *m_rect; }
  Rect Get();
  // Whether the widget's canvas is an overlay, whose world is the screen.
  bool IsOnOverlay();

 private:
  Ref<UiRect> m_rect;
  Ref<UiCanvas> m_canvas;
  std::pair<unsigned, unsigned> m_canvasAt;
  bool m_hasCanvas = false;
  bool m_isOnOverlay = true;
  bool m_isKept = false;
  unsigned m_poseVersion = 0;
  unsigned m_inputsRevision = 0;
  std::pair<int, unsigned> m_passes;
  Rect m_local;
  Rect m_screen;
};

}  // namespace varnex
