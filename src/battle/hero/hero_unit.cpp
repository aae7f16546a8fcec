/*
 * Gives the parts of a hero's controller common ways to ask about objects that may be null, and to
 * reach the hero's record, state changes and speed buffs.
 */
#include "battle/hero/hero_unit.h"

#include "battle/hero/body/battle_hero.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/rules/formulas/buff_formulas.h"
#include "masterdata/hero/hero_table.h"

namespace varnex {

bool HeroUnit::IsHero(const AcBattleObject* object) {
  return TypeOf(object) == battle::TARGET_TYPE::PLAYER;
}

bool HeroUnit::IsLand(const AcBattleObject* object) {
  return TypeOf(object) == battle::TARGET_TYPE::LAND;
}

battle::TARGET_TYPE HeroUnit::TypeOf(const AcBattleObject* object) {
  // Null counts as NONE, which makes IsHero and IsLand false for it.
  return object ? object->Type() : battle::TARGET_TYPE::NONE;
}

int HeroUnit::IdOf(const AcBattleObject* object) { return object ? object->Id() : 0; }

int HeroUnit::GenerationOf(const AcBattleObject* object) {
  return object ? object->GenerateCount() : 0;
}

const AcMasterDataHeroRecord& HeroUnit::HeroRecord() const {
  // The record link must not be null by the time a unit asks.
  return *m_control.HeroReal().HeroRecordLink();
}

bool HeroUnit::EnterState() const {
  if (!Hero().TrigChangeStateTag()) return false;
  // The flags are reset before the caller handles the new state, so flags it sets on entry are
  // kept.
  m_control.ResetStateFlag();
  return true;
}

float HeroUnit::WithSpeedBuffs(float value) const {
  return AcBattleUtility::CalcBuffDebuffParam(value, Hero().GetBuffDebuffList(),
                                              EBuffDebuffPotencyType::Speed);
}

}  // namespace varnex
