/*
 * Turns a skill and its caster's attack stat into the power and param list of an attack. Each slot
 * that fires goes through CalculateAttackPower, which adds to a running total and appends the
 * effect to the list. FinishPower then closes the list with the record id and applies the caster's
 * buffs once to the sum. Cards, plain skills and trigger lists all end in the same CalcSkillPower
 * loop. The Create functions build the attack that carries the result, and the rest answer
 * questions about attributes, ratios and healing.
 */
#include "battle/rules/formulas/attack_power.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_player.h"
#include "battle/players/cards/card_real.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/rules/formulas/buff_formulas.h"
#include "battle/rules/object/battle_object.h"
#include "common/game_utility.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/card/card_table.h"
#include "masterdata/records/vocabulary/id_sets.h"
#include "masterdata/records/vocabulary/master_card_id.h"

namespace varnex::AcBattleUtility {
namespace {

using namespace MASTER_CARD_ID;
using battle::ATK_ATTR;
using Effect = AcSkillParamGrowth::Parameter;

constexpr float kAimDistance = 2;
// Keeps a ratio that is whole on paper from being shown as just below it.
constexpr float kRatioBias = 0.001f;
// CheckRemoveKessoHeroAction and CalcBuffDebuffParam are given this same set, so that a buff is
// marked as used exactly when it can count towards the power.
constexpr auto kAttackPotencies = EBuffDebuffPotencyType::Attack |
                                  EBuffDebuffPotencyType::SkillAttack |
                                  EBuffDebuffPotencyType::AttrAttack;

// For these types param1 is a factor on the attack stat and adds to the power. The effect goes
// into the list with param1 unscaled.
constexpr int kPowerFromParam1[] = {SKILL_DAMAGE,
                                    SKILL_LARGE_DAMAGE,
                                    SKILL_UPPER_DAMAGE,
                                    SKILL_MID_DAMAGE,
                                    SKILL_MID_DAMAGE_STEAL_LIFE,
                                    SKILL_DESTROY_BUFF_DAMAGE,
                                    SKILL_DESTROY_BUFF_LARGE_DAMAGE,
                                    SKILL_DESTROY_BUFF_UPPER_DAMAGE,
                                    SKILL_DESTROY_BUFF_MID_DAMAGE,
                                    SKILL_LARGE_DAMAGE_STEAL_LIFE,
                                    SKILL_UPPER_DAMAGE_STEAL_LIFE,
                                    SKILL_MID_DAMAGE_MOVE_INVALID_DEBUFF,
                                    AS_END_BLITZ_ATTACK,
                                    AS_END_ATTACK,
                                    AS_END_THROW_ATTACK,
                                    AS_END_ATTACK_WARP,
                                    AS_END_THROW_FREEZE,
                                    AS_END_THROW_UPPER_DAMAGE,
                                    AS_END_BLITZ_ATTACK_PULL,
                                    AS_END_BLITZ_ATTACK_FINISH,
                                    AS_CONTINUE_GATLINGGUN,
                                    AS_END_BLITZ_ATTACK_TRANSPORT,
                                    AS_END_ATTACK_LARGE,
                                    AS_END_ATTACK_UPPER_DAMAGE,
                                    SKILL_HERO_ATTACK_LANDPOINT,
                                    SKILL_HERO_GATLINGGUN,
                                    SKILL_HERO_EAGLE_POINT_ATTACK};
constexpr int kPowerFromParam2[] = {AS_END_SET_TIMER_UPPER_DAMAGE, SKILL_HERO_TESLA_COIL};
// These carry their damage in the effect itself, outside the attack's power.
constexpr int kDamageInParam1[] = {
    SKILL_DAMAGE_NODEFENCE,     SKILL_LARGE_DAMAGE_NODEFENCE, SKILL_UPPER_DAMAGE_NODEFENCE,
    SKILL_MID_DAMAGE_NODEFENCE, SKILL_IGNORE_BUFF_MID_DAMAGE, SKILL_IGNORE_BUFF_LARGE_DAMAGE,
    SKILL_HERO_DAMAGE_FIELD,    SKILL_HERO_PUSH_FIELD,        SKILL_TRUNK_DAMAGE_FIELD};

// The slots, counted from 0, that a trigger fires.
std::vector<int> SlotsOf(const HeroSkillTrig& trigger) {
  // Index 0 fires the three slots together, and index 2 gives slot 1. An index below 0 or above
  // kSlotCount fires nothing.
  if (trigger.index == 0) return {0, 1, 2};
  if (trigger.index < 0 || trigger.index > AcSkillParamGrowth::kSlotCount) return {};
  return {trigger.index - 1};
}

// Closes the effect list and applies the caster's buffs to a total above 0.
int FinishPower(const AcBattlePlayer& player, const SkillRecordPtr& record, float total,
                std::vector<float>& params, ATK_ATTR attr) {
  params.push_back(static_cast<float>(record->id));
  const BuffDebuffList& buffs = player.HeroLink()->GetBuffDebuffList();
  // Comes before the test of the total, so a skill without power uses the buff up as well. It only
  // marks entries, which still count in the sum below.
  CheckRemoveKessoHeroAction(buffs, kAttackPotencies, record, attr);
  // Buffs that add a flat amount would otherwise give power to a skill that deals none.
  if (total <= 0) return ToInt(total);
  // Weakened power stays at 1 or more: a total of 2 under a factor of 0.2 comes to 0.4 and is
  // raised to 1.
  return std::max(ToInt(CalcBuffDebuffParam(total, buffs, kAttackPotencies, attr, record)), 1);
}

// Rates is either one attack rate or a pointer to a trigger list, and its type selects the
// CalcSkillPower overload. A card without its record or growth data gives 0 and leaves `params`
// untouched.
template <class Rates>
int CardPower(const Ptr<AcBattlePlayer>& player, const Ptr<AcCardReal>& card, Rates rates,
              std::vector<float>& params) {
  if (!card || !card->MdCardSkillRecordLink() || !card->SkillParamGrowth()) return 0;
  const ATK_ATTR attr = card->CardInfoLink() ? GetCardAttackAttribute(*card) : ATK_ATTR::NONE;
  return CalcSkillPower(player, card->MdCardSkillRecordLink(), card->SkillParamGrowth(), rates,
                        params, attr);
}

}  // namespace

// `effect` is a copy, so scaling its params changes the list entry and not the skill. With attack
// 500, rate 0.5 and param1 1.2, a SKILL_DAMAGE adds 300 to the total and is listed with 1.2. A
// SKILL_DAMAGE_NODEFENCE leaves the total alone and is listed with 300. Effects of other types are
// listed as they are.
void CalculateAttackPower(float totalAttack, Effect effect, float attackRate, float& total,
                          std::vector<float>* params) {
  const auto scaled = [&](float value) { return totalAttack * value * attackRate; };
  if (IsOneOf(effect.skillType, kPowerFromParam1)) {
    total += scaled(effect.param1);
  } else if (IsOneOf(effect.skillType, kPowerFromParam2)) {
    total += scaled(effect.param2);
  } else if (IsOneOf(effect.skillType, kDamageInParam1)) {
    effect.param1 = scaled(effect.param1);
  } else if (effect.skillType == SKILL_SET_TIMER_DAMAGE) {
    effect.param2 = scaled(effect.param2);
  }
  if (!params) return;
  // Five floats for each effect, type first. SkillRecordToParamList writes the same layout, so the
  // two must change together.
  params->insert(params->end(), {static_cast<float>(effect.skillType), effect.param1, effect.param2,
                                 effect.param3, effect.param4});
}

void CalculateAttackPower(const Ptr<AcBattlePlayer>& player, const Effect& effect, float attackRate,
                          float& total, std::vector<float>* params) {
  CalculateAttackPower(player->BattleHeroReal()->TotalAttack(), effect, attackRate, total, params);
}

int CalcSkillPower(const Ptr<AcBattlePlayer>& player, const SkillRecordPtr& record,
                   const Ptr<AcSkillParamGrowth>& skill, float attackRate,
                   std::vector<float>& params, ATK_ATTR attr) {
  // Only the rate is set, so the slots that fire follow from the default index of HeroSkillTrig.
  const HeroSkillTrigList allAtOnce{{.atk_rate = attackRate}};
  // A negative total becomes 0 here. The overload below returns it as it is when it is given a
  // trigger list.
  return std::max(CalcSkillPower(player, record, skill, &allAtOnce, params, attr), 0);
}

// All triggers are summed before the buffs apply, so a flat bonus counts once and not per trigger.
// Two triggers that name the same slot list its effect twice, each adding power at its own rate.
// An empty trigger list gives power 0 and a list that holds just the id, while a null player gives
// 0 and no id.
int CalcSkillPower(const Ptr<AcBattlePlayer>& player, const SkillRecordPtr& record,
                   const Ptr<AcSkillParamGrowth>& skill, const HeroSkillTrigList* triggers,
                   std::vector<float>& params, ATK_ATTR attr) {
  if (!player) return 0;
  if (!triggers) return CalcSkillPower(player, record, skill, 1.0f, params, attr);
  float total = 0;
  for (const HeroSkillTrig& trigger : *triggers) {
    for (const int slot : SlotsOf(trigger)) {
      CalculateAttackPower(player, skill->GetSkillParam(slot), trigger.atk_rate, total, &params);
    }
  }
  return FinishPower(*player, record, total, params, attr);
}

int CalcCardPower(const Ptr<AcBattlePlayer>& player, const Ptr<AcCardReal>& card, float attackRate,
                  std::vector<float>& params) {
  return CardPower(player, card, attackRate, params);
}

int CalcCardPower(const Ptr<AcBattlePlayer>& player, const Ptr<AcCardReal>& card,
                  const HeroSkillTrigList* triggers, std::vector<float>& params) {
  return CardPower(player, card, triggers, params);
}

ATK_ATTR GetCardAttackAttribute(const AcCardReal& card) {
  if (!card.MdCardRecordLink()) return ATK_ATTR::NONE;
  return AcGameUtility::ConvertCardAttrToAtkAttr(
      static_cast<EAttributeType>(card.MdCardRecordLink()->attr_type));
}

// The union of the attributes of all triggers; a null list has none.
ATK_ATTR GetTriggerAttributes(const HeroSkillTrigList* triggers) {
  ATK_ATTR attr = ATK_ATTR::NONE;
  if (!triggers) return attr;
  for (const HeroSkillTrig& trigger : *triggers) attr |= static_cast<ATK_ATTR>(trigger.atk_attr);
  return attr;
}

// Appends without clearing and never looks at an attack stat, so the values are those of the
// record. Slots count from 1 here, unlike GetSkillParam, and those of type 0 are skipped. Only
// param1 and param2 depend on the growth ratio.
void SkillRecordToParamList(const AcMasterDataCardSkillRecord& record, float growthRatio,
                            std::vector<float>& params) {
  using AcGameUtility::CalcGrowthParamFloat;
  for (int index = 1; index <= AcMasterDataCardSkillRecord::kSlotCount; ++index) {
    const AcMasterDataCardSkillRecord::Slot slot = record.GetSlot(index);
    if (slot.type == 0) continue;
    params.insert(params.end(), {static_cast<float>(slot.type),
                                 CalcGrowthParamFloat(slot.param1Min, slot.param1Max, growthRatio),
                                 CalcGrowthParamFloat(slot.param2Min, slot.param2Max, growthRatio),
                                 slot.param3, slot.param4});
  }
  params.push_back(static_cast<float>(record.id));
}

AttackParam CreateSelfAttack(AcBattleObject& body) {
  AttackParam attack{};
  attack.owner = attack.sender = body;
  return attack;
}

AttackParam CreateForwardAttack(const Ref<AcBattleHeroControl>& hero, int objectId) {
  AcBattleHero& body = *hero->Hero();
  AttackParam attack = CreateSelfAttack(body);
  attack.from_pos = body.Position();
  attack.to_pos = attack.from_pos + body.Object().Forward() * kAimDistance;
  attack.id = hero->BattlePlayer()->GetRoleType();
  attack.object_id = objectId;
  attack.attr_ratio = 1;
  // CreateAttackParamFromSkillParam writes through attack.param straight after this, so the list
  // has to exist on return.
  attack.ClearParam();
  return attack;
}

AttackParam CreateAttackParamFromSkillParam(const Ref<AcBattleHeroControl>& hero,
                                            const Ptr<AcSkillParamGrowth>& skill, int objectId,
                                            const HeroSkillTrigList* triggers) {
  AttackParam attack = CreateForwardAttack(hero, objectId);
  // With NONE as the attribute, buffs tied to an attribute find no match. The attributes of the
  // triggers go on the attack below but play no part in its power.
  attack.power = CalcSkillPower(hero->BattlePlayer(), skill->SkillParamLink(), skill, triggers,
                                *attack.param, ATK_ATTR::NONE);
  attack.attr = ATK_ATTR::DAMAGE_SKILL | GetTriggerAttributes(triggers);
  return attack;
}

// A base of 0 or less gives exactly 1 and avoids the division. Otherwise 150 over a base of 100
// gives 1.501.
float CalcDamageRatio(float basePower, float calculatedPower) {
  return basePower <= 0 ? 1 : calculatedPower / basePower + kRatioBias;
}

float CalcDamageRatio(const Ptr<AcBattlePlayer>& player, float calculatedPower) {
  if (!player || !player->BattleHeroReal()) return 1;
  return CalcDamageRatio(player->BattleHeroReal()->TotalAttack(), calculatedPower);
}

// Curing counts as healing here, but stealing life and healing over time do not.
bool IsHealSkill(int effectId) {
  return IsOneOf(effectId, {SKILL_LIFE, SKILL_LIFE_RATIO, SKILL_REPAIR});
}

bool HasHealSkill(const AcMasterDataCardSkillRecord& record, const HeroSkillTrigList* triggers) {
  // A null list is read as one trigger with default values, the counterpart of allAtOnce in
  // CalcSkillPower. An empty list holds no trigger and gives false.
  for (const HeroSkillTrig& trigger : triggers ? *triggers : HeroSkillTrigList(1)) {
    for (const int slot : SlotsOf(trigger)) {
      // The record counts its slots from 1, SlotsOf from 0.
      if (IsHealSkill(record.GetSkillType(slot + 1))) return true;
    }
  }
  return false;
}

bool HasHealSkill(const Ptr<AcCardReal>& card, const HeroSkillTrigList* triggers) {
  return card && card->MdCardSkillRecordLink() &&
         HasHealSkill(*card->MdCardSkillRecordLink(), triggers);
}

}  // namespace varnex::AcBattleUtility
