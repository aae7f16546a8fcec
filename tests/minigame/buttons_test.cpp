#include <gtest/gtest.h>

#include "minigame/mini_game_base.h"

namespace varnex::minigame {
namespace {

// Each row: the buttons held at the end of a physics step and those held now, and what a query over
// a mask says.
TEST(ConsoleButtons, AMaskQueryNeedsEveryOneOfItsButtons) {
  constexpr uint32_t kAB = BTN_FLG::A | BTN_FLG::B;
  struct Case {
    std::vector<BTN_ID> before;
    std::vector<BTN_ID> now;
    bool press, release, onTrig, offTrig;
  } const cases[] = {
      {{}, {BTN_ID::A, BTN_ID::B}, true, false, true, false},
      {{BTN_ID::A}, {BTN_ID::A, BTN_ID::B}, true, false, false, false},
      {{BTN_ID::A, BTN_ID::B}, {BTN_ID::A, BTN_ID::B}, true, false, false, false},
      {{}, {BTN_ID::A}, false, false, false, false},
      {{BTN_ID::A, BTN_ID::B}, {}, false, true, false, true},
      {{BTN_ID::A, BTN_ID::B}, {BTN_ID::B}, false, false, false, false},
      {{BTN_ID::A}, {}, false, true, false, false},
      {{}, {BTN_ID::SELECT, BTN_ID::START}, false, true, false, false},
  };
  for (const Case& test : cases) {
    Buttons keys;
    for (BTN_ID button : test.before) keys.Set(button, true);
    keys.Latch();
    for (BTN_ID button : test.before) keys.Set(button, false);
    for (BTN_ID button : test.now) keys.Set(button, true);
    const std::string row = std::to_string(&test - cases);
    EXPECT_EQ(keys.IsKeyPress(kAB), test.press) << row;
    EXPECT_EQ(keys.IsKeyRelease(kAB), test.release) << row;
    EXPECT_EQ(keys.IsKeyOnTrig(kAB), test.onTrig) << row;
    EXPECT_EQ(keys.IsKeyOffTrig(kAB), test.offTrig) << row;
    EXPECT_EQ(keys.IsKeyTrig(kAB), test.onTrig || test.offTrig) << row;
  }
}

TEST(ConsoleButtons, EachButtonTellsItsOwnRelease) {
  Buttons keys;
  keys.Set(BTN_ID::START, true);
  keys.Set(BTN_ID::B, true);
  keys.Latch();
  keys.Set(BTN_ID::START, false);
  EXPECT_TRUE(keys.IsTrigOff(BTN_ID::START));
  EXPECT_TRUE(keys.IsKeyOffTrig(BTN_FLG::START));
  EXPECT_FALSE(keys.IsTrigOff(BTN_ID::B));
  EXPECT_FALSE(keys.IsTrigOff(BTN_ID::A));
  keys.Latch();
  EXPECT_FALSE(keys.IsTrigOff(BTN_ID::START)) << "for one step only";
}

TEST(ConsoleButtons, APressBetweenTwoStepsLeavesNoTrace) {
  Buttons keys;
  keys.Latch();
  keys.Set(BTN_ID::A, true);
  keys.Set(BTN_ID::A, false);
  EXPECT_FALSE(keys.IsTrigOnAny());
  EXPECT_FALSE(keys.IsKeyTrig(BTN_FLG::A));
}

// A press is a trigger from its event, before any step, until the end of the next step; held on,
// it is none; its release is one until the end of the step after it.
TEST(ConsoleButtons, ATriggerHoldsFromItsEventToTheEndOfTheNextStep) {
  Buttons keys;
  keys.Set(BTN_ID::A, true);
  EXPECT_TRUE(keys.IsTrigOn(BTN_ID::A));
  EXPECT_TRUE(keys.IsKeyOnTrig(BTN_FLG::A));
  EXPECT_TRUE(keys.IsTrigOnAny());
  keys.Latch();
  EXPECT_FALSE(keys.IsTrigOn(BTN_ID::A));
  EXPECT_TRUE(keys.IsPress(BTN_ID::A));
  keys.Latch();
  EXPECT_FALSE(keys.IsTrig(BTN_ID::A));
  keys.Set(BTN_ID::A, false);
  EXPECT_TRUE(keys.IsTrigOff(BTN_ID::A));
  EXPECT_TRUE(keys.IsKeyOffTrig(BTN_FLG::A));
  EXPECT_TRUE(keys.IsTrigOffAny());
  keys.Latch();
  EXPECT_FALSE(keys.IsTrigOff(BTN_ID::A));
}

}  // namespace
}  // namespace varnex::minigame
