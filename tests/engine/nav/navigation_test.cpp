/*
 * Builds a navigation mesh from a small spawned yard and tests path search, point sampling,
 * agents, carving obstacles and the baked form. The fixture spawns the yard anew for each test;
 * PathOf queries the mesh directly, while AgentAt places an agent that plans and moves as frames
 * are stepped. After an obstacle is spawned or destroyed, the tests step frames before they query
 * again. Expected lengths and positions follow from the yard's measures, with a tolerance for the
 * clearance kept from walls and edges.
 */
#include "engine/nav/navigation.h"

#include <gtest/gtest.h>

#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/body.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

// A yard with a wall across its middle, a terrace up a ramp, and an island behind a flown bridge.
constexpr const char* kYard = R"(
components: [NavSurface]
children:
  - {position: [0, -0.5, 0], scale: [40, 1, 40], components: [BoxCollider]}
  - {position: [0, 2, 0], shape: box, size: [12, 4, 3], solid: Blocked}
  - {position: [-15, 1.5, 15], scale: [10, 3, 10], components: [BoxCollider]}
  - {shape: wedge, size: [5, 3, 8], position: [-17.5, 1.5, 6], solid: true}
  - {position: [-11, 3, 17], components: [{NavLink: {end: [3, -3, 0]}}]}
  - {position: [25, -0.5, 0], scale: [10, 1, 4], components: [BoxCollider, {NavMark: {area: Fly}}]}
  - {position: [35, -0.5, 0], scale: [10, 1, 10], components: [BoxCollider]}
)";

class NavigationTest : public testing::Test {
 protected:
  void SetUp() override { yard = Spawn(kYard); }

  static NavPath PathOf(Vec3 from, Vec3 to, NavAreaMask areas = kAllNavAreas) {
    NavPath path;
    Navigation::FindPath(from, to, areas, path);
    return path;
  }

  static NavAgent& AgentAt(Vec3 position) {
    NavAgent& agent = *Spawn("components: [{NavAgent: {speed: 6}}]").GetComponent<NavAgent>();
    EXPECT_TRUE(agent.Warp(position));
    return agent;
  }

  Ref<SceneObject> yard;
};

TEST_F(NavigationTest, PathsAreCompletePartialOrInvalid) {
  const NavPath round = PathOf({0, 0, -10}, {0, 0, 10});
  EXPECT_EQ(round.status, NavPathStatus::Complete);
  // Hugging the wall, whose end is at x 6 and z -1.5 to 1.5, would take 2 * 10.4 + 3 = 23.8; the
  // rest is the clearance an agent keeps.
  EXPECT_NEAR(round.Length(), 24.5f, 1);
  EXPECT_LT(Distance(round.corners.front(), Vec3(0, 0, -10)), 0.15f);
  EXPECT_LT(PathOf({-18, 0, -18}, {18, 0, -5}).Length(), 38.3f * 1.05f);

  EXPECT_EQ(PathOf({10, 0, 0}, {35, 0, 0}).status, NavPathStatus::Complete);
  const NavPath onFoot = PathOf({10, 0, 0}, {35, 0, 0}, ~MaskOf(NavArea::Fly));
  EXPECT_EQ(onFoot.status, NavPathStatus::Partial);
  // The bridge spans x 20 to 30 and is marked Fly; without that area the path ends at the yard's
  // edge.
  EXPECT_NEAR(onFoot.corners.back().x, 20, 1);
  EXPECT_EQ(PathOf({10, 0, 0}, {200, 0, 0}).status, NavPathStatus::Invalid);
}

TEST_F(NavigationTest, SamplesFindGroundWithinTheRadiusButNotInsideWalls) {
  EXPECT_NEAR(Navigation::SamplePosition({-18, 2, 6}, 2).value().y, 1.5f, 0.25f);
  EXPECT_FALSE(Navigation::SamplePosition({10, 3, 10}, 2));
  // This point lies at the foot of the solid terrace: the top is 3 up, beyond the radius of 2, and
  // the ground here is covered.
  EXPECT_FALSE(Navigation::SamplePosition({-15, 0, 15}, 2));
  yard->SetActive(false);
  EXPECT_FALSE(Navigation::SamplePosition({10, 0, 10}, 2));
}

