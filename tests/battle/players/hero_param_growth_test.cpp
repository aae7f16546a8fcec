/*
 * Checks how a hero's stats grow from minimum to maximum along a level curve, and what is left
 * when the curve or the hero is missing.
 */
#include "battle/players/stats/hero_param_growth.h"

#include <gtest/gtest.h>

#include "masterdata/hero/hero_level_table.h"
#include "masterdata/hero/hero_table.h"
#include "support/master_data.h"

namespace varnex {
namespace {

class HeroParamGrowthTest : public testing::Test {
 protected:
  void SetUp() override {
    LoadMasterData();
    // On the mediocre curve level 3 stands at 0.02.
    AddRows<AcMasterDataHero>(
        "id,life_min,life_max,life_growth,def_min,def_max,def_growth,at_min,at_max,at_growth,"
        "at_speed_min,at_speed_max,at_speed_growth\n"
        "7,1000.9,2000.9,10,-3.7,-3.7,10,1.35,2,10,1,1.5,10");
  }

  // Each call fills a new object from hero 7, so the curve rows must be in place before it.
  static AcHeroParamGrowth GrownAt(int level) {
    AcHeroParamGrowth grown;
    grown.SetParamAndCalcGrowth(AcMasterDataHero::GetById(7), level);
    return grown;
  }
};

// Life, defence and attack are cut toward zero; a factor below 2 comes out as 1.
TEST_F(HeroParamGrowthTest, LifeDefenceAndAttackAreWholeNumbersCutTowardZero) {
  // With 0.02 of the way gone, life is 1000.9 + 20 = 1020.9, cut to 1020, and attack is about
  // 1.36, cut to 1. Defence shows the direction of the cut, as rounding down would give -4. The
  // speed ratio keeps its fraction: 1 + 0.5 * 0.02.
  const AcHeroParamGrowth grown = GrownAt(3);
  EXPECT_EQ(grown.Level(), 3);
  EXPECT_EQ(grown.Life(), 1020);
  EXPECT_EQ(grown.Defence(), -3);
  EXPECT_EQ(grown.Attack(), 1);
  EXPECT_FLOAT_EQ(grown.AttackSpeedRatio(), 1.01f);
}

TEST_F(HeroParamGrowthTest, WithoutTheCurveEachValueIsTheMinimumAndWithoutAHeroNothing) {
  // A header with no rows leaves the table empty, so even level 99 has no growth.
  SetRows<AcMasterDataHeroLevel>("id");
  const AcHeroParamGrowth grown = GrownAt(99);
  EXPECT_EQ(grown.Life(), 1000);
  EXPECT_EQ(grown.Attack(), 1);
  EXPECT_FLOAT_EQ(grown.AttackSpeedRatio(), 1);

  AcHeroParamGrowth none;
  // The level is stored even though there is no hero to take values from.
  none.SetParamAndCalcGrowth(nullptr, 5);
  EXPECT_EQ(none.Level(), 5);
  EXPECT_EQ(none.Life(), 0);
}

}  // namespace
}  // namespace varnex
