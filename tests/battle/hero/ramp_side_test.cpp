#include <vector>

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/hero_unit.h"
#include "engine/physics/physics.h"
#include "engine/physics/volume.h"
#include "engine/scene/scene_object.h"
#include "support/battle/battle_fixture.h"

namespace varnex {
namespace {

// One side of a ramp: where it meets the ground at the ramp's foot, the way up the ramp and the way
// out from the side.
struct RampSide {
  Vec3 foot;
  Vec3 up;
  Vec3 out;
  float length = 0;
  float height = 0;
  float width = 0;

  Vec3 Beside(float height, float distance) const {
    return foot + up * (length * height / this->height) + out * distance;
  }
  // Near the upper end, in the middle.
  Vec3 Top() const { return foot + up * (length - 0.5f) - out * (width / 2) + kUp * height; }
};

// Every ramp of the stage: a wedge rises towards its own +z and is as wide as its x.
std::vector<RampSide> RampSides() {
  std::vector<RampSide> sides;
  for (Collider* collider : FindComponents<Collider>()) {
    const SceneObject& ramp = collider->Object();
    if (ramp.Name() != "Ramp" || collider->IsTrigger()) continue;
    const Aabb box = collider->Extent();
    const Vec3 up = WithY(ramp.Forward(), 0);
    const Vec3 across = WithY(ramp.Right(), 0);
    const float length = std::abs(Dot(box.Size(), up));
    const float width = std::abs(Dot(box.Size(), across));
    const Vec3 middle = WithY(box.Center(), box.min.y);
    for (const float sign : {-1.0f, 1.0f}) {
      sides.push_back({.foot = middle - up * (length / 2) + across * (sign * width / 2),
                       .up = up,
                       .out = across * sign,
                       .length = length,
                       .height = box.Size().y,
                       .width = width});
    }
  }
  return sides;
}

// Whether a hero's body fits there, standing on the ground.
bool IsOpen(Vec3 feet) {
  return Physics::OverlapCapsule(feet + kUp * 0.5f, feet + kUp * 1.4f, 0.45f,
                                 {kBackgroundLayers, Physics::Triggers::Ignore})
      .empty();
}

class RampSideTest : public BattleTest, public ::testing::WithParamInterface<int> {};

// A bot on the ground beside a ramp's side, where the side stands higher than a hero's body can
// step up (0.34 m, where a bot once pressed the quarry's ramp for 11 s), walks round by the ramp's
// foot to its top, where it took the side for a step and pressed it for ever.
TEST_P(RampSideTest, ABotBesideARampsSideGoesRoundByItsFoot) {
  StartBattle({.stageId = GetParam(), .enemies = {{.heroId = 160}}});
  AcBattleHeroControl& bot = Enemy();
  bot.SetIsBattleHeroAiEnable(true);
  bot.SetIsScriptControllableAI(true);
  int tried = 0;
  for (const RampSide& side : RampSides()) {
    const Vec3 start = side.Beside(0.34f, 0.6f);
    if (!IsOpen(start)) continue;  // The side stands against a wall.
    ++tried;
    Place(bot, start);
    StepFrames(2);
    // Up the side it was pressed for ever; the way round takes up to some 6 s, a second of it
    // pressed against the side.
    EXPECT_TRUE(StepUntil(
        [&] {
          bot.SetTarget(side.Top(), nullptr);
          return Distance(bot.Position(), side.Top()) < 1;
        },
        10))
        << "from " << start.x << " " << start.z << " the bot stands at " << bot.Position().x << " "
        << bot.Position().y << " " << bot.Position().z;
  }
  EXPECT_GE(tried, 8);
}

INSTANTIATE_TEST_SUITE_P(Stages, RampSideTest, ::testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace varnex
