#include "battle/skills/heroes/battle_skill_trunk_damage_field.h"

#include "battle/actions/hero_action_trunk.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/rules/battle_controller.h"
#include "battle/skills/buffs/battle_buff_debuff_area.h"
#include "battle/skills/skill_attacks.h"

namespace varnex {

void AcBattleSkillTrunkDamageField::Setup(AcBattleHeroControl* hero, Ptr<AcSkillParamGrowth> skill,
                                          const AcSkillParamGrowth::Parameter& effect,
                                          const AttackParam& attack, AcHeroActionTrunk* trunk) {
  if (!hero || !skill) return Destroy(this);
  m_battleHeroControlLink = hero;
  m_Trunk = trunk;
  m_SkillParam = effect;
  m_area = AcBattleBuffDebuffArea::CreateUnder(Object(), "TrunkDamageField", *hero, skill, effect);
  m_AttackParam = SkillAttacks::Derive(attack, battle::ATK_ATTR::DOT);
  m_AttackParam.CopySkillSourceTypeAttr(attack);
  m_AttackParam.CopyParam(attack);
}

void AcBattleSkillTrunkDamageField::StartTimer() {
  m_state = EState::Emitting;
  m_time = 0;
  m_ticks = TickClock(m_SkillParam.param3);
}

void AcBattleSkillTrunkDamageField::OnUpdate() {
  if (!m_battleHeroControlLink) return;
  if (m_state == EState::Ending) {
    m_area->SetDisable();
    m_state = EState::End;
    Destroy(this);
  }
  if (m_state != EState::Emitting) return;
  if (!IsSpent()) return Tick();
  m_state = EState::Ending;
}

bool AcBattleSkillTrunkDamageField::IsSpent() const {
  const float lifeTime = m_SkillParam.param2;
  return m_battleHeroControlLink->Hero()->IsHpZero() || AcBattleController::IsGameResultCutting() ||
         (lifeTime > 0 && m_time >= lifeTime);
}

void AcBattleSkillTrunkDamageField::Tick() {
  const float seconds = AcGameTimer::Game().deltaTime();
  m_time += seconds;
  if (m_ticks.Advance(seconds) == 0) return;
  m_AttackParam.power = SkillAttacks::BuffedPower(
      m_SkillParam.param1, *m_battleHeroControlLink->Hero(), m_AttackParam.attr);
  m_area->NotifyAttack(m_AttackParam);
}

void AcBattleSkillTrunkDamageField::OnPhysicsStep() {
  if (m_area) m_area->ClearEnterdList();
}

void AcBattleSkillTrunkDamageField::OnDestroy() {
  if (m_Trunk) m_Trunk->SpecialSkillEnd();
  if (m_area) Destroy(&m_area->Object());
}

}  // namespace varnex
