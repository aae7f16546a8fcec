/*
 * Casts single skill effects on a hero and checks what they do to its factors, states, life and
 * place. Most tests walk a table: each row is made into a skill by MakeSkill, landed with Cast and
 * then watched while the battle is stepped. The rows of a table share one battle, so each test
 * waits, resets life or places the heroes again before the next row. The guard breaker and the
 * deck tests play real cards through SkillAttack instead, and so depend on the heroes' animations
 * as well.
 */
#include "battle/players/battle_player.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/skills/range/battle_skill_range.h"
#include "battle/skills/skill_fixture.h"
#include "masterdata/card/card_table.h"
#include "masterdata/tunables/tunable_figures.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using Potency = EBuffDebuffPotencyType;
using Hero = AcBattleHeroControl;

class SkillEffectsTest : public SkillTest {};

TEST_F(SkillEffectsTest, TimedEffectsHoldAndThenLapse) {
  // These helpers return predicates, not results, because each one is asked twice: while the
  // effect should hold and again until it has lapsed.
  const auto scales = [](Potency potency, float factor) {
    return [=](Hero& hero) { return Approximately(Factor(hero, potency), factor); };
  };
  const auto is = [](bool (AcBattleObject::*state)() const) {
    return [=](Hero& hero) { return (*hero.Hero().*state)(); };
  };
  const auto runsAt = [](float speed) {
    return [=](Hero& hero) { return hero.Hero()->localTimeScale() == speed; };
  };
  // An effect is its skill type followed by param1 to param4; figures left out are zero. The
  // predicate beside it tells whether the effect is at work on the hero it was cast on.
  const struct {
    Effect effect;
    std::function<bool(Hero&)> holds;
  } cases[] = {
      {{SKILL_UP_ATTACK, 1, 1.5f}, scales(Potency::Attack, 1.5f)},
      {{SKILL_DOWN_ATTACK, 1, 0.5f}, scales(Potency::Attack, 0.5f)},
      {{SKILL_UP_DEFENCE, 1, 2}, scales(Potency::Defence, 2)},
      {{SKILL_UP_DEFENCE_WEIGHT, 1, 2, 1, 1}, scales(Potency::Defence, 2)},
      {{SKILL_DOWN_DEFENCE, 1, 0.5f}, scales(Potency::Defence, 0.5f)},
      {{SKILL_UP_SPEED, 1, 1.5f}, scales(Potency::Speed, 1.5f)},
      {{SKILL_DOWN_SPEED, 1, 0.5f}, scales(Potency::Speed, 0.5f)},
      {{SKILL_UP_ATTACK_DEFENCE_SPEED, 1, 1, 3, 1}, scales(Potency::Defence, 3)},
      {{SKILL_TIMER_UP_ATTACK, 0.7f, 2, 0, 0.3f}, scales(Potency::Attack, 2)},
      {{SKILL_TIMER_DOWN_ATTACK, 0.7f, 0.5f, 0, 0.3f}, scales(Potency::Attack, 0.5f)},
      {{SKILL_TIMER_UP_DEFENCE, 0.7f, 2, 0, 0.3f}, scales(Potency::Defence, 2)},
      {{SKILL_TIMER_DOWN_DEFENCE, 0.7f, 0.5f, 0, 0.3f}, scales(Potency::Defence, 0.5f)},
      {{SKILL_TIMER_UP_SPEED, 0.7f, 2, 0, 0.3f}, scales(Potency::Speed, 2)},
      {{SKILL_TIMER_DOWN_SPEED, 0.7f, 0.5f, 0, 0.3f}, scales(Potency::Speed, 0.5f)},
      {{SKILL_UP_CAPTURE, 1, 2}, scales(Potency::Capture, 2)},
      {{SKILL_CARD_UP_SET_TIME, 1, 2}, scales(Potency::SkillSetTime, 2)},
      {{SKILL_UP_ATTACK_RANGE, 1, 1.2f}, scales(Potency::AttackRange, 1.2f)},
      {{SKILL_DOWN_ATTACK_RANGE, 1, 0.5f}, scales(Potency::AttackRange, 0.5f)},
      {{SKILL_UP_TIME, 1, 2}, runsAt(2)},
      {{SKILL_DOWN_TIME, 1, 0.5f}, runsAt(0.5f)},
      {{SKILL_UP_ATTACK_SPEED, 1, 2}, [](Hero& hero) { return hero.Hero()->AttackSpeed() == 2; }},
      {{SKILL_STAN, 1}, [](Hero& hero) { return hero.Hero()->IsStan(); }},
      {{SKILL_SILENT, 1}, is(&AcBattleObject::IsSilentDebuff)},
      {{SKILL_FREEZE, 1}, is(&AcBattleObject::IsFreezeDebuff)},
      {{SKILL_GUARD, 1, 0.5f}, is(&AcBattleObject::IsGuardBuff)},
      {{SKILL_STUN_DISABLED, 1}, is(&AcBattleObject::IsStanDisabledBuff)},
      {{SKILL_DASH_JUMP, 1, 5}, [](Hero& hero) { return hero.Latches().dashSkillJumpEnabled; }},
      {{SKILL_MOVE_INVALID_DEBUFF, 1}, [](Hero& hero) { return hero.Latches().m_isInvalidMove; }},
  };
  StartDuel();
  for (const auto& [effect, holds] : cases) {
    SCOPED_TRACE(effect.skillType);
    Cast(MakeSkill(effect, TARGET_ENEMY), Enemy());
    // 0.6 s is shorter than the first figure of every row, so the effect must still hold. It then
    // has two more seconds to lapse, and the empty list shows that its record has gone too and
    // cannot colour the next row.
    StepSeconds(0.6f);
    EXPECT_TRUE(holds(Enemy()));
    EXPECT_TRUE(StepUntil([&] { return !holds(Enemy()); }, 2));
    EXPECT_TRUE(Enemy().Hero()->GetBuffDebuffList().empty());
  }
}

