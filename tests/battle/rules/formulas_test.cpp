/*
 * Checks the battle formulas on bare scene objects, with no battle running. Most tests walk a
 * table of inputs and worked results, building buffs with one shared helper and objects with
 * another, so that each figure depends only on what its row names. The damage tests put buffs on
 * the victim or the healer and then read the amount for a single hit. The buff tests cover
 * stacking, duration and tick timing, and the rest cover pushes, pulls, target distance and effect
 * names. The pull test depends on what stands in the scene, so its order of steps matters.
 */
#include <gtest/gtest.h>

#include "battle/rules/battle_utility.h"
#include "battle/rules/formulas/attack_power.h"
#include "battle/rules/formulas/buff_formulas.h"
#include "battle/rules/formulas/push_formulas.h"
#include "battle/rules/object/battle_object.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

using namespace AcBattleUtility;
using namespace MASTER_CARD_ID;
using battle::ATK_ATTR;
using Effect = AttackParam::Parameter;

// Fills everything a test doesn't vary with zero or null. The defaults, passive and category 0,
// give buffs that multiply together rather than compete, as the stacking test below shows.
BuffDebuffPtr Buff(Effect effect, ESkillSourceType source = ESkillSourceType::Passive,
                   int category = 0) {
  return CreateBattleObjectBuffDebuffFromSkill(0, nullptr, effect, 0, EBuffDebuffArea::Personal, 0,
                                               nullptr, category, source, nullptr);
}

// Each call makes a separate object, so buffs and life given to one never reach another.
AcBattleObject& NewObject() { return SceneObject::Create("Object").AddComponent<AcBattleObject>(); }

// The victim has 40 defence, so a plain hit of 100 takes 60. The amplified row doubles the power
// before defence and adds its flat 7 last: 100 * 2 - 40 + 7 = 167.
TEST(DamageFormula, FollowsTheWorkedFigures) {
  struct Case {
    const char* what;
    int power;
    ATK_ATTR attr;
    // For the NODEFENCE kinds this holds a power of its own and the share of defence it ignores:
    // 50 - 40 * (1 - 0.25) = 20. For the attributes that work on life it holds only the share,
    // under type 0.
    Effect effect;
    // Added in this order, which the two absorbing rows swap to show that it makes no difference.
    std::vector<Effect> buffs;
    int expected;
    // The part of the damage that the NODEFENCE effects carry. A guard doesn't cut it: 50 - 40 *
    // 0.5 stays 30. It has no minimum of 1, so it is 0 when the remaining defence of 30 meets or
    // exceeds it.
    int expectedFix = 0;
  };
  // Lets 0.6 of the damage through, after defence. The card buff of 0.5 halves what the guard
  // holds back, from 0.4 to 0.2, so (110 - 40) * 0.8 = 56.
  const Effect guard{SKILL_GUARD, 5, 0.6f};
  // With this buff the guard has no effect: both rows give 60, not the 36 that a guard alone would
  // leave.
  const Effect absorb{SKILL_DAMEGE_TO_LIFE, 5, 1};
  const Case cases[] = {
      {"plain", 100, {}, {}, {}, 60},
      {"at least 1", 30, {}, {}, {}, 1},
      {"no power", 0, {}, {}, {}, 0},
      {"half a guard", 110, {}, {}, {guard, {SKILL_CARD_GURAD_UP, 5, 0.5f}}, 56},
      {"absorbing hides a later guard", 100, {}, {}, {absorb, guard}, 60},
      {"absorbing undoes an earlier guard", 100, {}, {}, {guard, absorb}, 60},
      {"amplified", 100, {}, {}, {{SKILL_AMPLIFY_DAMAGE, 5, 2, 7}}, 167},
      {"defence down", 100, {}, {}, {{SKILL_DOWN_DEFENCE, 5, 0.5f}}, 80},
      {"weak element", 100, ATK_ATTR::FIRE, {}, {}, 110},
      {"piercing", 100, ATK_ATTR::PENETRATION, {}, {guard}, 100},
      {"heal", 100, ATK_ATTR::HEAL, {}, {guard}, 100},
      {"fixed part", 0, {}, {SKILL_DAMAGE_NODEFENCE, 50, 0.5f}, {guard}, 0, 30},
      {"a quarter ignored", 100, {}, {SKILL_DAMAGE_NODEFENCE, 50, 0.25f}, {}, 60, 20},
      {"fixed over defence", 100, {}, {SKILL_MID_DAMAGE_NODEFENCE, 31, 0.25f}, {}, 60, 1},
      {"fixed at defence", 100, {}, {SKILL_LARGE_DAMAGE_NODEFENCE, 30, 0.25f}, {}, 60, 0},
      {"fixed under defence", 100, {}, {SKILL_UPPER_DAMAGE_NODEFENCE, 29, 0.25f}, {}, 60, 0},
      {"down to a share", 0, ATK_ATTR::DAMAGE_SET_HP_PER, {0, 0.3f}, {}, 200},
      {"already below the share", 0, ATK_ATTR::DAMAGE_SET_HP_PER, {0, 0.6f}, {}, 1},
      {"down to a share cut down", 0, ATK_ATTR::DAMAGE_SET_HP_PER, {0, 0.3337f}, {}, 166},
      {"a share of life", 0, ATK_ATTR::DAMAGE_HP_PER, {0, 0.25f}, {}, 250},
      {"a share of life cut down", 0, ATK_ATTR::DAMAGE_HP_PER, {0, 0.3337f}, {}, 333},
      {"a share of life of at least 1", 0, ATK_ATTR::DAMAGE_HP_PER, {0, 0.0001f}, {}, 1},
      {"saturates", INT32_MAX, ATK_ATTR::FIRE, {}, {{SKILL_AMPLIFY_DAMAGE, 5, 2, 1000}}, INT32_MAX},
  };
  for (const Case& c : cases) {
    AcBattleObject& victim = NewObject();
    victim.SetObjectGaugeParam(1000);
    // Half of the full life, so that a share of full life and the life left over give different
    // figures. Going down to 0.3 takes 500 - 300 = 200, while a target of 600 is already passed
    // and takes 1.
    victim.SetHp(500);
    for (const Effect& buff : c.buffs) victim.AddBuffDebuff(Buff(buff));
    AttackParam attack = CreateSelfAttack(NewObject());
    attack.power = c.power;
    attack.attr = c.attr;
    // Counts only for the rows with an element: fire makes 100 * 1.5 - 40 = 110, while the plain,
    // piercing and heal rows ignore it.
    attack.attr_ratio = 1.5f;
    attack.AddParam(c.effect);
    const DamageAmount amount = CalcDamage(attack, victim, {40, 1000, EAttributeType::Tree});
    EXPECT_EQ(amount.power, c.expected) << c.what;
    EXPECT_EQ(amount.fixPower, c.expectedFix) << c.what;
  }
}

