/*
 * Feeds reported positions to a follower and checks when it jumps to them, glides to them or
 * ignores them.
 */
#include "battle/skills/range/remote_position_follower.h"

#include <gtest/gtest.h>

namespace varnex {
namespace {

TEST(RemotePositionFollower, SnapsFromFiveMetresAndDropsStaleReports) {
  RemotePositionFollower follower;
  const Vec3 far = kRight * 5.0f;
  EXPECT_EQ(follower.Receive(kZero, far, 2), far);
  // The stamp 2 was already received, so this report is stale and the position stays at far.
  EXPECT_EQ(follower.Receive(far, kZero, 2), far);
  EXPECT_FALSE(follower.IsMoving());
}

TEST(RemotePositionFollower, SmoothsShorterWaysForAtMostASecond) {
  RemotePositionFollower follower;
  const Vec3 goal = kRight * 4.9f;
  Vec3 position = follower.Receive(kZero, goal, 1);
  // Seven steps make 0.875 s; the eighth completes the second exactly.
  for (int step = 0; step < 7; ++step) position = follower.Step(position, 0.125f);
  EXPECT_GT(position.x, 0);
  EXPECT_LT(position.x, goal.x);
  EXPECT_EQ(follower.Step(position, 0.125f), goal);
  EXPECT_FALSE(follower.IsMoving());
}

}  // namespace
}  // namespace varnex
