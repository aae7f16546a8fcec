/*
 * Sends key presses through stepped frames and checks the touches that a Stick and a Swipe
 * KeyFinger make of them at once, and that active text input ends them.
 */
#include <gtest/gtest.h>

#include "engine/io/input.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

TEST(KeyFinger, TheStickAndACardWorkAtOnce) {
  Spawn(
      "components: [UiCanvas]\nchildren:\n"
      "  - components: [UiRect, {KeyFinger: {gesture: Stick, key: space}}]\n"
      "  - components: [UiRect, {KeyFinger: {gesture: Swipe, key: 1}}]");
  StepFrames();
  // D is held to the end of the test while the 1 key is let go at once, so the swipe ends and the
  // stick's touch goes on.
  InputFeed::KeyDown(Key::D);
  InputFeed::KeyDown(Key::Digit1);
  InputFeed::KeyUp(Key::Digit1);
  StepFrames(3);
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::Touches()[0].delta, Vec2(200, 0));
  EXPECT_EQ(Input::Touches()[1].delta, Vec2(0, 200));

  InputFeed::KeyDown(Key::Space);
  StepFrames(6);
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::Touches()[0].position, Vec2(540, 960));
  StepSeconds(0.5f);
  EXPECT_GT(Input::Touches()[0].position.x, 540);

  Input::SetTextInputActive(true);
  StepFrames(3);
  EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
}  // namespace varnex
