#pragma once

#include "battle/rules/battle_types.h"
#include "battle/rules/object/battle_object_buff_debuff.h"

namespace varnex {

class AcBattleHero;

// One use of a skill while its effects are carried out on the caster's side. Every device does so
// for every hero; objects that travel in snapshots are made only where the caster is operated.
struct SkillCast {
  using Effect = AttackParam::Parameter;

  const AcMasterDataCardSkillRecord& Record() const { return *skill->SkillParamLink(); }
  // False if the effect is not one that can be held.
  bool AddOwnBuff(const Effect& effect, ESkillSourceType source, int areaShape = 0) const;

  AcBattleHeroControl& caster;
  AcBattleHero& body;
  AttackParam& attack;
  Ptr<AcSkillParamGrowth> skill;
  const BattleObjectList& targets;
  Ref<AcBattleObject> selected;
  // A buff that the skill depends on could not be made.
  bool isAborted = false;
};

// Each carries out the effects of its own kind and ignores the others.
void CastTeleport(SkillCast& cast, const SkillCast::Effect& effect);
void CastSkillObject(SkillCast& cast, const SkillCast::Effect& effect);
void CastOnSelf(SkillCast& cast, const SkillCast::Effect& effect);
void CastHeroComponent(SkillCast& cast, const SkillCast::Effect& effect);
void CastFlourish(SkillCast& cast, const SkillCast::Effect& effect);

}  // namespace varnex
