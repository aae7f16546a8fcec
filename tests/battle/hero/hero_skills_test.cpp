/*
 * Plays short battles and checks how hits, cards, the hero skill, buffs and animation commands
 * change a hero. The fixture starts each battle with two enemies and places the first six units
 * from the own hero. Its helpers work on the own hero: one builds a buff entry and adds it to the
 * body, another describes an attack, and a third sends that attack from the first enemy and
 * measures the HP lost. Hits and timed effects are settled while frames are stepped, so a test
 * steps the battle between an act and its check, and later checks build on the state that earlier
 * calls leave behind.
 */
#include "battle/hero/skill/hero_skills.h"

#include <gmock/gmock.h>

#include "battle/actions/hero_real.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/skill/hero_area_search.h"
#include "battle/hero/skill/hero_damage.h"
#include "battle/hero/timeline/battle_hero_animation.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_score.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/formulas/buff_formulas.h"
#include "core/time/game_timer.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/hero_kinds.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "support/battle/battle_fixture.h"
#include "support/master_data.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using battle::ATK_ATTR;

// How long an entry lasts, of which category, and who gave it: the own hero's player when 0.
struct Lasting {
  int category = 0;
  float seconds = 1000;
  int giver = 0;
};

class HeroSkillsTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    StartBattle({.enemies = {{}, {}}});
    PlaceFacing(Own(), Enemy(), 6);
    StepFrames(5);
  }

  static AcBattleHero& Body() { return *Own().Hero(); }

  // Assigning through the base class fills only the row part of the record, so a caller names just
  // the columns it needs and the others keep the row's defaults.
  static Ptr<AcSkillParamGrowth> Grow(const CardSkillRow& row) {
    const auto record = MakePtr<AcMasterDataCardSkillRecord>();
    static_cast<CardSkillRow&>(*record) = row;
    const auto skill = MakePtr<AcSkillParamGrowth>();
    skill->SetParamAndCalcGrowth(record, 1, 10, AcSkillParamGrowth::Type::Card, 0);
    return skill;
  }

  // An entry on the own hero, endless and given by itself unless said otherwise.
  static void Give(int effectId, float value, Lasting lasting = {}) {
    const auto entry = MakePtr<AcBattleObjectBuffDebuff>();
    // The remainder keeps the id within 90000 to 90099 as long as the index is not negative.
    entry->ParamLink = Grow({.id = 90000 + Body().GetBuffDebuffIndex() % 100});
    entry->SkillParam.skillType = effectId;
    entry->RawParam = value;
    entry->BuffOrDebuff = AcBattleUtility::GetBuffOrDebuff(effectId);
    entry->TimerType = EBuffDebuffTimerType::Time;
    entry->Duration = lasting.seconds;
    entry->Category = lasting.category;
    entry->UserId = lasting.giver ? lasting.giver : Own().UserId();
    Body().AddBuffDebuff(entry);
  }

  // The HP that an enemy's attack takes from the own hero.
  static int Suffer(AttackParam attack) {
    attack.owner = attack.sender = Enemy().Hero();
    attack.attr_ratio = 1;
    const int before = Body().Hp();
    Body().SendAttack(attack);
    StepFrames();
    // Positive for a loss and negative for a heal, which the drain test relies on. The frame
    // stepped before it is needed, because the hit is settled there and not in SendAttack.
    return before - Body().Hp();
  }

  // Owner, sender and attr_ratio are left for the caller: Suffer fills them in, while a test that
  // sends the attack itself has to set those it needs.
  static AttackParam Hit(int power, ATK_ATTR attr = ATK_ATTR::NORMAL) {
    AttackParam attack;
    attack.power = power;
    attack.attr = attr;
    return attack;
  }
};