TEST_F(NavigationTest, ACapsuleFollowsItsAgentRoundAWallAndACarvedBox) {
  const Vec3 goal{0, 0, 14};
  NavAgent& agent = AgentAt({0, 0, -10});
  SceneObject& walker = Spawn(R"(
position: [0, 0, -10]
components: [{Body: {free_turns: 0}}, {CapsuleCollider: {center: [0, 1, 0], friction: 0}}]
)");
  agent.SetStoppingDistance(0.5f);
  ASSERT_TRUE(agent.SetDestination(goal));
  StepFrames();
  // The fence comes after the destination is set, so the agent has to plan anew on its way. It
  // covers x -9 to 9 at z 8.
  SceneObject& fence =
      Spawn("{position: [0, 75, 8], scale: [18, 150, 0.1], components: [NavObstacle]}");

  EXPECT_TRUE(StepUntil(
      [&] {
        const Vec3 at = walker.Position();
        EXPECT_FALSE(std::abs(at.x) < 9 && std::abs(at.z - 8) < 0.3f);
        // The agent plans and the physical capsule moves: on every check the agent is put where
        // the body really is, and the body takes the velocity the agent wants, with its vertical
        // part cleared.
        agent.Warp(at);
        walker.GetComponent<Body>()->SetVelocity(WithY(agent.DesiredVelocity(), 0));
        return Distance(at, goal) < 0.8f;
      },
      10));

  // Round the fence's end at x 9 the way is at least 9.5 + 10.8 = 20.3; straight ahead it is 9.
  EXPECT_GT(PathOf({0, 0, 5}, goal).Length(), 20);
  Destroy(&fence);
  StepFrames(2);
  EXPECT_LT(PathOf({0, 0, 5}, goal).Length(), 9.5f);
}

TEST_F(NavigationTest, AnAgentClimbsTheRampAndJumpsDownTheOneWayLink) {
  NavAgent& agent = AgentAt({-5, 0, 17});
  agent.SetDestination({-15, 3, 17});
  // Straight up it would be about 10.4, but the link leads down only, so the way goes round by the
  // ramp.
  EXPECT_GT(agent.RemainingDistance(), 30);
  EXPECT_TRUE(StepUntil([&] { return agent.RemainingDistance() < 0.05f; }, 8));
  EXPECT_LT(Distance(agent.Object().Position(), Vec3(-15, 3, 17)), 0.2f);

  agent.SetStoppingDistance(1);
  agent.SetDestination({-3, 0, 17});
  EXPECT_TRUE(StepUntil([&] { return agent.IsOnLink(); }, 2));
  StepSeconds(3);
  // The goal is at x -3 and the agent stops 1 short of it.
  EXPECT_LT(Distance(agent.Object().Position(), Vec3(-4, 0, 17)), 0.2f);
  EXPECT_EQ(agent.DesiredVelocity(), kZero);
}

TEST_F(NavigationTest, AnAgentStopsAtEdgesAndKnowsWhenItIsOffTheMesh) {
  NavAgent& agent = AgentAt({0, 0, -5});
  agent.Move({0, 0, 10});
  EXPECT_NEAR(agent.Object().Position().z, -2, 0.3f);
  EXPECT_FALSE(agent.Warp({0, 50, 0}));
  EXPECT_EQ(agent.PathStatus(), NavPathStatus::Invalid);
  EXPECT_FALSE(agent.SetDestination({5, 0, 5}));
  // Placing the object itself is enough to bring the agent back onto the mesh; no warp is needed.
  agent.Object().SetPosition({8, 0, 8});
  EXPECT_TRUE(agent.IsOnMesh());
}

// Between points all over the yard, up the ramp and across the bridge, a path sought up to a
// length is the whole path, or is refused only where none that arrives is that short.
TEST_F(NavigationTest, APathSoughtUpToALengthIsRefusedOnlyWhereItIsLonger) {
  std::vector<Vec3> points;
  for (float x = -19; x <= 39; x += 7.25f) {
    // Nine by six steps make 54 points; those over the terrace are lifted to its top at 3.
    for (float z = -19; z <= 19; z += 6.5f) points.push_back({x, x < -10 && z > 10 ? 3 : 0, z});
  }
  int refused = 0;
  for (const Vec3& from : points) {
    for (const Vec3& to : points) {
      const NavPath whole = PathOf(from, to);
      if (whole.status == NavPathStatus::Invalid) continue;
      const float length = whole.Length();
      for (const float longest : {length, length * 0.999f, length * 0.9f, length * 0.5f}) {
        NavPath sought;
        if (Navigation::FindPath(from, to, kAllNavAreas, sought, longest)) {
          EXPECT_EQ(sought.status, whole.status);
          EXPECT_EQ(sought.corners, whole.corners);
          continue;
        }
        ++refused;
        EXPECT_EQ(sought.status, NavPathStatus::Invalid);
        EXPECT_TRUE(sought.corners.empty());
        // A partial path does not arrive, so it may be refused at any length. A complete one must
        // be granted at exactly its own length, or this check fails.
        if (whole.status == NavPathStatus::Complete)
          EXPECT_GT(length, longest) << from.x << "," << from.z << " to " << to.x << "," << to.z;
      }
    }
  }
  EXPECT_GT(refused, 1000);
}

