/*
 * Checks two scale tweens by spawning small scenes from inline text, playing the tween forward and
 * then in reverse, and stepping the clock by hand. Each tween is spawned disabled, so the play
 * calls set it going. Values are read mid-run after a frame or two, and at the ends after a full
 * second, which outlasts both durations.
 */
#include "outgame/home/widgets/scale_tweens.h"

#include <vector>

#include <gtest/gtest.h>

#include "app/entry_point.h"
#include "engine/ui/rect.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex::Main::Account::DeckEdit {
namespace {

class ScaleTweensTest : public testing::Test {
  void SetUp() override { EntryPoint::StartOffline(); }
};

TEST_F(ScaleTweensTest, AGrowingWidgetGrowsItsParentAndShrinksItBackwards) {
  SceneObject& parent = Spawn(R"(size: [300, 200]
children:
  - {name: Panel, size: [100, 40], anchor: top,
     components: [{uTweenScaleWithParentRect: {duration: 0.5, enabled: false}}]})");
  auto& tween = *parent.Child(0).GetComponent<uTweenScaleWithParentRect>();
  tween.PlayForward();
  StepFrames(1);
  const Vec2 partWay = tween.Value3();
  EXPECT_GT(partWay.x, 300);
  EXPECT_LT(partWay.x, 400);
  StepSeconds(1);
  EXPECT_EQ(tween.Value2(), Vec2(100, 40));
  // The parent gains the child's full size on both axes: 300 + 100 wide and 200 + 40 high.
  EXPECT_EQ(UiRect::Of(parent).SizeDelta(), Vec2(400, 240));
  EXPECT_EQ(parent.Child(0).LocalScale(), Vec3(1));
  tween.PlayReverse();
  StepSeconds(1);
  EXPECT_EQ(UiRect::Of(parent).SizeDelta(), Vec2(300, 200));
  EXPECT_EQ(parent.Child(0).LocalScale(), Vec3(0));
}

TEST_F(ScaleTweensTest, FollowersSeeEveryStepAndTheTweenIsBusyOnlyBetweenItsEnds) {
  auto& tween = *Spawn(
                     "components: [{uTweenScaleExt: {from: 0, to: 2, duration: 0.2, "
                     "enabled: false}}]")
                     .GetComponent<uTweenScaleExt>();
  std::vector<float> seen;
  tween.OnUpdateExt.Subscribe(&tween, [&](float factor) { seen.push_back(factor); });
  EXPECT_FALSE(tween.IsTweening());
  tween.PlayForward();
  // Two frames must stay inside the 0.2 s duration, or the tween would already be idle.
  StepFrames(2);
  EXPECT_TRUE(tween.IsTweening());
  StepSeconds(1);
  EXPECT_FALSE(tween.IsTweening());
  // Followers receive the progress factor, not the scale: it ends at 1 while the scale reaches 2.
  EXPECT_EQ(seen.back(), 1);
  EXPECT_GT(seen.size(), 3u);
  EXPECT_EQ(tween.Object().LocalScale(), Vec3(2));
  tween.PlayReverse();
  StepSeconds(1);
  EXPECT_EQ(seen.back(), 0);
}

}  // namespace
}  // namespace varnex::Main::Account::DeckEdit
