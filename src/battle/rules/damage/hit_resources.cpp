/*
 * Routes one effect of a hit, by its skillType, to the helper that carries it out. Heals, buffs
 * and the stagger leave as new attacks through SendAttack, while gauges, cures and card cooldowns
 * are changed on the spot. The helpers for buffs and stagger start from the hit's FollowUp and
 * fill its param list, effects first and record id last.
 */
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/skill/hero_skills.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_skill_gauge.h"
#include "battle/players/cards/card_deck.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/rules/damage/hit.h"
#include "battle/rules/formulas/attack_power.h"
#include "battle/rules/formulas/buff_formulas.h"
#include "core/math/math_ex.h"
#include "engine/base/format.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/id_sets.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"

// The effects of a hit on life, gauges and cooldowns, and those that turn into another attack.
namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using battle::ATK_ATTR;
using Effect = Hit::Effect;

constexpr const char* kDrainSound = "se_game_skill_drain_hit00";

// The heal is an attack that the attacker's hero sends to itself, sized by the damage done, so a
// hit that did less than 1 gives nothing back. With 250 damage and a factor of 0.2 its power is
// 50.
void StealLife(const Hit& hit, float factor) {
  if (hit.DamageDone() < 1 || !hit.attacker) return;
  AttackParam heal = AcBattleUtility::CreateSelfAttack(*hit.attacker->Hero());
  heal.attr = ATK_ATTR::HEAL | ATK_ATTR::STOLEN;
  heal.power = ToInt(static_cast<float>(hit.DamageDone()) * factor);
  hit.attacker->Hero()->SendAttack(heal);
  hit.victim.SendSE(kDrainSound);
}

void HealShare(const Hit& hit, float share) {
  AttackParam heal = hit.attack;
  // A share of maximum life, whatever life is left: 0.25 of 2000 gives 500.
  heal.power = ToInt(static_cast<float>(hit.body.MaxHp()) * share);
  heal.attr = ATK_ATTR::HEAL;
  // The copy still lists the hit's own effects, which would otherwise travel on with the heal.
  heal.ClearParam();
  // The protectors have had their share of the hit itself.
  heal.protectHeros = nullptr;
  heal.protectPowers = nullptr;
  hit.body.SendAttack(heal);
}

// Ailments that an area keeps up are not cured.
bool IsCurable(const AcBattleObjectBuffDebuff& entry) {
  return AcBattleUtility::IsStateAbnormality(entry.EffectId()) &&
         !IsOneOf(entry.SkillRecordId(), {SP_SKILL16, HR_ACTION16, CS_SET_DOT00});
}

AcBattlePlayerSkillGauge& GaugeOf(const AcBattleHeroControl& hero) {
  return *hero.BattlePlayer()->BattlePlayerSkillGauge();
}

float GaugeRatio(const Hit& hit) {
  return hit.attacker ? hit.attacker->HeroReal().TotalHeroSkillGaugeRatio() : 1;
}

void StealGauge(const Hit& hit, float share) {
  if (hit.isMuteki || !hit.attacker) return;
  // Worked out once, before either gauge moves, so that both change by the same amount. A share of
  // 0.3, a ratio of 1.2 and a victim's gauge at 50 give 18.
  const float amount = share * GaugeRatio(hit) * GaugeOf(hit.victim).CurrentValue();
  GaugeOf(hit.victim).AddGauge(-amount);
  GaugeOf(*hit.attacker).AddGauge(amount);
  hit.victim.SendSE(kDrainSound);
}

// param1 is a share of the full gauge and grows with the attacker's ratio, while param2 is a flat
// amount that does not. With param1 0.2, param2 10, a ratio of 1.5 and a maximum of 100, the gauge
// is given 30 and then 10.
void FillGauge(const Hit& hit, const Effect& effect) {
  AcBattlePlayerSkillGauge& gauge = GaugeOf(hit.victim);
  if (effect.param1 != 0) gauge.AddGauge(effect.param1 * GaugeRatio(hit) * gauge.GaugeMax());
  if (effect.param2 != 0) gauge.AddGauge(effect.param2);
}

void QueueCombinedBuff(const Hit& hit, const Effect& effect) {
  if (hit.RecordId() == SP_SKILL27) return;
  AttackParam buffs = hit.FollowUp();
  buffs.CopySkillSourceTypeAttr(hit.attack);
  for (const Effect& part : SplitCombinedBuff(effect)) buffs.AddParam(part);
  // If all three factors were 1, the split leaves nothing to send.
  if (!buffs.HasParam()) return;
  buffs.SetSkillRecordId(hit.RecordId());
  hit.body.SendAttack(buffs);
}

