#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace varnex {

class SceneObject;

// Checks of what a screen shows where, on the widgets' rectangles in screen pixels.
namespace LayoutChecks {

SceneObject& At(std::string_view path);
Rect Box(std::string_view path);
// Whether two rectangles share more than a pixel's width and height.
bool Meet(const Rect& a, const Rect& b);
// Each one is in sight, and no two of them share more than a pixel's width.
void ExpectApart(const std::vector<std::string>& paths);
// Every label below it fits its rectangle, which lies inside the object and on the screen.
void ExpectWhole(const std::string& path);

}  // namespace LayoutChecks

}  // namespace varnex
