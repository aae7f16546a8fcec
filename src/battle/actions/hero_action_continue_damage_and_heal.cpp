/*
 * While held, one pulse hurts all targets in the skill's area and another heals the hero, each at
 * its own pace and ratio from the same slot.
 */
#include "battle/actions/hero_action_continue_damage_and_heal.h"

#include "battle/hero/body/battle_hero.h"

namespace varnex {

using battle::ATK_ATTR;

AcHeroActionContinueDamageAndHeal::AcHeroActionContinueDamageAndHeal(const Parameter& slot)
    : m_damagePulse(slot.param1),
      m_DamageRatio(slot.param2),
      m_healPulse(slot.param3),
      m_HealRatio(slot.param4) {}

void AcHeroActionContinueDamageAndHeal::StartInternal() {
  CreateFx("fx_pg00_action_01");
  // The pulses live as long as the action and serve many holds, so each hold restarts them.
  m_damagePulse.Restart();
  m_healPulse.Restart();
  ShowActionRange();
}

void AcHeroActionContinueDamageAndHeal::UpdateInternal(float elapsedTime) {
  if (m_damagePulse.Advance(elapsedTime)) {
    // The targets are searched anew at each pulse, so whoever has left the area is spared.
    for (AcBattleObject* target : GetAffectObjects()) {
      Afflict(*target, ATK_ATTR::DOT | ATK_ATTR::DAMAGE_HP_PER | ATK_ATTR::HERO_ACTION,
              {.param1 = m_DamageRatio});
    }
  }
  if (m_healPulse.Advance(elapsedTime)) {
    AttackParam heal = MakeHeal(Hero(), m_HealRatio, m_healPulse);
    heal.SetSkillRecordId(Skill()->RecordId());
    Deliver(&Hero(), heal);
  }
}

}  // namespace varnex
