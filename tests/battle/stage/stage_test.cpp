/*
 * Checks what the lands, lights, materials and moving parts of a stage do, with a manager made
 * anew for each test. Stage-wide tests go through Load, which steps frames until the manager is
 * ready; others build a small scene, by hand or from text, and step time. Several change materials
 * that the asset library shares, so they also look at the state left behind when the stage or
 * object is destroyed.
 */
#include "battle/stage/stage.h"

#include <gtest/gtest.h>

#include "battle/stage/attach_position.h"
#include "battle/stage/gimmicks/belt_conveyor.h"
#include "battle/stage/land/stage_land.h"
#include "battle/stage/look/stage_light_setting.h"
#include "battle/stage/materials/material_controllers.h"
#include "engine/nav/navigation.h"
#include "engine/render/lighting.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "masterdata/arena/arena_stage_tables.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"
#include "support/master_data.h"

namespace varnex {
namespace {

class StageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadMasterData();
    m_manager = SceneObject::Create("Manager").AddComponent<AcStageManager>();
  }

  void Load(int stageId) {
    m_manager->LoadStage(stageId);
    ASSERT_TRUE(StepUntil([&] { return !m_manager->IsLoading(); }));
    ASSERT_TRUE(m_manager->IsReady());
  }

  Ref<AcStageManager> m_manager;
};

TEST_F(StageTest, OnEveryStageEachLandCanBeReachedFromEachRespawnPoint) {
  for (const auto& record : AcMasterDataArenaStageInfo::GetList()) {
    SCOPED_TRACE(record->file);
    Load(record->id);
    ASSERT_EQ(m_manager->GetLandPointList().size(), record->team_members == 3 ? 5 : 3);
    StepFrames(3);
    for (int point = 0; point < 6; ++point) {
      // Points 0 to 5 cover both teams' three places: point 4 is group 1 + 4 / 3 = 2 and place 1 +
      // 4 % 3 = 2.
      const SceneObject* start = m_manager->GetRespawnPoint(1 + point / 3, 1 + point % 3);
      ASSERT_TRUE(start && m_manager->GetResultPoint(1 + point / 3, 1 + point % 3));
      for (const AcStageLand* land : m_manager->GetLandPointList()) {
        // A land's centre lies inside its solid, so the path leads to a walkable spot within 2
        // units of it.
        const auto goal = Navigation::SamplePosition(land->Position(), 2);
        ASSERT_TRUE(goal) << land->Id();
        NavPath path;
        Navigation::FindPath(start->Position(), *goal, kAllNavAreas, path);
        EXPECT_EQ(path.status, NavPathStatus::Complete) << land->Id();
      }
    }
  }
}

TEST_F(StageTest, QueriesCountOwnersAndRefuseUnknownPoints) {
  EXPECT_TRUE(m_manager->GetLandPointList().empty());
  Load(1);
  EXPECT_FALSE(m_manager->GetRespawnPoint(3, 1) || m_manager->GetRespawnPoint(1, 0) ||
               m_manager->GetRespawnPoint(1, 4));
  m_manager->GetLandPoint(15)->SetGroupId(1);
  EXPECT_EQ(m_manager->CalcWinnerGroup(), 1);
  // Group 0 takes in all lands, whoever owns them; another group narrows the search to its own,
  // and with none the result is null.
  EXPECT_EQ(m_manager->GetNearestLand(kZero, 0)->Id(), 13);
  EXPECT_EQ(m_manager->GetNearestLand(kZero, 1)->Id(), 15);
  EXPECT_FALSE(m_manager->GetNearestLand(kZero, 2));
  m_manager->GetLandPoint(11)->SetGroupId(2);
  EXPECT_EQ(m_manager->CalcWinnerGroup(), 0);

  m_manager->ChangeLandList(4);
  EXPECT_EQ(m_manager->GetLandPointList().size(), 1);
  m_manager->ChangeLandList(0);
  EXPECT_EQ(m_manager->GetLandPointList().size(), 5);
}

