#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace varnex {

class SceneObject;
class UiScrollView;

// Checks of what a screen shows where, on the widgets' rectangles in screen pixels.
namespace LayoutChecks {

SceneObject& At(std::string_view path);
Rect Box(std::string_view path);
// Whether two rectangles share more than a pixel's width and height.
bool Meet(const Rect& a, const Rect& b);
// Each one is in sight, and no two of them share more than a pixel's width.
void ExpectApart(const std::vector<std::string>& paths);
// The inner one lies wholly within the outer one, such as a list's row within its window.
void ExpectInside(std::string_view inner, std::string_view outer);
// Every label below it fits its rectangle, which lies inside the object and on the screen.
void ExpectWhole(const std::string& path);

// The words in a list's window that the hint lies on, as "WIDTHxHEIGHT: \"words\"", with the hint
// in sight wherever the list stands, in the first window and at the device's own size. Adds to
// `shownAt` each place at which the hint was in sight.
std::set<std::string> WordsUnderHint(UiScrollView& scroll, SceneObject& hint, int& shownAt);

}  // namespace LayoutChecks

}  // namespace varnex
