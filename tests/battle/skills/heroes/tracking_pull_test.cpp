#include <gtest/gtest.h>

#include "battle/hero/battle_hero_control.h"
#include "battle/rules/object/battle_object.h"
#include "battle/skills/heroes/battle_skill_tracking.h"
#include "core/time/game_timer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

// A copy of another device's chasing object closes a gap of a frame's travel up to just under
// five by a frame's share of it, and is put on its place when the gap is smaller or larger.
TEST(TrackingPull, AGapUnderFiveSlidesAndFiveOrATinyOneSnaps) {
  constexpr float kFrame = 1.0f / 30;
  constexpr float kMaxSpeed = 6;  // 0.2 a frame
  const Vec3 body{1, 0, 2};
  const struct {
    float gap;
    bool slides;
  } cases[] = {{0.1f, false}, {0.3f, true}, {1, true}, {4.9f, true}, {5, false}, {12, false}};
  for (const auto& entry : cases) {
    const Vec3 reference = body + Vec3(entry.gap, 0, 0);
    const Vec3 pulled = AcBattleSkillTracking::PulledToward(body, reference, kMaxSpeed, kFrame);
    const Vec3 expected = entry.slides ? body + Vec3(entry.gap * kFrame, 0, 0) : reference;
    EXPECT_NEAR(pulled.x, expected.x, 1e-5f) << entry.gap;
    EXPECT_EQ(pulled.y, 0) << entry.gap;
    EXPECT_EQ(pulled.z, 2) << entry.gap;
  }
  // A long frame closes the whole gap at once.
  EXPECT_EQ(AcBattleSkillTracking::PulledToward(body, body + Vec3(0, 0, 3), 0.1f, 2),
            body + Vec3(0, 0, 3));
}

// A copy of another device's chasing object still runs to its target: the pull must not hold it
// where the physics step found it.
TEST(TrackingPull, ARemoteCopyStillChasesItsTarget) {
  SceneObject::Create("Timer").AddComponent<AcGameTimer>();
  SceneObject& ground = SceneObject::Create("Ground");
  ground.SetPosition({0, -0.5f, 0});
  ground.AddComponent<BoxCollider>().SetSize({100, 1, 100});
  auto& target = SceneObject::Create("Target").AddComponent<AcBattleObject>();
  target.Object().SetPosition({0, 0, 10});
  // Of a player on another device, and with no hero of its own to run here.
  auto& owner = SceneObject::Create("Owner").AddComponent<AcBattleHeroControl>();
  owner.Object().SetActive(false);
  SceneObject& chaser = Spawn(
      "name: Chaser\ncomponents:\n  - Body\n  - AcBattleSkillTracking: {m_agent: Agent}\n"
      "children:\n  - {name: Agent, components: [NavAgent]}");
  chaser.SetPosition({0, 0.05f, 0});
  StepFrames(1);
  chaser.GetComponent<AcBattleSkillTracking>()->SetUp(
      owner, nullptr, &target, 10, 6, *chaser.GetComponent<Body>(), {}, false, false, {});
  StepFrames(3);
  EXPECT_GT(chaser.Position().z, 0.2f) << "it sets off as it speeds up";
  StepFrames(27);
  // At a top speed of 6 after a fifth of a second, as on the owner's device.
  EXPECT_GT(chaser.Position().z, 5) << "it keeps its pace";
}

}  // namespace
}  // namespace varnex
