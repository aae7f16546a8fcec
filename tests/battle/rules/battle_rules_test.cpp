#include "battle/flow/battle_manager_base.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_score.h"
#include "battle/players/cards/card_real.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_utility.h"
#include "battle/rules/formulas/attack_power.h"
#include "battle/rules/object/battle_object.h"
#include "battle/skills/range/battle_skill_range.h"
#include "battle/stage/land/stage_land.h"
#include "core/time/game_timer.h"
#include "engine/base/time.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "masterdata/tunables/tunable_figures.h"
#include "support/battle/battle_fixture.h"
#include "support/master_data.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using battle::ATK_ATTR;
using Controller = AcBattleController;
using Effect = AttackParam::Parameter;

// The own hero and an enemy stand in the open, out of each other's reach.
class BattleRulesTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    StartBattle({.allies = {{}}, .enemies = {{}}});
    PlaceFacing(Own(), Enemy(), 8);
  }

  static void Give(AcBattleHeroControl& to, AcBattleHeroControl& from, Effect effect,
                   int cardId = 0) {
    AttackParam attack = AcBattleUtility::CreateForwardAttack(from, 0);
    attack.attr = ATK_ATTR::SKILL;
    attack.card_id = cardId;
    attack.AddParam(effect);
    attack.SetSkillRecordId(CS_FRONT_ATTACK00);
    to.Hero()->SendAttack(attack);
    StepFrames();
  }

  // The HP that the own hero loses to a hit that exceeds its defence by this much.
  static int Strike(int excess, AcBattleObject* by = Enemy().Hero()) {
    AttackParam attack = AcBattleUtility::CreateSelfAttack(*by);
    attack.attr = ATK_ATTR::NORMAL;
    attack.power = ToInt(Own().HeroReal().TotalDefense()) + excess;
    const int before = Own().Hero()->Hp();
    Own().Hero()->SendAttack(attack);
    StepFrames();
    return before - Own().Hero()->Hp();
  }
};

TEST_F(BattleRulesTest, AGuardSoftensHitsAndKeepsDebuffsOffUntilItIsBroken) {
  EXPECT_EQ(Strike(200), 200);
  Give(Own(), Own(), {SKILL_GUARD, 10, 0.25f});
  EXPECT_EQ(Strike(200), 50);
  Give(Own(), Enemy(), {SKILL_SILENT, 10});
  EXPECT_FALSE(Own().Hero()->IsSilentDebuff());
  Give(Own(), Enemy(), {SKILL_DESTROY_BUFF, 0, SKILL_TYPE_EXT_ALL, 0, 1});
  EXPECT_TRUE(Own().Hero()->IsGuardBuff());
  Give(Own(), Enemy(), {SKILL_DESTROY_BUFF, 0, SKILL_TYPE_EXT_ALL});
  EXPECT_EQ(Strike(200), 200);
  Give(Own(), Enemy(), {SKILL_SILENT, 10});
  EXPECT_TRUE(Own().Hero()->IsSilentDebuff());
}

TEST_F(BattleRulesTest, ACounterAbsorbsOneHitAndIsUsedUp) {
  Give(Own(), Own(), {SKILL_COUNTER_ATTACK, 10, 0.5f}, 100001);
  EXPECT_EQ(Strike(200), 0);
  EXPECT_FALSE(Own().Hero()->HasBuffDebuffByEffectId(SKILL_COUNTER_ATTACK));
  EXPECT_EQ(Own().LastCounterTarget.Get(), Enemy().Hero().Get());
  StepSeconds(0.6f);
  EXPECT_EQ(Strike(200), 200);

  // One that meets no hit lapses on time.
  Give(Own(), Own(), {SKILL_COUNTER_ATTACK, 0.5f, 0.5f}, 100001);
  EXPECT_TRUE(Own().Hero()->HasBuffDebuffByEffectId(SKILL_COUNTER_ATTACK));
  EXPECT_TRUE(
      StepUntil([] { return !Own().Hero()->HasBuffDebuffByEffectId(SKILL_COUNTER_ATTACK); }, 1.5f));
  EXPECT_EQ(Strike(200), 200);
}

