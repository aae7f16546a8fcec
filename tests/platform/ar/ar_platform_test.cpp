/*
 * Drives the AR platform over a simulated session, stepping frames so that its status can move
 * from searching for a surface to waiting for an anchor and then to tracking. Tests reach the
 * platform through the ARManager, and change the SimulatedARSession or its Device object to bring
 * about failures and odd views. Placing, moving and scaling are judged by the stage point under
 * the middle of the screen. The last test adds the game's AR camera and checks what it takes over
 * from the scene and what it gives back.
 */
#include <array>

#include <gtest/gtest.h>

#include "assets/local_content.h"
#include "battle/presentation/camera/ar_camera.h"
#include "core/layer_id.h"
#include "engine/io/screen.h"
#include "engine/render/lighting.h"
#include "platform/ar/ar_manager.h"
#include "platform/ar/simulated_ar_session.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

IARPlatform& StartPlatform() {
  ARManager::Instance()->Initialize();
  // CurrentPlatform is null when no platform is running, as after the AR camera is inactivated, so
  // it is read only after Initialize. Tests that call this repeatedly use the reference from the
  // latest call.
  return *ARManager::Instance()->CurrentPlatform();
}

Vec3 StagePointAtCenter(const IARPlatform& platform) {
  const Ray view(platform.RelativeCameraPosition(), platform.RelativeCameraRotation() * kForward);
  // The camera's position and rotation are relative to the stage, whose ground is the plane
  // through the origin. The camera must look towards that plane, for a ray that misses it has no
  // value to take.
  return view.PointAt(Plane(kUp, kZero).Raycast(view).value());
}

TEST(ArPlatformTest, TheStageIsPlacedMovedAndScaledAboutTheMiddleOfTheScreen) {
  LocalContent::MountEverything();
  IARPlatform& platform = StartPlatform();
  ASSERT_TRUE(StepUntil([&] { return platform.Status() == ARStatus::WaitingAnchor; }));
  EXPECT_FALSE(platform.IsRaycastedPlaneExists());
  // Before there is an anchor the rotation is all zeros, which is not the identity rotation.
  EXPECT_EQ(platform.LastPlaneRotation(), Quat(0, 0, 0, 0));
  EXPECT_EQ(platform.WorldScale(), Vec3(1));
  platform.SetWorldScale(Vec3(100));
  EXPECT_EQ(platform.WorldScale(), Vec3(100));
  platform.CreateAnchor();
  StepFrames();
  ASSERT_EQ(platform.Status(), ARStatus::Tracking);
  // The anchor is created where the middle of the screen points, so the origin of the stage lies
  // there.
  EXPECT_LT(Length(StagePointAtCenter(platform)), 0.01f);

  platform.MoveAnchor(Screen::Size() / 2.0f, Screen::Size() / 2.0f + Vec2(100, 0));
  StepFrames();
  const Vec3 center = StagePointAtCenter(platform);
  // Dragging 100 pixels to the right carries the stage to the right, so the middle of the screen
  // now shows a point further left on it, with a negative x.
  EXPECT_LT(center.x, -1);
  platform.SetWorldScale(Vec3(40));
  platform.SetWorldRotation(FromEuler(0, 70, 0));
  StepFrames();
  // The stage shrinks from 100 to 40 and turns by 70 degrees, yet the same stage point must stay
  // in the middle; scaling or turning about the stage's own origin would shift it after the move.
  EXPECT_LT(Distance(StagePointAtCenter(platform), center), 0.01f);

  platform.Restart();
  StepFrames();
  EXPECT_EQ(platform.Status(), ARStatus::SearchingSurface);
}

