#pragma once

#include <optional>

#include "engine/base/geometry.h"

namespace varnex {

class Camera;
class SceneObject;

// A hero's outline on `camera`'s screen, in pixels: its figure upright from its feet to the top of
// its head, which its name plate stands just over, and as wide as its arms either side of its
// middle, as a card facing the camera. None for what is no hero, or where a corner of it lies
// behind the camera.
std::optional<Rect> HeroOutlineOnScreen(const Camera& camera, const SceneObject& hero);

}  // namespace varnex