TEST_F(BattleRulesTest, AProtectorTakesAShareThatCannotKillIt) {
  Give(Own(), Ally(), {SKILL_PROTECTED, 10, 0.75f, 0.5f});
  AttackParam attack = AcBattleUtility::CreateSelfAttack(*Enemy().Hero());
  attack.power = 400;
  Controller::BeforeNotifyDamageObject(Own().Hero(), attack, false, false, false);
  EXPECT_EQ(attack.power, 100);
  EXPECT_EQ(*attack.protectPowers, std::vector{150});

  // Lists that the hit already carries, as one from the network does, are added to, and the
  // power that they already stand for is not cut again.
  attack.power = 400;
  attack.protectHeros = MakePtr<BattleObjectList>(BattleObjectList{Ally().Hero()});
  attack.protectPowers = MakePtr<std::vector<int>>(std::vector{50});
  attack.protectPowerRates = MakePtr<std::vector<float>>(std::vector{0.5f});
  Controller::BeforeNotifyDamageObject(Own().Hero(), attack, false, false, false);
  EXPECT_EQ(attack.power, 400);
  EXPECT_EQ(*attack.protectPowers, (std::vector{50, 150}));
  EXPECT_EQ(*attack.protectPowerRates, (std::vector{0.5f, 0.5f}));
  EXPECT_EQ(attack.protectHeros->size(), 2U);

  attack.attr2 = battle::ATK_ATTR_2::PROTECTED_DAMAGE;
  attack.power = 500;
  Ally().Hero()->SetHp(120);
  Controller::NotifyDamageObject(Ally().Hero(), attack, false, true);
  EXPECT_EQ(Ally().Hero()->Hp(), 1);
}

TEST_F(BattleRulesTest, AHeroDiesOnceRespawnsOnTimeAndIsInvincibleOnlyWhileItDoes) {
  SetTunable("HR_RESPAWN_TIME", {3});
  AcBattleHero& body = *Own().Hero();
  Strike(1000000);
  Strike(1000000);
  ASSERT_TRUE(StepUntil([] { return Own().IsDead(); }, 1));
  const float diedAt = Time::Now();
  ASSERT_TRUE(StepUntil([&] { return body.IsRespawning(); }, 5));
  EXPECT_NEAR(Time::Now() - diedAt, 3, 0.3f);
  EXPECT_EQ(PlayerOf(Own()).GetDeathCount(), 1);
  EXPECT_EQ(Manager().killCountOtherTeam(), 1);
  EXPECT_EQ(body.Hp(), body.MaxHp());
  EXPECT_TRUE(body.IsMutekiNotHide(true));
  ASSERT_TRUE(StepUntil([&] { return body.IsIdle(); }, 5));
  StepFrames(2);
  EXPECT_FALSE(body.IsMutekiNotHide(true));
}

// Each death waits the tunables' respawn time afresh. The body shows its respawn one frame past
// the time from its dying, the frame that the controller takes to take up the dead state; it
// takes up the respawn in the frame of the respawn itself.
TEST_F(BattleRulesTest, EveryDeathWaitsTheWholeRespawnTime) {
  const int respawnFrames =
      CeilToInt(TunableOf({"HR_RESPAWN_TIME", 1}) / AcGameTimer::Game().deltaTime());
  ASSERT_GT(respawnFrames, 30);
  AcBattleHero& body = *Own().Hero();
  for (int death = 1; death <= 3; ++death) {
    SCOPED_TRACE(death);
    PlaceFacing(Own(), Enemy(), 8);
    ASSERT_GT(Strike(1000000), 0);
    ASSERT_TRUE(StepUntil([&] { return body.IsDeading(); }, 1));
    int frames = 0;
    while (!body.IsRespawning() && frames < 2 * respawnFrames) {
      StepFrames();
      ++frames;
    }
    EXPECT_EQ(frames, respawnFrames + 1);
    ASSERT_TRUE(StepUntil([&] { return body.IsIdle(); }, 5));
  }
  EXPECT_EQ(PlayerOf(Own()).GetDeathCount(), 3);
}