// Where a path starts is found again when a carved box comes over it and when the box goes.
TEST_F(NavigationTest, TheEndsOfAPathAreFoundAgainOnceTheMeshChangesUnderThem) {
  const Vec3 from{10, 0, -10};
  const Vec3 to{10, 0, 10};
  const NavPath open = PathOf(from, to);
  ASSERT_EQ(open.status, NavPathStatus::Complete);
  EXPECT_LT(Distance(open.corners.front(), from), 0.15f);

  SceneObject& box =
      Spawn("{position: [10, 75, -10], scale: [4, 150, 4], components: [NavObstacle]}");
  StepFrames();
  const NavPath carved = PathOf(from, to);
  EXPECT_EQ(carved.status, NavPathStatus::Complete);
  // The point is the middle of a box 4 wide, so free ground is at least 2 away.
  EXPECT_GT(Distance(carved.corners.front(), from), 1.5f);

  Destroy(&box);
  StepFrames(2);
  const NavPath again = PathOf(from, to);
  EXPECT_EQ(again.status, NavPathStatus::Complete);
  EXPECT_EQ(again.corners, open.corners);
}

// Where an agent's destination lies is found again when a carved box comes over it and goes, and
// when the agent may walk on other areas.
TEST_F(NavigationTest, AnAgentsDestinationIsFoundAgainOnceTheMeshOrItsAreasChange) {
  const Vec3 goal{10, 0, 10};
  NavAgent& agent = AgentAt({10, 0, -10});
  ASSERT_TRUE(agent.SetDestination(goal));
  const Vec3 open = agent.PathEnd();
  ASSERT_LT(Distance(open, goal), 0.15f);
  SceneObject& box =
      Spawn("{position: [10, 75, 10], scale: [4, 150, 4], components: [NavObstacle]}");
  StepFrames();
  EXPECT_GT(Distance(agent.PathEnd(), goal), 1.5f);
  Destroy(&box);
  StepFrames(2);
  EXPECT_EQ(agent.PathEnd(), open);

  // Kept off the bridge, it walks to the ground nearest the point on it, not as far as it can.
  const Vec3 bridge{22, 0, 0};
  ASSERT_TRUE(agent.SetDestination(bridge));
  ASSERT_LT(Distance(agent.PathEnd(), bridge), 0.15f);
  // The new areas alone must move the end of the path, as the destination is not set again. The
  // yard's edge at x 20 is 2 away from the point.
  agent.SetAreaMask(~MaskOf(NavArea::Fly));
  EXPECT_EQ(agent.PathStatus(), NavPathStatus::Complete);
  EXPECT_GT(Distance(agent.PathEnd(), bridge), 1);
  agent.SetAreaMask(kAllNavAreas);
  EXPECT_LT(Distance(agent.PathEnd(), bridge), 0.15f);
}

// A warp to the point of the one before is skipped only while nothing has moved the agent since.
TEST_F(NavigationTest, AWarpToTheSamePointAgainTakesTheAgentBackWhereverItWasMoved) {
  const Vec3 start{0, 0, -10};
  NavAgent& agent = AgentAt(start);
  ASSERT_TRUE(agent.SetDestination({0, 0, 10}));
  ASSERT_TRUE(agent.Warp(start));
  const Vec3 placed = agent.Object().Position();
  const std::vector<Vec3> corners = agent.Path().corners;
  // More than two corners means the path bends round the wall, so the comparison below covers more
  // than its two ends.
  ASSERT_GT(corners.size(), 2u);

  // One way moves the object from outside, the other goes through the agent; after either, the
  // warp must not be skipped. The plus turns the lambdas into function pointers, which gives the
  // list one element type.
  const auto movedAway = {+[](NavAgent& moved) { moved.Object().SetPosition({5, 0, -5}); },
                          +[](NavAgent& moved) { moved.Move({3, 0, 0}); }};
  for (const auto moveAway : movedAway) {
    moveAway(agent);
    ASSERT_GT(Distance(agent.Object().Position(), placed), 1);
    EXPECT_TRUE(agent.Warp(start));
    EXPECT_EQ(agent.Object().Position(), placed);
    EXPECT_EQ(agent.Path().corners, corners);
  }
}

TEST_F(NavigationTest, ABakedMeshRepeatsSurvivesPackingAndRefusesTruncation) {
  const NavSource source = yard->GetComponent<NavSurface>()->CollectSource();
  const std::string bytes = BakedNavMesh::Bake(source).Encode();
  // Baking twice must give the same bytes, and so must decoding and encoding again; comparing with
  // == keeps a mismatch from printing the binary.
  EXPECT_TRUE(bytes == BakedNavMesh::Bake(source).Encode());
  EXPECT_TRUE(bytes == BakedNavMesh::Decode(bytes).Encode());
  EXPECT_THROW(BakedNavMesh::Decode(bytes.substr(0, bytes.size() - 1)), std::runtime_error);
}

}  // namespace
}  // namespace varnex