// Only the healer's buffs on healing cards (param4 60) scale a heal; stolen life is paid as taken.
TEST(DamageFormula, AHealFollowsTheHealersBuffsOnHealingCards) {
  struct Case {
    const char* what;
    ATK_ATTR attr;
    std::vector<Effect> healerBuffs;
    int expected;
  };
  // The last value has to reach 60 for the buff to touch a heal; the row with 59.9 leaves the heal
  // at 100.
  const Effect halved{SKILL_CARD_DOWN_ATTACK, 5, 0.5f, 0, 60};
  const Case cases[] = {
      {"no buff", ATK_ATTR::HEAL, {}, 100},
      {"halved", ATK_ATTR::HEAL, {halved}, 50},
      {"raised and halved", ATK_ATTR::HEAL, {halved, {SKILL_CARD_UP_ATTACK, 5, 3, 0, 60}}, 150},
      {"other cards", ATK_ATTR::HEAL, {{SKILL_CARD_DOWN_ATTACK, 5, 0.5f, 0, 59.9f}}, 100},
      {"stolen", ATK_ATTR::HEAL | ATK_ATTR::STOLEN, {halved}, 100},
  };
  for (const Case& c : cases) {
    AcBattleObject& healer = NewObject();
    for (const Effect& buff : c.healerBuffs) healer.AddBuffDebuff(Buff(buff));
    AttackParam attack = CreateSelfAttack(healer);
    attack.power = 100;
    attack.attr = c.attr;
    AcBattleObject& victim = NewObject();
    // A guard on the receiver must not shrink a heal, so every expected figure leaves it out.
    victim.AddBuffDebuff(Buff({SKILL_GUARD, 5, 0.6f}));
    EXPECT_EQ(CalcDamage(attack, victim, {40, 1000, EAttributeType::Tree}).power, c.expected)
        << c.what;
  }
}

