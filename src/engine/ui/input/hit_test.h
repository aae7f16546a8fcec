#pragma once

#include <span>
#include <vector>

#include "engine/ui/rect.h"

namespace varnex {

// The topmost widget that stops a touch at a point of the screen.
Ref<SceneObject> FindWidgetAt(Vec2 screenPoint);
// The same for each of many points, in one walk of the canvases.
std::vector<Ref<SceneObject>> FindWidgetsAt(std::span<const Vec2> screenPoints);

}  // namespace varnex