// A kill pays its hero a kill and each other hero that hurt the victim since its last death one
// assist, however often it hit, and raises the killer's team a level; the next life of the victim
// starts with no one to pay.
TEST_F(BattleRulesTest, AKillPaysTheHelpersOfThisLifeOnceAndLevelsTheKillersTeam) {
  AcBattleHeroControl& victim = Enemy();
  const auto hurt = [&](AcBattleHeroControl& by, int damage) {
    AttackParam hit = AcBattleUtility::CreateSelfAttack(*by.Hero());
    hit.attr = ATK_ATTR::PENETRATION;
    hit.attr_ratio = 1;
    hit.power = damage;
    victim.Hero()->SendAttack(hit);
    StepFrames();
  };
  const auto kill = [&] {
    hurt(Own(), victim.Hero()->Hp());
    ASSERT_TRUE(StepUntil([&] { return victim.IsDead(); }, 1));
  };
  const auto score = [](AcBattleHeroControl& hero) { return PlayerOf(hero).BattlePlayerScore(); };
  const int ownLevel = PlayerOf(Own()).GetHeroLevel();
  const int enemyLevel = PlayerOf(victim).GetHeroLevel();
  const int allyLife = Ally().Hero()->MaxHp();

  hurt(Ally(), 10);
  hurt(Ally(), 10);
  hurt(Own(), 10);
  kill();
  EXPECT_EQ(score(Own())->KillCount(), 1);
  EXPECT_EQ(score(Own())->KillAssistCount(), 0) << "the killer";
  EXPECT_EQ(score(Ally())->KillAssistCount(), 1);
  EXPECT_EQ(PlayerOf(Own()).GetHeroLevel(), ownLevel + 1);
  EXPECT_EQ(PlayerOf(Ally()).GetHeroLevel(), ownLevel + 1);
  EXPECT_EQ(PlayerOf(victim).GetHeroLevel(), enemyLevel);
  EXPECT_GT(Ally().Hero()->MaxHp(), allyLife) << "the new level's life";
  EXPECT_EQ(Ally().Hero()->MaxHp(), Ally().HeroReal().TotalLife());
  // The score's weights of a kill and of a kill's assist.
  EXPECT_EQ(score(Own())->GetBattlePointKill(), ToInt(TunableOf({"BT_SCORE_PARAM", 2})));
  EXPECT_EQ(score(Ally())->GetBattlePointKill(), ToInt(TunableOf({"BT_SCORE_PARAM", 3})));

  ASSERT_TRUE(StepUntil([&] { return victim.Hero()->IsRespawning(); }, 10));
  ASSERT_TRUE(StepUntil([&] { return victim.Hero()->IsIdle(); }, 5));
  PlaceFacing(Own(), victim, 8);
  StepFrames(2);
  kill();
  EXPECT_EQ(score(Own())->KillCount(), 2);
  EXPECT_EQ(score(Ally())->KillAssistCount(), 1) << "nothing from the life before";
  EXPECT_EQ(PlayerOf(Ally()).GetHeroLevel(), ownLevel + 2);
}

// A hero under the heal for each kill gets that share of its life back at each kill, and at none
// without it.
TEST_F(BattleRulesTest, AKillHealsByTheShareThatTheHealForEachKillGives) {
  constexpr float kShare = 0.25f;
  AcBattleHero& body = *Own().Hero();
  for (const bool isHealing : {false, true}) {
    SCOPED_TRACE(isHealing);
    if (isHealing) Give(Own(), Own(), {SKILL_HEAL_EACH_KILL, 100, kShare});
    ASSERT_TRUE(StepUntil([] { return Enemy().Hero()->IsIdle(); }, 10));
    PlaceFacing(Own(), Enemy(), 8);
    body.SetHp(100);
    AttackParam hit = AcBattleUtility::CreateSelfAttack(body);
    hit.attr = ATK_ATTR::PENETRATION;
    hit.attr_ratio = 1;
    hit.power = Enemy().Hero()->Hp();
    Enemy().Hero()->SendAttack(hit);
    ASSERT_TRUE(StepUntil([] { return Enemy().IsDead(); }, 1));
    StepFrames(3);
    EXPECT_EQ(body.Hp() - 100, isHealing ? ToInt(static_cast<float>(body.MaxHp()) * kShare) : 0);
  }
}