// A stage without lands is all of everyone's and a draw; free lands count for nobody; of two
// lands as near, the earlier is the nearest.
TEST_F(StageTest, FreeLandsCountForNobodyAndTheEarlierOfTwoAsNearIsNearest) {
  AcStage& bare = SceneObject::Create("Stage").AddComponent<AcStage>();
  for (const int group : {1, 2}) {
    EXPECT_TRUE(bare.IsAllLandDestroyed(group));
    EXPECT_EQ(bare.GetCapturedLandNum(group), 0);
  }
  EXPECT_EQ(bare.CalcWinnerGroup(), 0);
  EXPECT_FALSE(bare.GetNearestLand(kZero, 0));
  DestroyNow(&bare.Object());

  Load(1);
  // Sets owners in list order and does not check the length, so a list must not be longer than the
  // five lands; a shorter one leaves the rest as they were.
  const auto own = [&](std::initializer_list<int> groups) {
    auto land = m_manager->GetLandPointList().begin();
    for (const int group : groups) (*land++)->SetGroupId(group);
  };
  own({1, 1, 2, 2, 0});
  EXPECT_EQ(m_manager->CalcWinnerGroup(), 0);
  EXPECT_EQ(m_manager->GetCapturedLandNum(1), 2);
  EXPECT_FALSE(m_manager->IsAllLandDestroyed(1));
  // Three free lands do not outweigh one land each, which stays a draw; in the next case group 2
  // leads by three to one.
  own({0, 0, 0, 1, 2});
  EXPECT_EQ(m_manager->CalcWinnerGroup(), 0);
  own({2, 2, 0, 1, 2});
  EXPECT_EQ(m_manager->CalcWinnerGroup(), 2);

  // Halfway between two lands that no other is nearer to.
  const auto& lands = m_manager->GetLandPointList();
  int pairs = 0;
  for (size_t first = 0; first < lands.size(); ++first) {
    for (size_t second = first + 1; second < lands.size(); ++second) {
      // The midpoint of two lands is as near to both. Pairs whose squared distances differ by
      // rounding, or that have a third land nearer, are skipped, and the count at the end shows
      // that at least one pair was tried.
      const Vec3 between = (lands[first]->Position() + lands[second]->Position()) * 0.5f;
      const auto distance = [&](size_t land) {
        return SqrLength(between - lands[land]->Position());
      };
      if (distance(first) != distance(second)) continue;
      bool isNearest = true;
      for (size_t other = 0; other < lands.size(); ++other) {
        isNearest = isNearest && distance(other) >= distance(first);
      }
      if (!isNearest) continue;
      ++pairs;
      EXPECT_EQ(m_manager->GetNearestLand(between, 0), lands[first].Get()) << first << second;
    }
  }
  EXPECT_GT(pairs, 0);
}

TEST_F(StageTest, WinLightsMultiplyUntilTheyAreReverted) {
  Load(1);
  StepFrames();
  EXPECT_TRUE(Atmosphere::Current().fog);
  EXPECT_FLOAT_EQ(Atmosphere::Current().fogDensity, 0.006f);
  EXPECT_GT(Atmosphere::Current().reflectionIntensity, 0);
  m_manager->AdatpFogDensityStart();
  EXPECT_FLOAT_EQ(Atmosphere::Current().fogDensity, 0.004f);
  const Light& sun = *m_manager->GetDireactionalLight();
  const Quat usual = sun.Object().Rotation();
  // The second win builds on the light that the first has left: 1 x 2 x 2 = 4. The way back takes
  // time, hence the 0.7 seconds before the last checks.
  m_manager->AdaptDirectionalLightRotationWinBlue({}, 2);
  m_manager->AdaptDirectionalLightRotationWinRed({}, 2);
  EXPECT_FLOAT_EQ(sun.Intensity(), 4);
  m_manager->RevertDirectionalLightDefault();
  StepSeconds(0.7f);
  EXPECT_FLOAT_EQ(sun.Intensity(), 1);
  EXPECT_TRUE(Approximately(sun.Object().Rotation(), usual));
}

