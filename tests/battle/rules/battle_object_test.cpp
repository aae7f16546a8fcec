/*
 * Checks how a battle object bounds its HP, turns hits away and ages its buffs, and how an
 * attack's parameter list is shared. The buff tests mostly hand effects to a fresh holder through
 * Give() and keep the returned entry, so they can later ask whether the holder still has it and
 * whether it acts. Time moves by hand there: the shared game clock is advanced first, and the
 * holder's own update then ages its buffs by it. The speed test steps whole frames instead, and
 * the last test needs no scene object at all.
 */
#include "battle/rules/object/battle_object.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "masterdata/records/vocabulary/skill_effect_ids.h"
#include "support/engine/frames.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using Timer = EBuffDebuffTimerType;

AcBattleObject& NewHolder() { return SceneObject::Create("holder").AddComponent<AcBattleObject>(); }

// Fills the entry before adding it, so the holder sees its effect and timer from the start. The
// caller gets the same entry back and can watch its flags change.
BuffDebuffPtr Give(AcBattleObject& holder, AcSkillParamGrowth::Parameter effect,
                   Timer timer = Timer::Infinity, float duration = 0) {
  const auto entry = MakePtr<AcBattleObjectBuffDebuff>();
  entry->SkillParam = effect;
  entry->TimerType = timer;
  entry->Duration = duration;
  holder.AddBuffDebuff(entry);
  return entry;
}

TEST(BattleObject, HpStaysWithinItsBounds) {
  AcBattleObject& object = NewHolder();
  object.SetObjectGaugeParam(100);
  EXPECT_EQ(object.AddDamage(10), 10);
  // The return value is the change really made, not the one asked for: from 90 of 100 HP only 10
  // fit. Adding INT32_MAX to 90 would overflow an int, so the bound has to hold before the sum can
  // wrap.
  EXPECT_EQ(object.AddHp(INT32_MAX), 10);
  EXPECT_EQ(object.AddDamage(150), 100);
  EXPECT_EQ(object.AddDamage(20), 0);
  // A heal of less than nothing takes no HP below 0.
  object.ResetHp();
  EXPECT_EQ(object.AddHp(INT32_MIN), -100);
  EXPECT_EQ(object.Hp(), 0);
}

// Counts what the hooks were told.
struct Watched : AcBattleObject {
  int deaths = 0;
  std::vector<int> damages;
  void onDead() override { ++deaths; }
  void onDamage(int damage) override { damages.push_back(damage); }
};

TEST(BattleObject, ReachesAsHighAndAsLowAsItsSize) {
  Watched& plain = SceneObject::Create("plain").AddComponent<Watched>();
  // Without a collider the size falls back to a height of 1 and a radius of 0.5.
  EXPECT_EQ(std::pair(plain.Height(), plain.Radius()), std::pair(1.0f, 0.5f));
  SceneObject& body = SceneObject::Create("body");
  body.AddComponent<CapsuleCollider>().SetHeight(2);
  const AcBattleObject& tall = body.AddComponent<AcBattleObject>();
  // For a height of 2 the reach is uneven, 2.05 down and 3 up, and both ends still count.
  for (const auto& [distY, reaches] : std::vector<std::pair<float, bool>>{
           {-2.05f, true}, {-2.06f, false}, {3, true}, {3.01f, false}}) {
    EXPECT_EQ(tall.CheckHeight(distY), reaches) << distY;
  }
  // A hit at no HP takes nothing but is still told; every death is told, none at coming alive.
  plain.SetObjectGaugeParam(100);
  plain.SetHp(0);
  EXPECT_EQ(plain.AddDamage(20), 0);
  EXPECT_EQ(plain.damages, std::vector{20});
  plain.SetAlive(true);
  plain.SetAlive(false);
  plain.SetDead();
  // SetAlive(false) and SetDead() account for both deaths, which leaves none for SetHp(0) or for
  // the hit at no HP.
  EXPECT_EQ(plain.deaths, 2);
}

TEST(BattleObject, TheTimerAndAnAbsoluteGuardNotYetActingMakeItInvulnerable) {
  AcBattleObject& object = NewHolder();
  object.SetMutekiTimer(1);
  // The argument decides whether the timer counts: with it running, only the call with true
  // reports the object invulnerable.
  EXPECT_FALSE(object.IsMuteki(false));
  EXPECT_TRUE(object.IsMuteki(true));
  // With the timer at 0, hiding alone has to answer, and IsMutekiNotHide() leaves it out even when
  // asked to count the timer.
  object.SetMutekiTimer(0);
  object.SetHide(true);
  EXPECT_TRUE(object.IsMuteki(false));
  EXPECT_FALSE(object.IsMutekiNotHide(true));
  object.ResetHide();
  const BuffDebuffPtr guard = MakePtr<AcBattleObjectBuffDebuff>();
  guard->SkillParam = {SKILL_HERO_ABSOLUTE_GUARD};
  // Switched off before it is added. Timer and hiding are both cleared by now, so only this idle
  // guard can make the last check true.
  guard->IsEnable = false;
  object.AddBuffDebuff(guard);
  EXPECT_TRUE(object.IsMutekiNotHide(false));
}