// Besides the helpers of a kill, each buff that a mate put on the killer and each debuff that
// another than the killer put on the victim pays its giver an assist; a fall pays only the
// debuffs.
TEST_F(BattleRulesTest, AKillPaysAnAssistForEachBuffOnTheKillerAndDebuffOnTheVictim) {
  AcBattleHeroControl& victim = Enemy();
  const auto assists = [](AcBattleHeroControl& hero) {
    return PlayerOf(hero).BattlePlayerScore()->AssistCount();
  };
  for (const auto& [attr, buffAssists] : {std::pair{ATK_ATTR::NORMAL, 2}, {ATK_ATTR::FALL, 0}}) {
    SCOPED_TRACE(static_cast<int>(attr));
    ASSERT_TRUE(StepUntil([&] { return victim.Hero()->IsIdle(); }, 10));
    PlaceFacing(Own(), victim, 8);
    StepFrames(2);
    Give(Own(), Ally(), {SKILL_UP_ATTACK, 100, 1.1f});
    Give(Own(), Ally(), {SKILL_UP_DEFENCE, 100, 1.1f});
    Give(Own(), Own(), {SKILL_UP_SPEED, 100, 1.1f});
    Give(victim, Ally(), {SKILL_DOWN_SPEED, 100, 0.9f});
    Give(victim, Own(), {SKILL_DOWN_ATTACK, 100, 0.9f});
    StepFrames(2);
    const int allyBefore = assists(Ally());
    const int ownBefore = assists(Own());
    AttackParam hit = AcBattleUtility::CreateSelfAttack(*Own().Hero());
    hit.attr = attr | ATK_ATTR::PENETRATION;
    hit.attr_ratio = 1;
    hit.power = victim.Hero()->Hp();
    victim.Hero()->SendAttack(hit);
    ASSERT_TRUE(StepUntil([&] { return victim.IsDead(); }, 1));
    EXPECT_EQ(assists(Ally()) - allyBefore, buffAssists + 1);
    EXPECT_EQ(assists(Own()) - ownBefore, 0) << "the killer";
    ASSERT_TRUE(StepUntil([&] { return victim.Hero()->IsRespawning(); }, 10));
  }
}

// The buff for kills in a row raises the attack by its step a kill up to its count of kills, and
// the hero's death starts the row again.
TEST_F(BattleRulesTest, KillsInARowRaiseTheirBuffUpToItsCountUntilTheKillerDies) {
  constexpr float kStep = 0.1f;
  constexpr int kMostKills = 2;
  Give(Own(), Own(), {SKILL_KILL_COUNT_UP_ATTACK, 1000, kStep, kMostKills});
  const BuffDebuffPtr buff = Own().Hero()->GetBuffDebuffByEffectId(SKILL_KILL_COUNT_UP_ATTACK);
  ASSERT_TRUE(buff);
  EXPECT_FLOAT_EQ(buff->Param(), 1);
  for (int kills = 1; kills <= 3; ++kills) {
    ASSERT_TRUE(StepUntil([] { return Enemy().Hero()->IsIdle(); }, 10));
    PlaceFacing(Own(), Enemy(), 8);
    StepFrames(2);
    AttackParam hit = AcBattleUtility::CreateSelfAttack(*Own().Hero());
    hit.attr = ATK_ATTR::PENETRATION;
    hit.attr_ratio = 1;
    hit.power = Enemy().Hero()->Hp();
    Enemy().Hero()->SendAttack(hit);
    ASSERT_TRUE(StepUntil([] { return Enemy().IsDead(); }, 1));
    EXPECT_FLOAT_EQ(buff->Param(), 1 + kStep * static_cast<float>(std::min(kills, kMostKills)))
        << kills << " kills";
  }
  Strike(1000000);
  ASSERT_TRUE(StepUntil([] { return Own().IsDead(); }, 1));
  EXPECT_EQ(PlayerOf(Own()).ContinuousKillCount(), 0);
  EXPECT_FLOAT_EQ(buff->Param(), 1);
}

