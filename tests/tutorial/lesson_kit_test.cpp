#include "tutorial/lessons/lesson_kit.h"

#include "battle/hero/battle_hero_control.h"
#include "core/time/game_timer.h"
#include "support/battle/battle_fixture.h"

namespace varnex {
namespace {

using LessonKitTest = BattleTest;

// A lesson that stops time sets a hero that stands within 1.2 of the player's hero that far off
// it, and leaves one that stands further: a hundredth either side of the figure.
TEST_F(LessonKitTest, StoppingTimeSetsAHeroWithinOnePointTwoOfTheHeroThatFarOff) {
  StartBattle({.allies = {{}}});
  StepSeconds(1);
  const auto apart = [] {
    return Distance(WithY(Ally().Position(), 0), WithY(Own().Position(), 0));
  };
  for (const auto& [from, to] : {std::pair{1.19f, 1.2f}, {1.21f, 1.21f}}) {
    Place(Ally(), Own().Position() + Own().Object().Right() * from);
    StepFrames();
    ASSERT_NEAR(apart(), from, 0.002f);
    LessonKit::StopTimeClearOfTheHero();
    EXPECT_NEAR(apart(), to, 0.002f) << from;
    AcGameTimer::ResumeTime();
  }
}

}  // namespace
}  // namespace varnex
