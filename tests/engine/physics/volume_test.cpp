#include "engine/physics/volume.h"

#include <random>

#include <gmock/gmock.h>

namespace varnex {
namespace {

// Spheres and capsules, upright, lying and slanted, placed so that many pairs come within a
// hair of touching, where a quick answer and Bullet's distance routine must still agree.
std::vector<std::pair<Convex, Convex>> PairsNearTouching() {
  std::mt19937 random(29);
  std::uniform_real_distribution<float> unit(-1, 1);
  const auto shape = [&](Vec3 at, int kind) {
    const float radius = 0.2f + 0.5f * (unit(random) + 1);
    const Vec3 axis = kind == 0   ? Vec3(0)
                      : kind == 1 ? Vec3(0, 1.8f, 0)
                                  : Vec3(unit(random), unit(random), unit(random)) * 2.0f;
    return Convex::Capsule(at, at + axis, radius);
  };
  std::vector<std::pair<Convex, Convex>> pairs;
  for (int i = 0; i < 3000; ++i) {
    const Vec3 far(40 * unit(random), 0, 40 * unit(random));
    const Convex a = shape(far, i % 3);
    Convex b = shape(far + Vec3(unit(random), unit(random), unit(random)) * 2.0f, (i / 3) % 3);
    // Slide b along the line between the nearest points so that the gap ends up near zero.
    const ContactPoint contact = NearestContact(b, a);
    const float nudge = 0.001f * unit(random) * static_cast<float>(1 << (i % 6));
    b = b.Moved(-contact.normal * (contact.separation + nudge));
    pairs.emplace_back(a, b);
  }
  return pairs;
}

TEST(VolumeTest, QuickAnswersForRoundShapesAgreeWithTheDistanceRoutine) {
  int touching = 0;
  for (const auto& [a, b] : PairsNearTouching()) {
    const float separation = NearestContact(a, b).separation;
    const bool meets = a.bounds.Overlaps(b.bounds) && separation <= 0;
    ASSERT_EQ(Overlap(a, b), meets) << separation;
    ASSERT_EQ(Overlap(b, a), meets) << separation;
    for (const float gap : {0.0f, 0.02f, 0.5f}) {
      if (SurelyApart(a, b, gap)) ASSERT_GT(separation, gap);
    }
    touching += meets;
  }
  // Both sides of the boundary are well represented.
  EXPECT_GT(touching, 600);
  EXPECT_LT(touching, 2400);
}

TEST(VolumeTest, UprightCapsulesSideBySideAreJudgedByTheirGap) {
  const Convex a = Convex::Capsule({10, 0, 10}, {10, 1.8f, 10}, 0.5f);
  struct Case {
    float apart;
    bool meets;
    bool surelyBeyondContact;
  };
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