TEST_F(BattleRulesTest, AGiantThatSharesABotsIdEarnsItNoKill) {
  auto& giant = SceneObject::Create("Giant").AddComponent<AcBattleObject>();
  giant.SetObjectInfo(battle::TARGET_TYPE::TITAN, Enemy().UserId(), 0, 0);
  Strike(1000000, &giant);
  ASSERT_TRUE(StepUntil([] { return Own().IsDead(); }, 1));
  EXPECT_FALSE(Own().KillerObj);
  EXPECT_EQ(Manager().killCountOtherTeam(), 0);
  EXPECT_EQ(PlayerOf(Enemy()).GetKillCount(), 0);
}

TEST_F(BattleRulesTest, ATeleportAttackLandsBehindTheEnemyAndAnAreaSkillSparesFriends) {
  AddRows<AcMasterDataCardSkill>("id,target,skill_type1\n1730,TARGET_ENEMY,SKILL_TELEPORT_ATTACK");
  const auto skill = MakePtr<AcSkillParamGrowth>();
  skill->SetParam(AcMasterDataCardSkill::GetById(CS_TELEPORT04));
  Controller::NotifySpecialAttack(Own(), skill, 0, {Ally().Hero(), Enemy().Hero()}, nullptr,
                                  nullptr);
  EXPECT_TRUE(Ally().Hero()->GetDamageList().empty());
  EXPECT_EQ(Enemy().Hero()->GetDamageList().size(), 1u);
  EXPECT_LT(Dot(Own().Position() - Enemy().Position(), Enemy().Object().Forward()), 0);
  EXPECT_LT(Distance(Own().Position(), Enemy().Position()), 3);
}

// A skill of its own record, with its own effects, cast by the own hero.
Ptr<AcSkillParamGrowth> SkillOf(int id, const std::string& target) {
  AddRows<AcMasterDataCardSkill>("id,target\n" + std::to_string(id) + "," + target);
  auto skill = MakePtr<AcSkillParamGrowth>();
  skill->SetParam(AcMasterDataCardSkill::GetById(id));
  return skill;
}

AttackParam CastBy(AcBattleHeroControl& caster, std::initializer_list<Effect> effects,
                   int recordId = CS_FRONT_ATTACK00) {
  AttackParam attack = AcBattleUtility::CreateForwardAttack(caster, 0);
  attack.attr = ATK_ATTR::SKILL;
  attack.power = 10;
  for (const Effect& effect : effects) attack.AddParam(effect);
  attack.SetSkillRecordId(recordId);
  return attack;
}

