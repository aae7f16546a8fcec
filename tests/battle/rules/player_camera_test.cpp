#include "battle/rules/camera/player_camera.h"

#include <string>
#include <tuple>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/config_param.h"
#include "engine/render/camera.h"
#include "engine/ui/input/pointer.h"
#include "masterdata/hero/hero_camera_table.h"
#include "masterdata/records/vocabulary/master_hero_id.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"
#include "support/master_data.h"

namespace varnex {
namespace {

using namespace MASTER_HERO_ID;

// The pose that Behind's records give the camera, and the hero's middle that it looks for.
constexpr Vec3 kPose(0, 3, -4);
constexpr Vec3 kMiddle(0, 0.8f, 0);

CameraRecordPtr Behind(int reset) {
  return MakePtr<AcMasterDataHeroCameraRecord>(
      HeroCameraRow{.pos_y = 3, .pos_z = -4, .look_y = 3, .fov = 50, .reset = reset});
}

class PlayerCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadMasterData();
    m_camera = Spawn("use: battle/player_rig").GetComponentInChildren<AcPlayerCamera>();
    m_camera->SetTarget(SceneObject::Create("Hero"));
  }

  float YawAfterDrag(float pixels) {
    m_camera->OnDragging({.delta = {pixels, 0}});
    StepSeconds(3);
    return DeltaAngle(0, m_camera->Pivot()->EulerAngles().y);
  }

  Ref<AcPlayerCamera> m_camera;
};

TEST_F(PlayerCameraTest, ADragTurnsAFollowingCameraButNotAFixedOne) {
  m_camera->SetCameraParam(Behind(CAM_INIT_CHARA_FIX));
  EXPECT_TRUE(Approximately(m_camera->Pivot()->LocalPosition(), Vec3(0, 3, -4)));
  EXPECT_NEAR(YawAfterDrag(100), 0, 0.1f);
  m_camera->SetCameraParam(Behind(CAM_INIT_FOLLOW));
  EXPECT_NEAR(YawAfterDrag(100), -25, 0.1f);
  AcConfigParam::SetTurnAroundSpeed(0);
  EXPECT_NEAR(YawAfterDrag(-100), -12.5f, 0.1f);
  EXPECT_NEAR(Length(m_camera->Pivot()->LocalPosition()), 5, 0.01f);
}

TEST_F(PlayerCameraTest, AForcedLookEndsWithItsRecord) {
  m_camera->SetCameraParam(Behind(CAM_INIT_CHARA_FIX));
  m_camera->SetForceLook({9, 9, 9}, kZero, 10, 0, true);
  StepFrames(2);
  EXPECT_NEAR(Distance(m_camera->Pivot()->Position(), Vec3(9)), 0, 0.01f);
  m_camera->SetCameraParam(Behind(CAM_INIT_CHARA_FIX));
  StepFrames();
  EXPECT_NEAR(Distance(m_camera->Pivot()->LocalPosition(), Vec3(0, 3, -4)), 0, 0.01f);
}

TEST_F(PlayerCameraTest, OnlyAClipInterruptsTheFinishCamera) {
  const CameraRecordPtr first = Behind(CAM_INIT_FOLLOW);
  m_camera->SetCameraParam(first);
  m_camera->SetFinishCameraParam(first, 1);
  m_camera->SetCameraParam(Behind(CAM_INIT_FOLLOW));
  EXPECT_EQ(m_camera->GetCameraParam(), first);
  const CameraRecordPtr clip = Behind(CAM_INIT_ANIM_HIDE_CP);
  m_camera->SetCameraParam(clip);
  EXPECT_EQ(m_camera->GetCameraParam(), clip);
}

TEST(PlayerCameraModes, TheRecordsResetCodeDecidesWhoSteers) {
  using Mode = AcPlayerCameraBase::Mode;
  const std::vector<std::pair<Mode, std::vector<int>>> modes{
      {Mode::Follow, {1, 2, 6, 7, 17}},
      {Mode::Fix, {3, 4, 5, 8, 9, 10, 13, 14, 16, 18, 19, 70}},
      {Mode::Animation, {11, 60, 61}},
      {Mode::FixDrag, {12}},
      {Mode::Normal, {0, 20, 71, -1}}};
  for (const auto& [mode, resets] : modes) {
    for (const int reset : resets)
      EXPECT_EQ(AcPlayerCameraBase::ConvertCameraResetToMode(reset), mode) << reset;
  }
  AcConfigParam::SetIsCameraAutoReset(true);
  EXPECT_EQ(AcPlayerCameraBase::ConvertCameraResetToMode(15), Mode::HalfFix);
  AcConfigParam::SetIsCameraAutoReset(false);
  EXPECT_EQ(AcPlayerCameraBase::ConvertCameraResetToMode(15), Mode::Normal);
}