TEST_F(SkillEffectsTest, HitsAndHealsChangeLifeAndThenStop) {
  // The signs give the direction in which life must have moved: -1 for lost, 0 for unchanged, 1
  // for gained. The caster's is 0 unless a row says otherwise, so a hit that also changed the
  // caster's life would fail.
  const struct {
    Effect effect;
    int victimSign;
    int casterSign = 0;
  } cases[] = {
      {{SKILL_DAMAGE, 1}, -1},
      {{SKILL_MID_DAMAGE, 1}, -1},
      {{SKILL_LARGE_DAMAGE, 1}, -1},
      {{SKILL_UPPER_DAMAGE, 1, 5}, -1},
      {{SKILL_DAMAGE_NODEFENCE, 1, 1}, -1},
      {{SKILL_IGNORE_BUFF_MID_DAMAGE, 1}, -1},
      {{SKILL_DESTROY_BUFF_DAMAGE, 1, 0, 1, SKILL_TYPE_GUARD}, -1},
      {{SKILL_DAMAGE_OVER_TIME, 2.2f, 0.02f}, -1},
      {{SKILL_MID_DAMAGE_STEAL_LIFE, 1, 0, 1}, -1, 1},
      {{SKILL_SUICIDE, 0.1f}, 0, -1},
      {{SKILL_LIFE_RATIO, 0.1f}, 1},
      {{SKILL_LIFE, 2.2f, 0.02f}, 1},
  };
  StartDuel();
  AcBattleHero& victim = *Enemy().Hero();
  AcBattleHero& caster = *Own().Hero();
  const auto signOf = [](const AcBattleHero& hero) {
    // Measured from the same halved maximum that the loop sets. With a maximum of 1001 the start
    // is 500, so 480 HP gives -20, clamped to -1.
    return Clamp(hero.Hp() - hero.MaxHp() / 2, -1, 1);
  };
  for (const auto& [effect, victimSign, casterSign] : cases) {
    SCOPED_TRACE(effect.skillType);
    // Half life leaves room both to lose and to gain; at full life a heal could not show.
    victim.SetHp(victim.MaxHp() / 2);
    caster.SetHp(caster.MaxHp() / 2);
    Cast(MakeSkill(effect, TARGET_ENEMY), Enemy());
    // Longer than the 2.2 s of the longest rows, so an effect over time has ended before the
    // settled value is read. Any change in the next 1.5 s means that it ran on.
    StepSeconds(3);
    EXPECT_EQ(signOf(victim), victimSign);
    EXPECT_EQ(signOf(caster), casterSign);
    const int settled = victim.Hp();
    StepSeconds(1.5f);
    EXPECT_EQ(victim.Hp(), settled);
  }
}

