#pragma once

#include "battle/hero/body/battle_hero.h"
#include "battle/hero/hero_unit.h"
#include "battle/hero/motion/hero_input.h"
#include "engine/physics/collider.h"
#include "support/battle/battle_fixture.h"

namespace varnex {

// A battle whose heroes stand on a bare slab above the stage, out of reach of its walls and lands.
class HeroControlTest : public BattleTest {
 protected:
  static constexpr Vec3 kCentre{0, 60, 0};
  static constexpr float kHalfSize = 30;

  void StartOnSlab(const OfflineBattle& battle = {.enemies = {{}}}) {
    StartBattle(battle);
    AddBox(kDown * 0.5f, {2 * kHalfSize, 1, 2 * kHalfSize});
    Stand(Own(), kZero);
    ASSERT_TRUE(StepUntil([] { return Body().IsIdle() && Body().IsGround(); }));
    // The controller takes up a state one frame after the body.
    StepFrames(2);
  }

  static BoxCollider& AddBox(Vec3 offset, Vec3 size) {
    SceneObject& object = SceneObject::Create("Box");
    object.SetPosition(kCentre + offset);
    auto& box = object.AddComponent<BoxCollider>();
    box.SetSize(size);
    return box;
  }

  static void Stand(AcBattleHeroControl& hero, Vec3 offset, Vec3 facing = kForward) {
    hero.Warp(kCentre + offset, LookRotation(facing), true);
  }

  // Holds the stick for that long, or until the condition holds.
  static bool Hold(
      Vec3 direction, bool dash, float seconds,
      const std::function<bool()>& until = [] { return false; }) {
    return StepUntil(
        [&] {
          Own().Input().SetMoveDir(direction, dash, 0);
          return until();
        },
        seconds);
  }

  static AcBattleHero& Body() { return *Own().Hero(); }
  static Vec3 Offset() { return Own().Position() - kCentre; }
};

}  // namespace varnex
