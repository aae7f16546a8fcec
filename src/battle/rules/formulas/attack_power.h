#pragma once

#include "battle/rules/battle_types.h"
#include "battle/rules/object/attack_param.h"

namespace varnex {
class AcCardReal;
}

// The attacker's side of a hit. The power functions append the skill's effects and then its id to
// `params`, which becomes AttackParam::param. `triggers` is null for a skill that fires at once.
namespace varnex::AcBattleUtility {

// One effect of a caster with that attack stat. `params` may be null.
void CalculateAttackPower(float totalAttack, AcSkillParamGrowth::Parameter effect, float attackRate,
                          float& total, std::vector<float>* params);
void CalculateAttackPower(const Ptr<AcBattlePlayer>& player,
                          const AcSkillParamGrowth::Parameter& effect, float attackRate,
                          float& total, std::vector<float>* params);

int CalcSkillPower(const Ptr<AcBattlePlayer>& player, const SkillRecordPtr& record,
                   const Ptr<AcSkillParamGrowth>& skill, float attackRate,
                   std::vector<float>& params, battle::ATK_ATTR attr);
int CalcSkillPower(const Ptr<AcBattlePlayer>& player, const SkillRecordPtr& record,
                   const Ptr<AcSkillParamGrowth>& skill, const HeroSkillTrigList* triggers,
                   std::vector<float>& params, battle::ATK_ATTR attr);
int CalcCardPower(const Ptr<AcBattlePlayer>& player, const Ptr<AcCardReal>& card, float attackRate,
                  std::vector<float>& params);
int CalcCardPower(const Ptr<AcBattlePlayer>& player, const Ptr<AcCardReal>& card,
                  const HeroSkillTrigList* triggers, std::vector<float>& params);
void SkillRecordToParamList(const AcMasterDataCardSkillRecord& record, float growthRatio,
                            std::vector<float>& params);

battle::ATK_ATTR GetCardAttackAttribute(const AcCardReal& card);
battle::ATK_ATTR GetTriggerAttributes(const HeroSkillTrigList* triggers);

// An empty attack that the body both owns and sends.
AttackParam CreateSelfAttack(AcBattleObject& body);
// An attack of the hero's, aimed straight ahead, that has no power or effects yet.
AttackParam CreateForwardAttack(const Ref<AcBattleHeroControl>& hero, int objectId);
AttackParam CreateAttackParamFromSkillParam(const Ref<AcBattleHeroControl>& hero,
                                            const Ptr<AcSkillParamGrowth>& skill, int objectId,
                                            const HeroSkillTrigList* triggers);

float CalcDamageRatio(float basePower, float calculatedPower);
float CalcDamageRatio(const Ptr<AcBattlePlayer>& player, float calculatedPower);

bool IsHealSkill(int effectId);
bool HasHealSkill(const AcMasterDataCardSkillRecord& record, const HeroSkillTrigList* triggers);
bool HasHealSkill(const Ptr<AcCardReal>& card, const HeroSkillTrigList* triggers);

template <battle::FlagSet T>
constexpr bool HasAttackAttribute(T set, T bits) {
  return HasAny(set, bits);
}

}  // namespace varnex::AcBattleUtility