TEST_F(StageTest, LowQualityReplacesSharedShadersOnlyWhileTheStageLasts) {
  const auto facade = AssetLibrary::Load<Material>("battle/stage/facade");
  // A marker put into the shared material before loading, so that the stage's own writing of 0 can
  // be told from a value never touched.
  facade->SetFloat("_MipBias", 7);
  SceneObject::Create("Settings").AddComponent<AcConfigParam>();
  Load(1);
  StepFrames();
  EXPECT_EQ(facade->GetFloat("_MipBias"), 0) << "the first switch writes even the starting level";
  const auto material = AssetLibrary::Load<Material>("materials/stage");
  // Calls the stage's receivers directly, so the configured level stays as it is.
  const auto changeQuality = [&](int level) {
    for (auto* receiver : m_manager->GetComponentsInChildren<AcConfigParam::IEventReceiver>()) {
      receiver->OnQualityLevelChanged(level);
    }
  };
  const Ref<MeshRenderer> floor = m_manager->GetComponentsInChildren<MeshRenderer>().front();
  changeQuality(2);
  EXPECT_EQ(floor->GetReflectionProbeUsage(), ReflectionProbeUsage::Off);
  EXPECT_EQ(material->GetShader().name, "Stage/Opaque");
  EXPECT_EQ(facade->GetFloat("_MipBias"), 1.5f);
  EXPECT_NE(facade->GetColor(), kWhite);
  EXPECT_FALSE(SceneObject::Find("Motes"));
  changeQuality(3);
  EXPECT_EQ(floor->GetReflectionProbeUsage(), ReflectionProbeUsage::BlendProbes);
  EXPECT_EQ(material->GetShader().name, "Standard_BG");
  EXPECT_EQ(facade->GetColor(), kWhite);
  // Back to low quality before the destruction: the material outlives the stage, which must
  // therefore put the shader back as it goes.
  changeQuality(2);
  DestroyNow(&m_manager->Object());
  EXPECT_EQ(material->GetShader().name, "Standard_BG");
}

TEST_F(StageTest, AConveyedObjectStopsAtAWall) {
  const SceneObject& scene = Spawn(R"(
children:
  - tag: BeltConveyor
    components: [{BoxCollider: {trigger: true, size: [4, 0.2, 20]}}, {AcBeltConveyor: {m_moveSpeed: 3}}]
  - {name: Wall, position: [0, 0, 5], components: [{BoxCollider: {size: [4, 4, 2]}}]}
  - {name: Crate, components: [{SphereCollider: {trigger: true, radius: 0.3}}, AcConveyableObject]}
)");
  // The wall is 2 deep around z = 5, so its face is at 4. One second at speed 3 brings the crate
  // to 3; the next would bring it to 6, but it halts at 3.5, half a unit before the face.
  StepSeconds(1);
  EXPECT_NEAR(scene.FindChild("Crate")->Position().z, 3, 0.25f);
  StepSeconds(1);
  EXPECT_NEAR(scene.FindChild("Crate")->Position().z, 3.5f, 0.01f);
}

TEST_F(StageTest, AConveyorPullsFromBeyondItsBlankCentreAndCarriesTheTeamsItNames) {
  SceneObject& belt = SceneObject::Create("Belt");
  belt.SetPosition({2, 5, 0});
  auto& conveyor = belt.AddComponent<AcBeltConveyor>();
  conveyor.SetDirection(AcBeltConveyor::ScrollDirection::Center);
  conveyor.SetMoveSpeed(2);
  // The belt's centre is at x = 2, so 3.5 is 1.5 away and still in the blank; 3.6 is just beyond
  // it and is pulled at full speed.
  EXPECT_EQ(conveyor.GetScrollVec({3.5f, 0, 0}), kZero) << "on the blank radius";
  const Vec3 pull = conveyor.GetScrollVec({3.6f, 0, 0});
  EXPECT_NEAR(pull.x, -2, 1e-5f);
  EXPECT_EQ(pull.y, 0) << "the centre's height does not count";

  // A quarter turn about the height axis makes the belt's back point to negative x.
  belt.SetLocalEulerAngles({0, 90, 0});
  conveyor.SetDirection(AcBeltConveyor::ScrollDirection::Back);
  EXPECT_NEAR(conveyor.GetScrollVec({}).x, -2, 1e-5f);

  for (const EGroupId carried : {EGroupId::None, EGroupId::Free}) {
    conveyor.targetGroupId = carried;
    EXPECT_TRUE(conveyor.IsTargetGroupId(1) && conveyor.IsTargetGroupId(2));
  }
  conveyor.targetGroupId = EGroupId::Blue;
  EXPECT_TRUE(conveyor.IsTargetGroupId(1));
  EXPECT_FALSE(conveyor.IsTargetGroupId(2));
}

