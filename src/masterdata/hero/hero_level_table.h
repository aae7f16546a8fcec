#pragma once

#include "masterdata/records/rows/hero_rows.h"
#include "masterdata/table/record_table.h"

namespace varnex {

struct AcMasterDataHeroLevelRecord : HeroLevelRow {
  // An even level lies halfway between its odd neighbours.
  float GetRatioByLevel(int level) const;
};

// The growth curves of heroes, cards and skills.
class AcMasterDataHeroLevel final
    : public KeyedTable<AcMasterDataHeroLevel, AcMasterDataHeroLevelRecord> {
 public:
  // 0 for an unknown curve. The ratio is not limited to 0..1.
  static float GetRatioByIdLevel(int id, int level);
};

}  // namespace varnex
