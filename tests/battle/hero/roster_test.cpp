// Every hero of the sample roster, with its own rows and files, in a real battle.
#include "battle/actions/hero_action.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/hero_latches.h"
#include "battle/hero/motion/steering.h"
#include "battle/hero/skill/hero_skills.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/players/battle_player_score.h"
#include "battle/players/skill_param_growth.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/presentation/battle_time_scale_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/skills/heroes/battle_skill_layer_phase.h"
#include "battle/skills/heroes/tesla/battle_skill_tesla_coil.h"
#include "battle/skills/range/battle_skill_range.h"
#include "engine/anim/anim_name.h"
#include "engine/anim/animator.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/hero/hero_variation_table.h"
#include "masterdata/records/vocabulary/hero_kinds.h"
#include "support/battle/battle_fixture.h"
#include "support/master_data.h"

namespace varnex {
namespace {

// The heroes that a player can choose.
const std::vector<int> kRoster = {40,  50,  60,  70,  80,  90,  100, 110, 120, 130, 140,
                                  150, 160, 170, 180, 190, 200, 210, 220, 240, 270, 280,
                                  290, 300, 310, 330, 340, 350, 360, 370, 380, 390, 400,
                                  410, 420, 430, 440, 450, 460, 470, 480, 490};

TEST(Roster, ListsEveryHeroThatAPlayerCanChoose) {
  LoadMasterData();
  std::vector<int> choosable;
  for (const auto& hero : AcMasterDataHero::GetRecordList()) {
    if (!AcMasterDataHeroVariation::GetVariationList(hero->id).empty())
      choosable.push_back(hero->id);
  }
  std::ranges::sort(choosable);
  EXPECT_EQ(choosable, kRoster);
}

size_t CountLiveColliders() { return FindComponents<Collider>().size(); }

class RosterLong : public BattleTest, public ::testing::WithParamInterface<int> {
 protected:
  // Whether the hero skill has done anything that one can see on the two heroes or in the world.
  static bool HasActed(int ownHp, size_t colliders) {
    const int skillId = PlayerOf(Own()).BattleHeroReal()->HeroSpecialParamGrowth()->RecordId();
    AcBattleHero& own = *Own().Hero();
    const AcBattleHero& enemy = *Enemy().Hero();
    return enemy.GetRatioHp() < 1 || own.Hp() > ownHp || own.HasBuffDebuffBySkillId(skillId) ||
           enemy.HasBuffDebuffBySkillId(skillId) || FindComponent<AcBattleSkillRange>() ||
           FindComponent<AcBattleSkillTeslaCoil>() || !own.HeroActionWorks().empty() ||
           CountLiveColliders() > colliders;
  }
};

// Long enough for the longest-lived skill object, the supply crate.
constexpr float kLastingSeconds = 24;

TEST_P(RosterLong, TheHeroSkillWorksTwiceAndLeavesNothingBehind) {
  StartBattle({.own = {.heroId = GetParam()}, .enemies = {{}}});
  PlaceFacing(Own(), Enemy(), 3);
  Own().Latches().m_isAttackEnable = Enemy().Latches().m_isAttackEnable = false;
  StepSeconds(1);
  const size_t colliders = CountLiveColliders();
  for (int use = 1; use <= 2; ++use) {
    SCOPED_TRACE(use);
    Own().Hero()->SetHp(Own().Hero()->MaxHp() / 2);
    const int ownHp = Own().Hero()->Hp();
    PlayerOf(Own()).AddSkillGauge(1000, 1000);
    ASSERT_TRUE(StepUntil([] { return Own().Skills().SpecialAttack(0, kZero, kZero); }, 5))
        << Own().Hero()->GetCurrentClipName();
    StepFrames(5);
    ASSERT_TRUE(StepUntil([] { return !Own().Hero()->IsSpecialAttaking(); }, 15));
    EXPECT_EQ(PlayerOf(Own()).BattlePlayerScore()->SpecialSkillCount(), use);
    EXPECT_TRUE(StepUntil([&] { return HasActed(ownHp, colliders); }, 6));
    StepSeconds(kLastingSeconds);
    EXPECT_LE(CountLiveColliders(), colliders);
    // Nor does it leave the time frozen or the hero in its closing motion.
    EXPECT_FALSE(AcBattleTimeScaleManager::IsFreezeTime());
    EXPECT_TRUE(Own().Hero()->IsIdle()) << Own().Hero()->GetCurrentClipName();
    Enemy().Hero()->ResetHp();
    Own().Hero()->ResetHp();
    PlaceFacing(Own(), Enemy(), 3);
    StepSeconds(1);
  }
}

using RosterTest = BattleTest;

// Hamish's frozen time ends with the closing motion of his hero skill, not by the manager's own
// reckoning once the freeze is overdue.
TEST_F(RosterTest, HamishsFrozenTimeEndsWithHisClosingMotion) {
  StartBattle({.own = {.heroId = MASTER_HERO_ID::HM00}, .enemies = {{}}});
  PlayerOf(Own()).AddSkillGauge(1000, 1000);
  ASSERT_TRUE(StepUntil([] { return Own().Skills().SpecialAttack(0, kZero, kZero); }, 5));
  using Freeze = AcBattleTimeScaleManager;
  ASSERT_TRUE(StepUntil(Freeze::IsFreezeTime, 5));
  const float overdue = Freeze::FreezeTimeDuration() + Freeze::OVERDUE_TIME;
  float frozen = 0;
  while (Freeze::IsFreezeTime() && frozen < overdue) {
    StepFrames();
    frozen += Time::kFrameSeconds;
  }
  EXPECT_FALSE(Freeze::IsFreezeTime());
  EXPECT_LT(frozen, overdue - 1);
  EXPECT_EQ(Own().Hero()->GetCurrentClipName(), "special_end");
}

// The layer chases the nearer enemy; when that one hides on the way, it turns to the other, as each
// client's own layer does.
TEST_F(RosterTest, TheLayerTurnsToTheOtherEnemyWhenItsQuarryIsLost) {
  StartBattle({.own = {.heroId = MASTER_HERO_ID::LA00}, .enemies = {{}, {}}});
  AcBattleHeroControl& quarry = Enemy(0);
  AcBattleHeroControl& other = Enemy(1);
  PlaceFacing(Own(), quarry, 9);
  Place(other, Own().Position() + kRight * 11.0f);
  for (AcBattleHeroControl* hero : {&Own(), &quarry, &other}) {
    hero->Latches().m_isAttackEnable = false;
  }
  StepSeconds(1);
  PlayerOf(Own()).AddSkillGauge(1000, 1000);
  ASSERT_TRUE(StepUntil([] { return Own().Skills().SpecialAttack(0, kZero, kZero); }, 5));
  const AcBattleSkillLayerPhase* layer = nullptr;
  ASSERT_TRUE(StepUntil([&] { return layer = FindComponent<AcBattleSkillLayerPhase>(); }, 5));
  const auto toward = [&](const AcBattleHeroControl& hero) {
    return Distance(Flat(layer->Object().Position()), Flat(hero.Position()));
  };
  const float before = toward(quarry);
  ASSERT_TRUE(StepUntil([&] { return toward(quarry) < before - 2; }, 3)) << "it chases the nearer";
  const float fromOther = toward(other);
  // As long as it stays in the grass.
  (void)StepUntil([&] { return quarry.Hero()->SetHide(true), false; }, 1);
  EXPECT_LT(toward(other), fromOther - 3);
}

// A layer that never reaches its quarry ends its chase after the skill's chase time, param1 of
// its row (5 s), and goes into its end.
TEST_F(RosterTest, TheLayerEndsAChaseThatReachesNobodyAfterItsChaseTime) {
  StartBattle({.own = {.heroId = MASTER_HERO_ID::LA00}, .enemies = {{}}});
  PlaceFacing(Own(), Enemy(), 9);
  Own().Latches().m_isAttackEnable = Enemy().Latches().m_isAttackEnable = false;
  StepSeconds(1);
  PlayerOf(Own()).AddSkillGauge(1000, 1000);
  ASSERT_TRUE(StepUntil([] { return Own().Skills().SpecialAttack(0, kZero, kZero); }, 5));
  const AcBattleSkillLayerPhase* layer = nullptr;
  ASSERT_TRUE(StepUntil([&] { return layer = FindComponent<AcBattleSkillLayerPhase>(); }, 5));
  const Animator& animator = *layer->Object().GetComponentInChildren<Animator>();
  const auto isIn = [&](const char* state) {
    return animator.NewestState().IsName(AnimName(state));
  };
  // The quarry keeps its distance.
  const auto flee = [&] {
    const Vec3 away = Normalize(Flat(Enemy().Position() - layer->Object().Position()));
    Place(Enemy(), layer->Object().Position() + away * 12.0f);
  };
  ASSERT_TRUE(StepUntil([&] { return isIn("SpecialSkill_Loop"); }, 3));
  float chased = 0;
  while (chased < 8 && !isIn("SpecialSkill_End00") && !isIn("SpecialSkill_End01")) {
    flee();
    StepFrames();
    chased += Time::kFrameSeconds;
  }
  EXPECT_NEAR(chased, 5, 0.2f);
}

// A full hold, with an enemy and an ally near; the hero's own graph, states and effects take part.
TEST_P(RosterLong, TheHeldActionActsAndTheHeroComesToRest) {
  StartBattle({.own = {.heroId = GetParam()}, .allies = {{}}, .enemies = {{}}});
  if (Own().HeroActions().empty()) GTEST_SKIP() << "a sprinter dashes instead";
  // The hunter's action follows those that his blows have marked.
  const bool marks = Own().HeroId() == MASTER_HERO_ID::DQ00;
  PlaceFacing(Own(), Enemy(), marks ? 2 : 4);
  Place(Ally(), Own().Position() + kBack * 1.2f);
  for (auto* hero : {&Own(), &Ally(), &Enemy()}) hero->Latches().m_isAttackEnable = false;
  Own().Latches().m_isAttackEnable = marks;
  Ally().Hero()->SetHp(Ally().Hero()->MaxHp() / 2);
  StepSeconds(1);
  const size_t colliders = CountLiveColliders();
  const int actionId = Own().HeroReal().HeroActionParamGrowth()->RecordId();
  const Vec3 start = Own().Position();
  const Vec3 enemyStart = Enemy().Position();
  const int allyHp = Ally().Hero()->Hp();
  bool hasActed = false;
  const auto watch = [&](float seconds) {
    (void)StepUntil(
        [&] {
          AcBattleHero& own = *Own().Hero();
          const AcBattleHero& enemy = *Enemy().Hero();
          hasActed =
              hasActed || enemy.GetRatioHp() < 1 || Ally().Hero()->Hp() > allyHp ||
              Distance(own.Position(), start) > 2 || Distance(enemy.Position(), enemyStart) > 1 ||
              own.HasBuffDebuffBySkillId(actionId) || enemy.HasBuffDebuffBySkillId(actionId) ||
              Ally().Hero()->HasBuffDebuffBySkillId(actionId) || !own.HeroActionWorks().empty();
          return false;
        },
        seconds);
  };
  Own().SetIsHeroActionEnabled(true);
  ASSERT_TRUE(StepUntil([] { return Own().HeroActions().at(0)->IsStarted(); }, 2));
  watch(2.2f);
  Own().SetIsHeroActionEnabled(false);
  watch(8);
  EXPECT_TRUE(hasActed || PlayerOf(Own()).BattlePlayerScore()->HeroActionCount() > 0);
  EXPECT_TRUE(StepUntil([] { return Own().Hero()->IsIdle() || Own().Hero()->IsMoving(); }, 6))
      << Own().Hero()->GetCurrentClipName();
  EXPECT_FALSE(Own().HeroActions().at(0)->IsStarted());
  // A throw hides what the hand holds; the clips bring it back.
  for (const SceneObject* part : Own().Hero()->Object().Subtree()) {
    if (part->Name().starts_with("weapon")) EXPECT_NE(part->LocalScale(), kZero) << part->Name();
  }
  // A grown area stays until its hero has been away for a while.
  Place(Own(), Own().Position() + kBack * 9.0f);
  StepSeconds(7);
  EXPECT_LE(CountLiveColliders(), colliders);
}

// Idle pooled effects are inactive.
size_t CountActiveObjects() {
  size_t objects = 0;
  for (SceneObject* root : Scenes::Roots()) objects += root->Subtree(Inactive::Skip).size();
  return objects;
}

class RosterBattleLong : public BattleTest, public ::testing::WithParamInterface<int> {};

// Six of the roster, all bots, play a battle to its end.
TEST_P(RosterBattleLong, SixHeroesPlayToTheEndAndLeaveNothingBehind) {
  constexpr size_t kSix = 6;
  const size_t first = static_cast<size_t>(GetParam()) * kSix;
  const auto heroAt = [&](size_t offset) { return kRoster.at((first + offset) % kRoster.size()); };
  StartBattle({.stageId = GetParam() % 4 + 1,
               .seconds = 120,
               .own = {.heroId = heroAt(0)},
               .allies = {{.heroId = heroAt(1)}, {.heroId = heroAt(2)}},
               .enemies = {{.heroId = heroAt(3)}, {.heroId = heroAt(4)}, {.heroId = heroAt(5)}}},
              Bots::On);
  AcBattlePlayerManager::SetIsEnableBattleHeroAiMyself(true);
  const size_t objects = CountActiveObjects();
  ASSERT_TRUE(StepUntil([] { return Flow().IsGameEnded(); }, 150));
  StepSeconds(10);
  EXPECT_LE(CountActiveObjects(), objects);
}

INSTANTIATE_TEST_SUITE_P(Groups, RosterBattleLong,
                         ::testing::Range(0, static_cast<int>((kRoster.size() + 5) / 6)));

INSTANTIATE_TEST_SUITE_P(Heroes, RosterLong, ::testing::ValuesIn(kRoster),
                         [](const auto& info) { return std::to_string(info.param); });

}  // namespace
}  // namespace varnex
