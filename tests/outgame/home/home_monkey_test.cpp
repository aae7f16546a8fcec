#include "engine/scene/scene.h"
#include "support/home_test.h"

namespace varnex {
namespace {

// Random gestures on the home, brought back whenever they start a battle.
class HomeMonkeyTestLong : public HomeTest, public testing::WithParamInterface<uint64_t> {};

TEST_P(HomeMonkeyTestLong, LeavesNoBlock) {
  constexpr int kRounds = 50;
  Launch({.seed = GetParam()});
  Do({"home"});
  for (int round = 0; round < kRounds; ++round) {
    Do({"monkey 100"});
    if (Scenes::Active().Name() == "Main") continue;
    Scenes::Load("Main");
    StepFrames();
    Do({"home"});
  }
  Do({"seconds 3"});
  EXPECT_EQ(Blocks(), 0) << Do({"stats"});
}

INSTANTIATE_TEST_SUITE_P(Seeds, HomeMonkeyTestLong, testing::Values(1, 2, 3, 4, 5));

}  // namespace
}  // namespace varnex
