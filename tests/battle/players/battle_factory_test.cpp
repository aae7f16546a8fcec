#include "battle/players/factory/battle_factory.h"

#include <gtest/gtest.h>

#include "engine/prefab/prefab.h"
#include "engine/render/particles/particle_system.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"
#include "support/master_data.h"

namespace varnex {
namespace {

// A factory that holds one effect, which lasts a second.
class SparkFactory : public AcBattleFactory {
 public:
  void OnStart() override {
    AddTextAsset("fx_spark.prefab.yaml",
                 "components: [ParticleSystem, {AcDestroyTimer: {m_destroyTime: 1}}]");
    m_EffectTemplateContainer["fx_spark"] = AssetLibrary::Load<Prefab>("fx_spark")->Root();
  }
};

class BattleFactoryTest : public testing::Test {
 protected:
  void SetUp() override {
    LoadMasterData();
    factory = SceneObject::Create("Factory").AddComponent<SparkFactory>();
    StepFrames();
  }

  Ref<SceneObject> Spark(float particleScale = 1, bool isSelfManaged = false) {
    return factory->CreateEffect("fx_spark", kUp, kNoRotation, kOne, particleScale, nullptr, false,
                                 isSelfManaged);
  }

  Ref<AcBattleFactory> factory;
};

TEST_F(BattleFactoryTest, AnEffectThatHasEndedIsPlayedAgainAtItsOwnSize) {
  const Ref<SceneObject> first = Spark(3);
  const Ref<SceneObject> own = Spark(1, true);
  EXPECT_NE(Spark().Get(), first.Get());
  StepSeconds(1.2f);
  EXPECT_FALSE(own);
  ASSERT_EQ(Spark().Get(), first.Get());
  EXPECT_TRUE(first->IsActive());
  EXPECT_EQ(first->GetComponent<ParticleSystem>()->Settings().startSize, FloatRange(1));
  EXPECT_EQ(factory->CreateEffect("fx_unknown", kZero), nullptr);
}

TEST_F(BattleFactoryTest, ClearingKeepsWhatStillPlays) {
  const Ref<SceneObject> ended = Spark();
  StepSeconds(0.7f);
  const Ref<SceneObject> playing = Spark();
  StepSeconds(0.5f);
  factory->ClearUnusedCacheEffect();
  StepFrames();
  EXPECT_FALSE(ended);
  EXPECT_TRUE(playing);
}

TEST_F(BattleFactoryTest, FailedLoadsEndAndHoldNothingUp) {
  std::vector<bool> results;
  const auto note = [&](bool isSuccess) { results.push_back(isSuccess); };
  factory->LoadHeroEffect("nobody", note);
  factory->LoadHeroCameraAnimation("nobody", note);
  factory->LoadHeroCameraAnimation("no one", note);
  ASSERT_TRUE(StepUntil([&] { return results.size() == 3; }, 1));
  EXPECT_EQ(results, std::vector(3, false));
  EXPECT_TRUE(factory->IsLoadEffect("nobody"));
}

}  // namespace
}  // namespace varnex
