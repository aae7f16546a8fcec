/*
 * Checks the quick yes-or-no answers about convex shapes against the slower routines that measure
 * distances. Two generators make thousands of pairs and slide them to within a hair of touching,
 * where a wrong rounding would flip the answer. Overlap must then match the sign of the separation
 * from NearestContact, while SurelyApart may hold back but must not claim too much. ShapeCastHits
 * is held to CastShape in the same way, and the remaining tests use distances worked out by hand.
 */
#include "engine/physics/volume.h"

#include <random>

#include <gmock/gmock.h>

namespace varnex {
namespace {

// Spheres and capsules, upright, lying and slanted, placed so that many pairs come within a
// hair of touching, where a quick answer and Bullet's distance routine must still agree.
std::vector<std::pair<Convex, Convex>> PairsNearTouching() {
  // The seed fixes the engine's numbers, but the distribution's formula and the order in which
  // constructor arguments are evaluated are left to the toolchain. Single pairs may therefore
  // differ between builds, and checks on them can only be loose counts.
  std::mt19937 random(29);
  std::uniform_real_distribution<float> unit(-1, 1);
  const auto shape = [&](Vec3 at, int kind) {
    const float radius = 0.2f + 0.5f * (unit(random) + 1);
    // A zero axis makes both ends one point, which gives a sphere.
    const Vec3 axis = kind == 0   ? Vec3(0)
                      : kind == 1 ? Vec3(0, 1.8f, 0)
                                  : Vec3(unit(random), unit(random), unit(random)) * 2.0f;
    return Convex::Capsule(at, at + axis, radius);
  };
  std::vector<std::pair<Convex, Convex>> pairs;
  for (int i = 0; i < 3000; ++i) {
    // Both shapes are built around a point up to 40 units out on each axis, so the answers must
    // also hold where floats are coarser than near the origin.
    const Vec3 far(40 * unit(random), 0, 40 * unit(random));
    // i % 3 and (i / 3) % 3 run through the nine combinations of kinds in each nine pairs.
    const Convex a = shape(far, i % 3);
    Convex b = shape(far + Vec3(unit(random), unit(random), unit(random)) * 2.0f, (i / 3) % 3);
    // Slide b along the line between the nearest points so that the gap ends up near zero.
    const ContactPoint contact = NearestContact(b, a);
    // The largest nudge doubles from 0.001 up to 0.032 over six pairs, so some pairs are far
    // closer to touching than others.
    const float nudge = 0.001f * unit(random) * static_cast<float>(1 << (i % 6));
    // Moving b against the normal closes the gap, leaving about minus the nudge: a separation of
    // 0.5 and a nudge of 0.001 move it by 0.501 and end in an overlap of 0.001. A pair that starts
    // overlapped is pushed out likewise.
    b = b.Moved(-contact.normal * (contact.separation + nudge));
    pairs.emplace_back(a, b);
  }
  return pairs;
}

TEST(VolumeTest, QuickAnswersForRoundShapesAgreeWithTheDistanceRoutine) {
  int touching = 0;
  for (const auto& [a, b] : PairsNearTouching()) {
    // Measured afresh, because after the slide other points of the two shapes may be the nearest.
    const float separation = NearestContact(a, b).separation;
    // Touching at exactly zero counts as meeting, and the bounds have to overlap as well.
    const bool meets = a.bounds.Overlaps(b.bounds) && separation <= 0;
    ASSERT_EQ(Overlap(a, b), meets) << separation;
    ASSERT_EQ(Overlap(b, a), meets) << separation;
    for (const float gap : {0.0f, 0.02f, 0.5f}) {
      // A one-sided promise: true must mean a gap wider than asked, while false says nothing and
      // is not checked.
      if (SurelyApart(a, b, gap)) ASSERT_GT(separation, gap);
    }
    touching += meets;
  }
  // Both sides of the boundary are well represented.
  EXPECT_GT(touching, 600);
  EXPECT_LT(touching, 2400);
}

// Spheres and capsules placed within a hair of turned boxes and slanted faces.
std::vector<std::pair<Convex, Convex>> FlatPairsNearTouching() {
  std::mt19937 random(31);
  std::uniform_real_distribution<float> unit(-1, 1);
  const auto turn = [&] {
    return glm::normalize(Quat(unit(random), unit(random), unit(random), unit(random)));
  };
  std::vector<std::pair<Convex, Convex>> pairs;
  for (int i = 0; i < 3000; ++i) {
    const Vec3 far(40 * unit(random), 0, 40 * unit(random));
    // Even turns give a box with half sizes from 0.2 to 2.2, odd turns a triangle with two sides
    // starting at `far`.
    const Convex flat =
        i % 2 == 0
            ? Convex::Box(far, turn(), Vec3(unit(random), unit(random), unit(random)) + 1.2f)
            : Convex::Face({far, far + Vec3(2, unit(random), 0), far + turn() * Vec3(0, 0, 2)});
    const Vec3 at = far + Vec3(unit(random), unit(random), unit(random)) * 3.0f;
    const Vec3 axis = i % 3 == 0 ? Vec3(0) : Vec3(unit(random), unit(random), unit(random));
    Convex round = Convex::Capsule(at, at + axis, 0.2f + 0.4f * (unit(random) + 1));
    const ContactPoint contact = NearestContact(round, flat);
    // Reaches up to 0.512, wider than for the round pairs, so that some pairs end clearly apart.
    // As i % 10 is even whenever i is, boxes get the factors 1, 4, 16, 64 and 256, and faces those
    // between, up to 512.
    const float nudge = 0.001f * unit(random) * static_cast<float>(1 << (i % 10));
    round = round.Moved(-contact.normal * (contact.separation + nudge));
    pairs.emplace_back(round, flat);
  }
  return pairs;
}

TEST(VolumeTest, QuickAnswersAgainstBoxesAndFacesAgreeWithTheDistanceRoutine) {
  int touching = 0;
  int sure = 0;
  for (const auto& [round, flat] : FlatPairsNearTouching()) {
    const float separation = NearestContact(round, flat).separation;
    const bool meets = round.bounds.Overlaps(flat.bounds) && separation <= 0;
    ASSERT_EQ(Overlap(round, flat), meets) << separation;
    ASSERT_EQ(Overlap(flat, round), meets) << separation;
    for (const float gap : {0.0f, 0.02f, 0.5f}) {
      if (SurelyApart(round, flat, gap)) {
        ASSERT_GT(separation, gap);
        // The answer must not depend on which shape is named first.
        ASSERT_TRUE(SurelyApart(flat, round, gap));
        ++sure;
      }
    }
    touching += meets;
  }
  EXPECT_GT(touching, 600);
  EXPECT_LT(touching, 2400);
  // The quick answer is given wherever the pair lies clearly apart.
  EXPECT_GT(sure, 300);
}

// Casts through a turned box and a slanted face from well to one side, cut short of their hits and
// reaching just past them.
TEST(VolumeTest, CastsHitBoxesAndFacesWhereTheyReachThem) {
  const Convex box =
      Convex::Box({30, 0, -20}, glm::angleAxis(0.6f, Normalize(Vec3(1, 2, 0.5f))), {1, 0.5f, 2});
  const Convex face = Convex::Face({Vec3(30, -1, -21), Vec3(30.5f, 1, -21), Vec3(30, 0, -19)});
  const Vec3 across = Normalize(Vec3(1, 0, 1));
  for (const Convex& target : {box, face}) {
    const Vec3 middle = (target.points[0] + target.points[1] + target.points[2]) / 3.0f;
    for (const float radius : {0.0f, 0.3f}) {
      for (const float length : {0.0f, 0.4f}) {
        // Starts 10 units back from the middle and half the length lower, so the segment's centre
        // passes through the middle. With length and radius zero the shape is a bare point.
        const Vec3 start = middle - across * 10.0f - Vec3(0, length / 2, 0);
        const Convex shape = Convex::Capsule(start, start + Vec3(0, length, 0), radius);
        const std::optional<SurfaceHit> hit = CastShape(shape, across, 20, {&target, 1});
        ASSERT_TRUE(hit) << radius << " " << length;
        EXPECT_LT(hit->distance, 10);
        EXPECT_TRUE(ShapeCastHits(shape, across, 20, {&target, 1}));
        // The quick answer has to respect the reach: 0.05 short of the hit it must be no.
        EXPECT_FALSE(ShapeCastHits(shape, across, hit->distance - 0.05f, {&target, 1}));
        const std::optional<SurfaceHit> again =
            CastShape(shape, across, hit->distance + 0.002f, {&target, 1});
        ASSERT_TRUE(again);
        // Exactly equal, since the reach may decide whether there is a hit but not where it lies.
        EXPECT_EQ(again->distance, hit->distance);
      }
    }
  }
}

// Casts over the top of a box turned about the upright and over a level face, a hair above and a
// hair below it.
TEST(VolumeTest, CastsOverBoxesAndFacesGrazeThemOnlyWhenLowEnough) {
  // Turning about the upright keeps the top level at 1 + 0.5 = 1.5, the height of the face.
  const Convex box = Convex::Box({-12, 1, 7}, glm::angleAxis(0.6f, kUp), {1, 0.5f, 2});
  const Convex face = Convex::Face({Vec3(-13, 1.5f, 6), Vec3(-11, 1.5f, 6), Vec3(-12, 1.5f, 9)});
  const Vec3 across = Normalize(Vec3(1, 0, 1));
  for (const Convex& target : {box, face}) {
    const Vec3 middle = (target.points[0] + target.points[1] + target.points[2]) / 3.0f;
    for (const float length : {0.0f, 0.4f}) {
      for (const float clearance : {0.05f, 0.02f, -0.02f, -0.05f}) {
        // The radius of 0.3 is added to the top's height, so the clearance is the gap under the
        // shape: at 0.02 the lower end's centre is at 1.82 and its underside at 1.52. The length
        // only adds to the upper end.
        const Vec3 start = WithY(middle - across * 10.0f, 1.5f + 0.3f + clearance);
        const Convex shape = Convex::Capsule(start, start + Vec3(0, length, 0), 0.3f);
        EXPECT_EQ(ShapeCastHits(shape, across, 20, {&target, 1}), clearance < 0)
            << length << " " << clearance;
        EXPECT_EQ(CastShape(shape, across, 20, {&target, 1}).has_value(), clearance < 0)
            << length << " " << clearance;
      }
    }
  }
}

// The routine's answers are kept by what it was asked; any change of the question is a new one.
TEST(VolumeTest, DistancesFollowEveryChangeOfTheShapes) {
  const Convex box = Convex::Box({5, 0, 5}, kNoRotation, {0.8f, 0.5f, 1});
  const Convex sphere = Convex::Sphere({5, 2, 5}, 0.5f);
  const Convex face = Convex::Face({Vec3(4, 0, 4), Vec3(6, 0, 4), Vec3(5, 0, 7)});
  struct Case {
    const char* change;
    Convex round;
    Convex flat;
    float separation;
  };
  // After the first, each row changes one input. Raising the box's half height from 0.5 to 1
  // brings 1.0 down to 0.5, and a quarter turn stands its 0.8 side upright: 2 - 0.5 - 0.8 = 0.7.
  // With the third corner raised, the face's plane is (2 - 1/3) / 1.0541 = 1.5811 from the centre,
  // less the radius of 0.5.
  const Case cases[] = {
      {"none", sphere, box, 1.0f},
      {"radius", Convex::Sphere({5, 2, 5}, 0.25f), box, 1.25f},
      {"place", sphere.Moved({0, 1, 0}), box, 2.0f},
      {"segment's end", Convex::Capsule({5, 2, 5}, {5, 1.5f, 5}, 0.5f), box, 0.5f},
      {"box's size", sphere, Convex::Box({5, 0, 5}, kNoRotation, {0.8f, 1, 1}), 0.5f},
      {"box's turn", sphere,
       Convex::Box({5, 0, 5}, glm::angleAxis(glm::radians(90.0f), Vec3(0, 0, 1)), {0.8f, 0.5f, 1}),
       0.7f},
      {"face", sphere, face, 1.5f},
      {"face's third corner", sphere, Convex::Face({Vec3(4, 0, 4), Vec3(6, 0, 4), Vec3(5, 1, 7)}),
       1.0811f},
  };
  // The second round asks everything again after the other questions came between, so a kept
  // answer given to the wrong question would show.
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : cases) {
      EXPECT_NEAR(NearestContact(c.round, c.flat).separation, c.separation, 2e-3f) << c.change;
    }
  }
}

TEST(VolumeTest, UprightCapsulesSideBySideAreJudgedByTheirGap) {
  const Convex a = Convex::Capsule({10, 0, 10}, {10, 1.8f, 10}, 0.5f);
  struct Case {
    float apart;
    bool meets;
    bool surelyBeyondContact;
  };
  // The heights overlap from 0.7 to 1.8, so the gap is the distance between the axes less two
  // radii. At 1.03 it is 0.03, over the 0.02 asked for, and still the quick answer is expected to
  // hold back; at 1.2 it commits.
  const Case cases[] = {{0.9f, true, false},   {0.999f, true, false}, {1.001f, false, false},
                        {1.03f, false, false}, {1.2f, false, true},   {3, false, true}};
  for (const Case& c : cases) {
    const Convex b = Convex::Capsule({10 + c.apart, 0.7f, 10}, {10 + c.apart, 2.5f, 10}, 0.5f);
    EXPECT_EQ(Overlap(a, b), c.meets) << c.apart;
    EXPECT_EQ(SurelyApart(a, b, 0.02f), c.surelyBeyondContact) << c.apart;
  }
}

}  // namespace
}  // namespace varnex