TEST_F(SkillEffectsTest, MovingEffectsMoveTheRightHero) {
  enum class Outcome { Farther, Nearer, Airborne };
  const std::pair<Effect, Outcome> cases[] = {
      {{SKILL_PUSH, 14}, Outcome::Farther},
      {{SKILL_PUSH_LARGE_DAMAGE, 14}, Outcome::Farther},
      {{SKILL_LARGE_DAMAGE, 0.1f, 8}, Outcome::Farther},
      {{SKILL_UPPER_DAMAGE, 0.1f, 9, 2}, Outcome::Airborne},
      {{SKILL_JUMP, 0, 9}, Outcome::Airborne},
      {{SKILL_PULL, 1}, Outcome::Nearer},
      {{SKILL_TELEPORT_ATTACK}, Outcome::Nearer},
      {{SKILL_RETURN_NO_HEAL}, Outcome::Farther},
  };
  StartDuel();
  for (const auto& [effect, outcome] : cases) {
    SCOPED_TRACE(effect.skillType);
    // The start gap of 6 meets neither limit, as farther needs more than 7 and nearer less than 4.
    // A hero that stays where it is therefore fails both.
    PlaceFacing(Own(), Enemy(), 6);
    StepFrames(5);
    // Read after the heroes have settled, since the airborne check is relative to this height.
    const float ground = Enemy().Position().y;
    Cast(MakeSkill(effect, TARGET_ENEMY, MASTER_HERO_ID::AREA_CIRCLE), Enemy());
    const auto hasMoved = [&] {
      const float gap = Distance(Own().Position(), Enemy().Position());
      if (outcome == Outcome::Airborne) return Enemy().Position().y > ground + 1;
      return outcome == Outcome::Farther ? gap > 7 : gap < 4;
    };
    EXPECT_TRUE(StepUntil(hasMoved, 2));
    // Gives a thrown or pushed hero time to land and stop, so that its motion does not run into
    // the next row.
    StepSeconds(4);
  }
}

TEST_F(SkillEffectsTest, RemovingEffectsTakeWhatTheyName) {
  // Sixty seconds is far beyond the few frames between the casts, so a record that is missing
  // afterwards was removed and did not lapse.
  const Effect buff{SKILL_UP_ATTACK, 60, 2};
  const Effect debuff{SKILL_SILENT, 60};
  const std::pair<Effect, Effect> cases[] = {
      {debuff, {SKILL_REPAIR}},
      {debuff, {SKILL_REPAIR_NON_AREA_POISON_SILENCE}},
      {debuff, {SKILL_REMOVE_DEBUFF, SKILL_SILENT}},
      {buff, {SKILL_DESTROY_BUFF, SKILL_UP_ATTACK}},
      {buff, {SKILL_DESTROY_BUFF_DEBUFF, SKILL_UP_ATTACK}},
      {buff, {SKILL_MULTI_DESTROY_BUFF, SKILL_TYPE_SUPPORT}},
  };
  StartDuel();
  for (const auto& [held, remover] : cases) {
    SCOPED_TRACE(remover.skillType);
    // The same check serves both casts. After the held effect the types are equal and the record
    // must be there; after the remover they differ and it must be gone.
    for (const Effect& effect : {held, remover}) {
      Cast(MakeSkill(effect, TARGET_ENEMY), Enemy());
      StepFrames(3);
      EXPECT_EQ(Enemy().Hero()->HasBuffDebuffByEffectId(held.skillType),
                effect.skillType == held.skillType);
    }
  }
}