// Under the combo buff each hit that hurts an enemy adds to the combo and opens the buff's window
// again; the buff's factor grows by its step a hit up to its cap, and the combo is gone at the
// first frame after the window has closed.
TEST_F(HeroSkillsTest, HitsInAComboRaiseTheBuffsFactorUntilItsWindowCloses) {
  constexpr float kStep = 0.1f;
  constexpr float kCap = 1.25f;
  constexpr float kWindow = 1;
  const auto combo = MakePtr<AcBattleObjectBuffDebuff>();
  combo->ParamLink = Grow({.id = 90001});
  combo->SkillParam = {
      .skillType = SKILL_ATTACK_PAR_ATTACK_UP, .param2 = kStep, .param3 = kCap, .param4 = kWindow};
  combo->RawParam = 1;
  combo->BuffOrDebuff = EBuffOrDebuff::Buff;
  combo->TimerType = EBuffDebuffTimerType::Time;
  combo->Duration = 1000;
  combo->UserId = Own().UserId();
  Body().AddBuffDebuff(combo);
  StepFrames();
  // With a step of 0.1 and a cap of 1.25 the factors are 1.1, 1.2, 1.25 and 1.25; without the cap
  // the third hit would give 1.3 and the fourth 1.4.
  const float factors[] = {1 + kStep, 1 + 2 * kStep, kCap, kCap};
  for (int hits = 1; hits <= 4; ++hits) {
    AttackParam hit = Hit(10, ATK_ATTR::PENETRATION);
    hit.owner = hit.sender = Own().Hero();
    hit.attr_ratio = 1;
    Enemy().Hero()->SendAttack(hit);
    StepFrames();
    EXPECT_EQ(Own().Damage().ComboCount(), hits);
    EXPECT_FLOAT_EQ(combo->Param(), factors[hits - 1]) << hits << " hits";
  }
  const int windowFrames = CeilToInt(kWindow / AcGameTimer::Game().deltaTime());
  int frames = 0;
  // The bound of twice the window keeps a combo that never breaks from hanging the test. With a
  // window of 30 frames, say, the loop should stop at 31 and gives up at 61, which fails the check
  // below.
  while (Own().Damage().ComboCount() > 0 && frames <= 2 * windowFrames) {
    StepFrames();
    ++frames;
  }
  EXPECT_EQ(frames, windowFrames + 1);
  EXPECT_FLOAT_EQ(combo->Param(), 1);
}

TEST_F(HeroSkillsTest, TwoQuickCardsFireOnceEachInOrderAndCoolDown) {
  // Both cards are accepted before a single frame has passed, so the second has to wait for the
  // first. Slot 1 goes first to tell the order of the calls from the order of the slots.
  ASSERT_TRUE(Own().SkillAttack(1, 0, false));
  ASSERT_TRUE(Own().SkillAttack(0, 0, false));
  std::vector<int> fired;
  for (int frame = 0; frame < 150; ++frame) {
    StepFrames();
    // A slot is noted for each frame in which triggered skills are present, so a card that stayed
    // triggered for two frames would show up twice and break the comparison with {1, 0}.
    if (!Own().Skills().m_trigSkills.empty()) fired.push_back(Own().Latches().m_execCardSlot);
  }
  EXPECT_EQ(fired, (std::vector{1, 0}));
  EXPECT_EQ(PlayerOf(Own()).BattlePlayerScore()->CardSkillCount(), 2);
  EXPECT_GT(PlayerOf(Own()).GetCooldownTime(0), 0);
  Own().Skills().SyncSkillIndex(100);
  EXPECT_EQ(Own().Skills().RemoteSkillIndex(), 200);
}

// The end stops every hero where it stands and the results count what came before it. A card
// that the end overtakes, so that its state begins only after the end, is called off: it neither
// counts nor fires.
TEST_F(HeroSkillsTest, ACardThatBeginsAfterTheEndIsCalledOff) {
  const StageLandList lands = AcBattleController::GetAllLandPoint();
  // Every land point but the last is taken, so the battle is still running when the card is
  // played. Comparing land + 1 with the size avoids subtracting from an unsigned 0.
  for (size_t land = 0; land + 1 < lands.size(); ++land) {
    AcBattleController::NotifyCompleteCapture(lands[land], Own());
  }
  StepFrames();
  ASSERT_FALSE(Flow().IsGameEnded());
  // The card must be accepted before the last land point falls, with no frame in between, so that
  // the next frame has to deal with both.
  ASSERT_TRUE(Own().SkillAttack(0, 0, false));
  AcBattleController::NotifyCompleteCapture(lands.back(), Own());
  StepFrames();
  // The body has taken the card in the frame of the end, and its first frame comes after.
  ASSERT_TRUE(Flow().IsGameEnded());
  // Shows that the body did take the card; otherwise the checks below would also pass for a card
  // that was never started.
  ASSERT_TRUE(Body().IsSkillAttacking());
  std::vector<int> fired;
  for (int frame = 0; frame < 90; ++frame) {
    StepFrames();
    if (!Own().Skills().m_trigSkills.empty()) fired.push_back(Own().Latches().m_execCardSlot);
  }
  EXPECT_EQ(PlayerOf(Own()).BattlePlayerScore()->CardSkillCount(), 0);
  // An empty list passes too. A frame with triggered skills is tolerated only if no card slot was
  // being executed.
  EXPECT_THAT(fired, ::testing::Each(HeroLatches::kNoSlot));
  EXPECT_FALSE(Body().IsSkillAttacking());
}

