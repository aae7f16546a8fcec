/*
 * Keeps an area at a hero that sends the same prepared attack again and again until its time runs
 * out. Setup derives that attack from the one that set the skill off, and sends the local hero a
 * separate buff. OnUpdate runs an interval clock and a life timer side by side, and each tick
 * refreshes the attack before the area passes it on. End plays the closing effect where the skill
 * has one, and OnDestroy then removes the area and the lasting effect.
 */
#include "battle/skills/fields/battle_skill_push_field.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/presentation/hero/effect_maker.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/skills/buffs/battle_buff_debuff_area.h"
#include "battle/skills/effects/skill_effects.h"
#include "battle/skills/skill_attacks.h"
#include "masterdata/records/vocabulary/master_card_id.h"

namespace varnex {

void AcBattleSkillPushField::Setup(AcBattleHeroControl* hero, Ptr<AcSkillParamGrowth> skill,
                                   const AcSkillParamGrowth::Parameter& effect,
                                   const AttackParam& attack) {
  if (!hero || !skill) return Destroy(this);
  m_battleHeroControlLink = hero;
  m_SkillParam = effect;
  m_SkillId = skill->RecordId();
  m_intervalTimer = TickClock(effect.param4);
  m_area = AcBattleBuffDebuffArea::CreateUnder(Object(), "PushField", *hero, skill, effect);

  constexpr auto kAttr = battle::ATK_ATTR::SPECIAL | battle::ATK_ATTR::DAMAGE_SKILL;
  m_AttackParam = SkillAttacks::Derive(attack, kAttr);
  m_AttackParam.AddParam(MASTER_CARD_ID::SKILL_PUSH, effect.param2);
  m_AttackParam.AddParam(skill->GetSkillParam(1));
  m_AttackParam.SetSkillRecordId(m_SkillId);

  // Sent only where the hero is the local player, as an attack on itself with skill parameter 2;
  // the area's attack carries parameter 1.
  if (hero->IsLocalPlayer()) {
    AttackParam ownBuff = SkillAttacks::Derive(attack, kAttr);
    ownBuff.AddParam(skill->GetSkillParam(2));
    ownBuff.SetSkillRecordId(m_SkillId);
    AcBattleController::NotifyAttack(hero, hero->Hero(), ownBuff);
  }
  if (m_SkillId == MASTER_CARD_ID::SP_SKILL33) {
    m_goEffect =
        SkillEffects::SpawnFollowing("fx_ln00_special_02", Object(), SkillEffects::Life::Kept);
    AcEffectMaker::MarkAs(m_goEffect, Object());
  }
}

void AcBattleSkillPushField::OnUpdate() {
  if (!m_battleHeroControlLink) return;
  if (m_battleHeroControlLink->Hero()->IsHpZero() || Flow().IsGameResultCutting()) {
    return End();
  }
  const float seconds = AcGameTimer::Game().deltaTime();
  m_timer += seconds;
  // One push for each tick that the clock reports, so a frame that spans two intervals pushes
  // twice. The age check comes after, so the last frame can still push.
  for (int ticks = m_intervalTimer.Advance(seconds); ticks > 0; --ticks) Push();
  if (m_timer >= m_SkillParam.param3) End();
}

void AcBattleSkillPushField::Push() {
  const AcBattleHero& hero = *m_battleHeroControlLink->Hero();
  // Read anew at each push, since the hero may have moved and its buffs may have changed since the
  // last one.
  m_AttackParam.from_pos = hero.Position();
  m_AttackParam.power = SkillAttacks::BuffedPower(m_SkillParam.param1, hero, m_AttackParam.attr);
  m_area->NotifyAttack(m_AttackParam);
}

void AcBattleSkillPushField::End() {
  if (m_SkillId == MASTER_CARD_ID::SP_SKILL33) {
    AcEffectMaker::MarkAs(
        SkillEffects::SpawnFollowing("fx_ln00_special_03", Object(), SkillEffects::Life::Pooled),
        Object());
  }
  Destroy(this);
}

void AcBattleSkillPushField::OnPhysicsStep() {
  if (m_area) m_area->ClearEnterdList();
}

void AcBattleSkillPushField::OnDestroy() {
  // Takes the area's whole object, not just its component.
  if (m_area) Destroy(&m_area->Object());
  Destroy(m_goEffect);
}

}  // namespace varnex
