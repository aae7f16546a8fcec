/*
 * Tests how a hero moves: by its own stick, through pushes, pulls, slides and belts, along a bot's
 * path, and as a copy of a hero driven elsewhere. Most tests stand on the slab and measure offsets
 * from its centre. Forces are queued on the controller and take effect as frames are stepped,
 * except where a test advances the pushes by hand. Copies are fed through reported positions or
 * through a buffer of stick entries.
 */
#include "battle/hero/hero_control_fixture.h"
#include "battle/hero/hero_state.h"
#include "battle/hero/motion/hero_forces.h"
#include "battle/hero/motion/hero_remote_sync.h"
#include "battle/hero/motion/steering.h"
#include "battle/players/battle_player.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/rules/battle_controller.h"
#include "battle/stage/gimmicks/belt_conveyor.h"
#include "battle/stage/land/stage_land.h"
#include "masterdata/hero/hero_move_table.h"
#include "protocol/structure/geometry.h"

namespace varnex {
namespace {

class HeroMotionTest : public HeroControlTest {
 protected:
  // The enemy, as the copy of a hero that another device drives.
  static AcBattleHeroControl& MakeCopy() {
    PlayerOf(Enemy()).SetPlayerInfo(PlayerOf(Enemy()).PlayerInfoLink(), EUserType::Other);
    Stand(Enemy(), kRight * 10.0f);
    // EXPECT and not ASSERT, because ASSERT can only be used in a function returning void.
    EXPECT_TRUE(StepUntil([] { return Enemy().Hero()->IsIdle() && Enemy().Hero()->IsGround(); }));
    return Enemy();
  }
};

TEST_F(HeroMotionTest, ReachesItsTopSpeedAndStops) {
  StartOnSlab();
  Hold(kForward, false, 2);
  EXPECT_TRUE(Body().IsMoving());
  // The top speed is the current state's table value times the hero's own speed ratio.
  const float top = Own().State().GetCurrentMove()->move_max * Own().HeroReal().TotalSpeedRatio();
  EXPECT_NEAR(Length(Flat(Body().Speed())), top, 0.1f);
  EXPECT_NEAR(Offset().x, 0, 0.01f);
  Hold(kZero, false, 1);
  EXPECT_TRUE(Body().IsIdle());
  EXPECT_LT(Length(Body().Speed()), 0.01f);
}

TEST_F(HeroMotionTest, SlidesAlongAWallAndDropsOffALedge) {
  StartOnSlab();
  // The wall's near face is at z = 2. Pushing diagonally into it must cost the forward part of the
  // movement but keep the sideways part.
  AddBox({0, 2, 2.5f}, {2 * kHalfSize, 4, 1});
  Hold(Normalize(Vec3(1, 0, 1)), false, 3);
  EXPECT_LT(Offset().z, 2);
  EXPECT_GT(Offset().x, 6);

  // Starts 5 from the back edge of the slab, at z = -25.
  Stand(Own(), {0, 0, 5 - kHalfSize}, kBack);
  EXPECT_TRUE(Hold(kBack, false, 3, [] { return Body().IsJump(); }));
  EXPECT_TRUE(Hold(kBack, false, 3, [] { return Offset().y < -3; }));
  EXPECT_FALSE(Body().IsGround());
}

TEST_F(HeroMotionTest, PushesAddUpUnlessOverriddenOrJustWarped) {
  StartOnSlab();
  HeroForces& forces = Own().Forces();
  // Advances the pushes by 0.1 s and clears the speed afterwards, so that each reading shows one
  // update alone.
  const auto speedAfterPushes = [&] {
    forces.UpdatePush(0.1f);
    const Vec3 speed = Flat(Body().Speed());
    Body().SetMove(kZero);
    return speed;
  };
  forces.Push({.push_vec = kRight});
  // A push without a timer counts in full, once. A timed one counts per second: 10 for 0.1 s gives
  // 1, and its 0.15 s reach into a second update but not a third.
  forces.Push({.push_vec = kForward * 10.0f, .timer = 0.15f});
  EXPECT_TRUE(Approximately(speedAfterPushes(), {1, 0, 1}));
  EXPECT_TRUE(Approximately(speedAfterPushes(), kForward));
  EXPECT_TRUE(Approximately(speedAfterPushes(), kZero));

  forces.Push({.push_vec = kForward, .timer = 9});
  // The override also removes the 9 s push, as the empty reading after it shows.
  forces.Push({.push_vec = kLeft, .isOverride = true});
  EXPECT_TRUE(Approximately(speedAfterPushes(), kLeft));
  EXPECT_TRUE(Approximately(speedAfterPushes(), kZero));

  // The warp comes right before the push, which must then be dropped.
  Stand(Own(), kZero);
  forces.PushFromDamage(kRight, 0, false, true);
  EXPECT_TRUE(Approximately(speedAfterPushes(), kZero));
}

TEST_F(HeroMotionTest, AnUpwardPushLiftsItAndItLandsAgain) {
  StartOnSlab();
  Own().Forces().Push({.push_vec = kUp * 10.0f});
  ASSERT_TRUE(StepUntil([] { return Offset().y > 1 && !Body().IsGround(); }, 1));
  EXPECT_TRUE(StepUntil([] { return Body().IsGround() && Body().IsIdle(); }, 5));
}

TEST_F(HeroMotionTest, APullEndsAtItsPointAndCancelsSlides) {
  StartOnSlab();
  HeroForces& forces = Own().Forces();
  // This slide leads away from the pull's goal, and being cancelable it must be gone when the pull
  // is over.
  forces.MoveSlideInfos().push_back(
      MakePtr<MoveSlideInfo>(MoveSlideInfo{.speed = kLeft, .cancelable = true}));
  forces.Pull(kCentre + kRight * 5.0f, battle::PULL_PRIORITY::SKILL);
  ASSERT_TRUE(StepUntil([&] { return !forces.IsPulling(); }, 2));
  EXPECT_NEAR(Offset().x, 5, 0.11f);
  EXPECT_TRUE(forces.MoveSlideInfos().empty());
}

TEST_F(HeroMotionTest, ASlideMayEndItselfAndABeltStopsAtAWall) {
  StartOnSlab();
  auto& slides = Own().Forces().MoveSlideInfos();
  // The callback empties the very list that holds its slide while that list is being updated. The
  // slide still moves the hero for that one frame: 30 for 1/30 s is 1.
  slides.push_back(MakePtr<MoveSlideInfo>(MoveSlideInfo{
      .speed = kRight * 30.0f, .onUpdate = [&](MoveSlideInfo&, float) { slides.clear(); }}));
  StepFrames(5);
  EXPECT_NEAR(Offset().x, 1, 0.01f);

  AddBox({0, 2, 3.5f}, {10, 4, 1});
  SceneObject& belt = AddBox(kZero, {10, 0.1f, 10}).Object();
  belt.SetTag(AcBeltConveyor::kTag);
  belt.AddComponent<AcBeltConveyor>().SetMoveSpeed(4);
  // Two seconds at speed 4 would carry the hero 8 ahead, but the wall's near face is at z = 3, so
  // its centre stops one radius before that.
  StepSeconds(2);
  EXPECT_TRUE(Own().Marks().IsOnBeltConveyor);
  EXPECT_NEAR(Offset().z, 3 - Body().Radius(), 0.1f);
}

TEST_F(HeroMotionTest, OverlappingHeroesDriftApart) {
  StartOnSlab({.allies = {{}}, .enemies = {{}}});
  Stand(Ally(), kRight * 0.2f);
  EXPECT_TRUE(StepUntil([] { return Distance(Own().Position(), Ally().Position()) > 0.8f; }, 5));
}

TEST_F(HeroMotionTest, ABotFollowsItsPathToEveryLand) {
  StartBattle({.enemies = {{}}});
  AcBattleHeroControl& bot = Enemy();
  bot.SetIsBattleHeroAiEnable(true);
  bot.SetIsScriptControllableAI(true);
  for (const Ref<AcStageLand>& land : AcBattleController::GetAllLandPoint()) {
    EXPECT_TRUE(StepUntil(
        [&] {
          // The target is set anew each frame. The bot walks on from one land to the next without
          // being put back, so the paths between them are covered too.
          bot.SetTarget(land->Position(), land);
          return Distance(bot.Position(), land->Position()) < 4;
        },
        40))
        << land->LandId();
  }
}

TEST_F(HeroMotionTest, ACopyGlidesToANearReportSnapsToAFarOneAndIgnoresNonsense) {
  StartOnSlab();
  AcBattleHeroControl& copy = MakeCopy();
  const Vec3 start = copy.Position();
  // Neither a position that is not a number nor an infinite rotation may reach the copy.
  copy.Remote().SetRemotePos(Vec3(std::nanf("")), kZero, 0);
  copy.Remote().SetRemoteRot(kInfinity);
  StepFrames(3);
  EXPECT_LT(Distance(copy.Position(), start), 0.05f);

  const Vec3 near = start + kForward * 11.5f;
  copy.Remote().SetRemotePos(near, kZero, -1);
  // Right after the report the copy has barely moved, so it did not snap over the 11.5.
  EXPECT_GT(Distance(copy.Position(), near), 11);
  StepSeconds(5);
  EXPECT_LT(Distance(copy.Position(), near), 0.2f);

  // The copy is within 0.2 of the last report, so this one is at least 12.8 away and must be taken
  // over at once.
  const Vec3 far = near + kBack * 13.0f;
  copy.Remote().SetRemotePos(far, kZero, -1);
  EXPECT_EQ(copy.Position(), far);
}

// A copy that runs to a ledge before its owner is known to have jumped is held back at the edge
// and does not jump; one whose owner's jump is known leaps off at its speed.
TEST_F(HeroMotionTest, ACopyLeapsOffALedgeOnlyOnceItsOwnersJumpIsKnown) {
  for (const bool isJumpKnown : {false, true}) {
    SCOPED_TRACE(isJumpKnown);
    StartOnSlab();
    AcBattleHeroControl& copy = MakeCopy();
    Stand(copy, {10, 0, kHalfSize - 4});
    ASSERT_TRUE(StepUntil([&] { return copy.Hero()->IsIdle() && copy.Hero()->IsGround(); }));
    copy.Marks().IsRemoteJump = isJumpKnown;
    copy.Input().ResetInputSync();
    // A single entry is enough to keep the copy running, because the last entry is held when its
    // time is up.
    copy.Input().StickInputBuffer().push_back(
        MakePtr<structure::Stick>(structure::Stick{.id = 1, .z = 1, .timer = 0.2f}));
    // Negative while the copy is over the slab, positive beyond its edge.
    const auto edge = [&] { return copy.Position().z - kCentre.z - kHalfSize; };
    ASSERT_TRUE(StepUntil([&] { return edge() > -1.5f; }, 3));
    bool hasJumped = false;
    // Time enough for a hero at its running speed to be well past the edge.
    (void)StepUntil([&] { return hasJumped = hasJumped || copy.Hero()->IsJump(), false; }, 0.6f);
    EXPECT_EQ(hasJumped, isJumpKnown);
    EXPECT_EQ(edge() > 1, isJumpKnown) << edge();
  }
}

TEST_F(HeroMotionTest, ACopyPlaysTheStickBackAndHoldsTheLastEntry) {
  StartOnSlab();
  AcBattleHeroControl& copy = MakeCopy();
  copy.Input().ResetInputSync();
  auto& buffer = copy.Input().StickInputBuffer();
  buffer.push_back(MakePtr<structure::Stick>(structure::Stick{.id = 1, .x = 1, .timer = 0.2f}));
  StepSeconds(1);
  EXPECT_EQ(copy.Latches().m_moveDir, kRight);

  // The playback is late by now: it skips what has passed, but never the last entry.
  buffer.push_back(MakePtr<structure::Stick>(structure::Stick{.id = 2, .x = -1, .timer = 0.2f}));
  buffer.push_back(MakePtr<structure::Stick>(structure::Stick{.id = 3, .z = 1, .timer = 0.2f}));
  StepFrames();
  EXPECT_EQ(copy.Latches().m_moveDir, kForward);
  EXPECT_EQ(buffer.size(), 1u);
}

}  // namespace
}  // namespace varnex
