/*
 * Completes an attack on a hero with what depends on the victim's state at this moment.
 * BeforeNotifyDamageObject settles invincibility, marks guard and counter, shares the power with
 * protectors and then decides each effect. What it finds travels in the AttackParam: flags in attr
 * and attr2, rewritten effect parameters and the protector lists. The steps build on each other,
 * as the guard flag must be set before the effects are tested against it.
 */
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_attack.h"
#include "battle/hero/hero_state.h"
#include "battle/hero/skill/hero_area_search.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/presentation/battle_time_scale_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/damage/effect_placement.h"
#include "battle/rules/formulas/push_formulas.h"
#include "battle/rules/object/battle_object.h"
#include "engine/base/random.h"
#include "engine/physics/body.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/records/vocabulary/id_sets.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "masterdata/records/vocabulary/master_hero_id.h"

// What the device that operates a victim decides about a hit before it is sent and applied.
namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using battle::ATK_ATTR;
using battle::ATK_ATTR_2;
using Controller = AcBattleController;

// The range is that of the victim's own counter buff, grown to the victim's level, and the
// attacker must be among the objects it reaches.
bool IsInCounterRange(AcBattleHeroControl& victim, const AcBattleHeroControl& attacker) {
  AcBattleHero& enemy = *attacker.Hero();
  if (attacker.HeroId() == MASTER_HERO_ID::AT_CG00 && enemy.IsHeroActionAfter()) return false;
  if (enemy.IsDavazoroStun() || enemy.IsHide() || enemy.IsInvisible()) return false;
  const BuffDebuffPtr counter = victim.Hero()->GetBuffDebuffByEffectId(SKILL_COUNTER_ATTACK);
  if (!counter) return false;

  const AcBattleHeroReal& stats = victim.HeroReal();
  AcSkillParamGrowth skill;
  skill.SetParamAndCalcGrowth(AcMasterDataCardSkill::GetById(counter->SkillRecordId()),
                              stats.HeroLevel(), stats.HeroRecordLink()->at_growth,
                              AcSkillParamGrowth::Type::Card, 0);
  Vec3 direction = Normalize(enemy.Position() - victim.Position());
  // Both at the same point gives no direction, so the victim's facing is used.
  if (direction == kZero) direction = victim.Object().Forward();
  // An invincible attacker must still be found, hence includeMuteki.
  const BattleObjectList reached = victim.AreaSearch().GetSkillAttackRangeObject(
      skill, direction, {.target = TARGET_ENEMY, .isArround = true, .includeMuteki = true});
  return std::ranges::count(reached, &enemy) > 0;
}

// Ordinary hits that pass the first two tests are shared. Damage over time needs more: one
// matching effect slot, or else a skill record that IsProtectDotSkillRecord accepts.
bool IsProtectable(const AttackParam& attack) {
  if (attack.HasAttr(ATK_ATTR_2::PROTECTED_DAMAGE)) return false;
  if (attack.HasAttr(ATK_ATTR::SUICIDE | ATK_ATTR::HEAL) || attack.power < 1) return false;
  if (!attack.HasAttr(ATK_ATTR::DOT)) return true;
  for (int index = 0; index < AcSkillParamGrowth::kSlotCount; ++index) {
    const int type = attack.GetSkillParameter(index).skillType;
    if (Controller::IsGuardableDotSkillEffect(type) || Controller::IsProtectDotSkillEffect(type))
      return true;
  }
  return Controller::IsProtectDotSkillRecord(attack.GetSkillRecordId());
}

// Each protector is added to the lists that the attack already carries. The first one fixes the
// share that each takes, and the power is cut only while it is the lists' only entry.
void ShareWithProtectors(const AcBattleObject& victim, AttackParam& attack) {
  std::optional<std::pair<int, float>> shareAndRate;
  for (const BuffDebuffPtr& buff : victim.GetBuffDebuffList()) {
    if (buff->EffectId() != SKILL_PROTECTED) continue;
    const Ref<AcBattleHeroControl> protector = Flow().GetPlayerHero(buff->UserId);
    if (!protector) continue;
    // The victim keeps at least 1. With power 100 and Param2 and Param3 both 0.5, kept is 50, the
    // share is (100 - 50) * 0.5 = 25 and the rate 0.5; a second protector gets the same 25 and
    // 0.5.
    const float kept = std::max(static_cast<float>(attack.power) * (1 - buff->Param2()), 1.0f);
    if (!attack.protectHeros) attack.protectHeros = MakePtr<BattleObjectList>();
    if (!attack.protectPowers) attack.protectPowers = MakePtr<std::vector<int>>();
    if (!attack.protectPowerRates) attack.protectPowerRates = MakePtr<std::vector<float>>();
    attack.protectHeros->emplace_back(protector->Hero());
    // Must be worked out before the power is cut below, or the difference to kept would be 0. A
    // hit of power 1 keeps 1, and the protector takes 1 at a rate of 1.
    if (!shareAndRate) {
      const float share = static_cast<float>(attack.power - ToInt(kept)) * buff->Param3();
      shareAndRate.emplace(ToInt(std::max(share, 1.0f)), attack.power > 1 ? buff->Param3() : 1);
    }
    attack.protectPowers->push_back(shareAndRate->first);
    if (attack.protectPowers->size() == 1) attack.power = ToInt(kept);
    attack.protectPowerRates->push_back(shareAndRate->second);
    // Affects later calls of CheckIgnoreMuteki; the caller settled isInvincible before this flag
    // was set.
    attack.attr2 |= ATK_ATTR_2::IGNORE_MUTEKI;
  }
}

