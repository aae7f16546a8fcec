// Which overlap a speech balloon resolves first.

#include <gtest/gtest.h>

#include "app/entry_point.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect.h"
#include "lobby/ui/plates/lobby_gui_balloon_adjuster.h"
#include "lobby/ui/plates/lobby_gui_player_name.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

using Seps = std::vector<Separation2D>;

// The index of the chosen separation, or -1 for none.
int Chosen(const Seps& separations) {
  const Separation2D* chosen = AcLobbyGuiBalloonAdjuster::ChooseSeparation(separations);
  return chosen ? static_cast<int>(chosen - separations.data()) : -1;
}

TEST(BalloonPlacement, TheDeepestOverlapWinsUnlessTheBalloonIsBoxedIn) {
  const Separation2D fromRight{{1, 0}, -4};
  const Separation2D fromLeft{{-1, 0}, -6};
  const Separation2D aboveRight{{0.6f, 0.8f}, -3};
  const Separation2D below{{0, -1}, -8};
  const Separation2D belowLeft{{-0.6f, -0.8f}, -2};
  struct Case {
    const char* what;
    Seps separations;
    int chosen;
  };
  const std::vector<Case> cases = {
      {"one overlap from the right", {fromRight}, 0},
      {"the deeper of two on one side", {fromRight, {{1, 0}, -9}}, 1},
      {"the first of equal ones", {fromRight, {{0.6f, 0.8f}, -4}}, 0},
      {"both sides: only one with a vertical part", {fromRight, fromLeft, aboveRight}, 2},
      {"both sides and nothing vertical", {fromRight, fromLeft}, -1},
      {"above and below: only one with a horizontal part", {aboveRight, below}, 0},
      {"boxed in on all four sides", {fromRight, fromLeft, aboveRight, belowLeft}, -1},
  };
  for (const Case& test : cases) EXPECT_EQ(Chosen(test.separations), test.chosen) << test.what;
}

// Balloon boxes 100 by 50 on a canvas of their own, each reset to its place; the first is "A".
SceneObject& Balloons(const std::vector<Vec2>& places) {
  std::string children;
  for (size_t index = 0; index < places.size(); ++index) {
    children += fmt::format(R"(
  - name: {}
    anchor: center
    size: 0
    offset: [{}, {}]
    components:
      - BoxCollider2D: {{size: [100, 50], trigger: true}}
      - AcLobbyGuiBalloonAdjuster: {{m_rect: ., m_collider: .}})",
                            index == 0 ? "A" : "B" + std::to_string(index), places[index].x,
                            places[index].y);
  }
  SceneObject& root = Spawn("name: Balloons\nanchor: fill\nchildren:" + children);
  for (SceneObject* balloon : root.Children()) {
    balloon->RequireComponent<AcLobbyGuiBalloonAdjuster>().ResetAdjust();
  }
  return root;
}

// Overlapped by 4 units from the right, a balloon aims 4 + 10 units to the left and covers a
// fifteenth of the way at each step; once clear it stays for half a second, then glides home.
TEST(BalloonPlacement, ABalloonGlidesOutOfAnOverlapByItsGapAndHomeHalfASecondAfter) {
  EntryPoint::StartOffline();
  SceneObject& balloons = Balloons({{0, 0}, {96, 0}});
  auto& adjuster = balloons.FindChild("A")->RequireComponent<AcLobbyGuiBalloonAdjuster>();
  const auto moved = [&] { return adjuster.Object().Position().x; };
  EXPECT_EQ(adjuster.Adjust(), 1);
  EXPECT_FLOAT_EQ(adjuster.TargetPos().x, -14);
  EXPECT_FLOAT_EQ(moved(), -14.0f / 15);
  adjuster.Adjust();
  EXPECT_NEAR(adjuster.TargetPos().x, -14, 1e-4f) << "the same aim from where it is";
  const float second = moved();
  EXPECT_NEAR(second, -14.0f / 15 - (14 - 14.0f / 15) / 15, 1e-4f);

  UiRect::Of(*balloons.FindChild("B1")).SetAnchoredPosition({300, 0});
  EXPECT_EQ(adjuster.Adjust(), 0);
  StepFrames(14);
  adjuster.Adjust();
  EXPECT_EQ(moved(), second) << "within half a second";
  StepFrames(2);
  adjuster.Adjust();
  EXPECT_NEAR(moved(), second * 14 / 15, 1e-4f);
}

