/*
 * Exercises the small components that effects are built from: timers that hide or destroy, a pool,
 * fades, trails, and helpers that own materials or feed a camera. Each test spawns the component
 * from a short scene text, lets frames or seconds pass and looks at the object or renderer it acts
 * on. The fixture starts the game offline first. Expected moments keep some distance from the
 * exact limits, because time advances in whole frames.
 */
#include <gtest/gtest.h>

#include "app/entry_point.h"
#include "assets/effects/color_mask.h"
#include "assets/effects/fades.h"
#include "assets/effects/lifetime.h"
#include "assets/effects/motion.h"
#include "assets/effects/poolable_effect.h"
#include "assets/effects/render_helpers.h"
#include "core/time/game_timer.h"
#include "engine/render/effects/image_effects.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/render/renderers/renderer.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

class EffectHelpersTest : public testing::Test {
  void SetUp() override { EntryPoint::StartOffline(); }
};

TEST_F(EffectHelpersTest, ATimerHidesACachedObjectAndDestroysAnyOther) {
  // The reference turns false once the object is destroyed, which the last check relies on.
  const Ref<AcDestroyTimer> timer =
      Spawn("components: [{AcDestroyTimer: {m_destroyTime: 0.5}}]").GetComponent<AcDestroyTimer>();
  timer->SetIsCached(true);
  StepSeconds(0.6f);
  EXPECT_FALSE(timer->IsActive());
  // Resuming shows the object and starts the count afresh. It is still there after 0.4 of its 0.5
  // seconds and gone after 0.6, now destroyed because it is no longer cached.
  timer->Resume();
  timer->SetIsCached(false);
  StepSeconds(0.4f);
  EXPECT_TRUE(timer->IsActive());
  StepSeconds(0.2f);
  EXPECT_FALSE(timer);
}

// Game time hides it, so a pause holds it back; shown again by other means it goes at once.
TEST_F(EffectHelpersTest, ADisableTimerWaitsOutAPauseAndHidesAgainWhenShown) {
  SceneObject& object = Spawn("components: [AcDisableTimer]");
  object.RequireComponent<AcDisableTimer>().StartUpdate(2);
  AcGameTimer::StopTime();
  // Three seconds would outlast the timer's two, but none of them count while game time is
  // stopped. After resuming, 1.9 seconds are still too few and 2.1 are enough.
  StepSeconds(3);
  EXPECT_TRUE(object.IsActiveSelf());
  AcGameTimer::ResumeTime();
  StepSeconds(1.9f);
  EXPECT_TRUE(object.IsActiveSelf());
  StepSeconds(0.2f);
  EXPECT_FALSE(object.IsActiveSelf());
  object.SetActive(true);
  StepFrames();
  EXPECT_FALSE(object.IsActiveSelf());
}

TEST_F(EffectHelpersTest, AConstraintAddsItsScaleOffset) {
  SceneObject& source = SceneObject::Create("source");
  source.SetLocalScale(Vec3(2));
  SceneObject& copy = Spawn("components: [{AcConstrainObject: {offsetScale: [1, 1, 1]}}]");
  copy.RequireComponent<AcConstrainObject>().SourceObject = &source;
  StepFrames();
  // The source's scale of 2 plus the offset of 1.
  EXPECT_EQ(copy.LocalScale(), Vec3(3));
}

TEST_F(EffectHelpersTest, AReturnedEffectIsRentedAgain) {
  auto& original =
      *Spawn("{active: false, components: [PoolableEffect]}").GetComponent<PoolableEffect>();
  PoolableEffect& first = original.Rent().RePlayTweeners().ReturnByTimer(0.2f);
  // A second rented effect is destroyed before its timer can return it. The pool must cope with
  // that loss and hand out the first effect again, not a new copy.
  Destroy(&original.Rent().ReturnByTimer(0.2f).Object());
  StepSeconds(0.3f);
  EXPECT_FALSE(first.Object().IsActive());
  EXPECT_EQ(&original.Rent(), &first);
}

