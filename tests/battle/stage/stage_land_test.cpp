/*
 * Plays one land through capture, guarding and growth, cooldown, and loss to the other team.
 * Heroes are placed by hand and time is stepped, often until a state shows up, since a capture
 * passes through several. The owner in GroupId changes first, and CompleteGroupId follows once the
 * change has been played. An owner's guard lets the area grow, and a capturer has to shrink it
 * back to its minimum before the owner changes.
 */
#include "battle/stage/land/stage_land.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_player.h"
#include "battle/rules/battle_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/renderer.h"
#include "protocol/structure/sync_land.h"
#include "support/battle/battle_fixture.h"

namespace varnex {
namespace {

constexpr int kBlue = 1;
constexpr int kRed = 2;
constexpr int kFree = 11;

class StageLandTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    StartBattle({.enemies = {{}}});
  }

  static AcStageLand& Land() { return *AcBattleController::GetLandPoint(11); }
  // At 1.6 from the centre a hero is near enough to capture the land, or to guard it if it is his
  // team's.
  static void StandAtKey(AcBattleHeroControl& hero) {
    Place(hero, Land().Position() + kLeft * 1.6f);
  }
  static void GoHome(AcBattleHeroControl& hero) {
    Place(hero, AcBattleController::GetRespawnPoint(hero.Hero()->GroupId(), 1)->Position());
  }
  static bool Shows(std::string_view name) {
    return Land().Object().FindDescendant(name)->IsActive();
  }
  static void TakeAndGrow(float seconds) {
    StandAtKey(Own());
    // Waits for growth to start, so that the seconds passed in count growing alone and not the
    // capture before it.
    ASSERT_TRUE(StepUntil([] { return Land().IsIncraseArea(); }, 8));
    StepSeconds(seconds);
  }
};

TEST_F(StageLandTest, ACaptureHealsAndTheGuardedLandGrowsToItsMaximum) {
  const auto& key = Land().Object().FindDescendant("Key")->RequireComponent<Renderer>();
  const Ptr<Material> neutral = key.SharedMaterial();
  // Without a wound first, full health after the capture would prove nothing.
  Own().Hero()->SubHp(10);
  StandAtKey(Own());
  ASSERT_TRUE(StepUntil([] { return Land().GroupId() == kBlue; }, 3));
  EXPECT_EQ(Own().Hero()->Hp(), Own().Hero()->MaxHp());
  EXPECT_EQ(Land().LastCapturedHeroLink(), &Own());
  EXPECT_EQ(Land().CompleteGroupId(), kFree);

  ASSERT_TRUE(StepUntil([] { return Land().CanAddSkillGauge(kBlue); }, 6));
  EXPECT_EQ(Land().CompleteGroupId(), kBlue);
  EXPECT_NE(key.SharedMaterial(), neutral);
  StepSeconds(5);
  // Growth is timed from the moment when the gauge opens to blue, so 5 seconds add 5 times the
  // full speed to the smallest size.
  EXPECT_NEAR(Land().AreaSize(), Land().MinAreaSize() + 5 * Land().Speeds().MaxAreaUpSpeed, 0.1f);
  EXPECT_NEAR(PlayerOf(Own()).BattlePlayerScore()->ExpandingAreaTimeSeconds(), 5, 1);
  EXPECT_TRUE(Shows("Shell") && Shows("Dots") && Shows("flag"));
  ASSERT_TRUE(StepUntil([] { return Land().IsAreaSizeMax(); }, 15));
  EXPECT_EQ(Land().AreaSize(), Land().MaxAreaSize());
}

// A capturing hero is held against the land's solid: the pillar drawn on the plinth, its foot and
// its cap, stands inside that solid, so that the hero stands beside it, not in it. The plinth's
// floor, a thin slab out to the ring, is walked on.
TEST_F(StageLandTest, ThePillarDrawnOnThePlinthStandsInsideItsSolid) {
  constexpr float kSlabTop = 0.08f;
  constexpr float kSlabRim = 2;
  const SceneObject& plinth = *Land().Object().FindDescendant("Plinth");
  const float solid = Land().Object().RequireComponent<CapsuleCollider>().Radius();
  float farthest = 0;
  for (const MeshVertex& vertex : plinth.RequireComponent<MeshRenderer>().GetMesh()->Vertices()) {
    const float out = Length(WithY(vertex.position, 0));
    // Leaves out low vertices beyond the slab's rim: one at height 0.05 and 3 out is floor, while
    // one at the same height and 1 out counts as the pillar's foot.
    if (vertex.position.y <= kSlabTop + 0.001f && out > kSlabRim) continue;
    farthest = std::max(farthest, out);
  }
  // An empty mesh would leave 0 here and pass the comparison below.
  EXPECT_GT(farthest, 0);
  EXPECT_LE(farthest, solid);
}

