#include "battle/presentation/screen_clearance.h"

#include <gtest/gtest.h>

namespace varnex {
namespace {

// A number's box, 100 by 40, at the origin; the gap kept between boxes is 16.
constexpr Rect kBox{0, 0, 100, 40};
// Far enough for no lift to pass round, and no aside the other way.
constexpr float kFar = 5000;

// A plate that has come onto the box from the right, so that the box clears it by going `aside`
// to the left, or one from above, which it clears by going `down`.
Rect PlateFromTheRight(float aside) { return {kBox.width + 16 - aside, -kFar, kFar, 2 * kFar}; }
Rect PlateFromAbove(float down) { return {-kFar, kBox.height + 16 - down, 2 * kFar, kFar}; }

// A number gives way by at most 120 aside and 160 up or down: just within, it moves; just
// beyond, a plate leaves it where it is, as every place within reach meets a plate, and so does
// an older number, as every place within reach meets it as much.
TEST(ScreenClearanceGiveWay, MovesAsFarAsItsReachAndNoFarther) {
  struct Case {
    const char* what;
    Rect other;
    bool isPlate;
    std::optional<Vec2> move;
  };
  const Case cases[] = {
      {"a plate, 120 aside", PlateFromTheRight(120), true, Vec2(-120, 0)},
      {"a plate, 121 aside", PlateFromTheRight(121), true, std::nullopt},
      {"a plate, 160 down", PlateFromAbove(160), true, Vec2(0, -160)},
      {"a plate, 161 down", PlateFromAbove(161), true, std::nullopt},
      {"a number, 120 aside", PlateFromTheRight(120), false, Vec2(-120, 0)},
      {"a number, 121 aside", PlateFromTheRight(121), false, std::nullopt},
      {"a number, 160 down", PlateFromAbove(160), false, Vec2(0, -160)},
      {"a number, 161 down", PlateFromAbove(161), false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<Rect> others{c.other};
    const std::optional<Vec2> move = c.isPlate
                                         ? ScreenClearance::GiveWay(kBox, Vec2(0), others, {})
                                         : ScreenClearance::GiveWay(kBox, Vec2(0), {}, others);
    ASSERT_EQ(move.has_value(), c.move.has_value());
    if (move) EXPECT_EQ(*move, *c.move);
  }
}

// What has come onto nothing stays; a box swept along the rest of its way goes where all of that
// way is clear, and where no such place is within reach, where it is clear as it stands.
TEST(ScreenClearanceGiveWay, StaysWhereClearAndClearsTheRestOfItsWayWhereItCan) {
  EXPECT_EQ(ScreenClearance::GiveWay(kBox, Vec2(0), {PlateFromTheRight(-1)}, {}), std::nullopt);
  // A plate 100 wide and too tall to pass over has come onto the box's right half: the box goes
  // 80 aside, clear of its way up, rather than 36 down, where it would rise onto the plate again.
  const Rect ahead{50, 20, 100, 280};
  const std::optional<Vec2> swept = ScreenClearance::GiveWay(kBox, Vec2(0, 400), {ahead}, {});
  ASSERT_TRUE(swept);
  EXPECT_EQ(*swept, Vec2(-80, 0));
  // 300 wide, it leaves no way clear within reach, and the box goes just below it.
  const Rect wide{-100, 20, 300, 280};
  const std::optional<Vec2> below = ScreenClearance::GiveWay(kBox, Vec2(0, 400), {wide}, {});
  ASSERT_TRUE(below);
  EXPECT_EQ(*below, Vec2(0, -36));
}

// In a huddle where every place within reach meets a plate, the box goes to the nearest that meets
// the fewest: here off the small plate over it, down, and still on the tall one that came from the
// right, as any place clear of that lies on the one to the left.
TEST(ScreenClearanceGiveWay, MeetsTheFewestPlatesWhereItCannotClearThemAll) {
  const std::vector<Rect> huddle{
      PlateFromTheRight(56), {-kFar, -kFar, kFar - 30, 2 * kFar}, {0, 30, 100, 30}};
  EXPECT_EQ(ScreenClearance::GiveWay(kBox, Vec2(0), huddle, {}), Vec2(0, -26));
  // Where every place meets as many as it does, it stays.
  EXPECT_EQ(ScreenClearance::GiveWay(kBox, Vec2(0), {huddle[0], huddle[1]}, {}), std::nullopt);
}

// Nor does a huddle send the box past the screen's side, which it was clear of, to leave the plates
// that it lies on: two tall plates on it from the left and the side 30 beyond its right edge, the
// box stays where it is, where it went 60 to the right and had a third of its words cut off.
TEST(ScreenClearanceGiveWay, InAHuddleGoesOntoNothingThatItWasClearOf) {
  const Rect fromTheLeft{-kFar, -kFar, kFar + 30, 2 * kFar};
  const Rect side{kBox.width + 30, -kFar, kFar, 2 * kFar};
  EXPECT_EQ(ScreenClearance::GiveWay(kBox, Vec2(0), {side, fromTheLeft, fromTheLeft}, {}),
            std::nullopt);
  // With room to the right of the plates, it goes there, clear of them all.
  const Rect farSide{kBox.width + 80, -kFar, kFar, 2 * kFar};
  EXPECT_EQ(ScreenClearance::GiveWay(kBox, Vec2(0), {farSide, fromTheLeft, fromTheLeft}, {}),
            Vec2(60, 0));
}

// What a box keeps off where it can, such as the followed hero's outline, makes it give way as far
// as its reach, counted as it stands: a box that would rise onto it again still moves off it now;
// and never onto a settled one.
TEST(ScreenClearanceGiveWay, MovesOffWhatItKeepsOffWhereNothingSettledIsInTheWay) {
  const auto keptOff = [](const Rect& outline, const std::vector<Rect>& settled = {}) {
    return ScreenClearance::GiveWay(kBox, Vec2(0, 400), {}, settled, {outline});
  };
  EXPECT_EQ(keptOff(PlateFromTheRight(120)), Vec2(-120, 0));
  EXPECT_EQ(keptOff(PlateFromTheRight(121)), std::nullopt);
  // An outline too wide to go round, from 20 below the box to 20 over it: the box goes just over
  // it, up first on a tie, though it would rise onto it again.
  EXPECT_EQ(keptOff({-200, -20, 500, 80}), Vec2(0, 76));
  // A settled box where it would go, and too far below and above to pass round.
  const Rect settled{-220, -kFar, 200, 2 * kFar};
  EXPECT_EQ(keptOff(PlateFromTheRight(60), {settled}), std::nullopt);
  EXPECT_EQ(keptOff(PlateFromTheRight(-1)), std::nullopt);
}

}  // namespace
}  // namespace varnex
