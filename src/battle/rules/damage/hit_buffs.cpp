/*
 * Decides whether an effect of a hit may stay on the victim, and in what form. ApplyBuffEffect
 * picks one path by effect type; the common path asks IsAdmitted, makes an entry, lets Complete
 * fill in what it needs later, and adds it. The special paths apply their own conditions and skip
 * Complete. An entry that strikes later carries a ready attack, built by LaterAttackOf from the
 * hit that left it. Making a numbered entry can give null on a device that does not operate the
 * victim, which Add accepts.
 */
#include <optional>

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/damage/hit.h"
#include "battle/rules/formulas/buff_formulas.h"
#include "battle/rules/object/battle_object.h"
#include "battle/skills/effects/battle_skill_flash_manager.h"
#include "battle/skills/heroes/battle_skill_davazoro_rocket_helper.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/card/skill_kinds.h"
#include "masterdata/records/vocabulary/id_sets.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "masterdata/records/vocabulary/master_hero_id.h"

// The effects of a hit that leave a buff or debuff on the victim.
namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using battle::ATK_ATTR;
using battle::ATK_ATTR_2;
using Controller = AcBattleController;
using Effect = Hit::Effect;
using Potency = EBuffDebuffPotencyType;

constexpr int kLethalPower = 9999999;
constexpr int kWeaponModes[] = {SKILL_MODE_CHANGE_NH_AS, SKILL_MODE_CHANGE_NH_SG,
                                SKILL_HERO_MODE_CHANGE_NH_BK};

BuffDebuffPtr MakeEntry(Hit& hit, const Effect& effect, int id, int userId, EBuffDebuffArea area,
                        int shape) {
  return AcBattleUtility::CreateBattleObjectBuffDebuffFromSkill(
      id, hit.Skill(), effect, userId, area, shape, nullptr, hit.Record().category,
      hit.attack.GetSkillSourceType(), hit.victim);
}

// Every device uses an id up, also one that leaves the entry to the victim's snapshots.
BuffDebuffPtr MakeNumberedEntry(Hit& hit, const Effect& effect,
                                EBuffDebuffArea area = EBuffDebuffArea::Personal, int shape = 0) {
  const int id = hit.body.GetBuffDebuffIndex();
  // Another device makes the entry itself only when the victim's first snapshot has arrived and
  // that id is not yet in its list; otherwise it gets null.
  const bool isNews = hit.victim.Marks().IsReceivedFirstSyncBuff && !hit.body.HasBuffDebuffById(id);
  if (!hit.victim.IsLocalPlayer() && !isNews) return nullptr;
  return MakeEntry(hit, effect, id, hit.attacker ? hit.attacker->UserId() : 0, area, shape);
}

void Add(const Hit& hit, const BuffDebuffPtr& entry) {
  if (entry) hit.body.AddBuffDebuff(entry);
}

// Concerns debuffs alone: a buff passes both invincibility and guard, and a forced skill passes
// with either kind.
bool IsWardedOff(const Hit& hit, int effectId) {
  return !Controller::IsForceBuffDebuffSkill(hit.RecordId()) &&
         AcBattleUtility::GetBuffOrDebuff(effectId) == EBuffOrDebuff::Debuff &&
         (hit.IsImmuneTo(effectId) || hit.IsGuardBlocked(effectId));
}

bool IsAdmitted(const Hit& hit, int effectId) {
  if (Controller::IsForceBuffDebuffSkill(hit.RecordId())) return true;
  // That hero skill gives its buffs when it is cast.
  if (hit.RecordId() == SP_SKILL27 || IsWardedOff(hit, effectId)) return false;
  // A fallen victim still takes the effects that a guard could not stop.
  return hit.body.Hp() >= 1 || !Controller::IsGuardableSkillEffect(effectId);
}

float WithAttackerBuffs(const Hit& hit, float value, Potency potency,
                        const SkillRecordPtr& record) {
  // Without an attacking hero there are no buffs to count in, so the value stays as it is.
  if (!hit.attacker) return value;
  return AcBattleUtility::CalcBuffDebuffParam(value, hit.attacker->Hero()->GetBuffDebuffList(),
                                              potency, hit.attack.attr, record);
}

