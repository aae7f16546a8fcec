/*
 * Keeps one card's equip flag, use count and cooldown, and works out how long a skill use blocks
 * it. Equipping and using both feed the same timer through SetCoolDownTimeMax, so the longer of
 * the two cooldowns holds. Base times and records are read from the owning card, which must
 * outlive this object.
 */
#include "battle/players/cards/battle_card_system.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/cards/card_real.h"
#include "battle/rules/formulas/buff_formulas.h"
#include "common/game_utility.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"

namespace varnex {

float AcBattleCardSystem::EquipTime() { return TunableOf({"HR_CARD_PARAM", 1}); }

void AcBattleCardSystem::EquipCard(float equipTime, bool isEquip, float ratio) {
  m_cd.SetCoolDownTimeMax(equipTime * ratio);
  m_isEquip = isEquip;
}

void AcBattleCardSystem::ExecSkill(AcBattleHeroControl* control, float ratio) {
  // The count goes up even while cooldowns are skipped; a timer that is already running is left as
  // it is.
  ++m_useCount;
  if (m_isSkipSkillCoolDown) return;
  m_cd.SetCoolDownTimeMax(CoolDownSeconds(control, ratio));
}

float AcBattleCardSystem::CoolDownSeconds(const AcBattleHeroControl* control, float ratio) const {
  if (m_isSkipSkillCoolDown) return 0;
  float seconds = CardParamGrowthLink()->TimerSkill();
  if (control && control->Hero()) {
    seconds = AcBattleUtility::CalcBuffDebuffParam(
        seconds, control->Hero()->GetBuffDebuffList(), EBuffDebuffPotencyType::SkillCoolDown,
        AcGameUtility::ConvertCardAttrToAtkAttr(m_cardRealLink->GetAttributeType()),
        MdCardSkillRecord());
  }
  // Buffs change the base time before the ratio does: 10 s that the buffs bring to 8 s gives 4 s
  // at a ratio of 0.5. Without a control or hero the buff step drops out.
  return seconds * ratio;
}

void AcBattleCardSystem::Clear() {
  m_isEquip = false;
  m_cd.ExitCoolDown();
}

const Ptr<const AcMasterDataCardRecord>& AcBattleCardSystem::MdCardRecordLink() const {
  return m_cardRealLink->MdCardRecordLink();
}

const Ptr<const AcMasterDataCardSkillRecord>& AcBattleCardSystem::MdCardSkillRecord() const {
  return m_cardRealLink->MdCardSkillRecordLink();
}

const AcCardParamGrowth* AcBattleCardSystem::CardParamGrowthLink() const {
  return m_cardRealLink->CardParamGrowth();
}

const Ptr<AcSkillParamGrowth>& AcBattleCardSystem::SkillParamGrowthLink() const {
  return m_cardRealLink->SkillParamGrowth();
}

}  // namespace varnex