// Which heroes a skill hits by its target kind, and that only a hit on a whole kind, or on the
// caster, holds the caster's swing.
TEST_F(BattleRulesTest, ASkillHitsByItsTargetKindAndOnlyAKindsHitHoldsTheSwing) {
  AcBattleObject& land = *AcBattleController::GetAllLandPoint().at(0);
  AcBattleHero& own = *Own().Hero();
  AcBattleHero& ally = *Ally().Hero();
  AcBattleHero& enemy = *Enemy().Hero();
  struct Case {
    const char* target;
    BattleObjectList listed;
    AcBattleObject* selected;
    int power;
    std::array<size_t, 3> hits;  // own, ally, enemy
    bool holds;
  };
  const Case cases[] = {
      {"TARGET_ENEMYONE", {&enemy}, &enemy, 10, {0, 0, 1}, false},
      {"TARGET_ENEMY", {&ally, &enemy}, nullptr, 10, {0, 0, 1}, true},
      {"TARGET_ENEMY", {&land, &ally}, nullptr, 10, {0, 0, 0}, false},
      {"TARGET_FRIEND", {&own, &ally, &enemy}, nullptr, 10, {1, 1, 0}, true},
      {"TARGET_EXCEPT_SELF", {&own, &ally, &enemy}, nullptr, 10, {0, 1, 1}, true},
      {"TARGET_ME", {}, nullptr, 10, {1, 0, 0}, true},
      {"TARGET_ENEMY", {&enemy}, nullptr, 0, {0, 0, 1}, false},
      {"TARGET_ENEMYLAND", {&enemy}, &enemy, 10, {0, 0, 0}, false},
  };
  int id = 9100;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.target << " power " << c.power);
    ASSERT_TRUE(StepUntil([&] { return !own.IsHitStop(); }, 5));
    for (AcBattleHero* body : {&own, &ally, &enemy}) body->GetDamageList().clear();
    AttackParam attack = CastBy(Own(), {});
    attack.power = c.power;
    Controller::NotifySkillAttack(Own(), attack, SkillOf(++id, c.target), c.listed, c.selected);
    EXPECT_EQ((std::array{own.GetDamageList().size(), ally.GetDamageList().size(),
                          enemy.GetDamageList().size()}),
              c.hits);
    EXPECT_EQ(own.IsHitStop(), c.holds);
  }
  // A heal never holds it.
  ASSERT_TRUE(StepUntil([&] { return !own.IsHitStop(); }, 5));
  AttackParam heal = CastBy(Own(), {});
  heal.attr |= ATK_ATTR::HEAL;
  Controller::NotifySkillAttack(Own(), heal, SkillOf(++id, "TARGET_ENEMY"), {&enemy}, nullptr);
  EXPECT_FALSE(own.IsHitStop());
}

// A healing card on its caster counts one heal when the caster lacks life, whatever else it
// lists, and marks its hit as a heal, which holds no swing.
TEST_F(BattleRulesTest, AHealingCardOnItsCasterCountsOnlyTheCastersWant) {
  Ptr<AcCardReal> heal;
  for (int slot = 0; slot < 4 && !heal; ++slot) {
    const Ptr<AcCardReal> card = PlayerOf(Own()).GetCardReal(slot);
    if (AcBattleUtility::HasHealSkill(card, nullptr)) heal = card;
  }
  ASSERT_TRUE(heal);
  ASSERT_EQ(heal->MdCardSkillRecordLink()->target, TARGET_ME);
  AcBattleHero& own = *Own().Hero();
  Ally().Hero()->SetHp(Ally().Hero()->MaxHp() / 2);
  const AcBattlePlayerScore& score = *PlayerOf(Own()).BattlePlayerScore();
  for (const auto [ownHp, counted] : {std::pair(own.MaxHp(), 0), {own.MaxHp() / 2, 1}}) {
    own.SetHp(ownHp);
    own.GetDamageList().clear();
    const int before = score.CardHealCount();
    Controller::NotifySkillAttack(Own(), heal, 0, {Ally().Hero()}, nullptr, nullptr);
    EXPECT_EQ(score.CardHealCount(), before + counted) << ownHp;
    EXPECT_FALSE(own.IsHitStop());
    ASSERT_EQ(own.GetDamageList().size(), 1u);
    const AttackParam& hit = own.GetDamageList().front();
    EXPECT_TRUE(hit.HasAttr(ATK_ATTR::HEAL));
    EXPECT_TRUE(hit.HasAttr(ATK_ATTR::SKILL));
    EXPECT_EQ(hit.card_id, heal->Id());
  }
}