TEST(ArPlatformTest, FailuresOfTheServiceHaveTheirTypes) {
  LocalContent::MountEverything();
  const auto errorWith = [](ARAvailability availability, ARSessionState state) {
    const IARPlatform& platform = StartPlatform();
    // The last session found is taken as that of the platform just started. It is set up before
    // any frame is stepped, so that the platform meets these answers from its first update.
    auto& session = *FindComponents<SimulatedARSession>().back();
    session.availability = availability;
    session.installResult = ARInstallResult::Failed;
    session.state = state;
    StepFrames(2);
    EXPECT_EQ(platform.Status(), ARStatus::Error);
    return platform.ErrorType();
  };
  EXPECT_EQ(errorWith(ARAvailability::NotCapable, {}), ARErrorType::NotSupported);
  EXPECT_EQ(errorWith(ARAvailability::NeedsInstall, {}), ARErrorType::DependencyNotInstalled);
  EXPECT_EQ(errorWith(ARAvailability::Installed, ARSessionState::CameraNotPermitted),
            ARErrorType::CameraNotPermitted);
}

// A device that looks up at a surface from below finds none; a restart drops the anchor, and the
// surface found again waits for a new anchor to be asked for.
TEST(ArPlatformTest, ASurfaceSeenFromBelowIsNoneAndARestartWaitsForANewAnchor) {
  LocalContent::MountEverything();
  IARPlatform& platform = StartPlatform();
  SceneObject& device = *FindComponents<SimulatedARSession>().back()->Object().FindChild("Device");
  ASSERT_TRUE(StepUntil([&] { return platform.Status() == ARStatus::WaitingAnchor; }));
  const Vec3 above = device.LocalPosition();
  const Vec3 looksDown = device.LocalEulerAngles();
  // Negating the height and the pitch mirrors the device below the surface: a pitch of 40 degrees
  // down becomes 40 degrees up, and the surface is still in view, but from its underside.
  device.SetLocalPosition(above * Vec3(1, -1, 1));
  device.SetLocalEulerAngles(looksDown * Vec3(-1, 1, 1));
  StepFrames();
  EXPECT_EQ(platform.Status(), ARStatus::SearchingSurface);
  // Waiting longer must not help: the search goes on for as long as the device stays below.
  StepSeconds(2);
  EXPECT_EQ(platform.Status(), ARStatus::SearchingSurface);

  device.SetLocalPosition(above);
  device.SetLocalEulerAngles(looksDown);
  StepFrames();
  ASSERT_EQ(platform.Status(), ARStatus::WaitingAnchor);
  EXPECT_FALSE(platform.IsRaycastedPlaneExists()) << "no anchor yet";
  platform.CreateAnchor();
  StepFrames();
  ASSERT_EQ(platform.Status(), ARStatus::Tracking);
  EXPECT_TRUE(platform.IsRaycastedPlaneExists());
  // The status and the plane are checked without stepping a frame, so a restart has to take effect
  // at once.
  platform.Restart();
  EXPECT_EQ(platform.Status(), ARStatus::SearchingSurface);
  EXPECT_FALSE(platform.IsRaycastedPlaneExists());
  ASSERT_TRUE(StepUntil([&] { return platform.Status() == ARStatus::WaitingAnchor; }));
  // The surface has been found again, but another second must not lead to tracking, since nobody
  // has called CreateAnchor.
  StepSeconds(1);
  EXPECT_EQ(platform.Status(), ARStatus::WaitingAnchor);
}

TEST(ArPlatformTest, EveryFailureOfTheSessionHasItsType) {
  LocalContent::MountEverything();
  struct Case {
    ARAvailability availability;
    ARInstallResult install;
    ARSessionState state;
    ARErrorType expected;
  };
  // The outcome of an install matters: NotCompatible means that the device is not supported,
  // whereas Failed, in the test of the service's failures, means that the dependency is not
  // installed. The empty braces stand for the zero value of an enum that the case does not turn
  // on.
  const std::array cases{
      Case{ARAvailability::NeedsInstall,
           ARInstallResult::NotCompatible,
           {},
           ARErrorType::NotSupported},
      Case{ARAvailability::Unknown, {}, {}, ARErrorType::DependencyNotInstalled},
      Case{ARAvailability::Installed, {}, ARSessionState::FatalError, ARErrorType::ETC},
      Case{ARAvailability::Installed,
           {},
           ARSessionState::ServiceUnavailable,
           ARErrorType::DependencyNotInstalled},
      Case{ARAvailability::Installed,
           {},
           ARSessionState::UnsupportedConfiguration,
           ARErrorType::NotSupported},
  };
  for (const Case& test : cases) {
    const IARPlatform& platform = StartPlatform();
    auto& session = *FindComponents<SimulatedARSession>().back();
    session.availability = test.availability;
    session.installResult = test.install;
    session.state = test.state;
    StepFrames(2);
    EXPECT_EQ(platform.Status(), ARStatus::Error) << static_cast<int>(test.expected);
    EXPECT_EQ(platform.ErrorType(), test.expected);
  }
}

