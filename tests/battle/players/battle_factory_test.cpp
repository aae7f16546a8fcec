#include "battle/players/factory/battle_factory.h"

#include <gtest/gtest.h>

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/hero_look.h"
#include "battle/players/battle_player.h"
#include "core/time/game_timer.h"
#include "engine/prefab/prefab.h"
#include "engine/render/particles/particle_system.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/hero/hero_variation_table.h"
#include "protocol/structure/player.h"
#include "support/battle/battle_fixture.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"
#include "support/master_data.h"

namespace varnex {
namespace {

// A factory that holds two effects. A spark lasts a second. A ring lasts two, and its glow and its
// flash, off at first, end half a second after the effect switches them on.
class SparkFactory : public AcBattleFactory {
 public:
  void OnStart() override {
    AddTextAsset("fx_spark.prefab.yaml",
                 "components: [ParticleSystem, {AcDestroyTimer: {m_destroyTime: 1}}]");
    AddTextAsset("fx_ring.prefab.yaml", R"(
components: [{AcDestroyTimer: {m_destroyTime: 2}}]
children:
  - name: Glow
    active: false
    components:
      - AcBattleFxInOutEffect: {OutTimer: {IsEnabled: true, Time: 0.5}, DestroyWhenOut: true}
  - name: Flash
    active: false
    components: [{AcDestroyTimer: {m_destroyTime: 0.5}}]
)");
    for (const char* name : {"fx_spark", "fx_ring"}) {
      m_EffectTemplateContainer[name] = AssetLibrary::Load<Prefab>(name)->Root();
    }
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

// The parts of an effect that are off when the effect starts still take part in the cache: once on
// and played out, they switch themselves off rather than going, and every reuse of the effect
// begins, as the first use did, with them off until the effect switches them on.
TEST_F(BattleFactoryTest, APartThatStartsOffIsKeptForTheNextUse) {
  SceneObject::Create("Timers").AddComponent<AcGameTimer>();
  const auto createRing = [this] {
    return factory->CreateEffect("fx_ring", kUp, kNoRotation, kOne, 1, nullptr, false, false);
  };
  const Ref<SceneObject> ring = createRing();
  ASSERT_TRUE(ring);
  const Ref<SceneObject> parts[] = {Ref<SceneObject>(*ring->FindChild("Glow")),
                                    Ref<SceneObject>(*ring->FindChild("Flash"))};
  for (int use = 1; use <= 3; ++use) {
    SCOPED_TRACE(use);
    for (const Ref<SceneObject>& part : parts) {
      EXPECT_FALSE(part->IsActiveSelf()) << part->Name() << " is off until the effect turns it on";
      part->SetActive(true);
    }
    StepSeconds(1);
    for (const Ref<SceneObject>& part : parts) {
      ASSERT_TRUE(part) << "a part went at its end";
      EXPECT_FALSE(part->IsActiveSelf()) << part->Name();
    }
    StepSeconds(1.2f);
    ASSERT_FALSE(ring->IsActiveSelf());
    ASSERT_EQ(createRing(), ring.Get());
  }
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

// Two asking for one pack at once load it once; the second hears of it once the templates are in.
TEST_F(BattleFactoryTest, APackAskedForTwiceAtOnceLoadsOnce) {
  std::vector<std::pair<bool, bool>> heard;
  const auto note = [&](bool isSuccess) {
    heard.emplace_back(isSuccess, factory->IsEffectTemplateContains("fx_buff_base"));
  };
  factory->LoadHeroEffect("common", note);
  factory->LoadHeroEffect("common", note);
  ASSERT_TRUE(StepUntil([&] { return heard.size() == 2; }, 5));
  EXPECT_EQ(heard, (std::vector<std::pair<bool, bool>>{{true, true}, {true, true}}));
  EXPECT_TRUE(factory->IsLoadEffect("common"));
  factory->LoadHeroEffect("common", note);
  EXPECT_TRUE(StepUntil([&] { return heard.size() == 3; }, 0.1f))
      << "a loaded pack answers at once";

  AcMasterDataCardSkillRecord skill;
  for (const auto& [file, canLoad] :
       {std::pair{"", false}, {"bgm_hero_rb00", false}, {"ab", true}}) {
    skill.file_hit = file;
    EXPECT_EQ(AcBattleFactory::CanLoadHitEffect(skill), canLoad) << file;
  }
}

class HeroCreationTest : public BattleTest {};

// A hero the table does not know plays as the test hero, and a costume that is hidden or unknown
// as the plain one; both are written back into the player's record.
TEST_F(HeroCreationTest, AnUnknownHeroOrHiddenCostumeIsReplacedInTheRecord) {
  AddRows<AcMasterDataHeroVariation>(
      "hero_id,costume_id,display_order,display_flag\n40,3,1,0\n40,5,1,1");
  StartBattle({.own = {.heroId = 987654},
               .allies = {{.costumeNo = 3}, {.costumeNo = 5}},
               .enemies = {{.costumeNo = 9}}});
  EXPECT_EQ(PlayerOf(Own()).PlayerInfoLink()->heroInfo->heroId, 40);
  EXPECT_EQ(PlayerOf(Ally(0)).PlayerInfoLink()->heroInfo->costumeNo, 0);
  EXPECT_EQ(PlayerOf(Ally(1)).PlayerInfoLink()->heroInfo->costumeNo, 5);
  EXPECT_EQ(PlayerOf(Enemy()).PlayerInfoLink()->heroInfo->costumeNo, 0);
}

// From quality 2 the own hero has body and look IK, from 3 another's; more solver rounds come a
// level later.
TEST_F(HeroCreationTest, TheQualityLevelSetsEachHerosIK) {
  StartBattle({.enemies = {{}}});
  AcBattleFactory::ApplyQualityLevel(Own(), true, 2);
  EXPECT_TRUE(Own().Look().IsIKWanted());
  EXPECT_EQ(Own().Look().IKIterationCount(), 0);
  AcBattleFactory::ApplyQualityLevel(Enemy(), false, 2);
  EXPECT_FALSE(Enemy().Look().IsIKWanted());
  AcBattleFactory::ApplyQualityLevel(Enemy(), false, 4);
  EXPECT_EQ(Enemy().Look().IKIterationCount(), 1);
}

TEST(BattleFactoryCameraTest, AResetKindNamesOneOfAHerosClips) {
  for (const auto& [reset, index] : {std::pair{11, 0}, {60, 1}, {61, 2}, {0, -1}})
    EXPECT_EQ(AcBattleFactory::GetAnimCameraIndex(reset), index);
  EXPECT_EQ(AcBattleFactory::GetAnimationCameraKey("dn00", 2), "dn00_02");
}

}  // namespace
}  // namespace varnex
