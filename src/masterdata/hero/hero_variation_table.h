#pragma once

#include "masterdata/records/rows/hero_rows.h"
#include "masterdata/table/record_table.h"

namespace varnex {

using AcMasterDataHeroVariationRecord = HeroVariationRow;

// The heroes' costumes.
class AcMasterDataHeroVariation final
    : public RecordTable<AcMasterDataHeroVariation, HeroVariationRow> {
 public:
  // The costume numbers that are listed and open now, in display order.
  static std::vector<int> GetVariationList(int heroId);
  static RecordPtr GetByHeroIdAndVariationId(int heroId, int variationId);
  // The first costume that has this music.
  static RecordPtr GetHeroIdListByBgmId(int bgmId);
  // The costume's own music, or else the hero's; 0 for none.
  static int ThemeMusicId(int heroId, int variationId);
};

}  // namespace varnex
