/*
 * Drives a hero's body directly, without a controller, and watches how its animator answers. The
 * fixture builds a small scene and lets the hero settle; each test then makes requests on the body
 * and reads its state queries, some at once and some after a number of frames. That number
 * matters, because a request sets animator variables first and the state follows as frames are
 * stepped.
 */
#include <gtest/gtest.h>

#include "assets/local_content.h"
#include "battle/hero/body/battle_hero.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

// The sample hero's body on a floor, without a controller.
class HeroBodyTest : public ::testing::Test {
 protected:
  // The content is mounted before anything is spawned, since the hero's model is loaded from a
  // prefab, and the timer and battle parameters exist before the hero that is initialised last.
  // The floor is 1 thick and centred at -0.5, so its top is at height 0, where the hero stands.
  void SetUp() override {
    LocalContent::MountEverything();
    Spawn("components: [AcGameTimer, AcBattleParam]");
    Spawn("{position: [0, -.5, 0], components: [BoxCollider: {size: [40, 1, 40]}]}");
    m_hero = Spawn(R"(
layer: BattleObj
components:
  - Body: {gravity: false}
  - CapsuleCollider: {center: [0, 1, 0]}
  - LcLinkModel: {template_model: {prefab: Hero/models/kz00_00}}
  - AcBattleHero)")
                 .RequireComponent<AcBattleHero>();
    m_hero->SetBattleParam(100);
    m_hero->Init(nullptr, nullptr);
    StepFrames(3);
  }

  Ref<AcBattleHero> m_hero;
};

TEST_F(HeroBodyTest, QueriesAnswerForTheStateBeingEntered) {
  m_hero->Attack(10);
  StepFrames();
  EXPECT_TRUE(m_hero->IsAttacking());
  EXPECT_TRUE(m_hero->TrigChangeStateTag());
  ASSERT_TRUE(StepUntil([&] { return m_hero->IsName(AcBattleHero::Attack11Hash); }, 1));
  // The tag changed when the transition began, so arriving in the state reports a change of state
  // but no second change of tag.
  EXPECT_TRUE(m_hero->TrigChangeState());
  EXPECT_FALSE(m_hero->TrigChangeStateTag());
}

TEST_F(HeroBodyTest, ReactionsThatReachADeadHeroDoNotPlayAfterItsRespawn) {
  m_hero->Dead();
  // One reaction is asked for right after the death and another while the dead hero waits. Either
  // would show up after Idle if its request were still pending then.
  m_hero->LargeDamage();
  ASSERT_TRUE(StepUntil([&] { return m_hero->IsDeadWaiting(); }, 2));
  m_hero->UpperDamage();
  StepFrames(5);
  m_hero->Idle();
  StepFrames(5);
  EXPECT_TRUE(m_hero->IsRespawning());
  EXPECT_TRUE(StepUntil([&] { return m_hero->IsIdle(); }, 1));
}

TEST_F(HeroBodyTest, AccumulatingHitStopsAddUpAndATransitionEndsOne) {
  const float before = m_hero->GetAnimatonNormalizedTime();
  m_hero->HitStop(0.1f, true);
  m_hero->HitStop(0.11f, true);
  // The two stops add up to 0.21 s, which is 6.3 frames of 1/30 s: the seventh frame is still held
  // and the eighth moves on. The longer stop alone would end in the fourth.
  StepFrames(7);
  EXPECT_EQ(m_hero->GetAnimatonNormalizedTime(), before);
  StepFrames();
  EXPECT_GT(m_hero->GetAnimatonNormalizedTime(), before);

  // Ten seconds outlast the test, so what ends this stop within two frames is the transition to
  // the taunt.
  m_hero->HitStop(10, false);
  m_hero->Taunt();
  StepFrames(2);
  EXPECT_FALSE(m_hero->IsHitStop());
}