TEST(BattleObject, BuffsActAndEndByTheirTimers) {
  struct Case {
    Timer timer;
    float duration;
    // One mark per second: acting, held but off, or gone.
    std::string_view states;
  };
  // The effect's second value, 3, is the count at which counters end, and its last, 2, is the
  // delay of the late timers. LateTime is thus off at second 1, acts at 2 and 3, and is gone at 2
  // + 2 = 4. CounterTime is gone at second 2, before its count reaches 3.
  for (const Case& test : {Case{Timer::Time, 2, "##..."},
                           {Timer::Time, -1, "#####"},
                           {Timer::LateTime, 2, "-##.."},
                           {Timer::LateInfinity, 0, "-####"},
                           {Timer::AreaEnable, 0, "....."},
                           {Timer::Counter, 0, "###.."},
                           {Timer::CounterTime, 1, "#...."}}) {
    AcBattleObject& holder = NewHolder();
    const BuffDebuffPtr entry = Give(holder, {SKILL_STAN, 3, 0, 0, 2}, test.timer, test.duration);
    std::string states;
    while (states.size() < test.states.size()) {
      AcGameTimer::Game().Update(1);
      holder.UpdateBuffDebuff();
      holder.AddBuffDebuffCountint(SKILL_STAN);
      // IsStanDebuff() is true for a held stun even while it is off, so IsEnable must tell '#'
      // from '-'.
      states += !holder.IsStanDebuff() ? '.' : entry->IsEnable ? '#' : '-';
    }
    EXPECT_EQ(states, test.states) << EnumName(test.timer);
  }
}

// A timed buff lasts through the end of its duration and no longer; a late one acts from param4
// on and lasts its duration after that.
TEST(BattleObject, TimersEndJustPastTheirDurations) {
  AcBattleObject& holder = NewHolder();
  const auto has = [&](const BuffDebuffPtr& entry) {
    return std::ranges::count(holder.GetBuffDebuffList(), entry) > 0;
  };
  const auto age = [&](float seconds) {
    AcGameTimer::Game().Update(seconds);
    holder.UpdateBuffDebuff();
  };
  const BuffDebuffPtr timed = Give(holder, {SKILL_STAN}, Timer::Time, 2);
  age(2);
  EXPECT_TRUE(has(timed));
  // Near 2 neighbouring floats lie about 2.4e-7 apart, so a step of 1e-6 is small but not lost in
  // rounding.
  age(1e-6f);
  EXPECT_FALSE(has(timed));

  const BuffDebuffPtr late = Give(holder, {SKILL_SILENT, 0, 0, 0, 1.5f}, Timer::LateTime, 3);
  age(1.25f);
  EXPECT_FALSE(late->IsEnable);
  age(0.25f);
  EXPECT_TRUE(late->IsEnable);
  age(2.5f);
  EXPECT_TRUE(has(late));
  // 1.25 + 0.25 + 2.5 + 0.5 is exactly 1.5 + 3. A late buff is already gone at that moment,
  // whereas the timed one above was still held at exactly 2.
  age(0.5f);
  EXPECT_FALSE(has(late));
}

// Every skill type has one potency; those that never become a record have none.
TEST(BattleObject, EachSkillTypeHasItsPotency) {
  using enum EBuffDebuffPotencyType;
  // The whole value is compared, so 10070 must give both of its flags together; either one alone
  // fails.
  const std::pair<EBuffDebuffPotencyType, std::vector<int>> table[] = {
      {Attack, {50, 90, 230, 430, 470, 580, 650, 790, 810, 1380, 10051}},
      {Defence, {60, 100, 440, 480, 830, 840, 950}},
      {Attack | Defence, {10070}},
      {Life, {20, 710, 720, 1090}},
      {Speed, {70, 110, 450, 490, 800, 820}},
      {Clock, {80, 120, 460, 500, 10050, 10052}},
      {SkillAttack, {510, 520}},
      {SkillCoolDown, {530, 540}},
      {AttrAttack, {570}},
      {Capture, {590}},
      {SkillSetTime, {610}},
      {AttackSpeed, {890, 1410}},
      {AttackRange, {1040, 1050}},
      {NomalAttackToLife, {1610, 1630}},
      {Etc, {30,    40,    210,   220,   320,   340,   350,   360,   380,   390,   420,   550,
             620,   630,   740,   750,   920,   930,   960,   980,   990,   1000,  1010,  1020,
             1030,  1070,  1110,  1120,  1130,  1150,  1170,  1190,  1200,  1210,  1220,  1230,
             1240,  1250,  1280,  1290,  1300,  1310,  1320,  1370,  1430,  1510,  1520,  1530,
             1540,  1550,  1560,  1570,  1590,  1600,  1620,  10010, 10030, 10040, 10060, 10120,
             10190, 10200, 10210, 10230, 10270, 10300, 10340, 10360, 10370, 10380, 99996, 100100}},
      {None, {370, 400, 410, 760, 770, 780, 1080, 0}}};
  for (const auto& [potency, skillTypes] : table) {
    for (const int skillType : skillTypes)
      EXPECT_EQ(AcBattleObjectBuffDebuff::GetPotencyType(skillType), potency) << skillType;
  }
}