// The attack that an entry delivers later, credited like the hit that left it.
AttackParam CreditedAttack(const Hit& hit, ATK_ATTR attr, ATK_ATTR_2 attr2, int power) {
  AttackParam later = hit.FollowUp();
  later.attr_ratio = hit.attack.attr_ratio;
  later.attr = attr;
  later.attr2 = attr2 | ATK_ATTR_2::IGNORE_COUNTER;
  later.CopySkillSourceTypeAttr(hit.attack);
  later.power = power;
  later.card_id = hit.attack.card_id;
  later.SetSkillRecordId(hit.RecordId());
  return later;
}

// Two different scalings go into a tick. The power takes in the attacker's buffs, while the
// parameter takes in the entries on the victim that worsen poison: with param2 at 4 and held
// entries of 1.5 and 2, the factor is 3 and the parameter 12.
AttackParam PoisonTick(const Hit& hit, const Effect& effect) {
  float factor = 1;
  for (const BuffDebuffPtr& held : hit.body.GetBuffDebuffList()) {
    if (held->EffectId() == SKILL_SELF_DAMAGE_OVER_TIME_UP) factor *= held->Param2();
  }
  const bool isOwnDoing = effect.skillType == SKILL_DAMAGE_OVER_TIME_SUICIDE;
  const int power =
      ToInt(WithAttackerBuffs(hit, effect.param2, Potency::Attack | Potency::AttrAttack, nullptr));
  AttackParam tick =
      CreditedAttack(hit, ATK_ATTR::DOT | ATK_ATTR::DAMAGE_HP_PER,
                     isOwnDoing ? ATK_ATTR_2::IGNORE_MUTEKI : ATK_ATTR_2::NONE, power);
  tick.AddParam(0, factor * effect.param2);
  return tick;
}

// Unlike CreditedAttack it sets no power and carries the share as a parameter, along with the
// owner, sender and skill record of the hit.
AttackParam HpShareAttack(const Hit& hit, ATK_ATTR attr, float share) {
  AttackParam later = hit.FollowUp();
  later.attr = attr;
  later.AddParam(0, share);
  later.SetSkillRecordId(hit.RecordId());
  return later;
}

// Gives the entry what its effect needs later. False if it is not to be added.
bool Complete(Hit& hit, AcBattleObjectBuffDebuff& entry) {
  if (std::optional<AttackParam> later = LaterAttackOf(hit, entry.SkillParam)) {
    entry.additionalAttackParam = std::move(*later);
  }
  switch (entry.EffectId()) {
    case SKILL_LIFE:
      entry.RawParam = WithAttackerBuffs(hit, entry.Param2(), Potency::SkillAttack,
                                         hit.Skill()->SkillParamLink());
      return true;
    // A hit flagged STUN_ENABLED leaves no entry here, though its hit effect has already been
    // shown.
    case SKILL_STAN: return !hit.Has(ATK_ATTR_2::STUN_ENABLED);
    // Setting isAborted ends the whole hit: the remaining effects, the kill credit and the report
    // are skipped.
    case SKILL_BALLOON_FLY_DEAD: hit.isAborted = hit.victim.IsDavazoroStun(); return !hit.isAborted;
    // IsAdmitted lets a forced skill past invincibility, so poison is tested for it once more.
    case SKILL_DAMAGE_OVER_TIME:
    case SKILL_DAMAGE_OVER_TIME_SUICIDE: return !hit.IsImmuneTo(entry.EffectId());
    // Counter in hit.cpp later looks for this id in the victim's deck. A float holds whole numbers
    // exactly up to 16777216, so card ids must not exceed that.
    case SKILL_COUNTER_ATTACK: entry.RawParam = static_cast<float>(hit.attack.card_id); return true;
    default: return true;
  }
}

// Only the victim's own screen is blinded.
bool Blind(const Hit& hit, float seconds) {
  if (!Controller::IsManualPlayer(hit.victim)) return false;
  AcBattleSkillFlashManager::Exec(seconds, "fx_skill_flash00", &hit.victim);
  return true;
}

void ApplyCommonBuff(Hit& hit, const Effect& effect) {
  if (!IsAdmitted(hit, effect.skillType)) return;
  Controller::CreateBuffDebuffHitEffect(hit.body, hit.attack);
  const BuffDebuffPtr entry = MakeNumberedEntry(hit, effect);
  if (entry && Complete(hit, *entry)) Add(hit, entry);
  if (effect.skillType == SKILL_FLASH) Blind(hit, effect.param1);
}