// One effect becomes two in the same attack: param1 and param2 go to the stagger, param3 to the
// root. The hit's attributes are kept on it.
void QueueStaggerAndRoot(const Hit& hit, const Effect& effect) {
  AttackParam next = hit.FollowUp();
  next.attr = hit.attack.attr;
  next.attr2 = hit.attack.attr2;
  next.AddParam(SKILL_MID_DAMAGE, effect.param1, effect.param2);
  next.AddParam(SKILL_MOVE_INVALID_DEBUFF, effect.param3);
  next.SetSkillRecordId(hit.RecordId());
  hit.body.SendAttack(next);
}

// Column n of the id row belongs with column n of the weight row, and columns without a positive
// id are left out. The random value comes from the caller, and the result is null when a row is
// absent or no id is set.
SkillRecordPtr DrawRandomBuff(float random) {
  if (!AcMasterDataAll::GetById("RANDOM_BUFF_IDS") ||
      !AcMasterDataAll::GetById("RANDOM_BUFF_WEIGHTS"))
    return nullptr;
  std::vector<RandomEx::WeightValuePair<int>> candidates;
  for (int param = 1; param <= AcMasterDataAll::NUM_PARAMS; ++param) {
    const float id = TunableOf({"RANDOM_BUFF_IDS", param});
    if (id > 0) candidates.push_back({TunableOf({"RANDOM_BUFF_WEIGHTS", param}), ToInt(id)});
  }
  if (candidates.empty()) return nullptr;
  return AcMasterDataCardSkill::GetById(RandomEx::SelectRandomItem(candidates, random));
}

void QueueRandomBuff(const Hit& hit) {
  if (!hit.attacker) return;
  const SkillRecordPtr record = DrawRandomBuff(hit.attacker->Skills().SyncedRandomValue());
  if (!record) return;
  AttackParam buff = hit.FollowUp();
  buff.attr = hit.attack.attr | ATK_ATTR::NO_DAMAGE_EFFECT;
  // SkillRecordToParamList appends, so the list has to be empty first. It also adds the record id
  // at the end, which is why no SetSkillRecordId follows.
  buff.ClearParam();
  AcBattleUtility::SkillRecordToParamList(*record, 0, *buff.param);
  hit.body.SendAttack(buff);
  if (hit.attacker == &hit.victim) {
    hit.victim.SendVoice({.name = fmt::format("vo_hero_ky00_sp_random_{0}", record->id)});
  }
}

}  // namespace

std::vector<Effect> SplitCombinedBuff(const Effect& effect) {
  std::vector<Effect> parts = {{SKILL_UP_ATTACK, effect.param1, effect.param2},
                               {SKILL_UP_DEFENCE, effect.param1, effect.param3},
                               {SKILL_UP_SPEED, effect.param1, effect.param4}};
  std::erase_if(parts, [](const Effect& part) { return Approximately(part.param2, 1); });
  return parts;
}

void ApplyResourceEffect(Hit& hit, const Effect& effect) {
  switch (effect.skillType) {
    case SKILL_STEAL_LIFE: return StealLife(hit, effect.param1);
    // CalculateAttackPower takes param1 of these types as the damage factor, so the share to steal
    // sits in a later param.
    case SKILL_MID_DAMAGE_STEAL_LIFE:
    case SKILL_LARGE_DAMAGE_STEAL_LIFE: return StealLife(hit, effect.param3);
    case SKILL_UPPER_DAMAGE_STEAL_LIFE: return StealLife(hit, effect.param4);
    case SKILL_LIFE_RATIO: return HealShare(hit, effect.param1);
    case SKILL_REPAIR: hit.body.RemoveDebuffByFilterId(SKILL_TYPE_EXT_ALL); return;
    case SKILL_REPAIR_NON_AREA_POISON_SILENCE: hit.body.RemoveBuffDebuff(IsCurable); return;
    case SKILL_STEAL_SKILLPOW: return StealGauge(hit, effect.param1);
    case SKILL_ADD_SKILLPOW_ONCE: return FillGauge(hit, effect);
    case SKILL_RESET_COOLING:
      return hit.victim.HeroReal().CardDeckLink()->BattleCardDeckSystem()->ResetCooldDownAll();
    case SKILL_UP_ATTACK_DEFENCE_SPEED: return QueueCombinedBuff(hit, effect);
    case SKILL_MID_DAMAGE_MOVE_INVALID_DEBUFF: return QueueStaggerAndRoot(hit, effect);
    case SKILL_HERO_RANDOM_BUFF: return QueueRandomBuff(hit);
    default: return;
  }
}

}  // namespace varnex
