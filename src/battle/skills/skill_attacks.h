#pragma once
#include <optional>

#include "battle/rules/battle_types.h"
#include "battle/rules/object/attack_param.h"

// How skill objects make their own attacks out of the one that created them.
namespace varnex::SkillAttacks {

// Has the source's owner, sender, attribute ratio and card, these attributes, and nothing else.
AttackParam Derive(const AttackParam& source, battle::ATK_ATTR attr);
// The power after the attacker's present attack buffs.
int BuffedPower(float power, const AcBattleObject& attacker, battle::ATK_ATTR attr);

// The hero's attack with the skill's present power and all its effects.
AttackParam FromSkill(const AcBattleHeroControl& hero, const Ptr<AcSkillParamGrowth>& skill,
                      battle::ATK_ATTR attr, float rate = 1);
// The skill's first effect of that type.
std::optional<AcSkillParamGrowth::Parameter> FindEffect(const AcSkillParamGrowth& skill, int type);

// `target` is a MASTER_CARD_ID target kind.
bool IsOnTargetSide(int target, const AcBattleHeroControl& caster, const AcBattleHeroControl& hero);
// The first of equals; null if every enemy is hidden, dead or invisible.
AcBattleObject* NearestVisibleEnemy(const AcBattleObject& seeker);

}  // namespace varnex::SkillAttacks
