/*
 * Works out a skill's values at one level and serves them back by slot. A single ratio, looked up
 * by growth type and level, drives the area range and parameters 1 and 2 of each slot, which are
 * stored. The type and parameters 3 and 4 are read from the linked record on each request.
 */
#include "battle/players/skill_param_growth.h"

#include "common/game_utility.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/hero/hero_level_table.h"

namespace varnex {

// Level, growth type and grown values keep what they held before, so on a fresh object parameters
// 1 and 2 read 0.
void AcSkillParamGrowth::SetParam(Record record) {
  m_mdCardSkillRecordLink = std::move(record);
  m_skillType = Type::Skill;
  m_dataId = RecordId();
}

void AcSkillParamGrowth::SetParamAndCalcGrowth(Record record, int level, int growthType, Type type,
                                               int dataId) {
  m_mdCardSkillRecordLink = std::move(record);
  m_level = level;
  m_growthType = growthType;
  m_skillType = type;
  m_dataId = dataId;
  // A null record is stored too, but then the earlier grown values stay.
  if (IsValid()) _calcGrowth();
}

void AcSkillParamGrowth::_calcGrowth() {
  using AcGameUtility::CalcGrowthParamFloat;
  const AcMasterDataCardSkillRecord& record = *m_mdCardSkillRecordLink;
  const float ratio = AcMasterDataHeroLevel::GetRatioByIdLevel(m_growthType, m_level);
  m_areaRange = CalcGrowthParamFloat(record.area_length_min, record.area_length_max, ratio);
  for (int slot = 0; slot < kSlotCount; ++slot) {
    // Slots count from 0 here and from 1 in the record.
    const auto columns = record.GetSlot(slot + 1);
    m_grown[slot] = {CalcGrowthParamFloat(columns.param1Min, columns.param1Max, ratio),
                     CalcGrowthParamFloat(columns.param2Min, columns.param2Max, ratio)};
  }
}

int AcSkillParamGrowth::RecordId() const { return IsValid() ? m_mdCardSkillRecordLink->id : 0; }

bool AcSkillParamGrowth::ResetRotateFlg() const {
  return m_mdCardSkillRecordLink->reset_rotate_flg;
}

int AcSkillParamGrowth::GetSkillId(int slot) const { return GetSkillParam(slot).skillType; }

AcSkillParamGrowth::Parameter AcSkillParamGrowth::GetSkillParam(int slot) const {
  if (slot < 0 || slot >= kSlotCount) return {};
  const auto columns = m_mdCardSkillRecordLink->GetSlot(slot + 1);
  return {columns.type, m_grown[slot].param1, m_grown[slot].param2, columns.param3, columns.param4};
}

auto AcSkillParamGrowth::Slots() const -> std::array<Parameter, kSlotCount> {
  return {GetSkillParam(0), GetSkillParam(1), GetSkillParam(2)};
}

}  // namespace varnex