// The AR camera draws over the device's picture while it is on, and gives everything back after.
TEST(ArPlatformTest, TheArCameraStandsAsFarFromTheStageAsItsWorldScaleAndRestoresTheScene) {
  LocalContent::MountEverything();
  SceneObject& rig = Spawn(R"(
components: [{AcARCamera: {enabled: false, m_Pivot: ., m_Camera: Camera}}]
children:
  - {name: Camera, components: [{Camera: {clear: SolidColor, layers: [Default, Hero]}}]}
  - {name: Spare, active: false, components: [{Camera: {clear: Sky}}]}
)");
  auto& arCamera = *rig.GetComponent<AcARCamera>();
  Camera& camera = *rig.FindChild("Camera")->GetComponent<Camera>();
  Camera& spare = *rig.FindChild("Spare")->GetComponent<Camera>();
  // Taken before Activate, which adds the AR layer to the camera's mask; the mask is expected to
  // return to this after the AR-only mode.
  const LayerMask withAr = camera.CullingMask() | LayerMask{LayerFlag::AR};
  Atmosphere::Current().fog = true;
  IARPlatform& platform = StartPlatform();
  arCamera.Activate();
  // The spare camera sits on an inactive object and is changed as well. Both clear only depth, as
  // a colour or a sky would cover the device's picture.
  EXPECT_EQ(std::pair(camera.Clear(), spare.Clear()),
            std::pair(ClearMode::DepthOnly, ClearMode::DepthOnly));
  EXPECT_FALSE(Atmosphere::Current().fog);
  arCamera.SetCameraMaskAROnly(true);
  EXPECT_EQ(camera.CullingMask(), LayerMask{LayerFlag::AR});
  arCamera.SetCameraMaskAROnly(false);
  EXPECT_EQ(camera.CullingMask(), withAr);
  // A second Activate must do nothing. If it ran again it would overwrite this value, and it could
  // store the AR settings as the ones to restore, so that SolidColor would be lost at the end.
  camera.SetClear(ClearMode::Nothing);
  arCamera.Activate();
  EXPECT_EQ(camera.Clear(), ClearMode::Nothing);

  arCamera.WorldScale = 50;
  ASSERT_TRUE(StepUntil([&] { return platform.Status() == ARStatus::WaitingAnchor; }));
  platform.CreateAnchor();
  StepFrames(2);
  ASSERT_GT(platform.InitialAnchorCameraDistance(), 0);
  // However far the device was from the surface when the anchor was made, the distance in the
  // stage's units equals the world scale of 50.
  EXPECT_NEAR(Length(platform.RelativeCameraPosition()), 50, 0.01f);
  // The rig is the pivot of the AR camera, so it is the rig that moves, not the Camera child.
  EXPECT_EQ(rig.Position(), platform.RelativeCameraPosition());
  EXPECT_EQ(camera.FieldOfView(), platform.CameraFieldOfView());

  // Clear modes return to the values from before the first Activate, not to the Nothing set in
  // between. The manager has no platform after this, so the platform reference is not used below.
  arCamera.Inactivate();
  EXPECT_EQ(std::pair(camera.Clear(), spare.Clear()),
            std::pair(ClearMode::SolidColor, ClearMode::Sky));
  EXPECT_TRUE(Atmosphere::Current().fog);
  EXPECT_FALSE(ARManager::Instance()->CurrentPlatform());
}

}  // namespace
}  // namespace varnex
