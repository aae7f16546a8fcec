#include <gtest/gtest.h>

#include "assets/local_content.h"
#include "engine/io/screen.h"
#include "platform/ar/ar_manager.h"
#include "platform/ar/simulated_ar_session.h"
#include "support/engine/frames.h"

namespace varnex {
namespace {

IARPlatform& StartPlatform() {
  ARManager::Instance()->Initialize();
  return *ARManager::Instance()->CurrentPlatform();
}

Vec3 StagePointAtCenter(const IARPlatform& platform) {
  const Ray view(platform.RelativeCameraPosition(), platform.RelativeCameraRotation() * kForward);
  return view.PointAt(Plane(kUp, kZero).Raycast(view).value());
}

TEST(ArPlatformTest, TheStageIsPlacedMovedAndScaledAboutTheMiddleOfTheScreen) {
  LocalContent::MountEverything();
  IARPlatform& platform = StartPlatform();
  ASSERT_TRUE(StepUntil([&] { return platform.Status() == ARStatus::WaitingAnchor; }));
  EXPECT_FALSE(platform.IsRaycastedPlaneExists());
  platform.SetWorldScale(Vec3(100));
  platform.CreateAnchor();
  StepFrames();
  ASSERT_EQ(platform.Status(), ARStatus::Tracking);
  EXPECT_LT(Length(StagePointAtCenter(platform)), 0.01f);

  platform.MoveAnchor(Screen::Size() / 2.0f, Screen::Size() / 2.0f + Vec2(100, 0));
  StepFrames();
  const Vec3 center = StagePointAtCenter(platform);
  EXPECT_LT(center.x, -1);
  platform.SetWorldScale(Vec3(40));
  platform.SetWorldRotation(FromEuler(0, 70, 0));
  StepFrames();
  EXPECT_LT(Distance(StagePointAtCenter(platform), center), 0.01f);

  platform.Restart();
  StepFrames();
  EXPECT_EQ(platform.Status(), ARStatus::SearchingSurface);
}

TEST(ArPlatformTest, FailuresOfTheServiceHaveTheirTypes) {
  LocalContent::MountEverything();
  const auto errorWith = [](ARAvailability availability, ARSessionState state) {
    const IARPlatform& platform = StartPlatform();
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

}  // namespace
}  // namespace varnex
