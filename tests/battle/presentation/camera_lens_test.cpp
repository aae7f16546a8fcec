/*
 * Spawns small scenes from text, changes a scale, a source camera, the screen or a record, and
 * reads back the near plane, far plane and field of view that result. In the tests of animated
 * cameras a scale is no size but the lens itself: x is the near plane, y the far plane, z the
 * field of view. Most tests step frames between a change and its check, so that the components
 * carry it to the camera as they would in play. The screen's resolution is shared state, so the
 * test that changes it sets it again at its end.
 */
#include <gtest/gtest.h>

#include "app/entry_point.h"
#include "battle/presentation/camera/cutin_player_camera.h"
#include "battle/presentation/camera/maya_camera_converter.h"
#include "engine/io/screen.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "masterdata/hero/hero_camera_table.h"
#include "masterdata/records/vocabulary/master_hero_id.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

// Packs the lens in the same order as an animated scale, so that a camera can be compared directly
// with the scale it was converted from.
Vec3 LensOf(const Camera& camera) {
  return {camera.NearClip(), camera.FarClip(), camera.FieldOfView()};
}

TEST(CameraLensTest, AClipFrameCarriesTheLensInItsScale) {
  SceneObject& animated = Spawn("{scale: [0.5, 300, 40], components: [MayaCameraConverter]}");
  auto& converter = animated.RequireComponent<MayaCameraConverter>();
  ASSERT_TRUE(converter.IsConverted());
  // Called by hand, as no frame is stepped here. The scale (0.5, 300, 40) has no component of one,
  // so it already counts as a lens before this call.
  converter.UpdateParam();
  EXPECT_EQ(Vec3(converter.NearClip, converter.FarClip, converter.Fov), Vec3(0.5f, 300, 40));

  animated.SetLocalPosition({1, 2, 3});
  animated.Rotate({0, 30, 0});
  // Reset must undo the move and the turn as well as the scale. With the scale back at one, the
  // pose is a resting one again and no longer counts as converted.
  converter.Reset();
  EXPECT_EQ(animated.LocalPosition(), kZero);
  EXPECT_EQ(animated.LocalRotation(), Quat(1, 0, 0, 0));
  EXPECT_EQ(animated.LocalScale(), kOne);
  EXPECT_FALSE(converter.IsConverted());
}

// One component of exactly one marks a resting pose, which never carries a lens.
TEST(CameraLensTest, AStageCameraConvertsOnlyFromAScaleWithoutAOne) {
  for (const auto& [scale, isConverted] :
       {std::pair(Vec3(1, 2, 40), false), {Vec3(0.5f, 300, 40), true}}) {
    SceneObject& stage = Spawn(
        "{components: [MayaStageCameraConverter], children: [{name: Lens, components: [{Camera: "
        "{near: 0.3, far: 1000, fieldOfView: 60}}]}]}");
    // The scale goes on the parent that holds the converter, while the lens is read from its
    // child. (1, 2, 40) has a single one in x, which is enough to leave the child at its own 0.3,
    // 1000 and 60.
    stage.SetLocalScale(scale);
    StepFrames();
    const Camera& camera = stage.FindChild("Lens")->RequireComponent<Camera>();
    EXPECT_EQ(LensOf(camera), isConverted ? scale : Vec3(0.3f, 1000, 60)) << isConverted;
  }
}

TEST(CameraLensTest, ALinkCopiesAFarPlaneThatAloneChanged) {
  const Ref<SceneObject> rig = Spawn(R"(
components: [{LinkCamera: {srcCam: Source, dstCam: Copy}}]
children:
  - {name: Source, components: [{Camera: {near: 0.5, far: 80, fieldOfView: 45}}]}
  - {name: Copy, components: [Camera]}
)");
  Camera& source = rig->FindChild("Source")->RequireComponent<Camera>();
  const Camera& copy = rig->FindChild("Copy")->RequireComponent<Camera>();
  StepFrames();
  EXPECT_EQ(LensOf(copy), Vec3(0.5f, 80, 45));
  // Only the far plane changes after the first copy, so a link that watched just the near plane or
  // the field of view would leave the copy at 80.
  source.SetFarClip(120);
  StepFrames();
  EXPECT_EQ(LensOf(copy), Vec3(0.5f, 120, 45));
  // What the source did not change is not written again over another writer's value.
  Camera& written = rig->FindChild("Copy")->RequireComponent<Camera>();
  written.SetNearClip(2);
  written.SetFarClip(999);
  // The source has stood still since the last copy, so the 2 and 999 written on the copy must
  // survive this frame; 45 remains from the first copy.
  StepFrames();
  EXPECT_EQ(LensOf(copy), Vec3(2, 999, 45));
}

// Within 0.00001 of one in every component the scale counts as one.
TEST(CameraLensTest, ASelfContainedCameraTurnsEveryPoseThatCarriesALens) {
  // The first case is off by 0.000008, inside the tolerance, and keeps its pose. The second is off
  // by 0.00002 in z alone, which is enough to make it a lens with a field of view of 1.00002
  // degrees.
  const std::pair<Vec3, bool> cases[] = {{Vec3(1, 1.000008f, 1.000008f), false},
                                         {Vec3(1, 1, 1.00002f), true},
                                         {Vec3(0.5f, 300, 40), true}};
  for (const auto& [scale, isTurned] : cases) {
    SceneObject& camera = Spawn("{components: [AcMayaCamera, {Camera: {fieldOfView: 60}}]}");
    camera.SetLocalScale(scale);
    StepFrames();
    EXPECT_EQ(camera.LocalScale(), isTurned ? kOne : scale) << scale.y;
    // A camera that takes its lens from the scale is also turned half round, so its forward goes
    // from +z to -z.
    EXPECT_NEAR(camera.Forward().z, isTurned ? -1 : 1, 1e-5f) << scale.y;
    EXPECT_FLOAT_EQ(camera.RequireComponent<Camera>().FieldOfView(), isTurned ? scale.z : 60);
  }
}

