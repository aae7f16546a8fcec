/*
 * Sets up and ends a damage field that belongs to a hero's trunk action. Setup stores the trunk
 * and prepares the field, StartTimer begins the emitting, and destruction reports the end back to
 * the trunk.
 */
#include "battle/skills/heroes/battle_skill_trunk_damage_field.h"

#include "battle/actions/hero_action_trunk.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/skills/buffs/battle_buff_debuff_area.h"

namespace varnex {

void AcBattleSkillTrunkDamageField::Setup(AcBattleHeroControl* hero, Ptr<AcSkillParamGrowth> skill,
                                          const AcSkillParamGrowth::Parameter& effect,
                                          const AttackParam& attack, AcHeroActionTrunk* trunk) {
  if (!hero || !skill) return Destroy(this);
  m_Trunk = trunk;
  Prepare(*hero, skill, effect, attack, "TrunkDamageField");
}

void AcBattleSkillTrunkDamageField::StartTimer() {
  m_state = EState::Emitting;
  m_time = 0;
  // A fresh clock together with the zeroed time lets the ticks and the life time count from this
  // call.
  m_ticks = TickClock(m_SkillParam.param3);
}

bool AcBattleSkillTrunkDamageField::IsSpent() {
  const float lifeTime = m_SkillParam.param2;
  // With param2 at 5 the field is spent once 5 seconds are reached; at 0 only the hero's death or
  // the cut to the result ends it.
  return m_battleHeroControlLink->Hero()->IsHpZero() || Flow().IsGameResultCutting() ||
         (lifeTime > 0 && m_time >= lifeTime);
}

void AcBattleSkillTrunkDamageField::_onDestroy() {
  if (m_Trunk) m_Trunk->SpecialSkillEnd();
  // The area is an object of its own and would stay behind.
  if (m_area) Destroy(&m_area->Object());
}

}  // namespace varnex
