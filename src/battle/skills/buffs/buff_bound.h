#pragma once

#include <map>
#include <optional>
#include <tuple>

#include "battle/players/skill_param_growth.h"
#include "battle/skills/range/skill_object_bound.h"

namespace varnex {

class AcBattleHeroControl;
struct AcBattleObjectBuffDebuff;

// What a skill can leave on a hero as buffs and debuffs, to which a device holds those that
// another device tells of its own hero.
//
// An effect that one of the skill's three slots leaves is as strong and lasts as long as the record
// makes it at some level: its first two values lie between the record's least and most, and the
// other two are the record's own. A slot leaves the effect that it names and those that its hit,
// follow-up or field makes of its values in the skill's name: the combined buff's attack, defence
// and speed, the stagger's root, an aura's debuffs and its carrier's own ratio, a pulse's mark, a
// freezing area's freeze and the rocket's stun; an effect that no road of the skill leaves is no
// entry of it. Of one skill, effect and giver a hero holds at once the use just made, one whose end
// the owner's next snapshot has yet to tell, and those made within the entry's life at one use a
// pace; a card's pace is its cooldown, and no skill comes round more often than once a second. A
// hit names a card's skill by its record alone, and a record that a card of the owner's deck makes
// comes round at that card's pace (RecordMaker), and a card's entries come only as the card comes
// round (ToldUses). The hero's own skills keep an entry that outlasts the battle until they take it
// back, and give the next only then.
namespace BuffBound {

// The effect as the skill's record can make it, or none if no road of the skill leaves its kind.
std::optional<AcSkillParamGrowth::Parameter> WithinSkill(const AcSkillParamGrowth& skill,
                                                         const AcSkillParamGrowth::Parameter& told);

// The value of `made` that a hit or the holder's own play gave it rather than its skill, of what
// the holder's device tells: a heal over time within the record's and the record's grown by the
// giver's buffs as this device holds them; the card that a counter answers only as a card of the
// holder's deck, else none; the damage that an attack buff has taken in as told. Any other keeps
// what its skill gives it.
float ValueOfItsOwn(const AcBattleObjectBuffDebuff& made, float told,
                    const AcBattleHeroControl& holder, const AcBattleHeroControl& giver);

// How often the skill of `owner` comes round at the quickest, and whether it is a card's.
struct Pace {
  float seconds = SkillObjectBound::kQuickestUseSeconds;
  bool isCard = false;
};
Pace PaceOf(const AcSkillParamGrowth& skill, const AcBattleHeroControl& owner);

// How many entries alike to `made` a hero can hold at once.
int MostAtOnce(const AcBattleObjectBuffDebuff& made, const Pace& pace);

// Whether both come from one skill, effect and giver.
bool IsAlike(const AcBattleObjectBuffDebuff& entry, const AcBattleObjectBuffDebuff& other);

// When the uses of a card's skill that other devices told of on their heroes came, so that a told
// entry is taken only as its card comes round. The entries of one use come together, within a
// second of its first; the next use comes a cooldown after that first, less the time that the
// snapshots of two uses may take to arrive apart. The hero's own skills come round too often for
// it to tell, and are bounded only at once.
class ToldUses {
 public:
  static constexpr float kOneUseSeconds = 1;
  static constexpr float kArrivalSlackSeconds = 2;

  // Whether an entry alike to `made` on the holder, told at `now`, belongs to a use that could
  // have come; takes it as that use's if so.
  bool Take(const AcBattleObjectBuffDebuff& made, int holderId, const Pace& pace, float now);

 private:
  // The holder, giver, record and effect.
  using Key = std::tuple<int, int, int, int>;
  std::map<Key, float> m_firstOfLastUse;
};

}  // namespace BuffBound
}  // namespace varnex