TEST_F(HeroSkillsTest, SilenceYieldsToACounterOnlyAsTheSoleObstacle) {
  Give(SKILL_SILENT, 1);
  std::string why;
  EXPECT_FALSE(Own().Skills().CanSkillAttack(&why));
  EXPECT_EQ(why, "IsSilentDebuff");
  // The taunt is a second obstacle beside the silence, so even a counter, marked by the last
  // argument, is refused. With the taunt gone, the counter passes and an ordinary card still
  // fails. The successful call comes last because it starts a card.
  Own().Latches().m_trgTaunt = true;
  EXPECT_FALSE(Own().SkillAttack(0, 0, true));
  Own().Latches().m_trgTaunt = false;
  EXPECT_FALSE(Own().SkillAttack(0, 0, false));
  EXPECT_TRUE(Own().SkillAttack(0, 0, true));
}

TEST_F(HeroSkillsTest, TheHeroSkillHitsOnceShieldsItsHeroAndEmptiesTheGauge) {
  const auto& gauge = PlayerOf(Own()).BattlePlayerSkillGauge();
  gauge->SetCurrentValue(gauge->GaugeMax());
  ASSERT_TRUE(Own().Skills().SpecialAttack(0, kZero, kZero));
  StepFrames(10);
  // Ten frames in, the skill is still running, so a hit of 100 that takes nothing shows the shield
  // at work. The last check of the test makes sure that the shield does not outlast the skill.
  EXPECT_EQ(Suffer(Hit(100)), 0);
  EXPECT_LT(gauge->GetFillRatio(), 0.1f);
  ASSERT_TRUE(StepUntil([] { return !Body().IsSpecialAttaking(); }, 5));
  StepFrames();
  EXPECT_LT(Enemy().Hero()->GetRatioHp(), 1);
  EXPECT_FALSE(Body().IsMuteki(false));
}

// A fan of 90 degrees reaches 45 to either side of forward, so an enemy at 46 degrees is left out
// and one at 44 is kept. The first enemy stands straight ahead at 6, inside the length of 7.
TEST_F(HeroSkillsTest, AFanKeepsWhatLiesWithinItAndTheAimPrefersWhatLiesAhead) {
  const Ptr<AcSkillParamGrowth> fan = Grow({.area_shape = MASTER_HERO_ID::AREA_FAN,
                                            .area_length_min = 7,
                                            .area_length_max = 7,
                                            .area_param2 = 90,
                                            .effect_type = 10,
                                            .target = TARGET_ENEMY});
  const Vec3 forward = Body().Object().Forward();
  const auto searchWithSecondAt = [&](float degrees) {
    Place(Enemy(1), Body().Position() + AngleAxis(degrees, kUp) * forward * 5.0f);
    StepFrames(2);
    return Own().AreaSearch().GetSkillAttackRangeObject(*fan, forward, {.target = TARGET_ENEMY});
  };
  EXPECT_EQ(searchWithSecondAt(46).size(), 1u);
  const auto both = searchWithSecondAt(44);
  EXPECT_EQ(both.size(), 2u);
  // The second enemy is nearer, at 5 against 6, but 44 degrees off, so a choice by distance alone
  // would pick the wrong one.
  EXPECT_EQ(Own().AreaSearch().ChooseInFront(*fan, both, false), Enemy().Hero().Get());
}

