#include "battle/skills/fields/battle_skill_damage_field.h"
#include "battle/skills/heroes/battle_skill_pyrrin_explosion_hero.h"
#include "battle/skills/heroes/battle_skill_summon_dragon.h"
#include "battle/skills/heroes/battle_skill_super_neet.h"
#include "battle/skills/heroes/battle_skill_trunk_damage_field.h"
#include "battle/skills/skill_attacks.h"
#include "battle/stage/land/stage_land.h"
#include "core/layer_id.h"
#include "engine/physics/collider.h"
#include "hero_skill_fixture.h"
#include "protocol/structure/hero_status.h"
#include "protocol/structure/sync_hero.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;

// The frames of `frames` in which the hero lost HP, and how much it lost in each.
std::vector<std::pair<int, int>> LossesOver(AcBattleHeroControl& hero, int frames) {
  std::vector<std::pair<int, int>> losses;
  for (int frame = 0; frame < frames; ++frame) {
    const int before = hero.Hero()->Hp();
    StepFrames(1);
    if (hero.Hero()->Hp() < before) losses.emplace_back(frame, before - hero.Hero()->Hp());
  }
  return losses;
}

TEST_F(HeroSkillTest, ATrunkFieldWaitsForItsStartThenHitsEachIntervalOfItsLife) {
  StartDuel({}, 3);
  SceneObject& trunk = SceneObject::Create("Trunk");
  trunk.SetPosition(Enemy().Position());
  auto& field = trunk.AddComponent<AcBattleSkillTrunkDamageField>();
  const AcSkillParamGrowth::Parameter effect{
      .skillType = SKILL_TRUNK_DAMAGE_FIELD, .param1 = 100, .param2 = 1, .param3 = 0.25f};
  AttackParam attack;
  attack.owner = attack.sender = Own().Hero();
  attack.param = MakePtr<std::vector<float>>();
  field.Setup(&Own(), PlayerOf(Own()).GetSpecialSkillParamGrowth(), effect, attack, nullptr);
  EXPECT_TRUE(LossesOver(Enemy(), 60).empty());
  field.StartTimer();
  // Frames of a thirtieth: a hit every 7.5 frames, none at the start, four in the second.
  EXPECT_EQ(LossesOver(Enemy(), 60).size(), 4u);
  EXPECT_FALSE(FindComponent<AcBattleSkillTrunkDamageField>());
}

// An enemy in the dragon's body is hit at once, then once more for each 0.3 s it stays; the tail
// grows by one piece every 0.2 s from none.
TEST_F(HeroSkillTest, ADragonHitsAtOnceThenEachIntervalAndGrowsItsTail) {
  StartDuel({"ng00", SP_SKILL35}, 6);
  SceneObject& head = SceneObject::Create("Dragon");
  head.SetLayer(LayerId::BulletObj);
  head.SetPosition(Enemy().Position() + kUp * 1.2f);
  auto& box = head.AddComponent<BoxCollider>();
  box.SetTrigger(true);
  box.SetSize({2.6f, 2.4f, 2.2f});
  auto& dragon = head.AddComponent<AcBattleSkillSummonDragon>();
  dragon.Initialize(Own(), PlayerOf(Own()).GetSpecialSkillParamGrowth());
  const auto tail = [&] {
    return std::ranges::count_if(head.Subtree(), [](const SceneObject* part) {
      return part->Name() == "Tail Collider" && part->IsActiveSelf();
    });
  };
  EXPECT_EQ(tail(), 0);

  const auto losses = LossesOver(Enemy(), 25);
  ASSERT_EQ(losses.size(), 3u);
  for (size_t i = 1; i < losses.size(); ++i) {
    EXPECT_GE(losses[i].first - losses[i - 1].first, 9) << i;
    EXPECT_LE(losses[i].first - losses[i - 1].first, 10) << i;
  }
  EXPECT_FALSE(IsHurt(Own()));
  EXPECT_EQ(tail(), 4);
  StepSeconds(2);
  EXPECT_EQ(tail(), 10);
}

