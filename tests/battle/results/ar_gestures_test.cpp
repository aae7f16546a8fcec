#include "battle/results/watch/ar_gestures.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/io/input.h"
#include "engine/io/screen.h"
#include "platform/ar/ar_platform.h"

namespace varnex {
namespace {

// A surface that is always found, whose anchor counts the drags it is given.
class FoundSurface final : public IARPlatform {
 public:
  ARStatus Status() const override { return ARStatus::Tracking; }
  ARErrorType ErrorType() const override { return ARErrorType::None; }
  Quat WorldRotation() const override { return {}; }
  void SetWorldRotation(const Quat& /*rotation*/) override {}
  Vec3 WorldScale() const override { return Vec3(1); }
  void SetWorldScale(const Vec3& /*scale*/) override {}
  Vec3 RelativeCameraPosition() const override { return kZero; }
  Quat RelativeCameraRotation() const override { return {}; }
  float CameraFieldOfView() const override { return 60; }
  float InitialAnchorCameraDistance() const override { return 0; }
  void Initialize() override {}
  void Restart() override {}
  void CreateAnchor() override {}
  void MoveAnchor(Vec2 /*screenFrom*/, Vec2 /*screenTo*/) override { ++drags; }
  bool IsRaycastedPlaneExists() const override { return hasPlane; }
  void Dispose() override {}

  bool hasPlane = true;
  int drags = 0;
};

class ArGesturesTest : public ::testing::Test {
 protected:
  // The second finger at `span` screen widths right of the first, turned by `degrees`.
  void Fingers(float span, float degrees = 0) {
    const Vec2 first(100, 900);
    const float turn = degrees * kDegToRad;
    const Vec2 second = first + Vec2(std::cos(turn), std::sin(turn)) * (span * Screen::Size().x);
    if (!m_isDown) {
      InputFeed::Press(0, first);
      InputFeed::Press(1, second);
      m_isDown = true;
    } else {
      InputFeed::Move(1, second);
    }
    Frame();
  }

  void Lift() {
    InputFeed::Release(0);
    InputFeed::Release(1);
    m_isDown = false;
    Frame();
    Frame();
  }

  void Frame() {
    InputFeed::BeginFrame();
    m_gestures.Update(&m_surface, true);
  }

  FoundSurface m_surface;
  ArGestures m_gestures;
  bool m_isDown = false;
};

// Spreading the fingers lowers the scale by 1.8 to the power of the spread, down to 1; pinching
// raises it, up to 230; the first frame of each pinch only takes the fingers' places.
TEST_F(ArGesturesTest, APinchScalesWithinItsBoundsFromItsSecondFrame) {
  Fingers(0.9f);
  EXPECT_EQ(m_gestures.Scale(), 230);
  Fingers(0.1f);
  EXPECT_EQ(m_gestures.Scale(), 230) << "no higher than the upper bound";
  Lift();

  Fingers(0.1f);
  Fingers(0.9f);
  EXPECT_NEAR(m_gestures.Scale(), 230 * std::pow(1.8f, -0.8f), 0.01f);
  Lift();
  for (int i = 0; i < 15; ++i) {
    Fingers(0.1f);
    Fingers(0.9f);
    Lift();
  }
  EXPECT_EQ(m_gestures.Scale(), 1);
}

// A twist turns the world by the fingers' angle, counter-clockwise positive; without a surface
// under the middle of the screen two fingers do nothing.
TEST_F(ArGesturesTest, ATwistTurnsTheWorldOnlyOverASurface) {
  Fingers(0.3f);
  Fingers(0.3f, 30);
  EXPECT_NEAR(m_gestures.RotationY(), 30, 0.01f);
  Lift();

  m_surface.hasPlane = false;
  Fingers(0.3f);
  Fingers(0.6f, 60);
  EXPECT_NEAR(m_gestures.RotationY(), 30, 0.01f);
  EXPECT_EQ(m_gestures.Scale(), 230);
}

// A drag moves the anchor only when it was allowed to begin.
TEST_F(ArGesturesTest, ADragThatMayNotBeginNeverMovesTheAnchor) {
  InputFeed::Press(0, Vec2(300, 300));
  InputFeed::BeginFrame();
  m_gestures.Update(&m_surface, false);
  for (int i = 1; i <= 3; ++i) {
    InputFeed::Move(0, Vec2(300 + 20 * i, 300));
    InputFeed::BeginFrame();
    m_gestures.Update(&m_surface, true);
  }
  EXPECT_EQ(m_surface.drags, 0);
  InputFeed::Release(0);
  InputFeed::BeginFrame();
  m_gestures.Update(&m_surface, true);

  InputFeed::Press(0, Vec2(300, 300));
  InputFeed::BeginFrame();
  m_gestures.Update(&m_surface, true);
  InputFeed::Move(0, Vec2(340, 300));
  InputFeed::BeginFrame();
  m_gestures.Update(&m_surface, false);
  EXPECT_EQ(m_surface.drags, 1);
}

}  // namespace
}  // namespace varnex