// A swipe turns the heading short of a half turn; only a camera that the user steers rotates.
TEST_F(PlayerCameraTest, ASwipeTurnsNearlyAboutAndOnlyAFreeCameraRotates) {
  const auto heading = [&] {
    const Vec3 forward = m_camera->GetTargetRotation() * kForward;
    return glm::degrees(std::atan2(forward.x, forward.z));
  };
  EXPECT_EQ(m_camera->GetPosInt(), 1);
  m_camera->SetCameraParam(Behind(CAM_INIT_NONE));
  m_camera->OnInputFlipDown();
  StepFrames();
  EXPECT_NEAR(heading(), 178, 0.01f);
  for (const int reset : {CAM_INIT_CHARA_FIX, CAM_INIT_DRAG_TARGET_FIX, CAM_INIT_ANIM1_HIDE_CP}) {
    m_camera->SetCameraParam(Behind(reset));
    m_camera->SetTargetRotation(kNoRotation);
    m_camera->RotateCamera(90);
    EXPECT_NEAR(heading(), 0, 0.01f) << reset;
  }
  m_camera->SetCameraParam(Behind(CAM_INIT_FOLLOW));
  m_camera->RotateCamera(90);
  EXPECT_NEAR(heading(), 90, 0.01f);
  m_camera->LookDir(kForward, false);
  EXPECT_NEAR(heading(), 90, 0.01f) << "the rotation gave the camera to the user";
}

// Death ends a finish camera without going back to the record from before it.
TEST_F(PlayerCameraTest, DeathEndsTheFinishCameraWithoutReturning) {
  const CameraRecordPtr kept = Behind(CAM_INIT_FOLLOW);
  m_camera->SetCameraParam(kept);
  m_camera->SetFinishCameraParam(Behind(CAM_INIT_CHARA_FIX), 1);
  m_camera->PlayDead();
  const CameraRecordPtr next = Behind(CAM_INIT_CHARA_FIX);
  m_camera->SetCameraParam(next);
  EXPECT_EQ(m_camera->GetCameraParam(), next) << "no finish camera holds it back";
  StepSeconds(1.5f);
  EXPECT_EQ(m_camera->GetCameraParam(), next);
  EXPECT_TRUE(m_camera->IsPlayDead());
}

// The camera's pose comes from its record: a block that it stands in, or a land behind the hero,
// neither pulls it in nor lifts it. A block between it and the hero, whose face alone it would
// show, it goes into, a tenth past the face, along its line to the hero.
TEST_F(PlayerCameraTest, TheCameraKeepsItsRecordsPoseButGoesIntoABlockBeforeTheHero) {
  m_camera->SetCameraParam(Behind(CAM_INIT_CHARA_FIX));
  const Vec3 toHero = Normalize(kMiddle - kPose);
  // The block's far face from the hero stands at z -3.5: the line from the pose meets it so far.
  const float toFace = 0.5f / toHero.z;
  const std::tuple<const char*, Vec3> cases[] = {
      {"{use: battle/stage/block, position: [0, 0, -4], scale: [4, 5, 2]}", kPose},
      {"{use: battle/stage/land/land, position: [0, 0, -3]}", kPose},
      {"{use: battle/stage/block, position: [0, 0, -3], scale: [4, 5, 1]}",
       kPose + toHero * (toFace + 0.1f)},
  };
  for (const auto& [scenery, expected] : cases) {
    SceneObject& before = Spawn(scenery);
    StepSeconds(1);
    EXPECT_NEAR(Distance(m_camera->Pivot()->LocalPosition(), expected), 0, 0.01f) << scenery;
    Destroy(&before);
    StepSeconds(3);
    EXPECT_NEAR(Distance(m_camera->Pivot()->LocalPosition(), kPose), 0, 0.01f) << scenery;
  }
}