TEST_F(StageLandTest, LeftAloneItCoolsDownAndCannotBeGuardedMeanwhile) {
  TakeAndGrow(1);
  const int guardings = Land().GuardingCount();
  GoHome(Own());
  ASSERT_TRUE(StepUntil([] { return !Land().IsGuarding(); }, 1));
  EXPECT_NEAR(Land().CooldownTimer(), 8, 0.1f);
  StandAtKey(Own());
  // The hero stands at the key throughout: after 7.5 of the 8 seconds nothing happens, and after
  // 8.5 guarding has begun by itself, without a new entry.
  StepSeconds(7.5f);
  EXPECT_FALSE(Land().IsGuarding());
  StepSeconds(1);
  EXPECT_TRUE(Land().IsGuarding());
  EXPECT_EQ(Land().GuardingCount(), guardings + 1);
}

TEST_F(StageLandTest, AnEnemyStopsTheGrowthAndTakesItOnlyOnceTheGuardHasLeft) {
  TakeAndGrow(8);
  // After 8 seconds of growth the owner still guards from 8 units away, which leaves the key to
  // the enemy. IsCapturing is then already true, but IsCapturingLand waits for the guard to go.
  Place(Own(), Land().Position() + kBack * 8.0f);
  Place(Enemy(), Land().Position() + kForward * 1.6f);
  StepSeconds(0.5f);
  const float size = Land().AreaSize();
  StepSeconds(1);
  EXPECT_TRUE(Land().IsCapturing() && Land().IsGuarding());
  EXPECT_EQ(Land().AreaSize(), size);

  GoHome(Own());
  ASSERT_TRUE(StepUntil([] { return Land().IsCapturingLand(); }, 3));
  EXPECT_EQ(Land().CapturingGroupId(), kRed);
  const float foretold = Land().RestCaptureTime();
  EXPECT_GT(foretold, 1);
  // The land's own forecast is the time limit, with 0.2 seconds to spare, so a shrink slower than
  // foretold fails.
  ASSERT_TRUE(StepUntil([] { return Land().GroupId() == kRed; }, foretold + 0.2f));
  EXPECT_EQ(Land().AreaSize(), Land().MinAreaSize());
  EXPECT_EQ(Land().LastGroupId(), kBlue);
  StepFrames(3);
  EXPECT_EQ(Land().CompleteGroupId(), kBlue);
  EXPECT_TRUE(StepUntil([] { return Land().CompleteGroupId() == kRed; }, 3));
  EXPECT_EQ(AcBattleController::CalcWinnerGroup(), kRed);
}

TEST_F(StageLandTest, ADestroyedGuardStopsGuarding) {
  Land().CaptureLand(kBlue);
  auto& decoy = SceneObject::Create("Decoy").AddComponent<AcBattleObject>();
  decoy.SetObjectInfo(battle::TARGET_TYPE::RANGEOBJECT, 900, kBlue, 0);
  decoy.SetObjectGaugeParam(1);
  // The decoy is announced by hand and its leaving is never reported, so the land must notice by
  // itself that the guard is gone.
  Land().OnEnter(&decoy);
  StepFrames(2);
  EXPECT_TRUE(Land().IsGuarding());
  Destroy(&decoy.Object());
  StepFrames(2);
  EXPECT_FALSE(Land().IsGuarding());
}

TEST_F(StageLandTest, WalkingOffFailsACapture) {
  Land().CaptureLand(kRed);
  // Full size gives the capture a long shrink to get through, so that it can be broken off before
  // the land changes hands.
  Land().SetAreaSize(Land().MaxAreaSize());
  StandAtKey(Own());
  ASSERT_TRUE(StepUntil([] { return Land().IsCapturingLand(); }, 3));
  for (int frame = 0; frame < 60; ++frame) {
    AcBattleController::OnInputStick(kBack, false, 0);
    StepFrames();
  }
  EXPECT_FALSE(Own().IsInCapturing() || Land().IsCapturingLand());
  EXPECT_EQ(Land().GroupId(), kRed);
}

