/*
 * Applies effects that change card strength, cooldowns, the skill gauge, the hero's position or
 * its form, and compares the outcome with figures worked out from the hero's own stats. CastOnSelf
 * applies an effect to the own hero and steps a few frames, after which a test reads the deck, the
 * gauge or the hero. Gauge tests set the gauge to a known value before each measurement, since it
 * also charges by itself as time passes.
 */
#include "battle/actions/hero_real.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_skill_gauge.h"
#include "battle/players/cards/battle_card_deck_system.h"
#include "battle/players/cards/card_deck.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/rules/formulas/buff_formulas.h"
#include "battle/skills/skill_fixture.h"
#include "battle/stage/land/stage_land.h"
#include "battle/stage/stage.h"
#include "battle/stage/stage_manager.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/records/vocabulary/hero_kinds.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using Potency = EBuffDebuffPotencyType;

// Effects on the cards, the gauge and the place of a real hero, which no card of the sample
// deck carries.
class DeckAndGaugeEffectsTest : public SkillTest {
 protected:
  static AcBattlePlayerSkillGauge& GaugeOf(const AcBattleHeroControl& hero) {
    return *PlayerOf(hero).BattlePlayerSkillGauge();
  }

  static AcBattleCardDeckSystem& DeckOf(const AcBattleHeroControl& hero) {
    return *hero.HeroReal().CardDeckLink()->BattleCardDeckSystem();
  }

  // The base value is 1, so the result is the bare factor that the own hero's records give to this
  // card.
  static float FactorFor(Potency potency, const SkillRecordPtr& record) {
    return AcBattleUtility::CalcBuffDebuffParam(1, Own().Hero()->GetBuffDebuffList(), potency,
                                                battle::ATK_ATTR::NONE, record);
  }

  static void CastOnSelf(const Effect& effect) {
    Cast(MakeSkill(effect, TARGET_ME), Own());
    StepFrames(3);
  }
};

TEST_F(DeckAndGaugeEffectsTest, CardModifiersTouchOnlyTheCardsOfTheirStateAndLapse) {
  StartDuel();
  const SkillRecordPtr named = PlayerOf(Own()).GetSkillRecord(0);
  ASSERT_TRUE(named);
  SkillRecordPtr other;
  for (const auto& record : AcMasterDataCardSkill::GetList()) {
    // The loop does not stop at a match, so the last fitting record is kept. State 0 is passed
    // over, as is the state of the named card.
    if (record->skill_state != 0 && record->skill_state != named->skill_state) other = record;
  }
  ASSERT_TRUE(other);
  const struct {
    int effectId;
    Potency potency;
    float factor;
  } cases[] = {
      {SKILL_CARD_UP_ATTACK, Potency::SkillAttack, 1.5f},
      {SKILL_CARD_DOWN_ATTACK, Potency::SkillAttack, 0.5f},
      {SKILL_CARD_UP_COOLING, Potency::SkillCoolDown, 1.5f},
      {SKILL_CARD_DOWN_COOLING, Potency::SkillCoolDown, 0.5f},
  };
  for (const auto& [effectId, potency, factor] : cases) {
    SCOPED_TRACE(effectId);
    // The figures are a duration of 1 s, the factor and the card state it applies to.
    CastOnSelf({effectId, 1, factor, static_cast<float>(named->skill_state)});
    EXPECT_FLOAT_EQ(FactorFor(potency, named), factor);
    EXPECT_FLOAT_EQ(FactorFor(potency, other), 1);
    EXPECT_TRUE(StepUntil([&] { return FactorFor(potency, named) == 1; }, 2));
    // The list has to be empty again, or a modifier left over from this case would be multiplied
    // into a later one.
    EXPECT_TRUE(Own().Hero()->GetBuffDebuffList().empty());
  }
}

TEST_F(DeckAndGaugeEffectsTest, AShorterCooldownIsWhatTheNextCardWaitsAndAResetClearsIt) {
  StartDuel();
  const auto cooldownAfterCard = [] {
    // Clearing the cooldowns first means that the wait for a value above zero catches the one this
    // use starts and not the rest of an earlier one.
    DeckOf(Own()).ResetCooldDownAll();
    EXPECT_TRUE(Own().SkillAttack(0, 0, false));
    EXPECT_TRUE(StepUntil([] { return DeckOf(Own()).GetCardSkillCoolDown(0) > 0; }, 3));
    return DeckOf(Own()).GetCardSkillCoolDown(0);
  };
  const float plain = cooldownAfterCard();
  StepSeconds(3);
  const SkillRecordPtr card = PlayerOf(Own()).GetSkillRecord(0);
  // At 60 s the modifier outlasts the next card use, whose wait may take up to 3 s.
  CastOnSelf({SKILL_CARD_DOWN_COOLING, 60, 0.5f, static_cast<float>(card->skill_state)});
  EXPECT_NEAR(cooldownAfterCard(), plain * 0.5f, 0.1f);

  CastOnSelf({SKILL_RESET_COOLING});
  // The lambda is not called again, so the zero comes from the effect and not from
  // ResetCooldDownAll.
  EXPECT_EQ(DeckOf(Own()).GetCardSkillCoolDown(0), 0);
}