TEST_F(HeroSkillsTest, DrainTurnsAHitIntoAHealUnlessItPierces) {
  // Half the HP leaves room to see both a heal and a loss; at full HP a heal could not show.
  Body().SetHp(Body().MaxHp() / 2);
  ASSERT_GT(Suffer(Hit(200)), 0);
  Give(SKILL_DAMEGE_TO_LIFE, 1);
  EXPECT_LT(Suffer(Hit(200)), 0);
  EXPECT_GT(Suffer(Hit(200, ATK_ATTR::PENETRATION)), 0);
}

// The rocket's stun ends in a kill: the hit takes the victim's whole HP, whatever its defence.
TEST_F(HeroSkillsTest, ARocketStunThatRunsOutKillsItsVictim) {
  // With a defence of 0 the test could not tell whether the final hit gets past it.
  ASSERT_GT(Own().HeroReal().TotalDefense(), 0);
  // The enemy is named as giver so that the kill can be credited to its score at the end.
  Give(SKILL_DAVAZORO_STUN, 0, {.seconds = 0.5f, .giver = Enemy().UserId()});
  StepFrames(2);
  ASSERT_TRUE(Body().IsDavazoroStun());
  ASSERT_GT(Body().Hp(), 0);
  ASSERT_TRUE(StepUntil([] { return !Body().HasBuffDebuffByEffectId(SKILL_DAVAZORO_STUN); }));
  StepFrames(2);
  EXPECT_EQ(Body().Hp(), 0);
  EXPECT_EQ(Enemy().BattlePlayer()->BattlePlayerScore()->KillCount(), 1) << "the stun's giver";
}

TEST_F(HeroSkillsTest, AHitOnAnEarlierLifeOrOnTheDeadChangesNothing) {
  AttackParam stale = Hit(200);
  // The attack names a life other than the body's present one, so all of its 200 is dropped.
  stale.targetGenerateCount = Body().GenerateCount() + 1;
  EXPECT_EQ(Suffer(stale), 0);

  Body().SetHp(1);
  // HP stops at 0: a hit of 200 on a hero with 1 HP takes just 1.
  EXPECT_EQ(Suffer(Hit(200)), 1);
  const int killingPower = Own().Damage().GetLastDamage().atk_param.power;
  EXPECT_GT(killingPower, 0);
  Body().SendAttack(Hit(5000));
  // Handles the damage directly, without stepping a frame. The record of the last damage must
  // still hold the killing hit and not the 5000 that came after death.
  Own().UpdateDamage();
  EXPECT_EQ(Own().Damage().GetLastDamage().atk_param.power, killingPower);
}

// The own hero has been given no buff here, so there is nothing to destroy. The power of 9999
// gives way to the sender's total attack times the new effect's first parameter, which is why the
// sender is set first.
TEST_F(HeroSkillsTest, ADestroyerThatFindsNothingBecomesAPlainHitOnACopyOfItsEffects) {
  AttackParam shared = Hit(9999);
  shared.sender = Enemy().Hero();
  shared.AddParam(SKILL_DESTROY_BUFF_LARGE_DAMAGE, 3);
  shared.SetSkillRecordId(CS_FRONT_ATTACK00);
  AttackParam attack = shared;
  Own().Damage().ReplaceDestroyBuffSkill(attack, false);
  EXPECT_EQ(attack.GetSkillId(0), SKILL_DAMAGE);
  EXPECT_EQ(attack.GetSkillRecordId(), CS_FRONT_ATTACK00);
  EXPECT_EQ(attack.power, ToInt(Enemy().HeroReal().TotalAttack() * attack.GetParam1(0)));
  // The attack started as a copy of this one, so the swap must not write through to the effects of
  // the original.
  EXPECT_EQ(shared.GetSkillId(0), SKILL_DESTROY_BUFF_LARGE_DAMAGE);
}

