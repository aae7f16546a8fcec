#pragma once

#include <optional>

#include "battle/rules/battle_types.h"
#include "battle/rules/object/battle_object_buff_debuff.h"

namespace varnex {

class AcBattleHero;

// One hit while it is being applied to a hero. Every device runs the same steps on the same attack,
// so they may depend only on the attack and on the two heroes' state.
struct Hit {
  using Effect = AttackParam::Parameter;

  bool Has(battle::ATK_ATTR bits) const { return attack.HasAttr(bits); }
  bool Has(battle::ATK_ATTR_2 bits) const { return attack.HasAttr(bits); }
  int RecordId() const { return attack.GetSkillRecordId(); }
  bool IsEnemy() const;
  int DamageDone() const;
  bool CanKnockDown() const;
  // Whether invincibility, or a guard, keeps this effect off the victim.
  bool IsImmuneTo(int effectId) const;
  bool IsGuardBlocked(int effectId) const;
  // The attack's skill without any growth, and its record.
  const Ptr<AcSkillParamGrowth>& Skill();
  const AcMasterDataCardSkillRecord& Record() { return *Skill()->SkillParamLink(); }
  // An empty attack with this one's owner and sender.
  AttackParam FollowUp() const;

  AttackParam& attack;
  AcBattleHeroControl& victim;
  AcBattleHero& body;
  // Null when the sender is no hero.
  Ref<AcBattleHeroControl> attacker;
  bool isWeak = false;
  bool isMuteki = false;
  int hpBefore = 0;
  // An effect has cut the resolution short.
  bool isAborted = false;
  Ptr<AcSkillParamGrowth> skill;
};

// The HP change and all that follows from its amount.
void ApplyHpChange(Hit& hit);

// Each carries out the effects of its own kind and ignores the others.
void ApplyBuffEffect(Hit& hit, const Hit::Effect& effect);
void ApplyMotionEffect(Hit& hit, const Hit::Effect& effect);
void ApplyResourceEffect(Hit& hit, const Hit::Effect& effect);
void ApplyVisualEffect(Hit& hit, const Hit::Effect& effect);

// The attack that an entry of the effect delivers later, as the hit that leaves it makes it: a
// poison's ticks, the balloon's fall, a share of the HP; none for an effect that delivers none.
std::optional<AttackParam> LaterAttackOf(const Hit& hit, const Hit::Effect& effect);

// The single buffs of a combined attack, defence and speed effect, without those that change
// nothing.
std::vector<Hit::Effect> SplitCombinedBuff(const Hit::Effect& effect);

}  // namespace varnex