// The recoil takes a share of the caster's life, truncated, and at least 1.
TEST_F(BattleRulesTest, ASelfDamagingSkillTakesAShareOfTheCastersLife) {
  AcBattleHero& own = *Own().Hero();
  own.SetObjectGaugeParam(1000);
  const auto skill = SkillOf(9200, "TARGET_NONE");
  struct Case {
    Effect effect;
    int power;
    ATK_ATTR attr;
  };
  const ATK_ATTR large = ATK_ATTR::DAMAGE_LARGE | ATK_ATTR::DAMAGE_SKILL;
  const Case cases[] = {
      {{SKILL_LARGE_SUICIDE, 0.05f, 2}, 50, large},
      {{SKILL_LARGE_SUICIDE, 0, 2}, 1, large},
      {{SKILL_SUICIDE, 0.0019f}, 1, ATK_ATTR{}},
      {{SKILL_UPPER_SUICIDE, 0.1239f, 2, 3}, 123, ATK_ATTR::DAMAGE_UPPER | ATK_ATTR::DAMAGE_SKILL}};
  for (const auto& [effect, power, attr] : cases) {
    SCOPED_TRACE(testing::Message() << effect.skillType << " " << effect.param1);
    own.GetDamageList().clear();
    AttackParam attack = CastBy(Own(), {effect});
    Controller::NotifySkillAttack(Own(), attack, skill, {}, nullptr);
    ASSERT_EQ(own.GetDamageList().size(), 1u);
    const AttackParam& recoil = own.GetDamageList().front();
    EXPECT_EQ(recoil.power, power);
    EXPECT_EQ(recoil.attr, ATK_ATTR::SUICIDE | attr);
    EXPECT_EQ(recoil.to_pos, own.Position());
    EXPECT_FALSE(own.IsHitStop());
    if (effect.skillType == SKILL_SUICIDE) {
      EXPECT_EQ(recoil.GetParamNum(), 0);
      continue;
    }
    ASSERT_EQ(recoil.GetParamNum(), 1);
    const Effect carried = recoil.GetSkillParameter(0);
    EXPECT_EQ(carried.skillType, effect.skillType == SKILL_LARGE_SUICIDE ? 11 : 12);
    EXPECT_EQ(
        std::tie(carried.param1, carried.param2, carried.param3, carried.param4),
        std::make_tuple(0.0f, 2.0f, effect.skillType == SKILL_LARGE_SUICIDE ? 0.0f : 3.0f, 0.0f));
  }
}

// With no enemy standing a teleport attack warps the caster onto its own spot; a nearer enemy
// that is down does not draw it either.
TEST_F(BattleRulesTest, ATeleportAttackWithNoEnemyStandingLeavesTheCasterWhereItIs) {
  const auto skill = SkillOf(9250, "TARGET_NONE");
  const Vec3 start = Own().Position();
  Enemy().Hero()->SetHp(0);
  AttackParam attack = CastBy(Own(), {{SKILL_TELEPORT_ATTACK}});
  Controller::NotifySkillAttack(Own(), attack, skill, {}, nullptr);
  StepFrames();
  EXPECT_LT(Distance(Own().Position(), start), 0.1f);
  Enemy().Hero()->ResetHp();
  attack = CastBy(Own(), {{SKILL_TELEPORT_ATTACK}});
  Controller::NotifySkillAttack(Own(), attack, skill, {}, nullptr);
  StepFrames();
  EXPECT_LT(Distance(Own().Position(), Enemy().Position()), 3);
}

// One hero skill splits its combined buff, leaving out the parts that change nothing.
TEST_F(BattleRulesTest, TheBerserkSkillBuffsOnlyWhatItChanges) {
  AcBattleHero& own = *Own().Hero();
  own.ClearBuffDebuff();
  AttackParam attack = CastBy(Own(), {{SKILL_UP_ATTACK_DEFENCE_SPEED, 10, 1.2f, 1, 1.5f}}, 5260);
  Controller::NotifySkillAttack(Own(), attack, SkillOf(9300, "TARGET_NONE"), {}, nullptr);
  EXPECT_TRUE(own.GetBuffDebuffByEffectId(SKILL_UP_ATTACK));
  EXPECT_FALSE(own.GetBuffDebuffByEffectId(SKILL_UP_DEFENCE));
  EXPECT_TRUE(own.GetBuffDebuffByEffectId(SKILL_UP_SPEED));

  own.ClearBuffDebuff();
  attack = CastBy(Own(), {{SKILL_UP_ATTACK_DEFENCE_SPEED, 10, 1.2f, 1, 1.5f}});
  Controller::NotifySkillAttack(Own(), attack, SkillOf(9301, "TARGET_NONE"), {}, nullptr);
  EXPECT_TRUE(own.GetBuffDebuffList().empty()) << "another skill gives none";
}