TEST_F(HeroSkillsTest, TimeScalesMultiplyAcrossCategoriesAndHealsTickEachSecond) {
  Body().SetHp(1);
  Give(SKILL_LIFE, 0.05f);
  // Two whole seconds give two ticks, and the spare half second keeps the count clear of rounding
  // at a tick's edge. With 1000 maximum HP each tick would heal 50, from 1 to 101.
  StepSeconds(2.5f);
  EXPECT_EQ(Body().Hp(), 1 + 2 * ToInt(static_cast<float>(Body().MaxHp()) * 0.05f));

  // Within category 1 only the 0.5 counts, and category 2 multiplies it by 0.8, giving 0.4. If all
  // three multiplied, the result would be 0.36.
  Give(SKILL_DOWN_TIME, 0.5f, {.category = 1});
  Give(SKILL_DOWN_TIME, 0.9f, {.category = 1});
  Give(SKILL_DOWN_TIME, 0.8f, {.category = 2});
  StepFrames();
  EXPECT_FLOAT_EQ(Body().localTimeScale(), 0.4f);
}

TEST_F(HeroSkillsTest, ALowHpPassiveComesAndGoesWithItsThreshold) {
  AcHeroReal& real = *Own().HeroReal().HeroRealLink();
  // The row has to be in the table before GetById looks it up below. Its param3 of 30 is the
  // threshold that the loop tests.
  SetRows<AcMasterDataCardSkill>(
      "id,area_shape,effect_type,target,skill_type1,skill_type1_param1_min,skill_type1_param1_max,"
      "skill_type1_param2_min,skill_type1_param2_max,skill_type1_param3\n"
      "HR_PASSIVE09,AREA_CIRCLE,10,TARGET_ME,SKILL_UP_ATTACK,100,100,2,2,30");
  // Only the passive is exchanged; the other three records are handed back as they were.
  real.OverwriteMasterData({real.HeroRecordLink(), real.HeroSpecialRecordLink(),
                            AcMasterDataCardSkill::GetById(HR_PASSIVE09),
                            real.HeroActionRecordLink()});
  Own().HeroReal().RecalcStatus();
  // With a maximum of 100, HP points and percent are the same number.
  Body().SetMaxHp(100);
  // The threshold itself counts as low: 31 leaves the passive off, 30 switches it on, and rising
  // to 50 takes it away again.
  for (const auto& [hp, isOn] : {std::pair{31, false}, {30, true}, {50, false}}) {
    Body().SetHp(hp);
    StepFrames(3);
    EXPECT_EQ(Body().HasBuffDebuffBySkillId(HR_PASSIVE09), isOn) << hp;
  }
}

TEST_F(HeroSkillsTest, CommandsSetParametersAndOverlappingHidesRestoreTheBone) {
  const std::string names[] = {"trg_jump", "bool_skill_cancel", "int_tuant_type"};
  Body().Jump();
  // The numbers pair with the names by position. The trigger ends at 0 and the integer at 5, but
  // the flag is true although its number is 0.
  Own().SendCustom("SetAnimatorParameter", names, std::array{0, 0, 5}, {});
  EXPECT_EQ(Body().GetAnimatorFloatVariable(AcBattleHero::trg_jumpHash), 0);
  EXPECT_TRUE(Body().bool_skill_cancel());
  EXPECT_EQ(Body().int_tuant_type(), 5);
  for (const char* bare :
       {"ChangeMesh", "EnableUniqueBuffEffect", "CameraOverrideForShivel", "?"}) {
    // Nothing is checked afterwards: these commands only have to cope with empty lists, and the
    // last with a name that is no command.
    Own().SendCustom(bare, {}, {}, {});
  }

  const std::string bone[] = {"weapon1"};
  const SceneObject& weapon = *Body().HeroAnimation()->FindTransform(bone[0]);
  for (int times = 0; times < 2; ++times) {
    // Reading 15 as frames, the second hide begins at frame 10 and lasts until 25. The check at
    // frame 20 fails if the first hide's end brings the bone back, and the one at 27 fails if the
    // second took the hidden scale of zero for the bone's own.
    Own().SendCustom("InvisibleBone", bone, {}, std::array{15.0f});
    StepFrames(10);
    EXPECT_EQ(weapon.LocalScale(), kZero);
  }
  StepFrames(7);
  EXPECT_EQ(weapon.LocalScale(), kOne);
}

