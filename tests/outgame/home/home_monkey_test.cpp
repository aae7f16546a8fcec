#include "engine/scene/scene.h"
#include "support/home_test.h"

namespace varnex {
namespace {

// Random gestures on the home, brought back whenever they start a battle.
class HomeMonkeyTestLong : public HomeTest, public testing::WithParamInterface<uint64_t> {};

TEST_P(HomeMonkeyTestLong, LeavesNoBlock) {
  constexpr int kRounds = 50;
  constexpr float kMatchSeconds = 90;
  Launch({.seed = GetParam()});
  Do({"home"});
  const auto comeHome = [this] {
    if (Scenes::Active().Name() == "Main") return;
    Scenes::Load("Main");
    StepFrames();
    Do({"home"});
  };
  for (int round = 0; round < kRounds; ++round) {
    Do({"monkey 100"});
    comeHome();
  }
  // A rank match that was asked for holds the screen until its battle starts.
  EXPECT_TRUE(StepUntil([] { return View() != "WaitingRankMatch"; }, kMatchSeconds));
  comeHome();
  Do({"seconds 3"});
  EXPECT_EQ(Blocks(), 0) << Do({"stats"});
}

INSTANTIATE_TEST_SUITE_P(Seeds, HomeMonkeyTestLong, testing::Values(1, 2, 3, 4, 5));

}  // namespace
}  // namespace varnex
