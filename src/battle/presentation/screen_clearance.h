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
// The boxes on the screen of the damage numbers that show, as they stand once they have given way
// in the frame, which the buffs' texts keep off after them.
struct NumbersShown : NoticeQuestion<std::vector<Rect>> {};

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
constexpr size_t kMostKeptOff = 4;
// The move of a text's start, nearest to none within `reach`, that keeps its box, swept all along
// `drift`, off every plate, its box as it starts off as many of `others` as it can: texts that
// drift alike, so that one clear of another at the start stays so; and then, swept, off as many
// of each of `keptOff` as it can, the first list before the next. Up goes first on a tie. None
// where every place within reach meets a plate.
std::optional<Vec2> NearestClearMove(const Rect& start, Vec2 drift, const std::vector<Rect>& plates,
                                     const std::vector<Rect>& others, const Reach& reach,
                                     std::initializer_list<const std::vector<Rect>*> keptOff = {});
// How far a number or a text that something has come onto moves to give way: a frame's move of a
// plate across the screen at ten times a walk's pace, or a step out of another's way.
constexpr Reach kGiveWayReach{.aside = 120, .asideStep = 20, .lift = 160};
// The move by which a box, that one of `blocks` (the plates, and what lies beyond the screen), of
// `settled` or of `keptOff` has come onto, gives way: the nearest within `kGiveWayReach` that
// clears the blocks and as many of the settled as it can, and then of those kept off, with the box
// swept along `drift`, the rest of its way, where such a place is within reach and clears as many,
// and else as it stands; where every place within reach meets a block, the nearest that meets the
// fewest of the blocks on it and none of the others. None where it meets none of them, or where
// none meets fewer than it does.
std::optional<Vec2> GiveWay(const Rect& box, Vec2 drift, const std::vector<Rect>& blocks,
                            const std::vector<Rect>& settled,
                            const std::vector<Rect>& keptOff = {});
// Whether a box within `reach` of `start`, unswept, could meet `other`.
bool MayMeet(const Rect& start, const Rect& other, const Reach& reach);
// What lies beyond the screen's edges, in `space`'s own rectangle: a text kept off it as off a
// plate stays whole on the screen.
std::vector<Rect> BeyondTheScreen(const UiRect& space);
// The outline of the hero that the camera follows (`HeroOutlineOnScreen`) in `space`'s own
// rectangle: the player watches it, and a number or a text over `labelled` keeps off it where it
// can. None where `labelled` is that hero, whose own stand over its body, or while that hero is
// down, its body gone from the view.
std::vector<Rect> FollowedOutline(const UiRect& space, const SceneObject& labelled);
// A box on the screen in `space`'s own rectangle; nothing where the screen does not reach it.
std::optional<Rect> FromScreen(const UiRect& space, const Rect& screen);
// Those of the boxes that it reaches, so.
std::vector<Rect> FromScreen(const UiRect& space, const std::vector<Rect>& screen);
// A box of `space`'s own rectangle on the screen.
Rect ToScreen(const UiRect& space, const Rect& box);
// How far across a box goes to stand whole between the sides of `screen` and `gap` within them,
// where they cut it, as a label over a hero at the view's side slides in. None for a box wholly
// beyond them, which stays with its hero.
float IntoTheScreen(const Rect& box, const Rect& screen, float gap = 0);
// So for a box of `space`'s own rectangle, the screen's sides and `kGap`: a number or a text over
// a hero at the view's side stands whole on the screen as it starts, and as its hero walks or the
// camera swings after, however far the edge cuts it.
float IntoTheScreen(const UiRect& space, const Rect& box);

}  // namespace ScreenClearance
}  // namespace varnex
