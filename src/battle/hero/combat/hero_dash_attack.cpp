/*
 * Turns a dash into a hit on the targeted enemy hero or, with the leap buff, into a jump that hits
 * an area on landing. The Check methods decide without changing anything, DashAttack,
 * SpecialDashAttack and DashSkillJump set a latch and ask the body for the state, and the Action
 * methods do the work inside that state and announce the local hero's move. A dash hit is built up
 * step by step in DeliverHit, where later steps read the attributes set by earlier ones. Landing
 * hits wait for SetExecSkillJumpAttack and find their own targets.
 */
#include "battle/hero/combat/hero_dash_attack.h"

#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_attack.h"
#include "battle/hero/combat/hero_capture.h"
#include "battle/hero/combat/hero_targeting.h"
#include "battle/hero/hero_state.h"
#include "battle/hero/motion/hero_contacts.h"
#include "battle/hero/motion/hero_forces.h"
#include "battle/hero/motion/hero_remote_sync.h"
#include "battle/hero/motion/steering.h"
#include "battle/hero/skill/hero_area_search.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/battle_utility.h"
#include "battle/stage/land/stage_land.h"
#include "engine/physics/physics.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/records/tunable.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/battle/network_controller_hub.h"
#include "net/battle/network_sends.h"

namespace varnex {
namespace {

using battle::ATK_ATTR;
using namespace MASTER_CARD_ID;

// The sum of one parameter over the skill's effects of one kind.
float SumOf(const AcSkillParamGrowth& skill, int effectId,
            float AcSkillParamGrowth::Parameter::* parameter) {
  float sum = 0;
  for (const AcSkillParamGrowth::Parameter& effect : skill.Slots()) {
    // Several matching effects add up: 0.5 and 0.25 give 0.75. With no match the sum is 0, and so
    // is whatever a caller multiplies by it.
    if (effect.skillType == effectId) sum += effect.*parameter;
  }
  return sum;
}

// Replaces the hit's skill record id with this skill's, besides appending its effects.
void AddEffects(AttackParam& hit, const AcSkillParamGrowth& skill) {
  for (const AcSkillParamGrowth::Parameter& effect : skill.Slots()) hit.AddParam(effect);
  hit.SetSkillRecordId(skill.RecordId());
}

}  // namespace

// Value 2 of the record is the least time spent dashing and value 1 the speed needed; both must be
// met.
bool HeroDashAttack::CheckDashAttackThreshhold() const {
  const auto threshold = AcMasterDataAll::GetById("HR_ACTION_THRESHOLD");
  return m_latches.m_dashingTimer >= TunableParam(*threshold, 2) &&
         m_control.State().IsAsFastAs(TunableParam(*threshold, 1));
}

bool HeroDashAttack::CheckDashAttack() const {
  const AcBattleHero& hero = Hero();
  const AcBattleObject* target = m_control.TargetObj();
  // The leap latch rules out this attack and is required by CheckDashSkillJump, so one dash cannot
  // qualify for both. A pending special attack or card goes first as well.
  if (!hero.IsDashing() || m_latches.dashSkillJumpEnabled || m_latches.m_trgSpecialAttack ||
      m_latches.IsCardRequested())
    return false;
  // IsHero stands first because there may be no target, and the tests after it dereference the
  // pointer.
  if (!IsHero(target) || target->GroupId() == hero.GroupId() || target->Hp() <= 0) return false;
  const float distance = Distance(hero.Position(), target->Position());
  if (distance > HeroRecord().DashAttackRange() || !CheckDashAttackThreshhold()) return false;
  const Vec3 head = hero.HeadPosition();
  // Aims at half the target's height: for a target 2 high standing at 0, the ray runs to height 1.
  // A collider of the default layer in between prevents the attack.
  const Vec3 chest = target->Position() + kUp * (target->Height() * 0.5f);
  return !Physics::Raycast(head, chest - head, distance, LayerFlag::Default);
}

void HeroDashAttack::DashAttack() {
  if (LatchDashAttack()) Hero().DashAttack();
}

void HeroDashAttack::SpecialDashAttack() {
  if (LatchDashAttack()) Hero().SpecialDashAttack();
}

bool HeroDashAttack::LatchDashAttack() {
  // The exchange returns the old value, so the first call gets true and repeats get false until
  // ActionDashAttack or ActionDashDamage clears the latch. During the result cut the latch is not
  // even touched.
  return !Flow().IsGameResultCutting() && !std::exchange(m_latches.m_trgDashAttaking, true);
}

void HeroDashAttack::ActionDashAttack() {
  HeroAttack& attack = m_control.Attack();
  if (EnterState()) {
    m_latches.m_trgDashAttaking = false;
    // The victim is fixed on entry; a later change of the hero's target does not redirect the
    // hits.
    attack.SetAttackTarget(m_control.TargetObj());
    int& count = m_control.Marks().DashAttackCount;
    // Stops at the largest int, since overflowing a signed int is undefined behaviour. Counting
    // comes before the announcement, so the number sent includes this attack.
    if (count < std::numeric_limits<int>::max()) ++count;
    if (IsLocal()) AnnounceDashAttack();
  }
  // A hero frozen in mid-attack loses its victim, and the loop below then delivers nothing.
  if (Hero().IsFreezeDebuff()) attack.SetAttackTarget(nullptr);
  for (const AttackRate& rate : attack.AttackRates()) {
    // The target is read anew for each rate, so the remaining rates are skipped once it is gone.
    if (AcBattleObject* target = attack.AttackTargetObj()) DeliverHit(*target, rate);
  }
}

void HeroDashAttack::AnnounceDashAttack() {
  const AcBattleHero& hero = Hero();
  const AcBattleObject* target = m_control.TargetObj();
  HeroMarks& marks = m_control.Marks();
  // A hero's generation rises at each respawn, so this number tells which life of the target the
  // attack was aimed at. DeliverHit puts the same mark into the hit.
  marks.TargetGenerateCount = GenerationOf(target);
  const auto send = hero.IsSpecialDashAttackBuff()
                        ? AcNetworkController::SendActionSpecialDashAttack
                        : AcNetworkController::SendActionDashAttack;
  // With no target, a point straight ahead still gives the receivers a direction.
  const Vec3 to = target ? target->Position() : hero.Position() + hero.Object().Forward();
  send(TypeOf(target), IdOf(target), marks.TargetGenerateCount, marks.DashAttackCount,
       hero.Position(), to, m_control.UserId());
}

void HeroDashAttack::DeliverHit(AcBattleObject& target, const AttackRate& rate) {
  HeroAttack& attack = m_control.Attack();
  const AcBattleHeroReal& real = m_control.HeroReal();
  const int actionId = real.HeroActionParamGrowth()->RecordId();
  AttackParam hit = attack.MakeHit(target, m_control.Marks().TargetGenerateCount,
                                   attack.CardAttributes() | ATK_ATTR::DASH | rate._attr);
  // Has to come before the power is worked out, because Amplify is given hit.attr and this may add
  // DAMAGE_SKILL to it.
  AddKnockBack(hit);
  hit.SetSkillRecordId(actionId);
  // With a total attack of 1000, a dash rate of 0.5 and a hit rate of 0.4, Amplify receives 200.
  float power = attack.Amplify(real.TotalAttack() * HeroRecord().DashAttackPowerRate() * rate._rate,
                               hit.attr);
  // The special buff replaces the power outright: neither the hit's rate nor Amplify has a part in
  // it. This runs per rate, so each one that still finds the buff calls Pierce.
  if (Hero().IsSpecialDashAttackBuff()) power = Pierce(hit, target);
  if (actionId == HR_ACTION38) AddBuffBreak(hit, power);
  // A hit takes at least 1: a power of 0.4 becomes 0 as an int and is raised to 1. HitStop below
  // still gets the unrounded value.
  hit.power = std::max(ToInt(power), 1);
  AcBattleController::NotifyAttack(m_control, target, hit);
  attack.HitStop(power, hit);
  if (m_control.PassiveSkillId() == HR_PASSIVE17) DeliverPassiveHit(hit, target);
}

void HeroDashAttack::AddKnockBack(AttackParam& hit) const {
  if (!hit.HasAttr(ATK_ATTR::DAMAGE_LARGE | ATK_ATTR::DAMAGE_MIDIUM)) return;
  // If both sizes are set, large decides the effect.
  const int effectId = hit.HasAttr(ATK_ATTR::DAMAGE_LARGE) ? SKILL_LARGE_DAMAGE : SKILL_MID_DAMAGE;
  hit.AddParam(effectId, 0, m_control.HeroReal().TotalDashAttackPush(), HeroRecord().at_push_time);
  hit.attr |= ATK_ATTR::DAMAGE_SKILL;
}

// Spends a charge of the hero skill to go through the target's defence. Returns the power.
float HeroDashAttack::Pierce(AttackParam& hit, AcBattleObject& target) {
  const AcBattleHeroReal& real = m_control.HeroReal();
  // Takes param2 from the special skill: an attack of 1000 and a sum of 1.5 give 1500. With no
  // such effect the power is 0, and DeliverHit raises the hit to 1.
  const float power =
      real.TotalAttack() * SumOf(*real.HeroSpecialParamGrowth(), SKILL_DASH_ATTACK_NODEFENCE_BUFF,
                                 &AcSkillParamGrowth::Parameter::param2);
  // Set before the send below, so that the message carries both attributes.
  hit.attr |= ATK_ATTR::SPECIAL | ATK_ATTR::PENETRATION;
  Hero().AddBuffDebuffCountint(SKILL_DASH_ATTACK_NODEFENCE_BUFF);
  if (IsLocal()) {
    AcNetworkController::SendActionForceAttack(target.Type(), target.Id(), target.GenerateCount(),
                                               m_control.Position(), target.Position(),
                                               m_control.UserId(), power, hit.attr);
  }
  return power;
}

// The hit also tries to destroy buffs, and is stronger if it does.
void HeroDashAttack::AddBuffBreak(AttackParam& hit, float power) const {
  const Ptr<AcSkillParamGrowth>& action = m_control.HeroReal().HeroActionParamGrowth();
  hit.attr |= ATK_ATTR::HERO_ACTION;
  AddEffects(hit, *action);
  // The bonus is a share of the plain hit: power 200 and a sum of 0.5 add 100 to the success
  // power. The failure power stays at 200.
  const float bonus =
      power * SumOf(*action, SKILL_DASH_ATTACK_BREAK_UP, &AcSkillParamGrowth::Parameter::param1);
  // CalcSkillPower needs a vector to write to, but its contents are not used here, unlike in
  // DeliverLandingHits.
  std::vector<float> unused;
  hit.powerSuccess =
      AcBattleUtility::CalcSkillPower(m_control.BattlePlayer(), action->SkillParamLink(), action,
                                      1.0f, unused, hit.attr) +
      ToInt(bonus);
  hit.powerFailure = std::max(ToInt(power), 1);
}

// The passive goes out as a hit of its own. Only owner, sender and positions are carried over, so
// the dash hit's power, effects and attributes do not count twice.
void HeroDashAttack::DeliverPassiveHit(const AttackParam& hit, AcBattleObject& target) {
  const Ptr<AcSkillParamGrowth>& passive = m_control.HeroReal().HeroPassiveParamGrowth();
  AttackParam second{.owner = hit.owner,
                     .sender = hit.sender,
                     .hit_pos = hit.hit_pos,
                     .from_pos = hit.from_pos,
                     .to_pos = hit.to_pos,
                     .attr2 = battle::ATK_ATTR_2::HERO_PASSIVE};
  AddEffects(second, *passive);
  AcBattleController::NotifySkillAttack(m_control, second, passive, {&target}, nullptr);
}

bool HeroDashAttack::CheckDashSkillJumpThreshold() const {
  // The same record as for the dash attack, but with its own pair: value 4 for the time and value
  // 3 for the speed.
  const auto threshold = AcMasterDataAll::GetById("HR_ACTION_THRESHOLD");
  return m_latches.m_dashingTimer >= TunableParam(*threshold, 4) &&
         m_control.State().IsAsFastAs(TunableParam(*threshold, 3));
}

bool HeroDashAttack::CheckDashSkillJump() const {
  // Only the local hero decides to leap; other devices are told through DashSkillJump. The leap
  // comes when the long press ends while the body is still dashing.
  if (!IsLocal() || !m_latches.dashSkillJumpEnabled || !Hero().IsDashing() ||
      m_latches.m_isInputDash)
    return false;
  if (m_latches.m_trgSpecialAttack || m_latches.IsCardRequested() || m_latches.m_trgTaunt)
    return false;
  // Letting go at a land means to capture it.
  const auto* land = dynamic_cast<const AcStageLand*>(m_control.Contacts().EnteredCapturingLand());
  if (land && m_control.Capture().CanLandCapture(*land, false)) return false;
  return CheckDashSkillJumpThreshold() && Hero().HasBuffDebuffByEffectId(SKILL_DASH_JUMP);
}

void HeroDashAttack::DashSkillJump(bool fromRemote, Vec3 from, Vec3 to, Vec3 speed) {
  if (Flow().IsGameResultCutting()) return;
  // Vectors with NaN or infinity are ignored, but the leap itself still takes place. The points
  // serve only for the facing, taken from their difference.
  if (fromRemote && IsFinite(speed) && IsFinite(to - from)) {
    Hero().SetMove(speed);
    Hero().SetRotation(to - from);
    m_control.Remote().ResetRemoteRotYDelta();
  }
  // A repeated call may still correct move and rotation above, but must not push the hero upwards
  // a second time.
  if (std::exchange(m_latches.m_trgDashSkillJump, true)) return;
  Hero().DashSkillJump();
  m_control.Forces().Push({.push_vec = kUp * m_latches.dashSkillJumpForce,
                           .isIgnoreState = true,
                           .isIgnorePushGuardBuff = true});
}

void HeroDashAttack::ActionDashSkillJump() {
  const AcBattleHero& hero = Hero();
  if (EnterState() && IsLocal()) {
    // Sends only the flat part of the speed, because each device adds the upward push itself in
    // DashSkillJump.
    AcNetworkControllerHub::SendActionDashSkillJump(m_control.UserId(), hero.Position(),
                                                    hero.Position() + hero.Object().Forward(),
                                                    Flat(hero.Speed()));
  }
  // Reading the flag also clears it, so one landing delivers its hits once.
  if (std::exchange(m_latches.m_trigSkillJumpAttack, false)) DeliverLandingHits();
}

void HeroDashAttack::DeliverLandingHits() {
  AcBattleHero& hero = Hero();
  const Ptr<AcSkillParamGrowth>& action = m_control.HeroReal().HeroActionParamGrowth();
  const BattleObjectList targets = m_control.AreaSearch().GetSkillAttackRangeObject(
      *action, hero.Object().Forward(), {.target = action->SkillParamLink()->target});
  if (targets.empty()) return;
  AttackParam hit{.owner = &hero,
                  .sender = &hero,
                  .from_pos = hero.Position(),
                  .attr = ATK_ATTR::DAMAGE_SKILL | ATK_ATTR::HERO_ACTION,
                  .param = MakePtr<std::vector<float>>()};
  // Worked out once, so each target of the landing is hit with the same power and parameters.
  hit.power = AcBattleUtility::CalcSkillPower(m_control.BattlePlayer(), action->SkillParamLink(),
                                              action, 1.0f, *hit.param, ATK_ATTR::NONE);
  for (const Ref<AcBattleObject>& target : targets) {
    // The area search goes by range; this second test drops objects of the wrong kind or group.
    if (!m_control.Targeting().CheckSkillTargetMatching(*target, *action)) continue;
    hit.to_pos = target->Position();
    hit.hit_pos = AcBattleUtility::CalcAttackHitPosition(hero, *target);
    // The loop rewrites the positions in hit for the next target, so each notification gets its
    // own clone.
    AcBattleController::NotifyAttack(m_control, target, hit.Clone());
  }
}

}  // namespace varnex
