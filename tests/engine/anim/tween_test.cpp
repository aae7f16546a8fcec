/*
 * Checks tweens frame by frame, at 30 frames a second, and the easing curves by direct evaluation.
 * The tweens run from 0 to 10, so a value reads as tenths of the way.
 */
#include <gtest/gtest.h>

#include "engine/anim/tween/tweens.h"
#include "engine/base/time.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

FloatTween& MakeTween(const std::string& fields) {
  return Spawn("components: [{FloatTween: {to: 10, " + fields + "}}]")
      .RequireComponent<FloatTween>();
}

// A tween that ends disables itself, while Loop and PingPong run on. 36 frames are 1.2 s: Loop is
// 0.2 into its second pass and gives 2, PingPong is on its way back and gives 8.
TEST(Tween, FollowsItsTiming) {
  const std::tuple<const char*, int, float, bool> cases[] = {
      {"duration: 1", 15, 5, true},     {"duration: 1", 30, 10, false},
      {"duration: 0", 1, 10, false},    {"delay: 0.5", 30, 5, true},
      {"style: Loop", 36, 2, true},     {"style: PingPong", 36, 8, true},
      {"ease: InQuad", 15, 2.5f, true}, {"enabled: false", 15, 0, false},
  };
  for (const auto& [fields, frames, value, isRunning] : cases) {
    const FloatTween& tween = MakeTween(fields);
    StepFrames(frames);
    EXPECT_NEAR(tween.Value(), value, 1e-3) << fields;
    EXPECT_EQ(tween.IsEnabled(), isRunning) << fields;
  }
}

TEST(Tween, RunsInFrozenTimeAndCanBeReplayedByItsListener) {
  Time::SetScale(0);
  FloatTween& tween = MakeTween("duration: 0.1");
  int runs = 0;
  tween.Finished().Subscribe(&tween, [&] {
    // Only the first finish replays, or the tween would restart itself for ever. Ten frames hold
    // both runs of 0.1 s.
    if (++runs == 1) tween.Replay(TweenDirection::Reverse);
  });
  StepFrames(10);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(tween.Value(), 0);
  // Skipping sets the end value without raising Finished, so runs stays at 2.
  tween.SkipToEnd();
  EXPECT_EQ(tween.Value(), 10);
  EXPECT_EQ(runs, 2);
}

TEST(Tween, ACloneHasTheSettingsAndWaits) {
  const Ref<Tween> copy = MakeTween("group: 3").CloneTo(SceneObject::Create("Other"));
  EXPECT_EQ(copy->group, 3);
  EXPECT_FALSE(copy->IsEnabled());
  copy->Replay();
  StepSeconds(1);
  EXPECT_EQ(copy.As<FloatTween>()->Value(), 10);
}

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutJumps) {
  for (const Ease ease : EnumValues<Ease>()) {
    // A quarter circle stands upright where it meets the line, so its last step is the longest.
    const bool isCircle = ease >= Ease::InCirc;
    // Neighbouring samples may differ by 0.02. A quarter circle's steepest step is sqrt(1 -
    // 0.999^2), about 0.045, hence its wider limit.
    for (float ratio = 0; ratio < 1; ratio += 0.001f) {
      ASSERT_NEAR(Evaluate(ease, ratio), Evaluate(ease, ratio + 0.001f), isCircle ? 0.05 : 0.02)
          << EnumName(ease);
    }
  }
}

// The inputs give 3-4-5 triangles: InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2.
TEST(Ease, CircularCurvesFollowAQuarterCircle) {
  EXPECT_NEAR(Evaluate(Ease::InCirc, 0.6f), 0.2f, 1e-5);
  EXPECT_NEAR(Evaluate(Ease::OutCirc, 0.4f), 0.8f, 1e-5);
  EXPECT_NEAR(Evaluate(Ease::InOutCirc, 0.3f), 0.1f, 1e-5);
  EXPECT_NEAR(Evaluate(Ease::InOutCirc, 0.7f), 0.9f, 1e-5);
}

}  // namespace
}  // namespace varnex
