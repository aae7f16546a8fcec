/*
 * Feeds raw touch and key events and checks what a frame then reports. Events wait until
 * StepFrames runs, so feeding comes first and reading after.
 */
#include "engine/io/input.h"

#include <gtest/gtest.h>

#include "support/engine/frames.h"

namespace varnex {
namespace {

TEST(Input, AFingerHasOnePhaseAFrameAndLosesNoTap) {
  // Both taps arrive before any frame, yet they spread over four: Began, Ended, Began, Ended.
  for (int tap = 0; tap < 2; ++tap) {
    InputFeed::Press(0, {10, 20});
    InputFeed::Release(0);
  }
  for (const TouchPhase phase :
       {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}) {
    StepFrames();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].phase, phase);
  }
  StepFrames();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(Input, MovesAreSummedAndCancellingLiftsEverything) {
  InputFeed::Press(3, {10, 10});
  InputFeed::KeyDown(Key::W);
  StepFrames();
  InputFeed::Move(3, {15, 10});
  InputFeed::Move(3, {30, 5});
  InputFeed::KeyDown(Key::W);
  StepFrames();
  // Two moves in one frame add up: 5 + 15 in x and 0 - 5 in y.
  EXPECT_EQ(Input::FindTouch(3)->delta, Vec2(20, -5));
  // A key down while the key is held is a repeat: a stroke, but no new press.
  EXPECT_FALSE(Input::WasKeyPressed(Key::W));
  EXPECT_EQ(Input::KeyStrokes().size(), 1u);

  InputFeed::CancelAll();
  StepFrames();
  EXPECT_EQ(Input::FindTouch(3)->phase, TouchPhase::Canceled);
  EXPECT_TRUE(Input::WasKeyReleased(Key::W));
}

TEST(Input, NamesKeys) {
  EXPECT_EQ(KeyFromName("w"), Key::W);
  EXPECT_EQ(KeyFromName("4"), Key::Digit4);
  EXPECT_EQ(KeyFromName("BACK"), Key::Escape);
  EXPECT_EQ(KeyFromName("hyper"), std::nullopt);
}

}  // namespace
}  // namespace varnex
