#pragma once

#include "engine/ui/rect.h"

namespace varnex {

// The topmost widget that stops a touch at a point of the screen.
Ref<SceneObject> FindWidgetAt(Vec2 screenPoint);

}  // namespace varnex