// The pinch buff rises along its curve as its giver loses HP, unless its knee is 0 or 1; the
// kill-count buff counts whole kills up to its cap; a buff whose giver is gone keeps its value.
TEST_F(HeroSkillsTest, LiveValuesFollowTheGiversHpAndKills) {
  const auto entry = [](AcSkillParamGrowth::Parameter effect, int userId) {
    AcBattleObjectBuffDebuff buff;
    buff.SkillParam = effect;
    // No factor expected below equals 4, so a result of 4 means that the raw value came back
    // unchanged.
    buff.RawParam = 4;
    buff.UserId = userId;
    return buff;
  };
  const AcBattleObjectBuffDebuff pinch = entry({SKILL_PINCH_UP_ATTACK, 0, 3, 0.5f, 0.25f}, 0);
  Body().SetMaxHp(100);
  // The curve bends at the knee of 0.5: there a quarter of the rise from 1 to 3 is reached, 1 + 2
  // * 0.25 = 1.5, and the rest follows down to 0 HP.
  const std::pair<int, float> curve[] = {{100, 1}, {50, 1.5f}, {0, 3}};
  for (const auto& [hp, factor] : curve) {
    Body().SetHp(hp);
    EXPECT_FLOAT_EQ(entry(pinch.SkillParam, Own().UserId()).Param(), factor) << hp;
  }
  Body().SetHp(50);
  // At half HP a usable knee would lift the factor above 1. A knee slightly over 1 is treated like
  // 1.
  for (const float knee : {0.0f, 1.0f, 1.0005f}) {
    EXPECT_EQ(entry({SKILL_PINCH_UP_ATTACK, 0, 3, knee, 0.25f}, Own().UserId()).Param(), 1) << knee;
  }
  EXPECT_EQ(pinch.Param(), 4) << "without its giver";

  PlayerOf(Own()).SetContinuousKillCountFromSyncHero(5);
  // The cap of 2.9 lets two whole kills of the five count, so the factor is 1 + 2 * 0.5 = 2; a
  // fractional count would give 2.45.
  EXPECT_FLOAT_EQ(entry({SKILL_KILL_COUNT_UP_ATTACK, 0, 0.5f, 2.9f}, Own().UserId()).Param(), 2);
  EXPECT_EQ(entry({SKILL_ATTACK_PAR_ATTACK_UP, 0, 0.5f, 3}, 99999).Param(), 4);
}

// Floats set float parameters when there are as many as names, and a part is switched on only
// where the flags reach its name.
TEST_F(HeroSkillsTest, CommandsSetFloatsAndSwitchPartsByTheirFlags) {
  const std::string floatNames[] = {"param_variation", "param_mode_change"};
  Own().SendCustom("SetAnimatorParameter", floatNames, std::array{1}, std::array{0.25f, 0.75f});
  EXPECT_EQ(Body().param_variation(), 0.25f);
  EXPECT_EQ(Body().param_mode_change(), 0.75f);
  // One float for two names is not a match, so the parameter keeps its 0.25 and does not take 0.5.
  Own().SendCustom("SetAnimatorParameter", floatNames, std::array{1}, std::array{0.5f});
  EXPECT_EQ(Body().param_variation(), 0.25f);

  SceneObject& first = SceneObject::Create("PartA", &Own().Object());
  SceneObject& second = SceneObject::Create("PartB", &first);
  first.SetActive(false);
  const std::string parts[] = {"PartA", "PartB"};
  // The single flag reaches PartA and switches it on; PartB lies beyond the flags and is switched
  // off.
  Own().SendCustom("SetActive", parts, std::array{1}, {});
  EXPECT_TRUE(first.IsActiveSelf());
  EXPECT_FALSE(second.IsActiveSelf());
  // With no flags at all PartA stays on, so an empty list is not read as switching every named
  // part off.
  Own().SendCustom("SetActive", parts, {}, {});
  EXPECT_TRUE(first.IsActiveSelf());
}

TEST_F(HeroSkillsTest, ABotTurnsToTheNearestEnemyOnCommand) {
  // Turned to a fixed angle first, as the facing from SetUp could otherwise pass the check without
  // the command.
  Enemy().Hero()->SetRotation(123.0f);
  Enemy().SendCustom("LookAtHeroNearest", {}, {}, {});
  // The height is dropped so that only the turn about the vertical axis is measured.
  const Vec3 toOwn = WithY(Own().Position() - Enemy().Position(), 0);
  EXPECT_LT(Angle(Enemy().Object().Forward(), toOwn), 1);
}

}  // namespace
}  // namespace varnex
