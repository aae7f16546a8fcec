#include <gtest/gtest.h>

#include "battle/skills/heroes/battle_skill_tracking.h"

namespace varnex {
namespace {

// A copy of another device's chasing object closes a gap of a frame's travel up to just under
// five by a frame's share of it, and is put on its place when the gap is smaller or larger.
TEST(TrackingPull, AGapUnderFiveSlidesAndFiveOrATinyOneSnaps) {
  constexpr float kFrame = 1.0f / 30;
  constexpr float kMaxSpeed = 6;  // 0.2 a frame
  const Vec3 body{1, 0, 2};
  const struct {
    float gap;
    bool slides;
  } cases[] = {{0.1f, false}, {0.3f, true}, {1, true}, {4.9f, true}, {5, false}, {12, false}};
  for (const auto& entry : cases) {
    const Vec3 reference = body + Vec3(entry.gap, 0, 0);
    const Vec3 pulled = AcBattleSkillTracking::PulledToward(body, reference, kMaxSpeed, kFrame);
    const Vec3 expected = entry.slides ? body + Vec3(entry.gap * kFrame, 0, 0) : reference;
    EXPECT_NEAR(pulled.x, expected.x, 1e-5f) << entry.gap;
    EXPECT_EQ(pulled.y, 0) << entry.gap;
    EXPECT_EQ(pulled.z, 2) << entry.gap;
  }
  // A long frame closes the whole gap at once.
  EXPECT_EQ(AcBattleSkillTracking::PulledToward(body, body + Vec3(0, 0, 3), 0.1f, 2),
            body + Vec3(0, 0, 3));
}

}  // namespace
}  // namespace varnex