TEST_F(StageTest, AnAttachmentRisesWithAJumpButLearnsALastingHeight) {
  SceneObject& bone = SceneObject::Create("Bone");
  auto& attachment = SceneObject::Create("Effect").AddComponent<AcAttachPosition>();
  attachment.AttachTransform = m_manager->Object();
  *attachment.FollowParam = {.followTransform = bone, .flag = FollowFlag::Y};
  // The first frame fixes the bone's height to start from, so its rise by 1 lifts the effect by 1,
  // and its 5 units sideways do not count. Held there for 25 frames, the new height becomes the
  // usual one and the effect sinks back.
  StepFrames();
  bone.SetPosition({5, 1, 0});
  StepFrames();
  EXPECT_EQ(attachment.Object().Position(), kUp);
  StepFrames(25);
  EXPECT_NEAR(attachment.Object().Position().y, 0, 0.01f);
}

TEST_F(StageTest, MaterialChangesAreUndoneAtTheirEnd) {
  const auto material = AssetLibrary::Load<Material>("materials/neon");
  AcMaterialColorController controller;
  EXPECT_FALSE(controller.SetMaterial(material, false, "_Missing"));
  ASSERT_TRUE(controller.SetMaterial(material, false));
  // The share is held to 1: 1.5 gives plain red, where running past the end would take green and
  // blue to -0.5.
  controller.SetLerpColor(1.5f, kPureRed, true);
  EXPECT_EQ(material->GetColor(), kPureRed);
  controller.Dispose();
  EXPECT_EQ(material->GetColor(), kWhite);

  AcMaterialColorController tint;
  ASSERT_TRUE(tint.SetMaterial(Material::Create("Sky"), false));
  EXPECT_EQ(tint.ColorName(), "_Tint") << "a material without a main colour has its tint taken";
  EXPECT_FALSE(tint.SetMaterial(Material::Create("Sky"), false, "_Color"));
  // A refused property also drops the name that had been found before.
  EXPECT_EQ(tint.ColorName(), "");

  // Both scripts write to the one shared material, one its offset and the other its colour, so
  // each must undo its own part when the sign goes.
  SceneObject& sign = Spawn(R"(
shape: quad
material: neon
components:
  - AcUvScroller: {m_mat: neon, m_UseMaterialKind: Shared}
  - AcBlinkColor: {m_mat: neon, m_UseMaterialKind: Shared, m_max: 0.5}
)");
  StepSeconds(1);
  EXPECT_NEAR(material->TextureOffset().x, 0.5f, 0.05f);
  EXPECT_LE(material->GetColor().r, 0.5f);
  DestroyNow(&sign);
  EXPECT_EQ(material->TextureOffset(), Vec2(0));
  EXPECT_EQ(material->GetColor(), kWhite);
}

TEST_F(StageTest, AnOffsetterStepsThroughItsOffsetsAndGoesBackToTheFirst) {
  const auto material = AssetLibrary::Load<Material>("materials/neon");
  SceneObject& sign = Spawn(R"(
shape: quad
material: neon
components:
  - AcUvOffsetter: {m_mat: neon, m_UseMaterialKind: Shared, m_offsetValue: [[0.1, 0], [0.2, 0], [0.3, 0]]}
)");
  // The fourth pass finds 0.3 again, since the steps stop at the last offset instead of starting
  // over.
  for (const float offset : {0.1f, 0.2f, 0.3f, 0.3f}) {
    StepFrames();
    EXPECT_FLOAT_EQ(material->TextureOffset().x, offset);
    StepSeconds(0.5f);
  }
  DestroyNow(&sign);
  EXPECT_FLOAT_EQ(material->TextureOffset().x, 0.1f);
}

}  // namespace
}  // namespace varnex