// The camera goes into a block before the hero where it stays 3 from the hero's middle; before a
// block nearer the hero, as a wall at its back, it comes to 3 and draws nothing up to the hero's
// body. A block that leaves any of the hero's head in sight, its top or a side, and the field's
// fence, which draws nothing, it stays beyond, at its record's pose.
TEST_F(PlayerCameraTest, TheCameraComesNoNearerThanThreeAndDrawsNothingOfABlockNearerTheHero) {
  m_camera->SetCameraParam(Behind(CAM_INIT_CHARA_FIX));
  const Camera& lens = *m_camera->GetComponentInChildren<Camera>();
  const float near = lens.NearClip();
  const Vec3 fromHero = Normalize(kPose - kMiddle);
  // A block half a unit deep whose face towards the camera leaves it, a tenth past that face, so
  // far from the hero's middle.
  const auto blockLeaving = [&](float fromMiddle, float height = 5, float width = 4) {
    const float face = kMiddle.z + fromHero.z * (fromMiddle + 0.1f);
    return fmt::format("{{use: battle/stage/block, position: [0, 0, {}], scale: [{}, {}, 0.5]}}",
                       face + 0.25f, width, height);
  };
  struct Case {
    std::string scenery;
    Vec3 expected;
    bool isCutBefore = false;
  };
  const Case cases[] = {
      {blockLeaving(3.01f), kMiddle + fromHero * 3.01f},
      {blockLeaving(2.99f), kMiddle + fromHero * 3.0f, true},
      {blockLeaving(1.2f), kMiddle + fromHero * 3.0f, true},
      // Its top lies between the lines to the hero's middle and head.
      {blockLeaving(1.2f, 1.6f), kPose},
      // The lines to the head's middle and to its top pass its far edge at 1.74 and 1.95: the
      // head's top shows over a block 1.85 high, and none of the head over one 2.05 high.
      {blockLeaving(1.2f, 1.85f), kPose},
      {blockLeaving(1.2f, 2.05f), kMiddle + fromHero * 3.0f, true},
      // The lines to the head's sides pass 0.21 from the middle line there: either side shows
      // by a post 0.3 wide, none by one 0.6 wide.
      {blockLeaving(1.2f, 5, 0.3f), kPose},
      {blockLeaving(1.2f, 5, 0.6f), kMiddle + fromHero * 3.0f, true},
      {"{name: Fence, layer: StageCollider, components: [{BoxCollider: {size: [8, 8, 1], center: "
       "[0, 4, -3]}}]}",
       kPose},
  };
  for (const auto& [scenery, expected, isCutBefore] : cases) {
    SceneObject& before = Spawn(scenery);
    StepSeconds(1);
    EXPECT_NEAR(Distance(m_camera->Pivot()->LocalPosition(), expected), 0, 0.01f) << scenery;
    if (isCutBefore) {
      // Up to 0.6 before the hero's middle, past the block's face towards the hero.
      const float depth = Dot(kMiddle - expected, lens.Object().Forward());
      EXPECT_NEAR(lens.NearClip(), depth - 0.6f, 0.01f) << scenery;
    } else {
      EXPECT_EQ(lens.NearClip(), near) << scenery;
    }
    Destroy(&before);
    StepSeconds(3);
  }
}

// A hero that walks away from a tall block at its back takes the camera along smoothly, from 3
// before the block to inside it, where the camera jumped from the record's distance to 3 as the
// block came 3 from the hero, and back and forth between the two.
TEST_F(PlayerCameraTest, TheCameraFollowsAHeroWalkingAwayFromABlockAtItsBackWithoutAJump) {
  m_camera->SetCameraParam(Behind(CAM_INIT_CHARA_FIX));
  Spawn("{use: battle/stage/block, position: [0, 0, -1.5], scale: [6, 6, 1]}");
  SceneObject& hero = *m_camera->Target();
  StepSeconds(1);
  float largestStep = 0;
  Vec3 last = m_camera->Pivot()->Position();
  for (int frame = 0; frame < 90; ++frame) {
    hero.SetPosition(hero.Position() + kForward * 0.05f);
    StepFrames();
    const Vec3 now = m_camera->Pivot()->Position();
    largestStep = std::max(largestStep, Distance(now, last));
    last = now;
  }
  EXPECT_GT(Distance(last, Vec3(0, 0.8f, 4.5f)), 3.5f) << "the hero never left the block behind";
  EXPECT_LT(largestStep, 0.1f) << "a frame's move of the camera, the hero's 0.05";
}

}  // namespace
}  // namespace varnex