TEST(BattleObject, PoisonRenewsWhileAStunStacksUnannounced) {
  AcBattleObject& holder = NewHolder();
  Give(holder, {SKILL_DAMAGE_OVER_TIME});
  const BuffDebuffPtr poison = Give(holder, {SKILL_DAMAGE_OVER_TIME});
  const BuffDebuffPtr firstStun = Give(holder, {SKILL_STAN});
  const BuffDebuffPtr secondStun = Give(holder, {SKILL_STAN});
  // Four gifts leave three entries: the second poison took the first one's place, while both stuns
  // stay in order of arrival.
  EXPECT_EQ(holder.GetBuffDebuffList(), (BuffDebuffList{poison, firstStun, secondStun}));
  EXPECT_FALSE(firstStun->IsEmitPopup);
  EXPECT_TRUE(secondStun->IsEmitPopup);
}

TEST(BattleObject, ObserversMayChangeTheListThatIsBeingCleared) {
  AcBattleObject& holder = NewHolder();
  Give(holder, {SKILL_HERO_FREEZE_TIME});
  Give(holder, {SKILL_GUARD});
  Give(holder, {SKILL_SILENT});
  std::vector<int> removed;
  // Removing the guard here calls this observer again from within itself. The nested call finds no
  // guard left, which ends the recursion. Noting the id before the removal keeps the order of the
  // list true.
  holder.OnBuffDebuffRemoved().Subscribe(&holder, [&](const BuffDebuffPtr& entry) {
    removed.push_back(entry->EffectId());
    holder.RemoveBuffDebuff(SKILL_GUARD);
  });
  EXPECT_TRUE(holder.ClearBuffDebuff());
  // Silence comes first although it was given last. The guard, removed by the observer in the
  // middle of the clearing, is told once and not again by the clearing itself; the freeze outlasts
  // it.
  EXPECT_EQ(removed, (std::vector{SKILL_SILENT, SKILL_GUARD}));
  EXPECT_TRUE(holder.IsFreezeTimeBuff());
  EXPECT_FALSE(holder.IsGuardBuff());
}

TEST(BattleObject, RunsAtItsOwnSpeedUnderTheGameClock) {
  SceneObject::Create("timer").AddComponent<AcGameTimer>();
  AcBattleObject& object = NewHolder();
  AcGameTimer::Game().SetTimeScale(0.5f);
  object.SetTimeScale(1);
  StepFrames();
  // The object's own scale over the clock's, 1 / 0.5, makes up for the halved clock.
  EXPECT_EQ(object.localTimeScale(), 2);
  EXPECT_FLOAT_EQ(object.deltaTime(), 1 / 30.0f);
  AcGameTimer::StopTime();
  StepFrames();
  // A stopped clock must not turn that division into infinity. The step is therefore only required
  // to be vanishingly small, not exactly 0.
  EXPECT_LT(object.deltaTime(), 1e-30f);
  EXPECT_TRUE(std::isfinite(object.animSpeed()));
}

TEST(AttackParam, KeepsTheRecordIdLastAndSharesListsUnlessCloned) {
  AttackParam attack;
  attack.SetSkillRecordId(5160);
  const AttackParam copy = attack;
  const AttackParam clone = attack.Clone();
  attack.AddParam(10, 1, 2, 3, 4);
  // The new parameter goes in ahead of the record id, and the copy sees it because it shares the
  // list.
  EXPECT_EQ(*copy.param, (std::vector<float>{10, 1, 2, 3, 4, 5160}));
  EXPECT_TRUE(copy.ContainEffectId(10));
  // Each parameter takes five floats, so index 1 would start at the record id. It must come back
  // as type 0, not as 5160.
  EXPECT_EQ(copy.GetSkillParameter(1).skillType, 0);
  // The clone was taken before the parameter was added and has its own list, whose record id does
  // not count as a parameter.
  EXPECT_EQ(clone.GetParamNum(), 0);
  EXPECT_EQ(clone.GetSkillRecordId(), 5160);
}

}  // namespace
}  // namespace varnex