TEST(AttackPower, AddsToTheTotalOrCarriesItInTheEffect) {
  float total = 0;
  std::vector<float> params;
  // Goes into the total, 200 * 1.5 * 0.5 = 150, and its parameters are recorded unscaled.
  CalculateAttackPower(200, {SKILL_DAMAGE, 1.5f}, 0.5f, total, &params);
  // Leaves the total alone and carries its power in its first parameter instead: 200 * 2 * 0.5 =
  // 200. Each effect appends five values, its type and then four parameters.
  CalculateAttackPower(200, {SKILL_DAMAGE_NODEFENCE, 2, 0.5f}, 0.5f, total, &params);
  EXPECT_EQ(total, 150);
  EXPECT_EQ(params, (std::vector<float>{10, 1.5f, 0, 0, 0, 290, 200, 0.5f, 0, 0}));
}

TEST(BuffFormulas, OnlyTheStrongestOfRivalsCounts) {
  const auto attack = [](const BuffDebuffList& list) {
    return CalcBuffDebuffParam(100, list, EBuffDebuffPotencyType::Attack);
  };
  const auto card = [](int type, float value) {
    return Buff({type, 5, value}, ESkillSourceType::Card);
  };
  const auto passive = [](float value, int category) {
    return Buff({SKILL_UP_ATTACK, 5, value}, ESkillSourceType::Passive, category);
  };
  EXPECT_FLOAT_EQ(attack({card(SKILL_UP_ATTACK, 1.1f), card(SKILL_UP_ATTACK, 1.3f)}), 130);
  // One winner is chosen for each direction, the lowest factor among the reductions, and the two
  // winners multiply: 100 * 2 * 0.7 = 140.
  EXPECT_FLOAT_EQ(attack({card(SKILL_DOWN_ATTACK, 0.7f), card(SKILL_DOWN_ATTACK, 0.9f),
                          card(SKILL_UP_ATTACK, 2)}),
                  140);
  // Passives of category 0 all multiply, 2 * 1.5, but two that share category 30 are rivals and
  // only the 2 counts.
  EXPECT_FLOAT_EQ(attack({passive(2, 0), passive(1.5f, 0)}), 300);
  EXPECT_FLOAT_EQ(attack({passive(2, 30), passive(1.5f, 30)}), 200);

  const BuffDebuffPtr rage = Buff({SKILL_DAMAGE_TO_ATTACK, 5, 1});
  // A flat amount added after the factors: 100 * 1.2 + 15 = 135, not 115 * 1.2 = 138.
  rage->RawParam = 15;
  EXPECT_FLOAT_EQ(attack({passive(1.2f, 0), rage}), 135);
  EXPECT_FLOAT_EQ(attack({Buff({SKILL_TIMER_UP_ATTACK, 5, 2})}), 100)
      << "a delayed buff starts switched off";
}

TEST(BuffFormulas, HeroSkillsIgnoreTheStunCut) {
  const BuffDebuffList held{Buff({SKILL_STUN_TIMECUT, 5, 0.25f})};
  // The resistance and the cut multiply: 3 * 0.8 * (1 - 0.25) = 1.8. With the last argument true
  // the cut drops out but the resistance stays, giving 2.4.
  EXPECT_FLOAT_EQ(CalcDuration(3, SKILL_STAN, {.stun = 0.8f}, held, false), 1.8f);
  EXPECT_FLOAT_EQ(CalcDuration(3, SKILL_STAN, {.stun = 0.8f}, held, true), 2.4f);
}

// Each ailment lasts by its own resistance, and the holder's own lengthening counts only on the
// state abnormalities.
TEST(BuffFormulas, EachAilmentLastsByItsOwnRatio) {
  const BuffDebuffList held{Buff({SKILL_SELF_DEBUFF_TIME_UP, 5, 1.5f})};
  const AilmentTimeRatios ratios{.stun = 0.8f, .silent = 0.5f, .poison = 2};
  // From a base of 4 s, a stun lasts 4 * 0.8 * 1.5 = 4.8. The SUICIDE kinds use the same
  // resistance as their plain forms but miss the 1.5, as does the flash.
  const std::pair<int, float> cases[] = {{SKILL_STAN, 4.8f},
                                         {SKILL_SILENT, 3},
                                         {SKILL_SILENT_SUICIDE, 2},
                                         {SKILL_DAMAGE_OVER_TIME, 12},
                                         {SKILL_DAMAGE_OVER_TIME_SUICIDE, 8},
                                         {SKILL_FREEZE, 6},
                                         {SKILL_FLASH, 4}};
  for (const auto& [effect, seconds] : cases) {
    EXPECT_FLOAT_EQ(CalcDuration(4, effect, ratios, held, false), seconds) << effect;
  }
}