// A hidden balloon's box is in nobody's way, and it does not move; of many overlaps, thirty are
// seen.
TEST(BalloonPlacement, AHiddenBalloonIsNoObstacleAndThirtyOverlapsAreSeenAtMost) {
  EntryPoint::StartOffline();
  SceneObject& pair = Balloons({{0, 0}, {96, 0}});
  auto& hidden = pair.FindChild("A")->RequireComponent<AcLobbyGuiBalloonAdjuster>();
  hidden.EnableCollider(false);
  EXPECT_EQ(hidden.Adjust(), 0);
  EXPECT_EQ(pair.FindChild("B1")->RequireComponent<AcLobbyGuiBalloonAdjuster>().Adjust(), 0);

  SceneObject& crowd = Balloons(std::vector<Vec2>(36, Vec2(1)));
  EXPECT_EQ(crowd.FindChild("A")->RequireComponent<AcLobbyGuiBalloonAdjuster>().Adjust(), 30);
}

// The arrow points from the balloon at its plate, whichever way the balloon was pushed, and grows
// as the balloon leaves its rest: the point that lies the plate's switch offset below the balloon,
// the offset that the plate's layout sets, where the balloon rests above its plate (360 here). The
// stretch is before the arrow's own bounds.
TEST(BalloonArrow, PointsFromTheBalloonTowardsItsPlateAndStretchesFromItsRest) {
  using Arrow = AcLobbyGuiPlayerName::EBalloonArrow;
  EntryPoint::StartOffline();
  const auto arrowAt = [](float switchOffset, Vec2 balloon) {
    SceneObject& plate =
        Spawn(fmt::format("use: Lobby/plate\nname: PlayerName\ncomponents:\n  - "
                          "AcLobbyGuiPlayerName: {{m_arrowTopBottomSwitchOffset: {}}}",
                          switchOffset));
    StepFrames(1);
    auto& name = *plate.GetComponent<AcLobbyGuiPlayerName>();
    UiRect::Of(*plate.FindChild("Contents/Balloon")).SetAnchoredPosition(balloon);
    return name.CurrentArrow();
  };
  struct Case {
    const char* what;
    float switchOffset;
    Vec2 balloon;
    Arrow arrow;
    float stretch;
    float tilt = 0;
  };
  const std::vector<Case> cases = {
      {"at rest: straight down, shortest", 360, {0, 360}, Arrow::Bottom, 0},
      {"pushed up: down, stretched", 360, {0, 760}, Arrow::Bottom, 280},
      {"pushed down, still above the plate: down", 360, {0, 200}, Arrow::Bottom, 40},
      {"pushed below the plate: up", 360, {0, -200}, Arrow::Top, 440},
      {"pushed far right: to the left, turned down", 360, {700, 360}, Arrow::Left, 400, 27.216112f},
      {"a layout without an offset: stretched from the balloon itself",
       0,
       {0, 360},
       Arrow::Bottom,
       240},
      // The tilt follows the side of the arrow that the plate lies on, and stops at the largest
      // rotation.
      {"up and right: down, turned back", 360, {100, 760}, Arrow::Bottom, 280, -7.495857f},
      {"up and left: down, turned on", 360, {-100, 760}, Arrow::Bottom, 280, 7.495857f},
      {"below and right: up", 360, {100, -200}, Arrow::Top, 440, 26.565052f},
      {"right and a little above: left, turned down", 360, {700, 100}, Arrow::Left, 400, 8.130102f},
      {"left and a little above: right, turned down",
       360,
       {-700, 100},
       Arrow::Right,
       400,
       -8.130102f},
      {"right and below: left, turned up", 360, {700, -200}, Arrow::Left, 400, -15.945396f},
      {"steeply aside: at most thirty", 360, {700, 500}, Arrow::Left, 400, 30},
      {"steeply aside the other way", 360, {-500, 450}, Arrow::Right, 200, -30},
  };
  for (const Case& test : cases) {
    const auto pose = arrowAt(test.switchOffset, test.balloon);
    EXPECT_EQ(pose.arrow, test.arrow) << test.what;
    EXPECT_FLOAT_EQ(pose.stretch, test.stretch) << test.what;
    EXPECT_NEAR(pose.tilt, test.tilt, 1e-4f) << test.what;
  }
}

}  // namespace
}  // namespace varnex
