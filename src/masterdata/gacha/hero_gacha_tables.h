/*
 * Applies the shared gacha templates to the hero rows, adding only text lookups to the records.
 * The ticket type given to GachaList makes PriceText() leave prices in card tickets empty.
 */
#pragma once

#include "masterdata/gacha/gacha_shapes.h"
#include "masterdata/records/rows/gacha_rows.h"
#include "masterdata/records/vocabulary/gacha_ids.h"

namespace varnex {

using AcMasterDataHeroGachaRecord = GachaRecord<HeroGachaRow>;

// The hero gachas.
class AcMasterDataHeroGacha final
    : public GachaList<AcMasterDataHeroGacha, AcMasterDataHeroGachaRecord,
                       MASTER_GACHA_ID::GACHA_MB_HEROTICKET> {};

// A hero price row has a single button, and its name is looked up without filling in a count.
struct AcMasterDataHeroGachaPriceRecord : HeroGachaPriceRow {
  std::string ButtonName() const {
    return OptionalText(TEXT_GROUP_INDEX::GACHATEXT, button_name_id);
  }
};

// The buttons of the hero gachas.
class AcMasterDataHeroGachaPrice final
    : public GachaPrices<AcMasterDataHeroGachaPrice, AcMasterDataHeroGachaPriceRecord> {};

// FindPattern() yields a pattern number, with which GetRecordByKey() finds this record.
struct AcMasterDataHeroGachaTableRecord : HeroGachaPatternRow {
  std::string Information() const {
    return OptionalText(TEXT_GROUP_INDEX::GACHATEXT, information_id);
  }
};

// The line-ups of the hero gachas.
class AcMasterDataHeroGachaTable final
    : public GachaPatterns<AcMasterDataHeroGachaTable, AcMasterDataHeroGachaTableRecord> {};

}  // namespace varnex