TEST_F(EffectHelpersTest, AFadeRisesHoldsAndFalls) {
  auto& renderer = *Spawn("{shape: box, material: alpha, components: [AcSmRendererFade]}")
                        .GetComponent<Renderer>();
  // The seconds are steps from one row to the next, so the alpha is read at 0, 0.5, 1.45 and 1.95
  // seconds.
  for (const auto [seconds, alpha] : {std::pair(0.0f, 0.0f), {0.5f, 1}, {0.95f, 0.5f}, {0.5f, 0}}) {
    StepSeconds(seconds);
    EXPECT_NEAR(renderer.OwnMaterial()->GetColor().a, alpha, 0.06f);
  }
}

TEST_F(EffectHelpersTest, AResetTrailDropsItsPointsAndGetsItsTimeBackAfterTheFrame) {
  SceneObject& comet = Spawn("components: [{TrailRenderer: {lifetime: 5}}, AcSmTrailFade]");
  auto& trail = comet.RequireComponent<TrailRenderer>();
  auto& fade = comet.RequireComponent<AcSmTrailFade>();
  EXPECT_TRUE(fade.IsReuse()) << "the first showing marks it";
  // The points live for 5 seconds, far longer than these frames, so an empty trail afterwards can
  // only come from the reset.
  for (int step = 0; step < 5; ++step) {
    comet.SetPosition({static_cast<float>(step), 0, 0});
    StepFrames();
  }
  ASSERT_GT(trail.PointCount(), 1);
  TrainRendererExtensions::Reset(&trail, fade);
  EXPECT_EQ(trail.PointCount(), 0);
  // The lifetime is held at 0 until the frame has passed and only then restored, so no old point
  // is drawn.
  EXPECT_EQ(trail.Lifetime(), 0);
  StepFrames();
  EXPECT_EQ(trail.Lifetime(), 5);
}

TEST_F(EffectHelpersTest, MaterialCopiesGoWithTheirObject) {
  SceneObject& effect = Spawn(
      "components: [AutoDestroyMaterials]\n"
      "children: [{name: Part, shape: box, material: alpha}]");
  StepFrames();
  Renderer& part = effect.FindChild("Part")->RequireComponent<Renderer>();
  // The component was placed on the parent only. Finding it on the child shows that it spreads to
  // the renderers below.
  EXPECT_TRUE(part.GetComponent<AutoDestroyMaterials>());
  // Held weakly, since a strong pointer here would itself keep the copy alive and defeat the
  // check.
  const WeakPtr<Material> copy = part.OwnMaterial();
  DestroyNow(&effect);
  EXPECT_TRUE(copy.expired());
}

TEST_F(EffectHelpersTest, TheGrabComesWithTheFirstDistortionAndStays) {
  SceneObject& object = Spawn(
      "components: [Camera, SetHalfCommandBufferManager, {SetHalfCommandBuffer: {m_Camera: .}}]");
  // A reference to the camera's own list, so each check below sees its current content.
  const auto& grabs = object.GetComponent<Camera>()->ScreenGrabs();
  StepFrames();
  EXPECT_TRUE(grabs.empty());
  // The object is destroyed after 0.1 seconds, yet the grab is still there at 0.3. Only
  // deactivating the camera's object takes it away.
  Destroy(&Spawn("components: [RegisterDistortionObject]"), 0.1f);
  StepSeconds(0.3f);
  EXPECT_EQ(grabs.size(), 1u);
  object.SetActive(false);
  EXPECT_TRUE(grabs.empty());
}

TEST_F(EffectHelpersTest, AColorMaskFeedsTheGradingWhileEnabled) {
  SceneObject& object =
      Spawn(R"({components: [Camera, ColorGradingEffect, {RenderColorMask: {maskCamera: Mask}}],
      children: [{name: Mask, components: [Camera]}]})");
  StepFrames();
  const auto& grading = *object.GetComponent<ColorGradingEffect>();
  // The mask is rendered at a quarter of the camera's width.
  EXPECT_EQ(grading.mask->Width(), object.GetComponent<Camera>()->PixelWidth() / 4);
  // Disabling must also take the mask away from the grading, which would otherwise go on using the
  // last picture.
  object.GetComponent<ColorMask>()->SetEnabled(false);
  EXPECT_FALSE(grading.mask);
}

}  // namespace

}  // namespace varnex