TEST(CameraLensTest, TheFieldOfViewFollowsTheScreensShape) {
  Screen::SetResolution(2436, 1125);
  SceneObject& camera = Spawn(
      "{components: [Camera, {AdjustCameraFovByAspectRatio: {fovCurve: [[0, 0], [10, 100]]}}]}");
  StepFrames();
  // The curve rises by 10 for each 1 of width over height: 2436 / 1125 is about 2.165, which gives
  // 21.65 degrees. Height over width would give about 4.6.
  EXPECT_NEAR(camera.RequireComponent<Camera>().FieldOfView(), 21.65f, 0.01f);
  // A failed EXPECT above does not end the test, so the resolution is put back for later tests in
  // that case too.
  Screen::SetResolution(Screen::kDeviceWidth, Screen::kDeviceHeight);
}

TEST(CameraLensTest, TheCutInCameraDrawsIntoAStripOfItsOwnWidth) {
  EntryPoint::StartOffline();
  SceneObject& rig = Spawn(R"(
active: false
components:
  - AcCutinPlayerCamera: {m_Pivot: ., m_Camera: Animation/Axis/Shaker/Camera, m_shaker: Animation/Axis/Shaker,
                          m_Axis: Animation/Axis, m_AnimTrans: Animation, m_mayaCameraConverter: Animation}
children:
  - use: battle/camera_mount
    children: [{name: Camera, components: [Camera]}]
)");
  Camera& camera = *rig.GetComponentInChildren<Camera>(Inactive::Include);
  // The rig is still inactive, so this square target is in place before activation, and the 512 by
  // 102 found afterwards can only come from activating the rig.
  camera.SetTargetTexture(Texture::RenderTarget(256, 256));
  rig.SetActive(true);
  const Ptr<Texture> strip = camera.TargetTexture();
  ASSERT_TRUE(strip);
  EXPECT_EQ(strip->Size(), Vec2(512, 102));
  rig.SetActive(false);
  rig.SetActive(true);
  // A second activation must keep the strip already made, not replace it with another of the same
  // size.
  EXPECT_EQ(camera.TargetTexture(), strip);
}

// The banner's camera stands where the caster's record puts it, and narrows a lens that would show
// more than 2.4 m at the caster's middle to show that; a lens that shows less it keeps.
TEST(CameraLensTest, TheCutInCameraShowsAtMostTwoPointFourMetresAtItsHero) {
  EntryPoint::StartOffline();
  SceneObject& rig = Spawn(R"(
components:
  - AcCutinPlayerCamera: {m_Pivot: ., m_Camera: Animation/Axis/Shaker/Camera, m_shaker: Animation/Axis/Shaker,
                          m_Axis: Animation/Axis, m_AnimTrans: Animation, m_mayaCameraConverter: Animation}
children:
  - use: battle/camera_mount
    children: [{name: Camera, components: [Camera]}]
)");
  auto& cutin = *rig.GetComponent<AcCutinPlayerCamera>();
  const Camera& camera = *rig.GetComponentInChildren<Camera>();
  cutin.SetTarget(SceneObject::Create("Hero"));
  const Vec3 middle(0, 0.8f, 0);
  constexpr float kLens = 60;
  // How far back a record with that lens puts the camera for its picture to hold so many metres.
  const auto backFor = [](float metres) { return metres / 2 / std::tan(kLens / 2 * kDegToRad); };
  struct Case {
    float recordShows;
    float shown;
  };
  // At 60 degrees a record showing 6 m stands about 5.2 m back, and the lens must narrow to about
  // 26 degrees to show 2.4 m there. 2.3 m is under the limit and keeps its 60 degrees.
  for (const auto& [recordShows, shown] : {Case{2.3f, 2.3f}, Case{2.5f, 2.4f}, Case{6, 2.4f}}) {
    // One rig serves all the cases, so the record of the case before is cleared first.
    cutin.ResetCameraParam();
    cutin.SetCameraParam(MakePtr<AcMasterDataHeroCameraRecord>(
        HeroCameraRow{.pos_y = 0.8f,
                      .pos_z = -backFor(recordShows),
                      .look_y = 0.8f,
                      .look_z = 1,
                      .fov = kLens,
                      .reset = MASTER_HERO_ID::CAM_INIT_CHARA_FIX}));
    StepFrames(2);
    const float distance = Distance(camera.Object().Position(), middle);
    // The camera must stay where the record puts it: a smaller picture has to come from the lens,
    // not from a move closer.
    ASSERT_NEAR(distance, backFor(recordShows), 0.01f) << recordShows;
    // The reverse of backFor, taken from the measured distance and the camera's actual field of
    // view.
    const float seen = 2 * distance * std::tan(camera.FieldOfView() / 2 * kDegToRad);
    EXPECT_NEAR(seen, shown, 0.005f)
        << "metres that a record showing " << recordShows << " m shows at the hero";
  }
}

}  // namespace
}  // namespace varnex
