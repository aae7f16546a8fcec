/*
 * Compares vector, curve and random helpers with results worked out by hand. Vectors are held to a
 * distance of 2e-3, since rotations round, while conversions and seeded draws are compared
 * exactly. The curve cases read their input through the content parser, and the draws that must
 * repeat are seeded anew before each run.
 */
#include "engine/base/math.h"

#include <gtest/gtest.h>

#include "engine/base/geometry.h"
#include "engine/base/look_random.h"
#include "engine/base/random.h"
#include "engine/scene/curve_fields.h"

namespace varnex {
namespace {

MATCHER_P(IsNear, expected, "") { return Distance(arg, expected) < 2e-3f; }

TEST(Math, RotationsAreLeftHandedAndTurnAboutZThenXThenY) {
  EXPECT_THAT(FromEuler(0, 90, 0) * kForward, IsNear(kRight));
  EXPECT_THAT(FromEuler(90, 0, 0) * kForward, IsNear(kDown));
  // Right goes to up about Z, up to forward about X, and forward to right about Y; another order
  // would end elsewhere.
  EXPECT_THAT(FromEuler(90, 90, 90) * kRight, IsNear(kRight));
  EXPECT_NEAR(SignedAngle(kForward, kLeft, kUp), -90, 1e-3);
  EXPECT_THAT(ToEuler(FromEuler(-20, -100, 30)), IsNear(Vec3(340, 260, 30)));
  // At 90 about X the Y and Z turns share an axis, and the whole turn is reported as Y.
  EXPECT_THAT(ToEuler(FromEuler(90, 40, 0)), IsNear(Vec3(90, 40, 0)));
}

TEST(Math, LookingAndTurningSurviveDegenerateDirections) {
  for (const Vec3& direction : {kUp, kDown, kBack, kForward, Normalize(Vec3(1, 2, -3))}) {
    EXPECT_THAT(LookRotation(direction) * kForward, IsNear(direction));
    // Opposite directions leave the axis of the turn open, so only the landing place is checked.
    EXPECT_THAT(FromToRotation(-direction, direction) * -direction, IsNear(direction));
  }
  EXPECT_EQ(LookRotation(kZero), kNoRotation);
  EXPECT_EQ(Normalize(kZero), kZero);
  EXPECT_NEAR(Angle(RotateTowards(kNoRotation, FromEuler(0, 170, 0), 10), kNoRotation), 10, 1e-3);
}

TEST(Math, ConversionsSaturateAndAnglesWrap) {
  EXPECT_EQ(ToInt(1e20), INT32_MAX);
  EXPECT_EQ(ToInt64(-kInfinity), INT64_MIN);
  EXPECT_EQ(FloorToInt(NAN), 0);
  // A half goes to the even neighbour.
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(DeltaAngle(350, 10), 20);
  EXPECT_EQ(PingPong(-1.5f, 1), 0.5f);
}

TEST(Math, SmoothDampArrivesWithoutOvershoot) {
  float value = 0;
  // At this speed the first step alone would cover 50 / 30 = 1.67 and pass the target at 1.
  float velocity = 50;
  for (int i = 0; i < 60; ++i) {
    value = SmoothDamp(value, 1, velocity, 0.2f, 1 / 30.0f);
    ASSERT_LE(value, 1);
  }
  EXPECT_NEAR(value, 1, 1e-3);
}

TEST(Geometry, RaysMeetBoxesAndPlanesOnlyAhead) {
  const Bounds box{{0, 0, 5}, kOne * 2.0f};
  EXPECT_EQ(box.Raycast({kZero, kForward}), 4);
  EXPECT_FALSE(box.Raycast({kZero, kBack}));
  EXPECT_FALSE(box.Raycast({kUp * 2.0f, kForward}));
  EXPECT_EQ(Plane(kUp, kDown).Raycast({kUp, kDown}), 2);
  EXPECT_FALSE(Plane(kUp, kDown).Raycast({kUp, kUp}));
}

TEST(Curve, ContentFormsEvaluate) {
  const auto curve = [](const char* text) { return Read<Curve>(DataNode::Parse(text)); };
  EXPECT_FLOAT_EQ(curve("[[0, 0], [1, 4], [3, 0]]").Evaluate(1.5f), 3);
  // The third number of a key gives its slope; flat at both ends the curve is 3t² - 2t³, which is
  // 0.1875 - 0.03125 at 0.25.
  EXPECT_FLOAT_EQ(curve("[[0, 0, 0], [1, 1, 0]]").Evaluate(0.25f), 0.15625f);
  EXPECT_EQ(curve("[[0, 2], [1, 4]]").Evaluate(9), 4);
  EXPECT_EQ(curve("7").Evaluate(-1), 7);
  EXPECT_THROW(curve("[1, 2]"), ContentError);
  // Bare colours are spread evenly, so 0.75 lies midway between black at 0.5 and white at 1.
  EXPECT_EQ(Read<Gradient>(DataNode::Parse("['#f00', '#000', '#fff']")).Evaluate(0.75f), kGray);
  EXPECT_FALSE(ParseColor("#12345"));
  EXPECT_FALSE(ParseColor("#12345g"));
}

TEST(Random, ASeedRepeatsAndRangesKeepTheirBounds) {
  const auto draw = [] {
    Random::Seed(7);
    std::vector<int> values;
    for (int i = 0; i < 100; ++i) values.push_back(Random::Range(-1, 2));
    return values;
  };
  const std::vector<int> values = draw();
  EXPECT_EQ(values, draw());
  // The upper bound is left out, so Range(-1, 2) never yields 2.
  EXPECT_EQ(std::set(values.begin(), values.end()), std::set({-1, 0, 1}));
  EXPECT_EQ(Random::Range(3, 3), 3);
}

// What only shows draws from a stream of its own, which the seed repeats as well.
TEST(Random, TheLooksDrawApartFromThePlayAndRepeatWithTheSeed) {
  const auto draw = [](int looks) {
    Random::Seed(7);
    std::vector<float> drawn;
    for (int i = 0; i < looks; ++i) drawn.push_back(LookRandom::Range(0, 1));
    drawn.push_back(Random::Value());
    return drawn;
  };
  const std::vector<float> once = draw(1);
  EXPECT_EQ(draw(1), once);
  EXPECT_EQ(draw(5).back(), once.back());
  EXPECT_NE(once.front(), once.back());
}

}  // namespace
}  // namespace varnex
