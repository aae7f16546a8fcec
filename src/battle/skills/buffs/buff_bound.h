#pragma once

#include <optional>

#include "battle/players/skill_param_growth.h"

namespace varnex {

class AcBattleHeroControl;
struct AcBattleObjectBuffDebuff;

// What a skill can leave on a hero as buffs and debuffs, to which a device holds those that
// another device tells of its own hero.
//
// An effect that one of the skill's three slots names is as strong and lasts as long as the
// record makes it at some level: its first two values lie between the record's least and most,
// and the other two are the record's own. A hit may also carry an effect of a value of its own
// that no slot names, which is taken as told. Of one skill, effect and giver a hero holds at once
// the use just made, one whose end the owner's next snapshot has yet to tell, and those made
// within the entry's life at one use a pace; a card's pace is its cooldown, and no skill comes
// round more often than once a second. A hit names a card's skill by its record alone, and a
// record of a card of the owner's deck comes round at that card's pace.
namespace BuffBound {

// The effect as the skill's record can make it, or none if no slot of the skill has its kind.
std::optional<AcSkillParamGrowth::Parameter> WithinSkill(const AcSkillParamGrowth& skill,
                                                         const AcSkillParamGrowth::Parameter& told);

// Whether the entry's value is what a hit or the holder's own play gave it rather than its skill:
// a heal grown by the healer's buffs, the card that a counter answers, the damage that an attack
// buff has taken in.
bool IsValueOfItsOwn(int effectId);

// Seconds between two uses of the skill of `owner` at the quickest.
float PaceOf(const AcSkillParamGrowth& skill, const AcBattleHeroControl& owner);

// How many entries alike to `made` a hero can hold at once.
int MostAtOnce(const AcBattleObjectBuffDebuff& made, float pace);

// Whether both come from one skill, effect and giver.
bool IsAlike(const AcBattleObjectBuffDebuff& entry, const AcBattleObjectBuffDebuff& other);

}  // namespace BuffBound
}  // namespace varnex
