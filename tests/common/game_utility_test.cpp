/*
 * Checks the interpolation, growth and attribute helpers against worked figures, each test calling
 * them directly with no state carried between tests. Tolerant comparisons are used where float
 * rounding can show, exact ones where the result must be the target itself.
 */
#include "common/game_utility.h"

#include <gtest/gtest.h>

namespace varnex::AcGameUtility {
namespace {

// The plain step is the distance times the third and fourth arguments: 10 * 0.5 * 0.1 = 0.5. A
// product above 1 stops at the target, and a third argument of 0 jumps there. The fifth argument
// caps the step itself, so 5 becomes 2.
TEST(GameUtility, InterpolationNeverOvershootsAndHonoursTheSpeedLimit) {
  EXPECT_FLOAT_EQ(CalcInterpolation(0.0f, 10.0f, 0.5f, 0.1f), 0.5f);
  EXPECT_EQ(CalcInterpolation(0.0f, 10.0f, 5, 3), 10);
  EXPECT_EQ(CalcInterpolation(0.0f, 10.0f, 0, 0.1f), 10);
  EXPECT_EQ(CalcInterpolation(Vec3(0), Vec3(10, 0, 0), 1, 0.5f, 2), Vec3(2, 0, 0));
  EXPECT_EQ(CalcInterpolation(Vec3(0), Vec3(10, 0, 0), 1, 0.5f), Vec3(5, 0, 0));
}

// A float's step below 0.001 lands on the target, and a vector within 0.00001 of it does.
TEST(GameUtility, InterpolationLandsOnATargetThatIsCloseEnough) {
  EXPECT_EQ(CalcInterpolation(0.0f, 0.0099f, 1, 0.1f), 0.0099f);
  EXPECT_FLOAT_EQ(CalcInterpolation(0.0f, 0.0101f, 1, 0.1f), 0.00101f);
  EXPECT_EQ(CalcInterpolation(Vec3(0), Vec3(0.000009f, 0, 0), 0.5f, 0.1f), Vec3(0.000009f, 0, 0));
  EXPECT_FLOAT_EQ(CalcInterpolation(Vec3(0), Vec3(0.00002f, 0, 0), 0.5f, 0.1f).x, 0.000001f);
}

TEST(GameUtility, AGrowthRatioRunsFromTheLeastToTheMost) {
  const std::pair<float, float> cases[] = {{0, 10}, {0.25f, 12.5f}, {1, 20}};
  for (const auto& [ratio, value] : cases) {
    EXPECT_FLOAT_EQ(CalcGrowthParamFloat(10, 20, ratio), value) << ratio;
  }
}

TEST(GameUtility, AttributesFormATriangle) {
  using enum EAttributeType;
  for (const EAttributeType attribute : {Fire, Water, Tree}) {
    const EAttributeType weaker = GetAdvantageAttributeType(attribute);
    EXPECT_TRUE(IsWinAttributeType(attribute, weaker));
    EXPECT_EQ(GetDisadvantageAttributeType(weaker), attribute);
    EXPECT_EQ(ConvertAtkAttrToCardAttr(ConvertCardAttrToAtkAttr(attribute)), attribute);
  }
  EXPECT_FALSE(IsWinAttributeType(None, None));
}

}  // namespace
}  // namespace varnex::AcGameUtility