// The guard breaker takes a guard card's guard off before its hit lands, and so hits with the
// whole of its card's power, its first effect's rate of the attack at level 1, less the defence; a
// hero without a guard it hits with the replacement's rate of the attack instead.
TEST_F(SkillEffectsTest, TheGuardBreakerHitsWholeThroughTheGuardItBreaksAndWeaklyWithoutOne) {
  OfflineBattle battle{.enemies = {{}}};
  battle.own.cards = {300002, 300002, 300002, 300002};
  battle.enemies[0].cards = {120002, 120002, 120002, 120002};
  StartBattle(battle);
  // A normal attack would also take life and spoil the measured loss.
  Own().Latches().m_isAttackEnable = Enemy().Latches().m_isAttackEnable = false;
  AcBattleHero& victim = *Enemy().Hero();
  // So that the weak hit gets through the defence too.
  constexpr float kDefenceLeft = 0.25f;
  Cast(MakeSkill({SKILL_DOWN_DEFENCE, 60, kDefenceLeft}, TARGET_ENEMY), Enemy());
  // Moves on with every blow, so the second measurement plays a card from a slot that has not been
  // used yet.
  int slot = 0;
  // Returns the life that one guard breaker takes. Both heroes must be idle before a card is
  // played, and in the guarded case the enemy's guard must be up and its animation over before the
  // blow.
  const auto loss = [&](bool guarded) {
    PlaceFacing(Own(), Enemy(), 3);
    victim.ResetHp();
    EXPECT_TRUE(StepUntil([] { return Own().Hero()->IsIdle() && Enemy().Hero()->IsIdle(); }, 5));
    if (guarded) {
      EXPECT_TRUE(Enemy().SkillAttack(slot, 0, false));
      EXPECT_TRUE(StepUntil([&] { return victim.HasBuffDebuffByEffectId(SKILL_GUARD); }, 3));
      EXPECT_TRUE(StepUntil([] { return Enemy().Hero()->IsIdle(); }, 5));
    }
    const int before = victim.Hp();
    EXPECT_TRUE(Own().SkillAttack(slot++, 0, false));
    EXPECT_TRUE(StepUntil([&] { return victim.Hp() < before; }, 3));
    // Lets the rest of the hit land before the loss is counted.
    StepSeconds(1);
    EXPECT_FALSE(victim.HasBuffDebuffByEffectId(SKILL_GUARD));
    return before - victim.Hp();
  };
  // The expected loss is attack times rate, less the defence that is left. With an attack of 1000,
  // a rate of 0.3 and a defence of 400, it is 300 - 100 = 200.
  const float attack = Own().HeroReal().TotalAttack();
  const int armour = ToInt(Enemy().HeroReal().TotalDefense() * kDefenceLeft);
  const float rate = AcMasterDataCardSkill::GetById(CS_FRONT_GUARD_BREAK00)->GetSlot(1).param1Min;
  const float replacement = TunableOf({"DESTROY_BUFF_SKILL_REPLACEMENT", 2});
  // Without this the weak hit could be swallowed by the defence, and the comparison below would
  // say nothing about the rate.
  ASSERT_GT(ToInt(attack * replacement), armour);
  EXPECT_NEAR(loss(false), ToInt(attack * replacement) - armour, 1);
  EXPECT_NEAR(loss(true), ToInt(attack * rate) - armour, 1);
}

