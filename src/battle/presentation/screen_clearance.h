#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "battle/rules/notice.h"
#include "engine/base/geometry.h"

namespace varnex {

class SceneObject;
class UiRect;

// What a number or a text over the battle keeps off, as boxes on the screen as they stood after
// the last frame: the heroes' plates that show, which it never covers where it can help it, and
// where it can, the lands' markers, which it would hide, for a number the HUD's widgets that would
// hide it, such as the stick's hint below the own hero, and after those the HUD's buttons and
// panels, whose words and marks it would cover.
struct TextObstacles {
  // How a plate moves: its pace on the screen, in pixels a second, and what it is over.
  struct Motion {
    Vec2 pace{0};
    const SceneObject* over = nullptr;
  };
  std::vector<Rect> plates;
  // Each plate's, in their order.
  std::vector<Motion> plateMotions;
  std::vector<Rect> markers;
  std::vector<Rect> hud;
  std::vector<Rect> numbersOnly;
};
struct TextObstaclesShown : NoticeQuestion<TextObstacles> {};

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

// At most so many lists of boxes that a text keeps off where it can, one after another.
constexpr size_t kMostKeptOff = 3;
// The move of a text's start, nearest to none within `reach`, that keeps its box, swept all along
// `drift`, off every plate, its box as it starts off as many of `others` as it can: texts that
// drift alike, so that one clear of another at the start stays so; and then, swept, off as many
// of each of `keptOff` as it can, the first list before the next. Up goes first on a tie. None
// where every place within reach meets a plate.
std::optional<Vec2> NearestClearMove(const Rect& start, Vec2 drift, const std::vector<Rect>& plates,
                                     const std::vector<Rect>& others, const Reach& reach,
                                     std::initializer_list<const std::vector<Rect>*> keptOff = {});
// Whether a box within `reach` of `start`, unswept, could meet `other`.
bool MayMeet(const Rect& start, const Rect& other, const Reach& reach);
// What lies beyond the screen's edges, in `space`'s own rectangle: a text kept off it as off a
// plate stays whole on the screen.
std::vector<Rect> BeyondTheScreen(const UiRect& space);
// A box on the screen in `space`'s own rectangle; nothing where the screen does not reach it.
std::optional<Rect> FromScreen(const UiRect& space, const Rect& screen);
// Those of the boxes that it reaches, so.
std::vector<Rect> FromScreen(const UiRect& space, const std::vector<Rect>& screen);

}  // namespace ScreenClearance
}  // namespace varnex