TEST_F(HeroBodyTest, TheFlinchTurnsWithTheHitAndFades) {
  // The direction is the angle from the hero's facing in half turns, positive to the right: 90
  // degrees gives 0.5 and a hit from behind gives 1.
  const std::pair<Vec3, float> cases[] = {
      {kForward, 0}, {kRight, 0.5f}, {kLeft, -0.5f}, {kBack, 1}};
  for (const auto& [side, direction] : cases) {
    m_hero->PlayDamage(m_hero->Position() + side, kZero, battle::ATK_ATTR::NORMAL);
    EXPECT_NEAR(m_hero->dir_damage(), direction, 1e-3f);
    EXPECT_TRUE(m_hero->IsDamaging());
  }
  StepSeconds(0.6f);
  EXPECT_FALSE(m_hero->IsDamaging());
}

TEST_F(HeroBodyTest, AChangeOfTimeScaleKeepsTheSpeedUnlessTimeStoodStill) {
  m_hero->SetMove({4, 0, 0});
  m_hero->ChangeLocalTimeScale(0.5f);
  EXPECT_EQ(m_hero->Velocity(), Vec3(2, 0, 0));
  // At scale 0 the velocity becomes zero, which leaves nothing to scale up again when time
  // resumes.
  m_hero->ChangeLocalTimeScale(0);
  m_hero->ChangeLocalTimeScale(1);
  EXPECT_EQ(m_hero->Velocity(), kZero);
}

// Each ceremony and capture request sets its own trigger at once; a skill type that has no motion
// is refused, and a hit marked as making no reaction plays none.
TEST_F(HeroBodyTest, RequestsSetTheirTriggersAndMotionlessOnesAreRefused) {
  // Triggers are read back as numbers, without stepping a frame in between, because a transition
  // could use them up.
  const auto isSet = [&](int trigger) { return m_hero->GetAnimatorFloatVariable(trigger) != 0; };
  const int wins[] = {AcBattleHero::trg_gamewin1stHash, AcBattleHero::trg_gamewin1st_otherHash,
                      AcBattleHero::trg_gamewin2ndHash, AcBattleHero::trg_gamewin3rdHash};
  // First place has separate triggers for the own hero and another, second has one, and the other
  // ranks tried, 0, 3 and 4, share the last.
  const std::tuple<int, bool, int> ranks[] = {{1, false, wins[0]}, {1, true, wins[1]},
                                              {2, true, wins[2]},  {0, false, wins[3]},
                                              {4, false, wins[3]}, {3, true, wins[3]}};
  for (const auto& [rank, isOther, expected] : ranks) {
    for (const int trigger : wins) m_hero->SetAnimatorFloatVariable(trigger, 0);
    m_hero->GameWin(rank, isOther);
    for (const int trigger : wins) EXPECT_EQ(isSet(trigger), trigger == expected) << rank;
  }

  m_hero->LandCaptureSuccess();
  m_hero->LandCaptureFailed();
  // The request made last wins: it withdraws the success and failure triggers set just before.
  m_hero->LandCapture();
  EXPECT_TRUE(isSet(AcBattleHero::trg_captureHash));
  EXPECT_FALSE(isSet(AcBattleHero::trg_capture_successHash));
  EXPECT_FALSE(isSet(AcBattleHero::trg_capture_failHash));

  EXPECT_EQ(AcBattleHero::GetAnimationClipNameFromSkillState(50), "skill_teleport00");
  EXPECT_EQ(AcBattleHero::GetAnimationClipNameFromSkillState(90), "skill_set00");
  m_hero->Setparam_skill_type(7);
  // A refused skill must leave the earlier type, 7, untouched.
  EXPECT_FALSE(m_hero->ForceSkill(15, 0.1f));
  EXPECT_EQ(m_hero->param_skill_type(), 7);
  EXPECT_TRUE(m_hero->ForceSkill(30, 0));
  EXPECT_EQ(m_hero->param_skill_type(), 30);
  EXPECT_EQ(m_hero->param_skill_event_type(), 0);

  // From this side an ordinary hit would set the direction to 0.5.
  m_hero->PlayDamage(m_hero->Position() + kRight, kZero, battle::ATK_ATTR::NO_DAMAGE_EFFECT);
  EXPECT_EQ(m_hero->dir_damage(), 0);
  StepFrames(2);
  EXPECT_FALSE(m_hero->IsDamaging());
}

}  // namespace
}  // namespace varnex
