/*
 * Plays out a hero's combat through its controller: picking targets, swinging, dashing, capturing,
 * being hurt, dying and respawning. Tests start on the bare slab, or in the full battle where
 * lands are needed, place heroes by warping them, and then hold a stick or send an attack. The
 * controller picks up input and body state frame by frame, so results are awaited with a time
 * limit rather than read at once. Several tests write latches directly to reach a situation that
 * input alone would not reliably produce.
 */
#include "battle/hero/combat/hero_attack.h"
#include "battle/hero/combat/hero_capture.h"
#include "battle/hero/combat/hero_life.h"
#include "battle/hero/hero_control_fixture.h"
#include "battle/hero/hero_latches.h"
#include "battle/hero/hero_state.h"
#include "battle/hero/skill/hero_damage.h"
#include "battle/hero/skill/hero_skills.h"
#include "battle/players/battle_param.h"
#include "battle/players/battle_player.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/object/battle_object_buff_debuff.h"
#include "battle/stage/land/stage_land.h"
#include "core/time/game_timer.h"
#include "engine/anim/anim_graph.h"
#include "engine/anim/animator.h"
#include "engine/base/random.h"
#include "masterdata/records/vocabulary/hero_kinds.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"

namespace varnex {
namespace {

class HeroCombatTest : public HeroControlTest {
 protected:
  // The distance counts from the slab's centre, so it is the distance between the heroes only
  // while the own hero stands there. The very large gauge is there so that the enemy outlasts the
  // blows a test lets land.
  static AcBattleHero& StandEnemy(float distance) {
    Stand(Enemy(), kForward * distance);
    Enemy().Hero()->SetObjectGaugeParam(1'000'000);
    return *Enemy().Hero();
  }

