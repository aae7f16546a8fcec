/*
 * Hits an area at intervals for as long as the state is Emitting. Prepare makes the area and the
 * attack but starts neither the state nor the interval clock, which is left to the subclass. Once
 * IsSpent answers true, OnSpent runs in that frame, and the next update disables the area and
 * destroys the component.
 */
#include "battle/skills/fields/pulsing_damage_field.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/skills/buffs/battle_buff_debuff_area.h"
#include "battle/skills/skill_attacks.h"
#include "core/time/game_timer.h"

namespace varnex {

void PulsingDamageField::Prepare(AcBattleHeroControl& hero, Ptr<AcSkillParamGrowth> skill,
                                 const AcSkillParamGrowth::Parameter& effect,
                                 const AttackParam& attack, std::string areaName) {
  m_battleHeroControlLink = &hero;
  m_SkillParam = effect;
  m_area = AcBattleBuffDebuffArea::CreateUnder(Object(), std::move(areaName), hero, skill, effect);
  m_AttackParam = SkillAttacks::Derive(attack, battle::ATK_ATTR::DOT);
  m_AttackParam.CopySkillSourceTypeAttr(attack);
  m_AttackParam.CopyParam(attack);
}

void PulsingDamageField::OnUpdate() {
  if (!m_battleHeroControlLink) return;
  if (m_state == EState::Ending) {
    m_area->SetDisable();
    m_state = EState::End;
    Destroy(this);
  }
  if (m_state != EState::Emitting) return;
  // Asked before Tick, so the frame in which the field is spent deals no hit.
  if (!IsSpent()) return Tick();
  m_state = EState::Ending;
  OnSpent();
}

void PulsingDamageField::Tick() {
  const float seconds = AcGameTimer::Game().deltaTime();
  m_time += seconds;
  // However many intervals a frame spans, it gives one hit; two ticks at once are not made up for.
  if (m_ticks.Advance(seconds) == 0) return;
  m_AttackParam.power = SkillAttacks::BuffedPower(
      m_SkillParam.param1, *m_battleHeroControlLink->Hero(), m_AttackParam.attr);
  m_area->NotifyAttack(m_AttackParam);
}

void PulsingDamageField::OnPhysicsStep() {
  if (m_area) m_area->ClearEnterdList();
}

}  // namespace varnex
