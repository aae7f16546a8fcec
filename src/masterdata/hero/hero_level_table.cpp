#include "masterdata/hero/hero_level_table.h"

namespace varnex {

float AcMasterDataHeroLevelRecord::GetRatioByLevel(int level) const {
  const int lastLevel = 2 * static_cast<int>(m_levelList.size()) - 1;
  const auto index = static_cast<size_t>(std::clamp(level, 1, lastLevel) - 1) / 2;
  // The parity is that of the level as passed, so a level below 1 reads as level 2.
  if (level % 2 == 1 || index + 1 == m_levelList.size()) return m_levelList[index];
  return (m_levelList[index] + m_levelList[index + 1]) * 0.5f;
}

float AcMasterDataHeroLevel::GetRatioByIdLevel(int id, int level) {
  const RecordPtr curve = GetRecordById(id);
  return curve ? curve->GetRatioByLevel(level) : 0;
}

}  // namespace varnex
