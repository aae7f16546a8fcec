// Which overlap a speech balloon resolves first.

#include <gtest/gtest.h>

#include "engine/physics/physics_2d.h"
#include "lobby/ui/plates/lobby_gui_balloon_adjuster.h"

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

}  // namespace
}  // namespace varnex