  // Places the hero one unit outside the land's radius, on its back side, so that kBack leads
  // straight away from it.
  static void StandAt(const AcStageLand& land) {
    Own().Warp(land.Position() + kBack * (land.Radius() + 1), true);
  }
};

TEST_F(HeroCombatTest, SwingsAtAnEnemyInReachUntilTheStickMoves) {
  StartOnSlab();
  AcBattleHero& enemy = StandEnemy(1.5f);
  ASSERT_TRUE(StepUntil([] { return Body().IsAttacking(); }, 2));
  EXPECT_EQ(Own().TargetObj(), &enemy);

  // Each swing is a state of its own, and lands once.
  for (int swing = 0; swing < 4; ++swing) {
    const int state = Body().GetStateHash();
    // Reading the count also raises it. With one hit in between, the second reading is 2 above the
    // first, hence the 1 taken off below.
    const int before = Own().IncreaseAttackCount();
    ASSERT_TRUE(StepUntil([&] { return Body().GetStateHash() != state; }, 3));
    EXPECT_EQ(Own().IncreaseAttackCount() - before - 1, 1) << swing;
    // Puts the enemy back in front of wherever the hero is now, so that the next swing has
    // something to hit.
    Stand(Enemy(), Offset() + kForward * 1.5f);
  }
  EXPECT_LT(enemy.Hp(), enemy.MaxHp());
  EXPECT_TRUE(Hold(kBack, false, 2, [] { return Body().IsMoving(); }));
  EXPECT_EQ(Own().TargetObj(), nullptr);
}

TEST_F(HeroCombatTest, LeavesAnEnemyBehindAWallAlone) {
  StartOnSlab();
  // The wall spans z 0.75 to 0.85, between the hero at 0 and the enemy at 1.6, and stands 4 high
  // from the floor. The distance is nearly that of the swing test, so it is the wall that has to
  // prevent the targeting.
  AddBox({0, 2, 0.8f}, {6, 4, 0.1f});
  StandEnemy(1.6f);
  EXPECT_FALSE(StepUntil([] { return Own().TargetObj() != nullptr; }, 1));
}

TEST_F(HeroCombatTest, OnlyALongDashBecomesADashAttack) {
  StartOnSlab();
  // The dash state comes with the sprinter's graph, which replaces the one the default hero was
  // given.
  Body().animator()->SetGraph(AssetLibrary::Load<AnimGraph>("Hero/rig/sprinter"));
  // The stick is let go 2 short of the enemy, so the run is about 2 long in the first case and 18
  // in the second. The counter is not reset between them; the expected 1 is a total.
  for (const auto [runUp, dashAttacks] : {std::pair{4.0f, 0}, {20.0f, 1}}) {
    Stand(Own(), kZero);
    AcBattleHero& enemy = StandEnemy(runUp);
    ASSERT_TRUE(StepUntil([] { return Body().IsIdle() && !Enemy().Hero()->IsRespawning(); }, 5));
    ASSERT_TRUE(Hold(kForward, true, 5, [&] { return Offset().z > runUp - 2; }));
    EXPECT_TRUE(Body().IsDashing());
    // Letting go is what strikes.
    EXPECT_TRUE(Hold(kZero, false, 2, [&] { return enemy.Hp() < enemy.MaxHp(); }));
    EXPECT_EQ(Own().Marks().DashAttackCount, dashAttacks);
  }
}

// Hits during a dash break it once they add up to the tunables' share of the hero's life, and not
// one point before; what the hero took in a dash that ended does not count in the next one.
TEST_F(HeroCombatTest, HitsBreakADashOnceTheyReachTheTablesShareOfTheLife) {
  StartOnSlab({.own = {.heroId = MASTER_HERO_ID::RB00}, .enemies = {{}}});
  // With a share of 0.1 and a life of 1000, for instance, the limit would be 100: hits of 99 leave
  // the dash alone, while 99 and then 1 break it.
  const int limit =
      ToInt(TunableOf({"HR_DASH_DAMAGE_AMOUNT", 1}) * static_cast<float>(Body().MaxHp()));
  // Keeps the hits of limit - 2 and limit - 1 in the table above zero.
  ASSERT_GT(limit, 2);
  // An ASSERT returns from the function it stands in, which here is the lambda: a failure is
  // recorded, but the test itself goes on.
  const auto dash = [] { ASSERT_TRUE(Hold(kForward, true, 3, [] { return Body().IsDashing(); })); };
  const auto stop = [] { ASSERT_TRUE(Hold(kZero, false, 3, [] { return Body().IsIdle(); })); };
  const auto hurt = [](int damage) {
    AttackParam hit;
    hit.owner = hit.sender = Enemy().Hero();
    hit.power = damage;
    // The attack is set up to cost exactly its power and to cause no reaction of its own, so a
    // broken dash can come only from the sum. The check at the end of the lambda confirms the
    // exact loss.
    hit.attr = battle::ATK_ATTR::PENETRATION;
    hit.attr2 = battle::ATK_ATTR_2::NO_DAMAGE_MOTION;
    hit.attr_ratio = 1;
    const int before = Body().Hp();
    Body().SendAttack(hit);
    // The stick stays pushed while the hit is taken in, since letting go would end the dash and
    // its sum.
    Hold(kForward, true, 0.1f);
    EXPECT_EQ(before - Body().Hp(), damage);
  };
  struct Case {
    std::vector<int> hits;
    bool isRestBeforeLast;
    bool isBroken;
  };
  const Case cases[] = {{{limit - 1}, false, false},
                        {{limit}, false, true},
                        {{limit - 1, 1}, false, true},
                        {{1, limit - 2}, false, false},
                        {{limit - 1, 1}, true, false}};
  for (const auto& [hits, isRestBeforeLast, isBroken] : cases) {
    SCOPED_TRACE(testing::PrintToString(hits) + (isRestBeforeLast ? " with a rest" : ""));
    Stand(Own(), kZero);
    // Restores the full life, so that losses from earlier cases do not bring the hero nearer to
    // death.
    Body().SetHp(Body().MaxHp());
    dash();
    for (size_t hit = 0; hit < hits.size(); ++hit) {
      // The rest splits the hits over two dashes: limit - 1 falls in the first and 1 in the
      // second, so neither reaches the limit.
      if (isRestBeforeLast && hit + 1 == hits.size()) {
        stop();
        dash();
      }
      hurt(hits[hit]);
    }
    // Hold returns false when its time runs out, so the same line also checks that an unbroken
    // dash stays unbroken for half a second.
    EXPECT_EQ(Hold(kForward, true, 0.5f, [] { return Body().IsDashDamaging(); }), isBroken);
    stop();
  }
}

// A dash let go by an enemy in reach strikes it once the dash has lasted the tunables' seconds,
// and not a few frames before; each dash counts its time afresh.
TEST_F(HeroCombatTest, ADashStrikesOnlyOnceItHasLastedTheTablesTime) {
  StartOnSlab({.own = {.heroId = MASTER_HERO_ID::RB00}, .enemies = {{}}});
  const float least = TunableOf({"HR_ACTION_THRESHOLD", 2});
  const float frame = AcGameTimer::Game().deltaTime();
  // Leaves the shorter case a dash of more than two frames.
  ASSERT_GT(least, 4 * frame);
  for (const auto& [dashed, strikes] :
       {std::pair{least - 2 * frame, false}, {least + frame, true}}) {
    SCOPED_TRACE(dashed);
    // The heroes start 45 apart, so that no enemy is in reach while the dash builds up its time.
    Stand(Own(), kBack * 20.0f);
    StandEnemy(25);
    ASSERT_TRUE(StepUntil([] { return Body().IsIdle(); }, 3));
    const int before = Own().Marks().DashAttackCount;
    ASSERT_TRUE(Hold(kForward, true, 3, [&] { return Own().Latches().m_dashingTimer >= dashed; }));
    Stand(Enemy(), Offset() + kForward * 2.0f);
    // Half a frame is enough for a single step, in which the hero notices the enemy just placed
    // before it while the stick is still held.
    Hold(kForward, true, frame / 2);
    Hold(kZero, false, 1.5f);
    EXPECT_EQ(Own().Marks().DashAttackCount - before, strikes ? 1 : 0);
  }
}

// Standing allows a large reaction, but not to a hero under the effect that ignores them; a
// rigid attack holds the hero in place whatever its state allows.
TEST_F(HeroCombatTest, TheIgnoringEffectRefusesALargeReactionAndRigidityHoldsTheHero) {
  StartOnSlab();
  ASSERT_TRUE(StepUntil([] { return Body().IsIdle(); }, 2));
  EXPECT_TRUE(Own().State().CanLargeDamage());
  EXPECT_TRUE(Own().State().CanMove());
  // CanMove was true a moment ago in the same state, so the latch alone accounts for the refusal.
  // It is cleared again so as not to affect the second half.
  Own().Latches().m_isAttackRigid = true;
  EXPECT_FALSE(Own().State().CanMove());
  Own().Latches().m_isAttackRigid = false;

  const auto buff = MakePtr<AcBattleObjectBuffDebuff>();
  buff->BuffOrDebuff = EBuffOrDebuff::Buff;
  // The growth record is borrowed from the hero's own card 0; the skill type set next selects the
  // effect being tested.
  buff->ParamLink = PlayerOf(Own()).GetSkillParamGrowth(0);
  buff->SkillParam.skillType = MASTER_CARD_ID::SKILL_IGNORE_DAMAGE_MOVE;
  buff->TimerType = EBuffDebuffTimerType::Time;
  buff->Duration = 10;
  Body().AddBuffDebuff(buff);
  EXPECT_FALSE(Own().State().CanLargeDamage());
}

// Of two enemies in reach the one ahead is taken, though the one aside is nearer: at a penalty of
// 10, 2.5 ahead scores 2.5 and 1.41 at 45 degrees scores 4.3.
TEST_F(HeroCombatTest, TheEnemyAheadIsPreferredToANearerOneAside) {
  StartOnSlab({.enemies = {{}, {}}});
  // Attacks are held back until both enemies are known to be in reach. Otherwise the hero could
  // settle on whichever was noticed first, and the choice would prove nothing.
  Own().Latches().m_isAttackEnable = false;
  Stand(Enemy(0), {1, 0, 1});
  Stand(Enemy(1), kForward * 2.5f);
  for (const int index : {0, 1}) Enemy(index).Hero()->SetObjectGaugeParam(1'000'000);
  StepFrames(3);
  const auto& inReach = Own().Attack().AttackTargetList();
  ASSERT_EQ(inReach.size(), 2);
  Own().Latches().m_isAttackEnable = true;
  ASSERT_TRUE(StepUntil([] { return Own().TargetObj() != nullptr; }, 1));
  EXPECT_EQ(Own().TargetObj(), &*Enemy(1).Hero());
}

// A hero that searches its whole range (the table's factor 1) reaches out half its range, and its
// volume is centred half its range ahead.
TEST_F(HeroCombatTest, TheAttackVolumeSettlesHalfTheRangeAhead) {
  StartOnSlab();
  StepSeconds(2);
  const float range = Own().Attack().GetAttackRangeAfterBuff();
  // Guards against a range near zero, with which both checks below would pass without meaning. A
  // range of 3 gives radius 1.5 centred 1.5 ahead, so the volume stretches from the hero to
  // exactly 3.
  ASSERT_GT(range, 1);
  const CapsuleCollider& volume = *Own().GetRig().m_colliderAttack;
  EXPECT_NEAR(volume.Radius(), range / 2, 0.01f);
  EXPECT_NEAR(volume.Object().LocalPosition().z, range / 2, 0.01f);
}

TEST_F(HeroCombatTest, ACardThatCannotStartDoesNotJamTheHero) {
  StartOnSlab();
  // One impossible card is requested and another waits in the queue. Both have to be discarded, as
  // a request left standing would keep the hero from walking.
  Own().Latches().m_requestCardSlot = 7;
  Own().Latches().m_reservedExecCardSlotQueue.push_back(9);
  EXPECT_TRUE(Hold(kForward, false, 1, [] { return Body().IsMoving(); }));
  EXPECT_FALSE(Own().IsInputSkillAttack());
}

TEST_F(HeroCombatTest, RecoversFromEveryReaction) {
  StartOnSlab();
  for (const auto react : {&HeroLife::MidDamage, &HeroLife::LargeDamage, &HeroLife::UpperDamage,
                           &HeroLife::DashDamage}) {
    (Own().Life().*react)();
    // Waits for the reaction to begin; without this the walk below could succeed before it had
    // started. Walking and then stopping brings the hero back to idle for the next one.
    ASSERT_TRUE(StepUntil([] { return !Body().IsIdle(); }, 1));
    ASSERT_TRUE(Hold(kForward, false, 5, [] { return Body().IsMoving(); }));
    ASSERT_TRUE(Hold(kZero, false, 2, [] { return Body().IsIdle(); }));
  }
}

TEST_F(HeroCombatTest, WalkingOffFailsACaptureAndStandingCompletesIt) {
  StartBattle({.enemies = {{}}});
  AcStageLand& land = *AcBattleController::GetAllLandPoint().front();
  // The land first goes to the enemy's group, so that the hero has something to take over.
  land.CaptureLand(Enemy().Hero()->GroupId());
  StepSeconds(3);
  land.SetAreaSize(land.MaxAreaSize());
  StandAt(land);
  ASSERT_TRUE(StepUntil([] { return Body().IsLandCaptureLooping(); }, 5));
  EXPECT_EQ(Own().Capture().captureLandId(), land.LandId());
  ASSERT_TRUE(Hold(kBack, false, 3, [] { return Body().IsMoving(); }));
  // Releases the stick, which would otherwise keep its last direction.
  Hold(kZero, false, 0.1f);
  EXPECT_NE(land.GroupId(), Body().GroupId());

  StandAt(land);
  ASSERT_TRUE(StepUntil([&] { return land.GroupId() == Body().GroupId(); }, 60));
  ASSERT_TRUE(StepUntil([] { return Body().IsIdle() && !Own().TargetObj(); }, 5));
  // The attempt that was broken off must not count as a capture.
  EXPECT_EQ(PlayerOf(Own()).BattlePlayerScore()->CaptureCount(), 1);
}

TEST_F(HeroCombatTest, RandomInputNeverJamsAHero) {
  StartBattle({.enemies = {{}}});
  for (int round = 0; round < 12; ++round) {
    // Each round starts with an enemy in reach, so that the random gestures also mix with attacks.
    PlaceFacing(Own(), Enemy(), 1.5f);
    for (int gesture = 0; gesture < 12; ++gesture) {
      // The draws are independent, so one gesture can ask for a skill, a taunt, a back step and a
      // large reaction all at once.
      if (Random::Value() < 0.3f) Own().SkillAttack(gesture % 4, 0, false);
      if (Random::Value() < 0.2f) Own().Life().Taunt();
      if (Random::Value() < 0.2f) Own().InputBackStep();
      if (Random::Value() < 0.1f && !Own().IsDead()) Own().Life().LargeDamage();
      const Vec3 stick = AngleAxis(Random::Range(0.0f, 360.0f), kUp) * kForward;
      Own().SetIsHeroActionEnabled(Random::Value() < 0.2f);
      Hold(Random::Value() < 0.5f ? stick : kZero, Own().IsHeroActionEnabled(),
           Random::Range(0.0f, 0.4f));
    }
    Own().SetIsHeroActionEnabled(false);
    // Whatever state the gestures left behind, the hero must walk again and also be able to start
    // a skill. The 15 s leave time for reactions and skills to run out first.
    ASSERT_TRUE(Hold(kLeft, false, 15, [] {
      return Body().IsMoving() && Own().Skills().CanSkillAttack();
    })) << round;
  }
}

TEST_F(HeroCombatTest, DiesOnceOutsideTheAreaAndRespawnsOnTime) {
  StartOnSlab();
  const int generation = Body().GenerateCount();
  // One unit below the area's lower limit is enough to count as outside.
  Own().Warp(kUp * (AcBattleParam::Instance()->RESTRICTED_PARAM.y - 1), true);
  ASSERT_TRUE(StepUntil([] { return Own().IsDead(); }, 1));
  // Still dead 0.2 s before the time is up and respawning at most 0.5 s later: the respawn has to
  // fall between 0.2 s early and 0.3 s late.
  StepSeconds(AcMasterDataAll::GetById("HR_RESPAWN_TIME")->param1 - 0.2f);
  EXPECT_TRUE(Own().IsDead());
  ASSERT_TRUE(StepUntil([] { return Body().IsRespawning(); }, 0.5f));
  EXPECT_TRUE(Body().IsMutekiNotHide(false));
  EXPECT_EQ(Body().Hp(), Body().MaxHp());

  ASSERT_TRUE(StepUntil([] { return Body().IsIdle(); }, 5));
  StepFrames(2);
  // The protection seen during the respawn must have ended two frames after the hero is idle.
  EXPECT_FALSE(Body().IsMutekiNotHide(false));
  EXPECT_EQ(Body().GenerateCount(), generation + 1);
  EXPECT_EQ(PlayerOf(Own()).GetDeathCount(), 1);
}

// The hero skill of a hero that dies in it ends at the respawn, which must still take place.
TEST_F(HeroCombatTest, RespawnsAfterDyingInATimedHeroSkill) {
  StartOnSlab({.own = {.heroId = 300}, .enemies = {{}}});
  PlayerOf(Own()).AddSkillGauge(1000, 1000);
  // The skill is asked for again every frame until it is accepted.
  ASSERT_TRUE(StepUntil([] { return Own().Skills().SpecialAttack(0, kZero, kZero); }, 5));
  ASSERT_TRUE(StepUntil([] { return Body().IsSpecialAttaking(); }, 2));
  ASSERT_TRUE(StepUntil([] { return Body().IsIdle(); }, 10)) << Body().GetCurrentClipName();
  // The body is idle again but the skill's timer still runs, which is the situation the death has
  // to fall into.
  ASSERT_TRUE(Own().Latches().m_isEnableSpecialSkillTimer);
  Body().SetHp(0);
  ASSERT_TRUE(StepUntil([] { return Own().IsDead(); }, 1));
  ASSERT_TRUE(StepUntil([] { return Body().IsRespawning(); },
                        AcMasterDataAll::GetById("HR_RESPAWN_TIME")->param1 + 1))
      << Body().GetCurrentClipName();
  EXPECT_TRUE(Hold(kLeft, false, 5, [] { return Body().IsMoving(); }))
      << Body().GetCurrentClipName();
}

// A hit that holds the death it deals keeps the hero at 0 HP, not dead, for the hold's 3 s, and
// no longer.
TEST_F(HeroCombatTest, AHeldDeathComesWhenTheHoldRunsOut) {
  StartOnSlab();
  constexpr float kHoldSeconds = 3;
  // At 1/30 s a frame this is 90 frames, so the death is expected in frame 92.
  const int holdFrames = CeilToInt(kHoldSeconds / AcGameTimer::Game().deltaTime());
  AttackParam hit;
  hit.owner = hit.sender = Enemy().Hero();
  hit.power = Body().Hp();
  hit.attr = battle::ATK_ATTR::PENETRATION;
  hit.attr2 = battle::ATK_ATTR_2::DEAD_WAIT;
  hit.attr_ratio = 1;
  Body().SendAttack(hit);
  ASSERT_TRUE(StepUntil([] { return Own().IsDeadReserve(); }, 1));
  int held = 0;
  // The bound ends the loop, and fails the check below, if the death never comes.
  while (!Own().IsDead() && held <= 2 * holdFrames) {
    StepFrames();
    ++held;
  }
  // The dead pose shows two frames after the hold: one to take it up, one for the body to show it.
  EXPECT_EQ(held, holdFrames + 2);
}

// What a life gathered goes with it: its own buffs and debuffs at the death, its damage and its
// last hit at the respawn, which starts a new generation.
TEST_F(HeroCombatTest, ARespawnStartsALifeFreeOfTheLastOne) {
  StartOnSlab();
  const auto debuff = MakePtr<AcBattleObjectBuffDebuff>();
  debuff->BuffOrDebuff = EBuffOrDebuff::Debuff;
  debuff->ParamLink = PlayerOf(Own()).GetSkillParamGrowth(0);
  debuff->SkillParam.skillType = MASTER_CARD_ID::SKILL_DOWN_SPEED;
  debuff->TimerType = EBuffDebuffTimerType::Time;
  // Far longer than the test, so the debuff cannot simply have expired when it is found gone after
  // the death.
  debuff->Duration = 1000;
  Body().AddBuffDebuff(debuff);
  StepFrames();
  ASSERT_TRUE(Body().HasBuffDebuffByEffectId(MASTER_CARD_ID::SKILL_DOWN_SPEED));
  const int generation = Body().GenerateCount();
  AttackParam hit;
  hit.owner = hit.sender = Enemy().Hero();
  hit.power = Body().Hp();
  // Without the attribute that holds a death, losing the whole life kills straight away.
  hit.attr = battle::ATK_ATTR::PENETRATION;
  hit.attr_ratio = 1;
  Body().SendAttack(hit);
  ASSERT_TRUE(StepUntil([] { return Own().IsDead(); }, 1));
  EXPECT_FALSE(Body().HasBuffDebuffByEffectId(MASTER_CARD_ID::SKILL_DOWN_SPEED));
  EXPECT_EQ(Own().Damage().GetLastDamage().atk_param.power, 0) << "reported and let go";
  ASSERT_TRUE(StepUntil([] { return Body().IsRespawning(); }, 10));
  EXPECT_EQ(Body().Hp(), Body().MaxHp());
  EXPECT_EQ(Body().GenerateCount(), generation + 1);
  EXPECT_FALSE(Own().IsDeadReserve());
}

TEST_F(HeroCombatTest, OnlyItsHolderOrTimeReleasesAHeldDeath) {
  StartOnSlab();
  // The hold is in place before the life reaches 0, as the hero would otherwise die at once. It
  // belongs to 7, so the release by 8 changes nothing and the death has to wait for the time to
  // run out.
  Own().Life().SetDeadWait(true, 7);
  Body().SetHp(0);
  StepFrames(3);
  Own().Life().SetDeadWait(false, 8);
  StepFrames(3);
  EXPECT_TRUE(Own().IsDeadReserve());
  EXPECT_FALSE(Own().IsDead());
  EXPECT_TRUE(StepUntil([] { return Own().IsDead(); }, 4));
}

}  // namespace
}  // namespace varnex
