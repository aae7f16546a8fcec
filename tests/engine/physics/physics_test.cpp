/*
 * Spawns small scenes from YAML text and checks what the physics says of them: query results,
 * contact callbacks and the places where bodies end up. The query tests ask right after spawning,
 * with no step between; the others step whole frames and then compare. Witness turns callbacks
 * into a short string, so that a history of contacts is checked in one comparison. Drive renews a
 * body's speed before each frame. What a test changes between steps shows in the contacts of the
 * steps that follow.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/physics/body.h"
#include "engine/physics/physics_2d.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

using testing::ElementsAre;

// The tolerance bounds the straight-line distance, so one number covers the three axes together.
MATCHER_P2(IsNear, expected, tolerance, "") {
  *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
  return Distance(arg, expected) <= tolerance;
}

// Trigger callbacks add a letter each; solid contacts are counted on enter, and stays keep just
// the newest point. A new overlap is expected to log an enter and a stay in the same step, so
// three steps of overlap and a parting read "EsssX".
template <class ColliderType>
struct Witness : Component, ContactListenerOf<ColliderType> {
  void OnTriggerEnter(ColliderType&) override { log += "E"; }
  void OnTriggerStay(ColliderType&) override { log += "s"; }
  void OnTriggerExit(ColliderType&) override { log += "X"; }
  void OnCollisionEnter(const CollisionOf<ColliderType>&) override { ++bumps; }
  void OnCollisionStay(const CollisionOf<ColliderType>& collision) override {
    // Takes the first point unchecked, so a stay must carry at least one.
    last = collision.points[0];
  }

  std::string log;
  int bumps = 0;
  ContactPoint last;
};

// Doubled braces are fmt's literal braces. With an empty `more` the mapping ends in a comma, which
// YAML's flow style allows.
SceneObject& Block(const char* position, const char* size, const char* more = "") {
  return Spawn(fmt::format("{{position: [{}], scale: [{}], components: [BoxCollider], {}}}",
                           position, size, more));
}

// One unit thick and centred half a unit down, so the top face lies at y = 0.
SceneObject& Ground() { return Block("0, -0.5, 0", "100, 1, 100"); }

// The capsule's centre is raised by half its height, so the object's position is at its feet and
// reads y = 0 on Ground. Without friction it slides along floors and walls at the speed Drive
// sets.
Body& Walker() {
  return *Spawn(R"(
components:
  - Body: {free_turns: 0}
  - CapsuleCollider: {center: [0, 1, 0], friction: 0}
)")
              .GetComponent<Body>();
}

// Contacts may alter the velocity, so it is set again before each frame. The vertical part is kept
// from the body, which lets it fall or climb; velocity.y is ignored.
void Drive(Body& body, Vec3 velocity, int frames) {
  for (int i = 0; i < frames; ++i) {
    body.SetVelocity(WithY(velocity, body.Velocity().y));
    StepFrames();
  }
}

TEST(PhysicsQueryTest, CastsHitEveryShapeAndSkipWhatTheyStartIn) {
  // Doubled by the scale below, the four shapes all have their top at y = 2 (the box 2 * 2 / 2,
  // the sphere 1 * 2), so one set of expected numbers fits them.
  for (const char* shape :
       {"BoxCollider: {size: 2}", "SphereCollider: {radius: 1}", "CapsuleCollider: {}",
        "MeshCollider: {vertices: [[-1, 1, -1], [-1, 1, 1], [1, 1, 1], [1, 1, -1]], "
        "faces: [[0, 1, 2, 3]]}"}) {
    SCOPED_TRACE(shape);
    SceneObject& object = Spawn(fmt::format("components: [{{{}}}]", shape));
    object.SetPosition({40, 0, 0});
    object.SetLocalScale(Vec3(2));
    // The direction is three units long, yet the distance from y = 5 to the top must read 3:
    // lengths are in world units, not multiples of the direction.
    const auto ray = Physics::Raycast({40, 5, 0}, kDown * 3.0f, kInfinity);
    ASSERT_TRUE(ray);
    EXPECT_NEAR(ray->distance, 3, 1e-3f);
    EXPECT_THAT(ray->normal, IsNear(kUp, 1e-4f));
    const auto ball = Physics::SphereCast({40, 5, 0}, 0.5f, kDown, 10);
    ASSERT_TRUE(ball);
    // The ball's centre stops where its underside touches: 5 - 0.5 - 2 = 2.5.
    EXPECT_NEAR(ball->distance, 2.5f, 2e-3f);
    EXPECT_THAT(ball->point, IsNear(Vec3(40, 2, 0), 2e-3f));
    EXPECT_THAT(ray->collider->ClosestPoint({40, 9, 0}), IsNear(Vec3(40, 2, 0), 1e-3f));

    // Four ways to miss: the reach ends 0.1 above the top, the ray starts just under it, the ball
    // already dips to 1.7 at its start, and a zero direction leads nowhere.
    EXPECT_FALSE(Physics::Raycast({40, 5, 0}, kDown, 2.9f));
    EXPECT_FALSE(Physics::Raycast({40, 1.9f, 0}, kDown, 10));
    EXPECT_FALSE(Physics::SphereCast({40, 2.2f, 0}, 0.5f, kDown, 10));
    EXPECT_FALSE(Physics::Raycast({40, 5, 0}, kZero, 10));
    // The next shape takes the same place, so this one must be gone first.
    DestroyNow(&object);
  }
}

TEST(PhysicsQueryTest, ASweepReportsAllThatItStartsInAtDistanceZero) {
  Block("0, 6, 0", "1, 1, 1", "layer: Roof");
  Block("1, 0, 0", "1, 1, 1");
  Spawn("components: [{SphereCollider: {radius: 9, trigger: true}}]");
  Spawn("{position: [0, 1, 1], components: [CapsuleCollider]}");
  // Whole hundredths can be compared exactly, in the order the sweep returns them.
  const auto distances = [](Physics::Filter filter) {
    std::vector<int> found;
    for (const RayHit& hit : Physics::CapsuleCastAll(kZero, kUp, 1.5f, kUp, 5, filter)) {
      found.push_back(RoundToInt(hit.distance * 100));
    }
    return found;
  };
  // The capsule's top starts at 1 + 1.5 = 2.5 and the roof's underside is at 5.5, hence 300. The
  // other three overlap it from the start. The second filter drops the roof and the trigger.
  EXPECT_THAT(distances({}), ElementsAre(0, 0, 0, 300));
  EXPECT_THAT(distances({1, Physics::Triggers::Ignore}), ElementsAre(0, 0));
  // A radius of zero asks about a single point, which lies in the block from x = 0.5 to 1.5 and in
  // the big trigger.
  EXPECT_EQ(Physics::OverlapSphere({1.2f, 0, 0}, 0).size(), 2u);
}

// Over blocks, a trigger, a roof on a layer of its own and a folded mesh, from all round and in
// every direction, the quick answer is whether the full cast hits.
TEST(PhysicsQueryTest, WhetherASphereCastHitsIsTheAnswerOfTheFullCast) {
  Ground();
  Block("3, 1, 0", "2, 2, 2");
  Block("-3, 2, 2", "1, 4, 6", "rotation: [0, 30, 0]");
  Block("0, 5, 0", "4, 0.5, 4", "layer: Roof");
  Spawn("{position: [0, 1, -4], components: [{SphereCollider: {radius: 1.5, trigger: true}}]}");
  Spawn(R"(
position: [0, 0, 5]
components:
  - MeshCollider:
      vertices: [[-2, 0, -1], [-2, 2, 0], [2, 2, 0], [2, 0, -1], [-2, 0, 1], [2, 0, 1]]
      faces: [[0, 1, 2, 3], [1, 4, 5, 2]]
)");
  int hits = 0;
  int misses = 0;
  for (float x = -6; x <= 6; x += 1.5f) {
    for (float z = -6; z <= 7; z += 1.3f) {
      for (const Vec3& direction :
           {kDown, Vec3(1, -1, 0), Vec3(0, 0, 1), Vec3(-1, 0.2f, -1), Vec3(0, 1, 0), kZero}) {
        for (const Physics::Filter filter :
             {Physics::Filter{}, Physics::Filter{1, Physics::Triggers::Ignore}}) {
          // The ball's underside starts at 2.1, so straight down the ground is beyond a reach of
          // 0.5 and within one of 3.
          for (const float reach : {0.5f, 3.0f, kInfinity}) {
            const Vec3 origin{x, 2.5f, z};
            const bool full =
                Physics::SphereCast(origin, 0.4f, direction, reach, filter).has_value();
            EXPECT_EQ(Physics::SphereCastHits(origin, 0.4f, direction, reach, filter), full)
                << x << "," << z << " towards " << direction.x << "," << direction.y << ","
                << direction.z << " within " << reach;
            ++(full ? hits : misses);
          }
        }
      }
    }
  }
  // Two calls that both said no to everything would agree as well, so each answer has to turn up
  // often.
  EXPECT_GT(hits, 300);
  EXPECT_GT(misses, 300);
}

TEST(PhysicsTest, AGrowingTriggerReportsEnterStayAndExitToBothSides) {
  Ground().SetLayer(1);
  // Otherwise the area, centred one unit above the ground, would meet it too and log letters that
  // are not the walker's.
  Physics::SetLayersMeet(1, 2, false);
  SceneObject& area = Spawn("{position: [4, 1, 0], components: {SphereCollider: {trigger: true}}}");
  area.SetLayer(2);
  const auto& areaHeard = area.AddComponent<Witness<Collider>>();
  Body& walker = Walker();
  const auto& walkerHeard = walker.Object().AddComponent<Witness<Collider>>();

  std::vector<std::string> steps;
  for (const float radius : {2.0f, 3.0f, 4.0f, 5.0f, 3.0f, 2.0f}) {
    area.GetComponent<SphereCollider>()->SetRadius(radius);
    const size_t before = walkerHeard.log.size();
    StepFrames();
    steps.push_back(walkerHeard.log.substr(before));
  }
  // The walker's side is 4 - 0.5 = 3.5 from the area's centre: radii 2 and 3 fall short, 4 enters,
  // 5 stays, and going back to 3 exits.
  EXPECT_THAT(steps, ElementsAre("", "", "Es", "s", "X", ""));
  EXPECT_EQ(areaHeard.log, "EssX");
}

TEST(PhysicsTest, AListenerAddedOrRemovedBetweenStepsIsHeardFromTheNextStep) {
  SceneObject& area = Spawn("{components: {SphereCollider: {trigger: true}}}");
  Block("0.5, 0, 0", "1, 1, 1");
  StepFrames();
  auto& first = area.AddComponent<Witness<Collider>>();
  StepFrames(2);
  auto& second = area.AddComponent<Witness<Collider>>();
  StepFrames();
  // Three steps have run since the first listener came. It hears an enter although the pair
  // already overlapped in the step that had no listener. The log is read before the component is
  // destroyed, as the reference ends with it.
  EXPECT_EQ(first.log, "Esss");
  DestroyNow(&first);
  StepFrames();
  // The pair was touching before the second one came, so it hears no enter.
  EXPECT_EQ(second.log, "ss");
}

// A long trigger meets both short ones at its ends, past the one between them that it misses.
TEST(PhysicsTest, EveryPairThatOverlapsIsFoundWhateverLiesBetween) {
  const auto trigger = [](const char* position, const char* size) {
    SceneObject& area = Block(position, size, "");
    area.GetComponent<Collider>()->SetTrigger(true);
    return &area.AddComponent<Witness<Collider>>();
  };
  const auto* along = trigger("0, 0, 0", "10, 1, 1");
  const auto* left = trigger("-4.5, 0, 0", "1, 1, 1");
  const auto* above = trigger("-1, 3, 0", "1, 1, 1");
  const auto* right = trigger("4.5, 0.5, 0", "1, 1, 1");
  const auto* far = trigger("20, 0, 0", "1, 1, 1");
  StepFrames();
  // Pairs are reported one after another, so two new overlaps in one step read "EsEs" and not
  // "EEss".
  EXPECT_EQ(along->log, "EsEs");
  EXPECT_EQ(left->log, "Es");
  EXPECT_EQ(above->log, "");
  EXPECT_EQ(right->log, "Es");
  EXPECT_EQ(far->log, "");
}

// The triggers start before the solid, level with it, within it and past it.
TEST(PhysicsTest, ASolidMeetsTheTriggersOverItWhereverTheyStart) {
  SceneObject& wall = Block("0, 0, 0", "12, 1, 1");
  const auto& heard = wall.AddComponent<Witness<Collider>>();
  for (const char* x : {"-6.5", "-5", "0", "5.5", "8"}) {
    Block(fmt::format("{}, 0, 0", x).c_str(), "2, 1, 1").GetComponent<Collider>()->SetTrigger(true);
  }
  StepFrames();
  // The wall spans x from -6 to 6. The first four triggers start at -7.5, -6, -1 and 4.5 and
  // overlap it; the last starts at 7.
  EXPECT_EQ(heard.log, "EsEsEsEs");
}

TEST(PhysicsTest, AChildTriggerReportsToItsBodyAfterAWarpUnlessIgnored) {
  SceneObject& carrier = Spawn(R"(
components: [{Body: {kinematic: true}}, BoxCollider]
children: [{components: [{SphereCollider: {trigger: true}}]}]
)");
  const auto& heard = carrier.AddComponent<Witness<Collider>>();
  SceneObject& post = Block("30, 0, 0", "1, 1, 1");
  carrier.SetPosition({30, 0, 0});
  StepFrames();
  // The two still overlap, so ignoring alone must end the contact: an exit in the next step, then
  // silence.
  post.GetComponent<Collider>()->Ignore(*carrier.Child(0).GetComponent<Collider>());
  StepFrames(2);
  EXPECT_EQ(heard.log, "EsX");
}

// A collider belongs to the nearest body at or above it: a rider with a body of its own meets its
// carrier, a part without one moves with the carrier and never meets it.
TEST(PhysicsTest, AColliderBelongsToTheNearestBodyAboveIt) {
  SceneObject& carrier = Spawn(R"(
components: [{Body: {kinematic: true}}, {BoxCollider: {size: [10, 1, 1]}}]
children:
  - {position: [-3, 0, 0], components: [{Body: {kinematic: true}}, {SphereCollider: {trigger: true}}]}
  - {position: [3, 0, 0], children: [{components: [{SphereCollider: {trigger: true}}]}]}
)");
  const auto& rider = carrier.Child(0).AddComponent<Witness<Collider>>();
  const auto& part = carrier.Child(1).Child(0).AddComponent<Witness<Collider>>();
  StepFrames(2);
  EXPECT_EQ(rider.log, "Ess");
  EXPECT_EQ(part.log, "");

  // Given another parent, or another body above it, a collider belongs to that one from the next
  // step on.
  carrier.Child(1).Child(0).SetParent(&carrier.Child(0));
  StepFrames(2);
  EXPECT_EQ(part.log, "Ess");
  // With the rider's body off, the nearest one above the part is the carrier's again. Colliders of
  // one body do not meet, so the contact ends with an exit.
  carrier.Child(0).GetComponent<Body>()->SetEnabled(false);
  StepFrames(2);
  EXPECT_EQ(part.log, "EssX");
}

// A body that stood still reports the contacts that the step found before moving the bodies; one
// carried by a body that moved reports them where it stands now.
TEST(PhysicsTest, ContactsAreReportedWhereTheBodiesStandAfterTheStep) {
  Ground();
  constexpr const char* kRider = R"(
components:
  - Body: {gravity: false, free_turns: 0}
  - CapsuleCollider: {center: [0, 1, 0], friction: 0}
)";
  SceneObject& carrier = Spawn("{components: [{Body: {gravity: false}}]}");
  SceneObject& rider = Spawn(kRider);
  rider.SetParent(&carrier);
  SceneObject& standing = Spawn(kRider);
  standing.SetPosition({5, 0, 0});
  const auto& carried = rider.AddComponent<Witness<Collider>>();
  const auto& still = standing.AddComponent<Witness<Collider>>();
  carrier.GetComponent<Body>()->SetVelocity({6, 0, 0});
  StepFrames(10);
  EXPECT_GT(carrier.Position().x, 1);
  // The capsule's foot is at the rider's origin, so the contact belongs right there at y = 0. A
  // point left from before the last move would be off by far more than the tolerance.
  EXPECT_THAT(carried.last.point, IsNear(WithY(rider.Position(), 0), 1e-4f));
  EXPECT_THAT(still.last.point, IsNear(Vec3(5, 0, 0), 1e-4f));
}

TEST(PhysicsTest, ACapsuleSlidesAlongAWallAndFallsOffALedge) {
  Block("0, -0.5, 0", "20, 1, 20");
  Block("2, 1, 0", "0.2, 2, 20");
  Body& walker = Walker();
  const auto& heard = walker.Object().AddComponent<Witness<Collider>>();
  Drive(walker, {6, 0, 6}, 30);
  // Thirty frames at speed 6 cover 6 units, so a frame lasts a thirtieth of a second. The wall's
  // face at 1.9 less the radius of 0.5 stops the walker at 1.4.
  EXPECT_THAT(walker.Object().Position(), IsNear(Vec3(1.4f, 0, 6), 0.05f));
  // One bump for the floor and one for the wall: sliding along must not break a contact and start
  // it anew.
  EXPECT_EQ(heard.bumps, 2);
  EXPECT_THAT(heard.last.normal, IsNear(kLeft, 1e-3f));
  EXPECT_NEAR(heard.last.separation, 0, 0.02f);

  // The floor ends at z = 10, about 20 frames on; the remaining frames are spent falling.
  Drive(walker, {0, 0, 6}, 60);
  EXPECT_LT(walker.Object().Position().y, -5);
}

TEST(PhysicsTest, ACapsuleCrossesSeamsWithoutHoppingAndClimbsRamps) {
  for (int tile = 0; tile < 30; ++tile) {
    Block(fmt::format("0, -0.5, {}", tile).c_str(), "4, 1, 1");
  }
  Block("0, 0, 29", "4, 0.2, 20", "rotation: [-20, 0, 0]");
  Body& walker = Walker();
  for (int frame = 0; frame < 100; ++frame) {
    // A hundred frames lead to about z = 24, short of where the ramp rises out of the tiles. Going
    // one frame at a time lets no brief hop slip past the check.
    Drive(walker, {0, 0, 7.3f}, 1);
    ASSERT_NEAR(walker.Object().Position().y, 0, 0.005f) << frame;
  }
  Drive(walker, {0, 0, 7.3f}, 40);
  // 0.364 is the tangent of 20 degrees, and the ramp's centre is at z = 29. The tolerance takes in
  // half the ramp's thickness and the capsule's round foot.
  EXPECT_NEAR(walker.Object().Position().y, (walker.Object().Position().z - 29) * 0.364f, 0.2f);
  EXPECT_GT(walker.Object().Position().y, 1);
}

TEST(PhysicsTest, ACapsuleStaysLevelAndFindsTheGroundAllOverAHugeFloor) {
  for (const char* shape : {"box", "cylinder"}) {
    SceneObject& floor =
        Spawn(fmt::format("{{shape: {}, size: [400, 2, 400], position: [0, -1, 0], rotation: [0, "
                          "31, 0], solid: true}}",
                          shape));
    Body& walker = Walker();
    for (int frame = 0; frame < 1500; ++frame) {
      Drive(walker, AngleAxis(static_cast<float>(frame) * 0.3f, kUp) * kForward * 14.0f, 1);
      const Vec3 at = walker.Object().Position();
      ASSERT_NEAR(at.y, 0, 0.005f) << shape << frame;
      ASSERT_NEAR(walker.Velocity().y, 0, 0.01f) << shape << frame;
      // The ball's underside starts at 1 - 0.4 = 0.6 above the floor. It begins inside the
      // walker's own capsule, which casts skip; on a miss, value() throws.
      ASSERT_NEAR(Physics::SphereCast(at + kUp, 0.4f, kDown, 3).value().distance, 0.6f, 0.01f);
    }
    DestroyNow(&floor);
    DestroyNow(&walker.Object());
  }
}

TEST(PhysicsTest, FastBodiesStopAtThinWallsAndSunkOnesComeOut) {
  Ground();
  Block("0, 5, 20", "10, 10, 0.05");
  SceneObject& missile = Spawn(R"(
position: [0, 5, 0]
components: [{Body: {velocity: [0, 0, 400], gravity: false}}, {SphereCollider: {radius: 0.1}}]
)");
  const auto& heard = missile.AddComponent<Witness<Collider>>();
  Body& walker = Walker();
  walker.Object().SetPosition({0, -0.7f, 0});
  StepFrames(10);
  // The wall's near face is at 19.975, and the radius takes off 0.1. The missile covers over 13
  // units a frame, so testing only where it stands after each frame would miss the wall.
  EXPECT_NEAR(missile.Position().z, 19.875f, 0.02f);
  EXPECT_EQ(heard.bumps, 1);
  EXPECT_THAT(walker.Object().Position(), IsNear(kZero, 0.02f));
}

TEST(PhysicsTest, ABallBouncesThenRolls) {
  Ground();
  Body& ball = *Spawn(R"(
position: [0, 3, 0]
components: [{Body: {velocity: [3, 0, 0], angular_drag: 0}}, {SphereCollider: {bounce: 0.6}}]
)")
                    .GetComponent<Body>();
  ASSERT_TRUE(StepUntil([&] { return ball.Velocity().y > 3; }, 1));
  StepSeconds(5);
  EXPECT_NEAR(ball.Object().Position().y, 0.5f, 0.02f);
  // A solid ball that lands sliding without spin keeps 5/7 of its speed once friction has it
  // rolling, here about 2.14. At radius 0.5 it then turns at twice its speed, negative about z for
  // travel along x.
  EXPECT_NEAR(ball.Velocity().x, 3 * 5 / 7.0f, 0.05f);
  EXPECT_NEAR(ball.AngularVelocity().z, -2 * ball.Velocity().x, 0.05f);
}

TEST(PhysicsTest, BlownUpBoxesComeToRestTheSameWayInEveryRun) {
  const auto run = [] {
    SceneObject& yard = SceneObject::Create("Yard");
    // The floor goes under the yard too, so destroying the yard clears the scene and the second
    // run starts like the first.
    Ground().SetParent(&yard);
    for (int i = 0; i < 4; ++i) {
      SceneObject& box = Spawn("components: [Body, BoxCollider]", &yard);
      box.SetPosition(Vec3(i * 0.3, 1 + i * 1.2, i % 2 * 0.4));
      box.SetEulerAngles(Vec3(i * 20));
      box.GetComponent<Body>()->AddExplosion(6, kLeft, 10, 1);
    }
    StepSeconds(8);
    std::vector<Vec3> places;
    for (const Body* box : yard.GetComponentsInChildren<Body>()) {
      EXPECT_LT(Length(box->Velocity()), 0.05f);
      EXPECT_GT(box->Object().Position().y, 0.47f);
      places.push_back(box->Object().Position());
    }
    DestroyNow(&yard);
    return places;
  };
  // Compared without a tolerance, so a result that hung on addresses or on leftovers of the other
  // run would show in the last digit.
  EXPECT_EQ(run(), run());
}

TEST(Physics2DTest, ABoxLandsOnAFloorAndIsPushedByAMovingWall) {
  Spawn("{position: [0, -32, 0], components: [{BoxCollider2D: {size: [2000, 64]}}]}");
  SceneObject& wall = Spawn(R"(
position: [200, 0, 0]
components: [{Body2D: {kinematic: true}}, {BoxCollider2D: {size: 64, offset: 32}}]
)");
  Spawn("{position: [-100, 30, 0], components: [{BoxCollider2D: {size: 10, trigger: true}}]}");
  SceneObject& runner = Spawn(R"(
position: [0, 100, 0]
components: [{Body2D: {gravity_scale: 200}}, {BoxCollider2D: {size: 60}}]
)");
  const auto& heard = runner.AddComponent<Witness<BoxCollider2D>>();
  StepFrames(20);
  EXPECT_THAT(runner.Position(), IsNear(Vec3(0, 30, 0), 0.01f));
  EXPECT_EQ(heard.last.normal, kUp);

  for (int step = 1; step <= 20; ++step) {
    wall.GetComponent<Body2D>()->MovePosition({200 - 17 * step, 0});
    StepFrames();
  }
  // The offset puts the wall's left side at its own position, which ends at 200 - 17 * 20 = -140.
  // The runner reaches 30 to each side, so it is left at -170, having passed over the trigger at
  // -100.
  EXPECT_THAT(runner.Position(), IsNear(Vec3(-170, 30, 0), 0.1f));
  EXPECT_THAT(heard.log, testing::MatchesRegex("Es+X"));
}

TEST(Physics2DTest, SeparationSaysHowToClearAnOverlap) {
  const auto box = [](const char* at) {
    return Spawn(fmt::format("{{position: [{}, 0], scale: 10, components: [BoxCollider2D]}}", at))
        .GetComponent<BoxCollider2D>();
  };
  const BoxCollider2D* first = box("0, 0");
  BoxCollider2D* right = box("7, 1");
  const BoxCollider2D* below = box("0, -15");
  EXPECT_THAT(first->Overlapping(), ElementsAre(right));
  // The boxes are 10 wide and overlap by 3 across and 9 up, so the shorter way is given, towards
  // the other box. An overlap counts as negative, and the gap from -5 down to -10 as positive.
  EXPECT_EQ(first->SeparationFrom(*right).normal, Vec2(1, 0));
  EXPECT_EQ(first->SeparationFrom(*right).distance, -3);
  EXPECT_EQ(first->SeparationFrom(*below).distance, 5);
}

}  // namespace
}  // namespace varnex
