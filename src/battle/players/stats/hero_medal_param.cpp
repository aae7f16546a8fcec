/*
 * Sums up the medals worn on one costume into a factor for each medal type. Medals of other
 * costumes are dropped first, then each remaining one adds its ability value, which depends on how
 * many worn medals share its color.
 */
#include "battle/players/stats/hero_medal_param.h"

#include "masterdata/hero/hero_medal_table.h"
#include "masterdata/records/vocabulary/hero_kinds.h"
#include "protocol/structure/hero.h"

namespace varnex {

int AcHeroMedalParam::GetMedalType(int medalId) {
  // Ids and types both count in tens, with five grades to a type.
  constexpr int kStep = 10;
  constexpr int kGrades = 5;
  const bool isMedal = medalId >= MASTER_HERO_ID::MEDAL_ATTACK01 &&
                       medalId <= MASTER_HERO_ID::MEDAL_POISON_TIME05 && medalId % kStep == 0;
  // Id 50 gives (5 - 1) / 5 + 1 = 1, so type 10; id 60 gives 5 / 5 + 1 = 2, so type 20.
  return isMedal ? ((medalId / kStep - 1) / kGrades + 1) * kStep : 0;
}

void AcHeroMedalParam::CalcHeroMedalParam(
    int costumeNo, const std::vector<Ptr<structure::HeroMedalInfo>>& medals) {
  std::vector<Ptr<structure::HeroMedalInfo>> worn = medals;
  std::erase_if(worn, [&](const auto& medal) { return medal->costumeNo != costumeNo; });
  for (const Ptr<structure::HeroMedalInfo>& medal : worn) {
    const auto record = AcMasterDataHeroMedal::GetRecord(medal->medalId);
    if (!record) continue;
    // The count includes the medal itself, so it is at least 1.
    const auto colorBonus = std::ranges::count_if(
        worn, [&](const auto& other) { return other->medalColor == medal->medalColor; });
    Add(GetMedalType(medal->medalId), record->GetAbilityValue(colorBonus));
  }
}

// Ratios add up from 1: 0.1 twice gives 1.2, not 1.21. Nothing clears earlier sums, so each
// calculation needs a new object.
void AcHeroMedalParam::Add(int medalType, float ratio) {
  m_dicRatio.insert_or_assign(medalType, Get(medalType) + ratio);
}

float AcHeroMedalParam::Get(int medalType) const {
  const auto found = m_dicRatio.find(medalType);
  return found == m_dicRatio.end() ? DEFAULT_VALUE : found->second;
}

}  // namespace varnex
