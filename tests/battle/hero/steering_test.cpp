/*
 * Checks speed changes and contact sorting on plain values, with no scene. Walker gives each
 * steering case a fresh start, so no speed carries over.
 */
#include "battle/hero/motion/steering.h"

#include <gtest/gtest.h>

namespace varnex {
namespace {

Steering Walker(float speed) {
  Steering steering(kForward * speed, kForward);
  steering.acceleration = 10;
  steering.brake = 20;
  steering.maxSpeed = 5;
  return steering;
}

TEST(Steering, AcceleratesWithinItsLimits) {
  struct Case {
    const char* what;
    float speed;
    Vec3 toward;
    float expected;
  };
  // In a step of 0.1 s acceleration is worth 1 and braking 2: 4.5 + 1 is capped at 5, 12 drops to
  // 10, and turning round costs both, 5 - 2 - 1 = 2.
  const Case cases[] = {
      {"from rest", 0, kForward, 1},
      {"up to the maximum", 4.5f, kForward, 5},
      {"a push wears off by braking", 12, kForward, 10},
      {"but not below the maximum", 6, kForward, 5},
      {"turning round brakes too", 5, kBack, 2},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Walker(c.speed).Accelerate(c.toward, 0.1f).z, c.expected, 1e-5f) << c.what;
  }
}

TEST(Steering, BrakesAtItsBrakingDistanceAndNeverBackwards) {
  // The braking distance is speed squared over twice the brake, 100 / 40 = 2.5, which lies between
  // the two distances tried.
  EXPECT_TRUE(Walker(10).MustBrake(2.4f));
  EXPECT_FALSE(Walker(10).MustBrake(2.6f));
  EXPECT_TRUE(Walker(0).MustBrake(0));
  EXPECT_EQ(Walker(1).Brake(0.1f), kZero);
}

TEST(SurfaceContact, TellsWallsFromFloorsAndDepth) {
  const Vec3 slope = Normalize(Vec3(1, 1, 0));
  const ContactPoint floor[] = {{.normal = kUp, .separation = -0.1f}};
  const SurfaceContact standing = SurfaceContact::Of(floor);
  EXPECT_FALSE(standing.wallNormal || standing.floorNormal || standing.isInWall);

  const ContactPoint corner[] = {{.normal = kRight, .separation = -0.3f}, {.normal = slope}};
  const SurfaceContact wedged = SurfaceContact::Of(corner);
  EXPECT_EQ(wedged.wallNormal, kRight);
  EXPECT_EQ(wedged.floorNormal, slope);
  EXPECT_TRUE(wedged.isInWall);
}

TEST(SurfaceContact, OnlyWallsThatFaceTheMoveOpposeIt) {
  const Vec3 walls[] = {kBack, kRight};
  // The move's dot product is -1 with kBack and 1 with kRight, so kBack alone faces it.
  EXPECT_EQ(OpposingWallNormal(walls, {1, 0, 1}), kBack);
  EXPECT_FALSE(OpposingWallNormal(walls, kRight));
  EXPECT_FALSE(OpposingWallNormal(walls, kZero));
}

}  // namespace
}  // namespace varnex