TEST_F(SkillEffectsTest, ProtectionsChangeWhatAHitTakes) {
  StartDuel();
  AcBattleHero& victim = *Enemy().Hero();
  // Clears the last protection, lands the new one and then a plain hit, and returns the life lost
  // from half. A negative result means that life was gained.
  const auto lossUnder = [&](const Effect& protection) {
    victim.ClearBuffDebuff();
    victim.SetHp(victim.MaxHp() / 2);
    for (const Effect& effect : {protection, Effect{SKILL_DAMAGE, 1}}) {
      Cast(MakeSkill(effect, TARGET_ENEMY), Enemy());
      StepFrames(4);
    }
    return victim.MaxHp() / 2 - victim.Hp();
  };
  // An empty effect goes through the same two casts, so the baseline differs from the other
  // readings only in the protection.
  const int plain = lossUnder({});
  // The tolerance of 1 allows for rounding to whole HP: a plain loss of 101 gives 50.5, which both
  // 50 and 51 satisfy.
  EXPECT_NEAR(lossUnder({SKILL_GUARD, 5, 0.5f}), plain * 0.5, 1);
  EXPECT_NEAR(lossUnder({SKILL_DECREASE_DAMAGE, 5, 0.25f}), plain * 0.25, 1);
  EXPECT_GT(lossUnder({SKILL_AMPLIFY_DAMAGE, 5, 2}), plain);
  EXPECT_LT(lossUnder({SKILL_DAMEGE_TO_LIFE, 5, 1}), 0);
}

// Each card is played through the hero's own animation, with an enemy just in front.
class EveryCardTest : public SkillTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryCardTest, DoesSomething) {
  const auto& cards = AcMasterDataCard::GetList();
  OfflineBattle battle{.enemies = {{}}};
  // Each parameter takes the next run of cards from the table. With four cards to a deck,
  // parameter 2 plays the entries 8 to 11.
  const size_t first = GetParam() * battle.own.cards.size();
  for (size_t i = 0; i < battle.own.cards.size(); ++i)
    battle.own.cards[i] = cards.at(first + i)->id;
  StartBattle(battle);
  AcBattleHero& own = *Own().Hero();
  AcBattleHero& enemy = *Enemy().Hero();
  for (int slot = 0; slot < std::ssize(battle.own.cards); ++slot) {
    SCOPED_TRACE(battle.own.cards[slot]);
    // Cards that hit through their effect have a test of their own.
    if (PlayerOf(Own()).GetSkillRecord(slot)->effect_type == FROM_EFFECT) continue;
    PlaceFacing(Own(), Enemy(), 3.8f);
    StepFrames(2);
    Own().Latches().m_isAttackEnable = Enemy().Latches().m_isAttackEnable = false;
    // One HP short of full makes the smallest change visible: a heal brings the own hero to its
    // maximum, and any damage takes the enemy below maximum less one.
    for (AcBattleHero* hero : {&own, &enemy}) {
      hero->ClearBuffDebuff();
      hero->SetHp(hero->MaxHp() - 1);
    }
    const Vec3 start = own.Position();
    // Any one sign is enough, since cards differ in what they do: a heal, a hit, a record on
    // either hero, a move of more than 3, or a range object in the scene.
    const auto hasActed = [&] {
      return own.Hp() == own.MaxHp() || enemy.Hp() < enemy.MaxHp() - 1 ||
             !own.GetBuffDebuffList().empty() || !enemy.GetBuffDebuffList().empty() ||
             Distance(own.Position(), start) > 3 || FindComponent<AcBattleSkillRange>();
    };
    ASSERT_TRUE(Own().SkillAttack(slot, 0, false));
    EXPECT_TRUE(StepUntil(hasActed, 4));
    StepSeconds(2);
    // A range left over from this card would satisfy hasActed for the next one at once, so all are
    // ended and awaited.
    for (AcBattleSkillRange* range : FindComponents<AcBattleSkillRange>()) range->SkillEnd();
    EXPECT_TRUE(StepUntil([] { return !FindComponent<AcBattleSkillRange>(); }, 4));
    StepSeconds(2);
  }
}

// The upper end is excluded: the parameters are 0 to 9.
INSTANTIATE_TEST_SUITE_P(Decks, EveryCardTest, ::testing::Range(0, 10));

}  // namespace
}  // namespace varnex