TEST_F(DeckAndGaugeEffectsTest, GaugeEffectsFillMoveAndSpeedTheGauge) {
  StartDuel();
  AcBattlePlayerSkillGauge& own = GaugeOf(Own());
  AcBattlePlayerSkillGauge& enemy = GaugeOf(Enemy());
  const float ratio = Own().HeroReal().TotalHeroSkillGaugeRatio();

  own.SetCurrentValue(0);
  CastOnSelf({SKILL_ADD_SKILLPOW_ONCE, 0.25f});
  // The effect gives a share of the full gauge, scaled by the hero's ratio: at a ratio of 1, 0.25
  // fills a quarter. The tolerance of 1 leaves room for what charges by itself during the frames
  // stepped.
  EXPECT_NEAR(own.CurrentValue(), 0.25f * ratio * own.GaugeMax(), 1);

  own.SetCurrentValue(0);
  enemy.SetCurrentValue(40);
  Cast(MakeSkill({SKILL_STEAL_SKILLPOW, 0.5f}, TARGET_ENEMY), Enemy());
  StepFrames(3);
  // The share is taken from what the enemy holds, not from a full gauge, and is scaled by the
  // ratio of the hero that steals. At a ratio of 1, 0.5 * 40 moves 20 and leaves both gauges at
  // about 20.
  const float stolen = 0.5f * ratio * 40;
  EXPECT_NEAR(enemy.CurrentValue(), 40 - stolen, 1);
  EXPECT_NEAR(own.CurrentValue(), stolen, 1);

  // A lasting boost that the passive of a hero gives: the gauge fills faster while it holds.
  const auto gainOverASecond = [&] {
    own.SetCurrentValue(0);
    StepSeconds(1);
    return own.CurrentValue();
  };
  const float plainGain = gainOverASecond();
  CastOnSelf({SKILL_ADD_SKILLPOW, 2});
  EXPECT_GT(gainOverASecond(), plainGain * 1.5f);
}

TEST_F(DeckAndGaugeEffectsTest, SkillHitsFillTheGaugeByTheirDamageUntilTheBuffLapses) {
  StartDuel();
  AcBattlePlayerSkillGauge& own = GaugeOf(Own());
  // Returns the gauge gained and the health lost over the same few frames. Health is restored
  // first so that the loss belongs to this hit alone.
  const auto gainFromAHit = [&] {
    own.SetCurrentValue(0);
    Enemy().Hero()->ResetHp();
    Cast(MakeSkill({SKILL_DAMAGE, 1}, TARGET_ENEMY), Enemy());
    StepFrames(3);
    return std::pair(own.CurrentValue(), Enemy().Hero()->MaxHp() - Enemy().Hero()->Hp());
  };
  constexpr float kShare = 0.01f;
  constexpr float kCap = 100;
  const float plainGain = gainFromAHit().first;
  // The share for normal hits is 0 and the cap is high, so the skill share alone decides the gain.
  CastOnSelf({SKILL_STEAL_SKILLPOW_BY_ATTACK, 1, 0, kShare, kCap});
  const auto [gain, damage] = gainFromAHit();
  ASSERT_GT(damage, 0);
  // What is stolen counts as that many seconds of charging.
  const AcBattleHeroReal& real = Own().HeroReal();
  // TotalSkillPower acts as the seconds a full charge takes at a ratio of 1. If the maximum were
  // 100 and the power 50, the gauge would gain 2 per second.
  const float perSecond = AcBattlePlayerSkillGauge::GAUGE_MAX / real.TotalSkillPower() *
                          real.TotalHeroSkillGaugeRatio();
  // Subtracting the plain gain takes out the charge that time alone brings. A hit of 200 would
  // count as 200 * 0.01 = 2 s of charging.
  EXPECT_NEAR(gain - plainGain, static_cast<float>(damage) * kShare * perSecond, 0.01f);
  ASSERT_TRUE(StepUntil(
      [] { return !Own().Hero()->HasBuffDebuffByEffectId(SKILL_STEAL_SKILLPOW_BY_ATTACK); }, 2));
  EXPECT_EQ(gainFromAHit().first, plainGain);
}

