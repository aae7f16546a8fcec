#pragma once
#include "battle/rules/object/attack_param.h"

// How skill objects make their own attacks out of the one that created them.
namespace varnex::SkillAttacks {

// Has the source's owner, sender, attribute ratio and card, these attributes, and nothing else.
AttackParam Derive(const AttackParam& source, battle::ATK_ATTR attr);
// The power after the attacker's present attack buffs.
int BuffedPower(float power, const AcBattleObject& attacker, battle::ATK_ATTR attr);

}  // namespace varnex::SkillAttacks
