#pragma once

#include <span>

#include "battle/rules/battle_types.h"
#include "battle/rules/object/battle_object_buff_debuff.h"

// How skills become buffs and debuffs, and how those combine into one value.
namespace varnex::AcBattleUtility {

// base × the multiplying entries + the adding ones, of those that are enabled, have one of the
// potencies and apply to this attribute and skill.
float CalcBuffDebuffParam(float base, const BuffDebuffList& entries, EBuffDebuffPotencyType potency,
                          battle::ATK_ATTR attr = battle::ATK_ATTR::NONE,
                          const SkillRecordPtr& record = nullptr,
                          std::span<const int> ignoredSkillIds = {});
// Appends the entry unless a stronger one of its category is there, and drops a weaker one.
void AddParamListIgnoreSourceType(const BuffDebuffPtr& entry, BuffDebuffList& list);
// A buff that lasts for one attack is marked to go once that attack has used it.
void CheckRemoveKessoHeroAction(const BuffDebuffList& entries, EBuffDebuffPotencyType potency,
                                const SkillRecordPtr& record, battle::ATK_ATTR attr);

// Null for an effect that is not kept as an entry. `holder`'s resistances shorten it.
BuffDebuffPtr CreateBattleObjectBuffDebuffFromSkill(int id, const Ptr<AcSkillParamGrowth>& skill,
                                                    const AcSkillParamGrowth::Parameter& effect,
                                                    int userId, EBuffDebuffArea area, int areaShape,
                                                    const Ref<AcBattleBuffDebuffArea>& linkArea,
                                                    int category, ESkillSourceType source,
                                                    const Ref<AcBattleHeroControl>& holder);
// The same for one of the skill's slots, in the skill's own category.
BuffDebuffPtr CreateBattleObjectBuffDebuffFromSkill(int id, const Ptr<AcSkillParamGrowth>& skill,
                                                    int slot, int userId, EBuffDebuffArea area,
                                                    int areaShape,
                                                    const Ref<AcBattleBuffDebuffArea>& linkArea,
                                                    ESkillSourceType source,
                                                    const Ref<AcBattleHeroControl>& holder);

// A hero's factors on the length of ailments.
struct AilmentTimeRatios {
  float stun = 1;
  float silent = 1;
  float poison = 1;
};
float CalcDuration(float seconds, int effectId, const AilmentTimeRatios& ratios,
                   const BuffDebuffList& held, bool isSpecial);

EBuffOrDebuff GetBuffOrDebuff(int effectId);
EBuffOrDebuff GetBuffOrDebuff(float ratio);
bool IsBuffDebuffAffectScale(int effectId);
bool IsBuffDebuffAffectAdd(int effectId);
bool IsStateAbnormality(int effectId);
// Whether the effect places an object in the field.
bool IsMountType(int effectId);
bool IsNeedTargetSkill(const AcSkillParamGrowth& skill);
bool IsNeedRaycheckSkillTarget(const AcSkillParamGrowth& skill);
// Whether the entry's age passed a multiple of the interval in the latest frame.
bool IsContinuityBuffDebuffApplyTiming(const AcBattleObjectBuffDebuff& entry, float interval);

}  // namespace varnex::AcBattleUtility
