#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/stage/gimmicks/stage_land_falling_floor_signal.h"
#include "support/battle/battle_fixture.h"

namespace varnex {
namespace {

constexpr int kFoundry = 3;

using CountdownTest = BattleTest;

// Once the signal counts down, a bot on its way from one side of the red stretch to the other goes
// round it; it used to take its way across and be on it as the pieces fell.
TEST_F(CountdownTest, ABotsWayGoesRoundTheFloorAboutToFall) {
  StartBattle({.stageId = kFoundry, .enemies = {{}}});
  const auto& signal = *FindComponent<AcStageLandFallingFloorSignal>();
  ASSERT_TRUE(StepUntil([&] { return !signal.IsPassable(); }, 40));
  AcBattleHeroControl& bot = Enemy();
  bot.SetIsBattleHeroAiEnable(true);
  bot.SetIsScriptControllableAI(true);
  Place(bot, {22.5f, 0, -8});
  // Ground beyond the stretch's far side, which spans 8 to 20 across and -14 to -2 deep.
  const Vec3 beyond{4, 0, -8};
  const auto isOverTheStretch = [&] {
    const Vec3 at = bot.Position();
    return at.x > 8 && at.x < 20 && at.z > -14 && at.z < -2;
  };
  bool hasCrossed = false;
  const bool arrives = StepUntil(
      [&] {
        bot.SetTarget(beyond, nullptr);
        hasCrossed = hasCrossed || isOverTheStretch();
        return bot.IsDead() || Distance(bot.Position(), beyond) < 1.5f;
      },
      8);
  EXPECT_TRUE(arrives && !bot.IsDead());
  EXPECT_FALSE(hasCrossed);
}

}  // namespace
}  // namespace varnex