TEST_F(HeroSkillTest, TheExplosionHitsLessTowardItsEdge) {
  StartDuel({"km00", SP_SKILL39, "events", HR_PASSIVE39}, 9);
  const AcStageLand& land = *AcBattleController::GetAllLandPoint().front();
  auto& skill = Own().Object().RequireComponent<AcBattleSkillPyrrinExplosionHero>();
  structure::SyncHeroInfo snapshot;
  snapshot.pyrrinExplosionStatus = MakePtr<structure::PyrrinExplosionStatus>();
  snapshot.pyrrinExplosionStatus->targetLandId = land.Id();
  snapshot.pyrrinExplosionStatus->hpRatio = 1;
  skill.ApplySync(snapshot);
  using battle::ATK_ATTR;
  const int full = SkillAttacks::FromSkill(Own(), PlayerOf(Own()).GetSpecialSkillParamGrowth(),
                                           ATK_ATTR::PENETRATION | ATK_ATTR::SPECIAL |
                                               ATK_ATTR::SKILL | ATK_ATTR::DAMAGE_SKILL)
                       .power;
  // At full HP the passive widens the radius of 10 to 13; 0.4 of a blow is left at the edge.
  for (const float distance : {5.0f, 9.0f}) {
    SCOPED_TRACE(distance);
    Enemy().Hero()->ResetHp();
    Place(Enemy(), land.Position() + kForward * distance);
    StepFrames(2);
    ASSERT_NEAR(Distance(Enemy().Position(), land.Position()), distance, 1e-3f);
    skill.Invoke();
    const auto losses = LossesOver(Enemy(), 90);
    const int expected = ToInt(full * (1 - 0.6f * distance / 13));
    // From 1.5 seconds until 2.6, every 0.4.
    EXPECT_EQ(losses,
              (std::vector<std::pair<int, int>>{{46, expected}, {58, expected}, {70, expected}}));
    StepSeconds(2);
  }
}

// A damage field ends in the frame in which its hero's losses since it began reach its share of the
// hero's maximum HP, 0.3 of 1,000 with the sample skill; a heal between the hits takes nothing off
// the losses.
TEST_F(HeroSkillTest, ADamageFieldEndsOnceItsHerosLossesReachItsShareOfTheLife) {
  StartDuel({"gd00", SP_SKILL12}, 8);
  AcBattleHero& body = *Own().Hero();
  body.SetMaxHp(1000);
  body.ResetHp();
  UseSkill();
  ASSERT_TRUE(FindComponent<AcBattleSkillDamageField>());
  const float share = PlayerOf(Own()).GetSpecialSkillParamGrowth()->GetSkillParam(0).param2;
  const int ending = ToInt(share * 1000);
  ASSERT_GT(ending, 101);
  const auto hit = [&](int power, battle::ATK_ATTR attr) {
    AttackParam attack;
    attack.owner = attack.sender = attr == battle::ATK_ATTR::HEAL ? Own().Hero() : Enemy().Hero();
    attack.power = power;
    attack.attr = attr | battle::ATK_ATTR::PENETRATION;
    const int before = body.Hp();
    body.SendAttack(attack);
    StepFrames(2);
    return std::abs(body.Hp() - before);
  };
  const auto hurt = [&](int power) { return hit(power, battle::ATK_ATTR::NORMAL); };
  ASSERT_EQ(hurt(ending - 101), ending - 101);
  ASSERT_GT(hit(100, battle::ATK_ATTR::HEAL), 0);
  ASSERT_EQ(hurt(100), 100);
  EXPECT_TRUE(FindComponent<AcBattleSkillDamageField>()) << "a point short";
  ASSERT_EQ(hurt(1), 1);
  StepFrames(2);
  EXPECT_FALSE(FindComponent<AcBattleSkillDamageField>());
  EXPECT_FALSE(Own().Object().FindDescendant("DamageField"));
}

TEST_F(HeroSkillTest, ALevelFromASnapshotShowsOneLowerUntilItsUse) {
  StartDuel({"nt00", SP_SKILL07, "body"}, 12);
  auto& levels = Own().Object().RequireComponent<AcBattleSkillSuperNeet>();
  const Ptr<AcSkillParamGrowth> skill = PlayerOf(Own()).GetSpecialSkillParamGrowth();
  for (int level = 0; level < 3; ++level)
    levels.AddNeetLevelFromSync(skill, skill->GetSkillParam(0));
  StepFrames(2);
  EXPECT_EQ(Own().Hero()->int_sp_skill_param(), 2);
  UseSkill();
  EXPECT_EQ(levels.GetNeetLevel(), 3);
  EXPECT_EQ(levels.GetSkillCount(), 3);
  EXPECT_EQ(Own().Hero()->int_sp_skill_param(), 3);
  EXPECT_EQ(Own().Hero()->GetBuffDebuffListBySkillId(SP_SKILL07).size(), 3u);
}

}  // namespace
}  // namespace varnex