void ChangeWeaponMode(Hit& hit, const Effect& effect) {
  // The modes exclude one another, so the old one goes first; it goes even if the new one is then
  // warded off.
  for (const int mode : kWeaponModes) hit.body.RemoveBuffDebuff(mode);
  if (IsWardedOff(hit, effect.skillType)) return;
  Controller::CreateBuffDebuffHitEffect(hit.body, hit.attack);
  Add(hit, MakeNumberedEntry(hit, effect));
}

void CatchWithRocket(Hit& hit, const Effect& effect) {
  if (!hit.Has(ATK_ATTR_2::DAVAZORO_STUN_SUCCESS)) return;
  const AcBattleObject* owner = hit.attack.owner;
  // The owner may be null or carry no rocket helper; the victim is caught all the same.
  if (auto* rocket = owner ? owner->GetComponent<AcBattleSkillDavazoroRocketHelper>() : nullptr) {
    rocket->SetSkillSuccess(true, &hit.victim, hit.attack.hit_pos);
  }
  // hit.isMuteki stays as it was, so the later steps of this hit do not see the timer through it.
  hit.body.SetMutekiTimer(effect.param1);
  Add(hit, MakeNumberedEntry(hit, effect));
}

void SeeThroughEagle(Hit& hit, const Effect& effect) {
  if (hit.victim.HeroId() != MASTER_HERO_ID::EG00) return;
  for (const Effect& part : {Effect{SKILL_CAMERA_OVERRIDE, effect.param1, effect.param2},
                             Effect{SKILL_SILENT_SUICIDE, effect.param1}}) {
    // These two entries take the fixed id 0 and the victim's own user id, so they use up no number
    // and are made on remote devices too.
    Add(hit, MakeEntry(hit, part, 0, hit.victim.UserId(), EBuffDebuffArea::Personal, 0));
  }
}

}  // namespace

std::optional<AttackParam> LaterAttackOf(const Hit& hit, const Effect& effect) {
  switch (effect.skillType) {
    case SKILL_BALLOON_FLY_DEAD:
      return CreditedAttack(hit, ATK_ATTR::PENETRATION | ATK_ATTR::SUICIDE | ATK_ATTR::SKILL,
                            ATK_ATTR_2::IGNORE_MUTEKI, kLethalPower);
    case SKILL_DAMAGE_OVER_TIME:
    case SKILL_DAMAGE_OVER_TIME_SUICIDE: return PoisonTick(hit, effect);
    case SKILL_HERO_LATE_HP_SET:
      return HpShareAttack(hit, ATK_ATTR::DAMAGE_SET_HP_PER | ATK_ATTR::SPECIAL, effect.param2);
    case SKILL_SELF_PARMANENT_DAMAGE:
      return HpShareAttack(
          hit, ATK_ATTR::NO_DAMAGE_EFFECT | ATK_ATTR::DOT | ATK_ATTR::DAMAGE_HP_PER, effect.param2);
    default: return std::nullopt;
  }
}

// The first matching branch wins, so a type that SkillKindDoes marks as leaving an entry never
// reaches the later ones.
void ApplyBuffEffect(Hit& hit, const Effect& effect) {
  const int type = effect.skillType;
  if (SkillKindDoes(type, kLeavesEntry)) {
    ApplyCommonBuff(hit, effect);
  } else if (IsOneOf(type, kWeaponModes)) {
    ChangeWeaponMode(hit, effect);
  } else if (type == SKILL_DAVAZORO_STUN) {
    CatchWithRocket(hit, effect);
  } else if (type == SKILL_FLASH_SUICIDE) {
    if (Blind(hit, effect.param1)) Add(hit, MakeNumberedEntry(hit, effect));
  } else if (type == SKILL_EAGLE_CAMERA) {
    SeeThroughEagle(hit, effect);
  } else if (type == SKILL_HERO_REBIRTH && !hit.body.IsRebirthBuff()) {
    // A hero that already has a rebirth waiting gets no second one.
    Add(hit, MakeNumberedEntry(hit, effect, EBuffDebuffArea::PersonalPermanent,
                               hit.Record().area_shape));
  } else if (IsOneOf(type, {SKILL_LN_HA_EFFECT, SKILL_DAVAZORO_HA_EFFECT, SKILL_HERO_TEAM_BUFF}) &&
             hit.body.Hp() >= 1) {
    Add(hit, MakeNumberedEntry(hit, effect, EBuffDebuffArea::Personal, hit.Record().area_shape));
  }
}

}  // namespace varnex
