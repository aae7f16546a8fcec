#pragma once

#include <optional>
#include <vector>

#include "battle/rules/notice.h"
#include "engine/base/geometry.h"

namespace varnex {

class UiRect;

// The boxes on the screen of the heroes' plates that show, as they stood after the last frame:
// what a number or a text over the battle keeps off.
struct PlateBoxesShown : NoticeQuestion<std::vector<Rect>> {};

// Where a text that rises over a hero may start so that it covers nothing that it must keep
// clear of. Boxes lie in one rectangle of the canvas, y up.
namespace ScreenClearance {

// Between a text and what it keeps clear of, in canvas units.
constexpr float kGap = 16;

struct Reach {
  // How far the start may move aside, in steps of `asideStep`, and up or down.
  float aside = 0;
  float asideStep = 20;
  float lift = 0;
};

// The move of a text's start, nearest to none within `reach`, that keeps its box, swept all along
// `drift`, off every plate, and its box as it starts off as many of `others` as it can: texts that
// drift alike, so that one clear of another at the start stays so. Up goes first on a tie. None
// where every place within reach meets a plate.
std::optional<Vec2> NearestClearMove(const Rect& start, Vec2 drift, const std::vector<Rect>& plates,
                                     const std::vector<Rect>& others, const Reach& reach);
// Whether a box within `reach` of `start`, unswept, could meet `other`.
bool MayMeet(const Rect& start, const Rect& other, const Reach& reach);
// What lies beyond the screen's edges, in `space`'s own rectangle: a text kept off it as off a
// plate stays whole on the screen.
std::vector<Rect> BeyondTheScreen(const UiRect& space);
// A box on the screen in `space`'s own rectangle; nothing where the screen does not reach it.
std::optional<Rect> FromScreen(const UiRect& space, const Rect& screen);

}  // namespace ScreenClearance
}  // namespace varnex
