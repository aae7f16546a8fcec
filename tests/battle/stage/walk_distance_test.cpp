#include "battle/stage/walk_distance.h"

#include <gtest/gtest.h>

#include "engine/scene/component.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

// A floor that a fence can cut in two, but for a gap at its end.
constexpr const char* kFloor = R"(
components: [NavSurface]
children:
  - {position: [0, -0.5, 0], scale: [40, 1, 40], components: [BoxCollider]}
)";
constexpr const char* kFence =
    "{position: [-4, 75, 0], scale: [32, 150, 0.1], components: [NavObstacle]}";

std::optional<float> Walk(Vec3 from, Vec3 to) {
  NavPath path;
  float distance = 0;
  const bool found =
      AcAIUtility::TryGetDistanceByNavMesh(from, to, path, distance, kAllNavAreas, true);
  EXPECT_EQ(found, path.status == NavPathStatus::Complete);
  if (found) EXPECT_FLOAT_EQ(path.Length(), distance);
  return found ? std::optional(distance) : std::nullopt;
}

// Walks are measured once a frame: asked again, they give what they gave, until the mesh changes.
TEST(WalkDistance, IsMeasuredAnewOnceTheMeshChanges) {
  Spawn(kFloor);
  StepFrames();
  const Vec3 from{0, 0, -8};
  const Vec3 to{0, 0, 8};
  const float straight = Walk(from, to).value();
  EXPECT_NEAR(straight, 16, 0.5f);
  EXPECT_EQ(Walk(from, to), straight);

  SceneObject& fence = Spawn(kFence);
  StepFrames();
  const float round = Walk(from, to).value();
  EXPECT_GT(round, 25);
  EXPECT_EQ(Walk(from, to), round);

  Destroy(&fence);
  StepFrames(2);
  EXPECT_EQ(Walk(from, to), straight);
  EXPECT_FALSE(Walk(from, {0, 0, 200}));
}

// A walk left unmeasured as surely out of range is measured whole when a longer one would do.
TEST(WalkDistance, AWalkSoughtWithinARangeIsMeasuredWholeForALongerOne) {
  Spawn(kFloor);
  Spawn(kFence);
  StepFrames();
  const Vec3 from{0, 0, -8};
  const Vec3 to{0, 0, 8};
  NavPath path;
  float distance = -1;
  EXPECT_FALSE(AcAIUtility::TryGetDistanceWithin(from, to, 10, path, distance, kAllNavAreas, true));
  EXPECT_EQ(path.status, NavPathStatus::Invalid);
  EXPECT_FALSE(AcAIUtility::TryGetDistanceWithin(from, to, 5, path, distance, kAllNavAreas, true));
  const float round = Walk(from, to).value();
  EXPECT_GT(round, 25);
  EXPECT_FALSE(AcAIUtility::TryGetDistanceWithin(from, to, 20, path, distance, kAllNavAreas, true));
  EXPECT_EQ(distance, round);
  EXPECT_TRUE(
      AcAIUtility::TryGetDistanceWithin(from, to, round, path, distance, kAllNavAreas, true));
  EXPECT_EQ(distance, round);

  StepFrames();
  EXPECT_FALSE(AcAIUtility::TryGetDistanceWithin(from, to, 10, path, distance, kAllNavAreas, true));
  EXPECT_TRUE(AcAIUtility::TryGetDistanceWithin(from, to, 40, path, distance, kAllNavAreas, true));
  EXPECT_EQ(distance, round);
}

// A fence with no gap: the walk cannot arrive, and counts as a hundred straight lines if allowed.
TEST(WalkDistance, AWalkThatCannotArriveCountsAHundredTimesTheStraightLine) {
  Spawn(kFloor);
  Spawn("{position: [0, 75, 0], scale: [60, 150, 0.5], components: [NavObstacle]}");
  StepFrames();
  const Vec3 from{0, 0, -8};
  const Vec3 to{0, 0, 8};
  NavPath path;
  float distance = -1;
  EXPECT_FALSE(
      AcAIUtility::TryGetDistanceByNavMesh(from, to, path, distance, kAllNavAreas, true, 3));
  EXPECT_EQ(distance, 0);
  EXPECT_TRUE(
      AcAIUtility::TryGetDistanceByNavMesh(from, to, path, distance, kAllNavAreas, false, 3));
  EXPECT_FLOAT_EQ(distance, 1600);
}

}  // namespace
}  // namespace varnex