TEST(BuffFormulas, AnEffectOverTimeStrikesWhenItsAgeCrossesAWholeInterval) {
  // Age before, age now and whether it strikes, for an interval of 1 s. An age that starts exactly
  // on 1 doesn't strike again, and a step from 0.5 to 2 gives a single yes although it reaches two
  // whole intervals.
  const std::tuple<float, float, bool> cases[] = {
      {0.95f, 1.02f, true}, {1.02f, 1.9f, false}, {1, 1.5f, false}, {0.5f, 2, true}};
  for (const auto& [before, now, strikes] : cases) {
    const BuffDebuffPtr entry = Buff({SKILL_DAMAGE_OVER_TIME, 5, 10});
    entry->PreLastTime = before;
    entry->LastTime = now;
    EXPECT_EQ(IsContinuityBuffDebuffApplyTiming(*entry, 1), strikes) << before << " " << now;
  }
}

TEST(PushFormulas, AHitWithoutDirectionPushesBackwards) {
  // The effect's second parameter is the strength, here 6 along the negative z axis.
  const PushParam push = CalcPushParam(NewObject(), {}, {SKILL_LARGE_DAMAGE, 1, 6}, nullptr);
  EXPECT_TRUE(Approximately(push.direction * push.power, Vec3(0, 0, -6)));
  // The height of the hit's direction is dropped, so (2, 9, 0) becomes a unit push along x. That
  // is scaled by the third parameter, 3, and the second, 8, becomes the lift.
  const PushParam launch =
      CalcPushParam(NewObject(), {.to_pos = {2, 9, 0}}, {SKILL_UPPER_DAMAGE, 1, 8, 3}, nullptr);
  EXPECT_TRUE(Approximately(launch.direction * launch.power, Vec3(3, 8, 0)));
}

TEST(PushFormulas, APullEndsInFrontOfTheAttackerOrAtAWall) {
  Spawn("components: [AcBattleParam]");
  const AcBattleObject& victim = NewObject();
  const auto pull = [&](float rate) {
    return CalcPullPos(0, &NewObject(), victim, kZero, {0, 0, 10}, rate).z;
  };
  // A full pull from z = 10 stops 2 in front of the attacker at the origin; half a pull covers 4
  // of those 8 units and ends at 6.
  EXPECT_FLOAT_EQ(pull(1), 2);
  EXPECT_FLOAT_EQ(pull(0.5f), 6);
  // Spawned after the free pulls, which it would block. It fills z from 4.5 to 5.5, so the pull
  // stops half a unit before the far face, at 6, and the cast from the origin half a unit before
  // the near one, at 4.
  Spawn("{position: [0, 0, 5], components: [{BoxCollider: {size: [4, 4, 1]}}]}");
  EXPECT_NEAR(pull(1), 6, 0.1f);
  EXPECT_NEAR(GetRaycastedPositionByTwoStepCheck(kZero, {0, 0, 10}, 1, 0.5f, LayerMask::All()).z, 4,
              0.01f);
}

TEST(TargetQueries, ATargetBehindCountsAsFartherAndOneOnTheSpotAsNearest) {
  Spawn("components: [AcBattleParam]");
  // Height is ignored, so 3 up and 5 ahead is 5 away, and a target straight overhead is at 0. The
  // same 5 behind counts as 25.
  EXPECT_EQ(CalcTargetDist(kForward, kZero, {0, 3, 5}), 5);
  EXPECT_EQ(CalcTargetDist(kForward, kZero, {0, 0, -5}), 25);
  EXPECT_EQ(CalcTargetDist(kForward, kZero, {0, 3, 0}), 0);
}

TEST(SkillEffectName, BecomesTheSkillsOwn) {
  const auto record = MakePtr<AcMasterDataCardSkillRecord>();
  record->file = "abc";
  // The word "base" gives way to the record's file name while the rest of the name stays. With 100
  // as the last argument a fixed reflect name takes its place instead, and a name without "base"
  // comes back unchanged.
  EXPECT_EQ(GetSkillEffectName("fx_skill_hit_base_01", record, nullptr, 0), "fx_skill_hit_abc_01");
  EXPECT_EQ(GetSkillEffectName("fx_skill_base_02", record, nullptr, 3), "fx_skill_abc_02");
  EXPECT_EQ(GetSkillEffectName("fx_skill_base_01", record, nullptr, 100),
            "fx_skill_reflect_attack02_01");
  EXPECT_EQ(GetSkillEffectName("fx_dash_01", record, nullptr, 0), "fx_dash_01");
}

}  // namespace
}  // namespace varnex
