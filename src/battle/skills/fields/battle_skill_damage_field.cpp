/*
 * Sets up a damaging area around a hero and decides when it ends. Setup records the hero's HP,
 * hands the skill to Prepare and chooses the tick interval. IsSpent adds up the HP lost between
 * its calls and compares the sum and the elapsed time with the skill's limits.
 */
#include "battle/skills/fields/battle_skill_damage_field.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/presentation/hero/effect_maker.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/skills/buffs/battle_buff_debuff_area.h"
#include "battle/skills/effects/skill_effects.h"
#include "masterdata/records/tunable.h"
#include "masterdata/records/vocabulary/skill_row_ids.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"

namespace varnex {

void AcBattleSkillDamageField::Setup(AcBattleHeroControl* hero, Ptr<AcSkillParamGrowth> skill,
                                     const AcSkillParamGrowth::Parameter& effect,
                                     const AttackParam& attack) {
  if (!hero || !skill) return Destroy(this);
  m_SkillId = skill->RecordId();
  m_lastHeroHp = hero->Hero()->Hp();
  Prepare(*hero, skill, effect, attack, "DamageField");
  if (m_SkillId == MASTER_CARD_ID::SP_SKILL_AT00) {
    m_goEffect =
        SkillEffects::SpawnFollowing("fx_kz00_special_loop", Object(), SkillEffects::Life::Kept);
    AcEffectMaker::MarkAs(m_goEffect, Object());
  }
  // A fourth parameter of 0 or less counts as not set, and the interval then comes from the
  // tunable figures.
  m_ticks = TickClock(effect.param4 > 0 ? effect.param4 : TunableOf({"HR_SKILL_PARAM", 1}));
  m_state = EState::Emitting;
}

bool AcBattleSkillDamageField::IsSpent() {
  const AcBattleHero& hero = *m_battleHeroControlLink->Hero();
  if (hero.IsHpZero() || Flow().IsGameResultCutting()) return true;
  // Healing does not lower the total. HP going 1000, 900, 950, 850 adds 100, 0 and 100, which
  // makes 200 although the hero is only 150 down.
  m_totalDamage += std::max(0, std::exchange(m_lastHeroHp, hero.Hp()) - hero.Hp());
  const float lostShare = static_cast<float>(m_totalDamage) / static_cast<float>(hero.MaxHp());
  const float endRatio = m_SkillParam.param2;
  const float lifeTime = m_SkillParam.param3;
  // A limit of 0 or less is switched off. With 1000 maximum HP and an end ratio of 0.2, a total of
  // 200 ends the field.
  return (endRatio > 0 && lostShare >= endRatio) || (lifeTime > 0 && m_time >= lifeTime);
}

void AcBattleSkillDamageField::OnSpent() {
  if (m_SkillId == MASTER_CARD_ID::SP_SKILL33) {
    AcEffectMaker::MarkAs(
        SkillEffects::SpawnFollowing("fx_ln00_special_03", Object(), SkillEffects::Life::Pooled),
        Object());
  }
}

void AcBattleSkillDamageField::_onDestroy() {
  if (m_area) Destroy(&m_area->Object());
  Destroy(m_goEffect);
}

}  // namespace varnex