// The shrink speed lies between the stage's two speeds, by the capturers' weighted sum over
// 7 (with fast capturers weighing 1.5): a capturer in the normal loop counts 1, and the estimate
// of an idle land counts one fast capturer.
TEST_F(StageLandTest, TheCapturersSetTheShrinkSpeedBetweenTheStagesTwo) {
  // With speeds of 0 and 7 the sum over 7 becomes the speed itself: the estimate's 1.5 gives 6 /
  // 1.5 = 4 seconds, and one normal capturer shrinks 2 units in 2 seconds.
  Land().Speeds().MinAreaDownSpeed = 0;
  Land().Speeds().MaxAreaDownSpeed = 7;
  Land().CaptureLand(kRed);
  Land().SetAreaSize(Land().MinAreaSize() + 6);
  EXPECT_FLOAT_EQ(Land().RestCaptureTime(), 4) << "6 units at 1.5 a second";
  StandAtKey(Own());
  ASSERT_TRUE(StepUntil([] { return Land().IsCapturingLand(); }, 3));
  const float size = Land().AreaSize();
  StepSeconds(2);
  EXPECT_NEAR(size - Land().AreaSize(), 2, 0.05f);
}

// The area's rim shows the warning, the growth and the flash at full size, in that order.
TEST_F(StageLandTest, TheRimBlinksWhileTheAreaGrowsAndFlashesOnceAtFullSize) {
  TakeAndGrow(0.5f);
  const auto& rims = Land().AreaTransform()->Children();
  const SceneObject& growth = *rims.at(rims.size() - 2);
  const SceneObject& flash = *rims.back();
  const Material& wall = *growth.GetComponentInChildren<Renderer>()->OwnMaterial();
  EXPECT_TRUE(growth.IsActiveSelf());
  EXPECT_FALSE(flash.IsActiveSelf());
  float least = 1;
  float most = 0;
  // At about 30 frames a second, 20 frames are 0.67 seconds, just more than one blink, so both
  // ends of the fade are seen.
  for (int frame = 0; frame < 20; ++frame) {
    StepFrames();
    least = std::min(least, wall.GetColor().a);
    most = std::max(most, wall.GetColor().a);
  }
  EXPECT_LT(least, 0.2f) << "a blink at the default speed lasts about 0.63 s";
  EXPECT_GT(most, 0.8f);

  ASSERT_TRUE(StepUntil([] { return Land().IsAreaSizeMax(); }, 15));
  StepFrames();
  EXPECT_FALSE(growth.IsActiveSelf());
  EXPECT_TRUE(flash.IsActiveSelf());
  StepSeconds(1.1f);
  EXPECT_FALSE(flash.IsActiveSelf());
  StepSeconds(1);
  EXPECT_FALSE(flash.IsActiveSelf()) << "it flashes once";
}

using StageLandFollowTest = BattleTest;

// A trial has no host, so its lands follow any record that they are given.
TEST_F(StageLandFollowTest, ALandFollowsTheHostsRecord) {
  StartBattle({.isTrial = true});
  AcStageLand& land = *AcBattleController::GetLandPoint(11);
  structure::LandInfo host = land.CreateLandInfo();
  host.groupId = host.completeGroupId = kRed;
  host.areaSize = 9;
  host.guardingCount = 4;
  host.timer = 7;
  land.SyncCapture(host);
  // The host's timer is 7. A local one 3 behind jumps to it, one 1.5 behind moves up by 0.5, and
  // one 0.9 behind is left alone. The tolerance leaves room for the countdown of a frame.
  for (const auto& [local, followed] : {std::pair{4.0f, 7.0f}, {5.5f, 6.0f}, {6.1f, 6.1f}}) {
    land.SetCooldownTimer(local);
    StepFrames();
    EXPECT_NEAR(land.CooldownTimer(), followed, 0.05f);
  }
  EXPECT_EQ(land.CompleteGroupId(), kRed);
  EXPECT_EQ(land.AreaSize(), 9);
  EXPECT_EQ(land.GuardingCount(), 4);
}

}  // namespace
}  // namespace varnex
