/*
 * Builds a card's battle values from its owned record, its master record and its skill, and keeps
 * its battle state. The constructor fixes the level first, because both growth calculations depend
 * on it. Queries then read those results, and the battle system lives from StartBattle to
 * ExitBattle.
 */
#include "battle/players/cards/card_real.h"

#include "app/custom_rule.h"
#include "battle/players/cards/card_utility.h"
#include "battle/rules/queries/game_queries.h"
#include "common/game_utility.h"
#include "masterdata/card/card_exp_table.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/card/card_table.h"
#include "protocol/structure/card.h"

namespace varnex {
namespace {

int LevelUnderRule(int level) {
  const Ptr<const CustomRule> rule = AcGameUtility::GetCustomRule();
  if (!rule) return level;
  // A maximum below 1 means no upper limit. With a minimum of 3 and a maximum of 5, level 9
  // becomes 5 and level 1 becomes 3.
  const int highest = rule->cardLevelMax() >= 1 ? rule->cardLevelMax() : INT32_MAX;
  return Clamp(level, rule->cardLevelMin(), highest);
}

}  // namespace

void AcCardParamGrowth::SetParamAndCalcGrowth(Ptr<const AcMasterDataCardRecord> card, int level) {
  m_mdCardRecordLink = card;
  m_level = level;
  // Without a record the level is still stored, but the stats keep their former values.
  if (!card) return;
  using AcGameUtility::CalcGrowthParamFloat;
  const float ratio = AcCardUtility::GetLevelGrowthRatioStatus(card, level);
  m_timerSkil = CalcGrowthParamFloat(card->timer_skill_min, card->timer_skill_max, ratio);
  m_life = CalcGrowthParamFloat(card->life_min, card->life_max, ratio);
  m_defence = CalcGrowthParamFloat(card->def_min, card->def_max, ratio);
  m_attack = CalcGrowthParamFloat(card->at_min, card->at_max, ratio);
}

AcCardReal::AcCardReal(Ptr<structure::CardInfo> info, CardRecord record, SkillRecord skill)
    : m_cardInfoLink(info), m_mdCardRecordLink(record) {
  if (!IsValid()) return;
  // A count of 0 or less is looked up as one copy.
  const auto levelData = AcMasterDataCardExp::GetLevelInfoByExp(
      info->cardId, std::max(info->count, 1), info->exp, info->limitBreak);
  m_limitBreak = levelData.limitBreak;
  m_cardLevel = LevelUnderRule(levelData.level);
  m_cardParamGrowth.SetParamAndCalcGrowth(record, m_cardLevel);

  // A skill passed in, as for a counter attack, replaces the card's own but still grows by the
  // card's level and skill curve. If there is no skill record, the skill growth stays as it was
  // made.
  m_mdCardSkillRecordLink = skill ? skill : AcMasterDataCardSkill::GetRecordById(record->skill_id);
  if (!m_mdCardSkillRecordLink) return;
  m_skillParamGrowth->SetParamAndCalcGrowth(m_mdCardSkillRecordLink, m_cardLevel,
                                            record->skill_growth, AcSkillParamGrowth::Type::Card,
                                            record->id);
}

int AcCardReal::Id() const { return m_cardInfoLink ? m_cardInfoLink->cardId : 0; }

int AcCardReal::Exp() const { return m_cardInfoLink ? m_cardInfoLink->exp : 0; }

EAttributeType AcCardReal::GetAttributeType() const {
  if (!IsValid()) return EAttributeType::None;
  return static_cast<EAttributeType>(m_mdCardRecordLink->attr_type);
}

bool AcCardReal::IsAttribute(EAttributeType attribute) const {
  return IsValid() && GetAttributeType() == attribute;
}

bool AcCardReal::HasSkillType(int skillType) const {
  return HasSkill() && m_mdCardSkillRecordLink->HasSkillType(skillType);
}

bool AcCardReal::IsSkillEnableRange(float range, bool isOverRange) const {
  if (!IsValid()) return false;
  const float reach = m_skillParamGrowth->AreaRange();
  // With a reach of 5, a range of 3 passes only with isOverRange and a range of 7 only without it;
  // 5 passes both ways.
  return isOverRange ? range <= reach : range >= reach;
}

bool AcCardReal::IsSkillAreaShape(int shapeId) const {
  if (AcGameDefine::IsInvalidId(shapeId)) return IsValid();
  return HasSkill() && m_mdCardSkillRecordLink->area_shape == shapeId;
}

bool AcCardReal::StartBattle() {
  // A fresh system replaces an earlier one, so the use count starts at 0 again, unlike in Rematch.
  if (IsValid()) m_battleCardSystem = MakePtr<AcBattleCardSystem>(*this);
  return IsValid();
}

bool AcCardReal::ExitBattle() {
  m_battleCardSystem = nullptr;
  return IsValid();
}

bool AcCardReal::Rematch() {
  if (m_battleCardSystem) m_battleCardSystem->Rematch();
  return IsValid();
}

void AcCardReal::_onDisposeManaged() {
  m_battleCardSystem = nullptr;
  m_cardInfoLink = nullptr;
  m_mdCardRecordLink = nullptr;
  m_mdCardSkillRecordLink = nullptr;
}

}  // namespace varnex
