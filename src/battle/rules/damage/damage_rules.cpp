/*
 * Decides by fixed id lists how skills, effects and heroes are treated when a hit is resolved, and
 * removes buffs and debuffs from its victim. The queries hold no state and can be asked in any
 * order. For the removal, ProcessDestroyBuffOrDebuff hands each effect of the attack to Dispel,
 * whose branch for the effect's type reads the parameters in its own way and reports whether
 * something went.
 */
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/object/battle_object.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/id_sets.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "masterdata/records/vocabulary/master_hero_id.h"

// The fixed lists that the resolution of a hit consults, and the stripping of buffs.
namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using Effect = AttackParam::Parameter;
using Entry = AcBattleObjectBuffDebuff;

// Shared by Dispel and IsNeedSyncHitEffectSkill, so an id added here takes effect in both.
constexpr int kDispellingHits[] = {SKILL_DESTROY_BUFF_DAMAGE, SKILL_DESTROY_BUFF_LARGE_DAMAGE,
                                   SKILL_DESTROY_BUFF_UPPER_DAMAGE, SKILL_DESTROY_BUFF_MID_DAMAGE};

bool IsPersonalBuff(const Entry& entry) {
  return entry.BuffOrDebuff == EBuffOrDebuff::Buff && entry.BuffArea == EBuffDebuffArea::Personal;
}

// No filter catches a counter.
bool IsFiltered(const Entry& entry, float filter) {
  // An entry without a valid ParamLink matches no filter; these tests must come before the link is
  // read.
  return entry.EffectId() != SKILL_COUNTER_ATTACK && entry.ParamLink &&
         entry.ParamLink->IsValid() &&
         entry.ParamLink->SkillParamLink()->IsMatchSkillFilterType(ToInt(filter));
}

bool DestroyPersonalByFilter(AcBattleObject& body, float filter) {
  return body.DestroyBuffDebuff(
      [=](const Entry& entry) { return IsPersonalBuff(entry) && IsFiltered(entry, filter); });
}

bool DestroyPersonalBuffs(AcBattleObject& body, const Effect& effect) {
  // param1 names an effect, param2 a filter and param3 a skill record, and 0 turns a part off.
  // With 5, 0, 0 only personal buffs of effect 5 go. Combining with |= runs each part even after
  // an earlier one has succeeded.
  bool any = effect.param1 > 0 && body.DestroyBuffDebuff([&](const Entry& entry) {
    return IsPersonalBuff(entry) && entry.EffectId() == ToInt(effect.param1);
  });
  any |= effect.param2 > 0 && DestroyPersonalByFilter(body, effect.param2);
  any |= effect.param3 >= 1 && body.DestroyBuffDebuff([&](const Entry& entry) {
    return IsPersonalBuff(entry) && entry.SkillRecordId() == ToInt(effect.param3);
  });
  return any;
}

bool Dispel(AcBattleObject& body, const Effect& effect) {
  const auto [type, p1, p2, p3, p4] = effect;
  // Guard holds off the first two kinds of removal only if the effect asks for it with a fourth
  // parameter of 1.
  const bool isGuarded = p4 == 1 && body.IsGuardBuff();
  bool any = false;
  if (type == SKILL_DESTROY_BUFF && !isGuarded) {
    any = DestroyPersonalBuffs(body, effect);
  } else if (type == SKILL_MULTI_DESTROY_BUFF && !isGuarded) {
    for (const float filter : {p1, p2, p3})
      any |= filter >= 1 && DestroyPersonalByFilter(body, filter);
  } else if (IsOneOf(type, kDispellingHits) && p4 >= 1) {
    // Here the fourth parameter is the filter, and buffs of an area go as well as personal ones.
    any = body.DestroyBuffDebuff([&](const Entry& entry) {
      return entry.BuffOrDebuff == EBuffOrDebuff::Buff && IsFiltered(entry, effect.param4);
    });
  } else if (type == SKILL_REMOVE_DEBUFF) {
    any |= p1 > 0 && body.RemoveDebuffByEffectId(ToInt(p1));
    any |= p2 > 0 && body.RemoveDebuffByFilterId(ToInt(p2));
    any |= p3 > 0 && body.RemoveDebuffBySkillId(ToInt(p3));
  } else if (type == SKILL_DESTROY_BUFF_DEBUFF) {
    any |= p1 > 0 && body.DestroyBuffDebuffByEffectId(ToInt(p1));
    any |= p2 > 0 && body.DestroyBuffDebuffByFilterId(ToInt(p2));
    any |= p3 > 0 && body.DestroyBuffDebuffBySkillId(ToInt(p3));
  }
  return any;
}

}  // namespace

// Guardable unless listed, so a new skill record can be guarded by default; the damage-over-time
// lists below work the other way round.
bool AcBattleController::IsGuardableSkill(int skillRecordId) {
  return !IsOneOf(skillRecordId,
                  {SP_SKILL12, SP_SKILL13, SP_SKILL14, SP_SKILL16, SP_SKILL17, SP_SKILL21,
                   SP_SKILL24, SP_SKILL36, SP_SKILL40, SP_SKILL45, HR_PASSIVE17});
}

bool AcBattleController::IsGuardableSkillEffect(int effectId) {
  return !IsOneOf(effectId, {SKILL_FLASH, SKILL_SELF_PARMANENT_DAMAGE, SKILL_SILENT_SUICIDE,
                             SKILL_STUN_SUICIDE, SKILL_FLASH_SUICIDE});
}

bool AcBattleController::IsGuardableDotSkillEffect(int effectId) {
  return IsOneOf(effectId, {SKILL_HERO_DAMAGE_FIELD, SKILL_TRUNK_DAMAGE_FIELD});
}

bool AcBattleController::IsProtectDotSkillEffect(int effectId) {
  return effectId == SKILL_HERO_LATE_HP_SET;
}

// IsProtectable asks this last, after no effect slot has matched.
bool AcBattleController::IsProtectDotSkillRecord(int skillRecordId) {
  return skillRecordId == HR_ACTION13;
}

bool AcBattleController::IsForceBuffDebuffSkill(int skillRecordId) {
  return skillRecordId == HR_PASSIVE25;
}

bool AcBattleController::IsHitEffectEnabledHero(int heroId) {
  return heroId != MASTER_HERO_ID::MK00;
}

bool AcBattleController::IsNeedSyncHitEffectSkill(const AttackParam& attack) {
  return std::ranges::any_of(kDispellingHits, [&](int id) { return attack.ContainEffectId(id); });
}

// Invincibility can only be lost here, never gained. If isMuteki is true and the attack carries
// IGNORE_MUTEKI, it lasts only while IsMutekiNotHide(false) holds; if isMuteki is false, the
// result is false either way.
bool AcBattleController::CheckIgnoreMuteki(const AttackParam& attack, Target victim,
                                           bool isMuteki) {
  if (!attack.HasAttr(battle::ATK_ATTR_2::IGNORE_MUTEKI)) return isMuteki;
  return isMuteki && victim->IsMutekiNotHide(false);
}

bool AcBattleController::ProcessDestroyBuffOrDebuff(Hero victim, const AttackParam& attack) {
  bool any = false;
  for (const Effect& effect : attack.Effects()) any |= Dispel(*victim->Hero(), effect);
  return any;
}

}  // namespace varnex