// The gauge that a hit steals is its damage times the buff's share for the hit's kind, the second
// figure for a normal hit and the third for a skill, and never more than the fourth.
TEST_F(DeckAndGaugeEffectsTest, AStolenGaugeIsTheHitsShareByItsKindUpToTheCap) {
  using battle::ATK_ATTR;
  StartDuel();
  constexpr float kNormalShare = 0.02f;
  constexpr float kSkillShare = 0.03f;
  constexpr float kCap = 2;
  CastOnSelf({SKILL_STEAL_SKILLPOW_BY_ATTACK, 60, kNormalShare, kSkillShare, kCap});
  const AcBattleHeroReal& real = Own().HeroReal();
  const float perSecond = AcBattlePlayerSkillGauge::GAUGE_MAX / real.TotalSkillPower() *
                          real.TotalHeroSkillGaugeRatio();
  AcBattlePlayerSkillGauge& own = GaugeOf(Own());
  const struct {
    ATK_ATTR attr;
    int damage;
    // The expected values are 50 * 0.02 = 1 s for the normal hit and 50 * 0.03 = 1.5 s for the
    // skill. The last hit would give 100 * 0.03 = 3 s, which the cap cuts to 2.
    float seconds;
  } cases[] = {
      {ATK_ATTR::NORMAL, 50, 50 * kNormalShare},
      {ATK_ATTR::SKILL, 50, 50 * kSkillShare},
      {ATK_ATTR::SKILL, 100, kCap},
  };
  for (const auto& [attr, damage, seconds] : cases) {
    SCOPED_TRACE(damage);
    own.SetCurrentValue(0);
    Enemy().Hero()->ResetHp();
    AttackParam hit = AcBattleUtility::CreateSelfAttack(*Own().Hero());
    hit.attr = attr | ATK_ATTR::PENETRATION;
    hit.attr_ratio = 1;
    hit.power = damage;
    Enemy().Hero()->SendAttack(hit);
    StepFrames();
    // The gain is worked out from the damage dealt, so the hit must first be shown to cost exactly
    // its power.
    ASSERT_EQ(Enemy().Hero()->MaxHp() - Enemy().Hero()->Hp(), damage);
    EXPECT_NEAR(own.CurrentValue(), seconds * perSecond, 0.01f);
  }
}

TEST_F(DeckAndGaugeEffectsTest, LandTeleportsGoToTheEdgeOfTheLandTheyName) {
  StartDuel();
  const auto& lands = AcBattleController::StageManager()->LoadedStage()->GetLandPointList();
  // With fewer than two lands, front and back would be the same one and the second capture would
  // overwrite the first.
  ASSERT_GE(lands.size(), 2u);
  AcStageLand& ownLand = *lands.front();
  AcStageLand& enemyLand = *lands.back();
  ownLand.CaptureLand(Own().Hero()->GroupId());
  enemyLand.CaptureLand(Enemy().Hero()->GroupId());
  const std::pair<int, AcStageLand*> cases[] = {
      {SKILL_TELEPORT_DEFENSE, &ownLand},
      {SKILL_TELEPORT_OFFENCE, &enemyLand},
  };
  for (const auto& [effectId, land] : cases) {
    SCOPED_TRACE(effectId);
    PlaceFacing(Own(), Enemy(), 12);
    StepFrames(3);
    CastOnSelf({effectId});
    // Height is left out, so the gap is measured along the ground. The hero's centre should be the
    // land's radius plus its own away: a land of 5 and a hero of 0.5 give 5.5, just touching the
    // rim from outside.
    const float gap = Length(WithY(Own().Position() - land->Position(), 0));
    EXPECT_NEAR(gap, land->Radius() + Own().Hero()->DischargeRadius(), 0.3f);
    const Vec3 arrived = Own().Position();
    // A second later the hero must still be where it arrived, so the teleport has to leave it at
    // rest.
    StepSeconds(1);
    EXPECT_LT(Distance(Own().Position(), arrived), 0.3f);
  }
}

TEST_F(DeckAndGaugeEffectsTest, AModeChangeGivesTheHeroItsFormAndItsAction) {
  StartBattle({.own = {.heroId = MASTER_HERO_ID::NH00}, .enemies = {{}}});
  const std::pair<int, int> cases[] = {{SKILL_MODE_CHANGE_NH_SG, 471},
                                       {SKILL_MODE_CHANGE_NH_AS, 470}};
  for (const auto& [effectId, formId] : cases) {
    SCOPED_TRACE(effectId);
    // The form id travels as the effect's value. The second case starts from the form the first
    // one left, so it also covers a change from one form straight to another.
    CastOnSelf({effectId, -1, static_cast<float>(formId)});
    const auto form = AcMasterDataHero::GetById(formId);
    // A missing record has to stop the test here, because action_id is read through this pointer
    // below.
    ASSERT_TRUE(form);
    EXPECT_EQ(Own().HeroReal().HeroRealLink()->HeroRecordLink(), form);
    EXPECT_EQ(Own().HeroReal().HeroRealLink()->HeroActionRecordLink()->id, form->action_id);
  }
}

}  // namespace
}  // namespace varnex
