#include <gtest/gtest.h>

#include "battle/presentation/hero/hero_home_timeline_handler.h"
#include "battle/presentation/hero/model_adjusters.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

// A model outside a battle, with a hand bone scaled up and one template of two particle systems.
class HomeTimelineHandlerTest : public testing::Test {
 protected:
  HomeTimelineHandlerTest()
      : model(Spawn(R"(
children:
  - {name: Character1_Reference, children: [{name: Hand, scale: [2, 2, 2]}]}
)")),
        spark(Spawn(R"(
name: Spark
particles: {size: 3}
children: [{name: Glow, particles: {size: 0.5}}]
)")) {
    spark.SetName("Spark");
    handler.Init(0, {{}, {spark}});
  }

  // The start sizes of the last effect made, the system on its root first.
  static std::vector<float> StartSizes(const SceneObject& effect) {
    std::vector<float> sizes;
    for (const auto* system : effect.GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
      sizes.push_back(system->Settings().startSize.max);
    }
    return sizes;
  }

  SceneObject& Hand() const { return *model.FindDescendant("Hand"); }

  SceneObject& model;
  SceneObject& spark;
  AcHeroHomeTimelineHandler& handler = model.AddComponent<AcHeroHomeTimelineHandler>();
};

// Frames are thirtieths of a second: 15 hide the bone for half of one, and its own scale comes
// back. Without a bone name or a length, or for a bone the model lacks, nothing is hidden.
TEST_F(HomeTimelineHandlerTest, AHiddenBoneComesBackAtItsOwnScaleAfterItsFrames) {
  const std::string hand[] = {"Hand"};
  handler.SendCustom("InvisibleBone", hand, {}, {});
  handler.SendCustom("InvisibleBone", {}, {}, std::array{15.0f});
  handler.SendCustom("InvisibleBone", std::array<std::string, 1>{"Tail"}, {}, std::array{15.0f});
  EXPECT_EQ(Hand().LocalScale(), Vec3(2));
  handler.SendCustom("InvisibleBone", hand, {}, std::array{15.0f});
  EXPECT_EQ(Hand().LocalScale(), kZero);
  StepSeconds(0.4f);
  EXPECT_EQ(Hand().LocalScale(), kZero);
  StepSeconds(0.2f);
  EXPECT_EQ(Hand().LocalScale(), Vec3(2));
}

// The particle scale multiplies every start size below the effect; the object's own scale leaves
// them alone. A name that no template has makes nothing.
TEST_F(HomeTimelineHandlerTest, TheParticleScaleAloneSizesTheParticles) {
  const auto made = [&] {
    std::vector<SceneObject*> sparks;
    for (SceneObject* root : Scenes::Roots()) {
      if (root != &spark && root->Name().starts_with("Spark")) sparks.push_back(root);
    }
    return sparks;
  };
  handler.SendEffect(HeroEffectCue{.name = "Spark", .scale = Vec3(4), .particleScale = 1});
  ASSERT_EQ(made().size(), 1);
  EXPECT_EQ(made()[0]->LocalScale(), Vec3(4));
  EXPECT_EQ(StartSizes(*made()[0]), (std::vector{3.0f, 0.5f}));
  Destroy(made()[0]);
  StepFrames();
  handler.SendEffect(HeroEffectCue{.name = "Spark", .particleScale = 2});
  ASSERT_EQ(made().size(), 1);
  EXPECT_EQ(StartSizes(*made()[0]), (std::vector{6.0f, 1.0f}));
  EXPECT_EQ(StartSizes(spark), (std::vector{3.0f, 0.5f}));
  Destroy(made()[0]);
  StepFrames();
  handler.SendEffect(HeroEffectCue{.name = "Smoke", .particleScale = 2});
  EXPECT_TRUE(made().empty());
}

// A pinned bone keeps its place against the model's reference bone whatever moves it, until it is
// let go, and pinned again where it then is.
TEST_F(HomeTimelineHandlerTest, APinnedBoneHoldsItsPlaceUntilItIsLetGo) {
  const std::string hand[] = {"Hand", "Tail"};
  Hand().SetLocalPosition({1, 0, 0});
  handler.SendCustom("FixBoneTransform", hand, {}, {});
  const Vec3 pinned = Hand().Position();
  Hand().SetLocalPosition({5, 0, 0});
  StepFrames(2);
  EXPECT_EQ(Hand().Position(), pinned);
  handler.SendCustom("UnfixBoneTransform", hand, {}, {});
  Hand().SetLocalPosition({5, 0, 0});
  StepFrames(2);
  EXPECT_EQ(Hand().LocalPosition(), Vec3(5, 0, 0));
  EXPECT_FALSE(Hand().RequireComponent<AcBattleFxFixBoneTransform>().IsEnabled());
  // Pinned again, where it is now.
  handler.SendCustom("FixBoneTransform", hand, {}, {});
  Hand().SetLocalPosition({7, 0, 0});
  StepFrames(2);
  EXPECT_EQ(Hand().LocalPosition(), Vec3(5, 0, 0));
}

}  // namespace
}  // namespace varnex