// A guarding victim alone does not block; the skill must also be guardable.
bool IsGuardBlocked(const AttackParam& attack) {
  return attack.HasAttr(ATK_ATTR::GUARD_ENABLED) &&
         Controller::IsGuardableSkill(attack.GetSkillRecordId());
}

// The flag that lets one effect act on a victim that is not invincible.
ATK_ATTR_2 Permission(int effectId, const AttackParam& attack, const AcBattleHeroControl& victim) {
  const AcBattleHero& body = *victim.Hero();
  const auto when = [](bool holds, ATK_ATTR_2 flag) { return holds ? flag : ATK_ATTR_2::NONE; };
  switch (effectId) {
    case SKILL_UPPER_DAMAGE:
      return when(!IsGuardBlocked(attack) && victim.State().CanLargeDamage() &&
                      attack.HasAttr(ATK_ATTR::DAMAGE_SKILL) && !body.IsFreezeDebuff(),
                  ATK_ATTR_2::UPPER_ENABLED);
    case SKILL_STAN:
      // Despite its name, this flag says that the stun is blocked.
      return when(body.IsStanDisabledBuff() && !attack.HasAttr(ATK_ATTR::SPECIAL) &&
                      attack.HasAttr(ATK_ATTR::SKILL),
                  ATK_ATTR_2::STUN_ENABLED);
    case SKILL_PULL: return when(victim.State().CanPull(), ATK_ATTR_2::PULL_ENABLED);
    // Granted without a condition here, unlike the flags above.
    case SKILL_DAVAZORO_STUN: return ATK_ATTR_2::DAVAZORO_STUN_SUCCESS;
    default: return ATK_ATTR_2::NONE;
  }
}

Vec3 CarryVelocity(const AttackParam& attack, const AcBattleHeroControl& victim) {
  // The carrier is the hero that owns the attack, while BeforeNotifyDamageObject takes its
  // attacker from the sender.
  const Ref<AcBattleHeroControl> carrier = Controller::GetHeroOf(attack.owner);
  if (!carrier || !victim.State().CanPush() || IsGuardBlocked(attack)) return kZero;
  return AcBattleUtility::CalcTransportVelocity(carrier->Object().RequireComponent<Body>(),
                                                victim.GetComponent<Body>(), *carrier,
                                                victim.Hero()->localTimeScale());
}

void WriteVector(AttackParam& attack, int index, const Vec3& value) {
  attack.SetParam1(index, value.x);
  attack.SetParam2(index, value.y);
  attack.SetParam3(index, value.z);
}

void DecideEffects(AttackParam& attack, const AcBattleHeroControl& victim,
                   const AcBattleHeroControl* attacker, bool isInvincible) {
  // The values are this victim's own, and the list is still shared with the attack's other targets.
  if (attack.HasParam()) attack.param = MakePtr<std::vector<float>>(*attack.param);
  for (int index = 0; index < attack.GetParamNum(); ++index) {
    const AttackParam::Parameter effect = attack.GetSkillParameter(index);
    if (!isInvincible) attack.attr2 |= Permission(effect.skillType, attack, victim);
    if (effect.skillType == SKILL_PUSH_OVER_WRITE) {
      // An invincible victim gets a zero velocity instead of the old parameters, so those are not
      // read as a push.
      WriteVector(attack, index, isInvincible ? kZero : CarryVelocity(attack, victim));
    } else if (IsOneOf(effect.skillType,
                       {SKILL_FALLEN_ANGEL_WING_EFFECT, SKILL_SHOW_CAMERA2D_EFFECT})) {
      // Drawn once and stored, so whatever reads this attack later works with the same number.
      attack.SetParam4(index, Random::Value());
    } else if (effect.skillType == SKILL_SHOW_EFFECT && attacker) {
      // The first three parameters are input to the placement and are then replaced by the
      // position, so a second pass over the same attack would read the position as input.
      WriteVector(
          attack, index,
          PlaceEffectAhead(attacker->Object(), effect.param1, effect.param2, effect.param3 == 1));
      attack.SetParam4(index, attacker->Object().EulerAngles().y);
    }
  }
}

}  // namespace

void AcBattleController::BeforeNotifyDamageObject(Target victim, AttackParam& attack, bool,
                                                  bool isBeforeMuteki, bool isCounterMuteki) {
  const Ref<AcBattleHeroControl> attacker = GetHeroOf(attack.sender);
  const Ref<AcBattleHeroControl> control = GetHeroOf(victim);
  // Victims other than players' heroes leave with the attack unchanged.
  if (!control) return;
  // The counter's invincibility is joined after CheckIgnoreMuteki, so an attack that ignores
  // invincibility still cannot get past it.
  const bool isInvincible = CheckIgnoreMuteki(attack, victim, isBeforeMuteki) || isCounterMuteki;

  if (victim->IsGuardBuff()) attack.attr |= ATK_ATTR::GUARD_ENABLED;
  if (control->State().CanLargeDamage()) attack.attr2 |= ATK_ATTR_2::CAN_LARGE_DAMAGE;
  if (attacker && isCounterMuteki) {
    attack.attr2 |= ATK_ATTR_2::COUNTER_MUTEKI;
    // The first flag is set at any distance, the second only when the counter reaches the
    // attacker.
    if (IsInCounterRange(*control, *attacker)) attack.attr2 |= ATK_ATTR_2::COUNTER_ATTACK;
  }
  if (!isInvincible && IsProtectable(attack)) ShareWithProtectors(*victim, attack);
  DecideEffects(attack, *control, attacker, isInvincible);
  if (AcBattleTimeScaleManager::IsFreezeTime()) {
    attack.attr2 |= ATK_ATTR_2::IN_FREEZE_TIME;
    control->Attack().ProcessingExitForceAttack();
  }
}

}  // namespace varnex