// A lasting trap waits 3 s before it acts, but for one skill whose trap acts at once.
TEST_F(BattleRulesTest, AContinuousTrapPreparesForThreeSecondsButForOneSkill) {
  for (const auto [recordId, prepare] : {std::pair(5440, 0.0f), {5441, 3.0f}}) {
    AttackParam attack = CastBy(Own(), {{SKILL_SET_DAMAGE_CONTINUOUS, 5, 1, 1, 1}}, recordId);
    Controller::NotifySkillAttack(Own(), attack, SkillOf(recordId, "TARGET_NONE"), {}, nullptr);
    const auto ranges = FindComponents<AcBattleSkillRange>();
    ASSERT_FALSE(ranges.empty());
    EXPECT_FLOAT_EQ(ranges.back()->PrepareTime(), prepare) << recordId;
    for (AcBattleSkillRange* range : ranges) DestroyNow(&range->Object());
  }
}

TEST_F(BattleRulesTest, EveryEffectCanLandOnAHero) {
  AcBattleHero& body = *Enemy().Hero();
  for (int effectId = SKILL_DAMAGE; effectId <= SKILL_NORMAL_DAMAGE_LOST_LIFE; ++effectId) {
    AttackParam attack = AcBattleUtility::CreateForwardAttack(Own(), 0);
    attack.attr = ATK_ATTR::SKILL | ATK_ATTR::DAMAGE_SKILL;
    attack.power = 1;
    attack.AddParam(effectId, 1, 1, 1, 1);
    attack.SetSkillRecordId(CS_FRONT_ATTACK00);
    body.ResetHp();
    Controller::BeforeNotifyDamageObject(body, attack, false, false, false);
    Controller::NotifyDamageObject(body, attack, false, false);
    EXPECT_EQ(body.Hp() < body.MaxHp(), effectId != SKILL_RETURN) << effectId;
    body.ClearBuffDebuff();
  }
}

TEST_F(BattleRulesTest, TheResultIsSeenFromTheOwnTeam) {
  Controller::NotifyGameEnd(2);
  EXPECT_EQ(Controller::GetBattleResultWinLose(), EWinLoseType::Lose);
  EXPECT_TRUE(Controller::IsWinner(Enemy()));
  Controller::SetWinnerGroupId(0);
  EXPECT_EQ(Controller::GetBattleResultWinLose(), EWinLoseType::Draw);
}

// The host ends a battle that names no winner by the lands: equal counts are a draw.
TEST_F(BattleRulesTest, AnEndWithoutAWinnerIsDecidedByTheLandsOnTheHost) {
  const StageLandList lands = Controller::GetAllLandPoint();
  ASSERT_EQ(lands.size(), 5U);
  ASSERT_TRUE(Controller::IsHost());
  const auto hold = [&](const std::vector<int>& groups) {
    for (size_t i = 0; i < lands.size(); ++i) lands[i]->SetGroupId(groups[i]);
  };
  hold({1, 1, 2, 2, 0});
  EXPECT_EQ(Controller::CalcWinnerGroup(), 0);
  hold({2, 1, 2, 2, 0});
  EXPECT_EQ(Controller::CalcWinnerGroup(), 2);
  hold({1, 1, 1, 2, 2});
  Controller::NotifyGameEnd(0);
  EXPECT_EQ(Controller::WinnerGroupId(), 1);
}

}  // namespace
}  // namespace varnex
