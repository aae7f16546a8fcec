#pragma once

#include "masterdata/gacha/gacha_shapes.h"
#include "masterdata/records/rows/gacha_rows.h"
#include "masterdata/records/vocabulary/gacha_ids.h"

namespace varnex {

using AcMasterDataCardGachaRecord = GachaRecord<CardGachaRow>;

// The card gachas.
class AcMasterDataCardGacha final
    : public GachaList<AcMasterDataCardGacha, AcMasterDataCardGachaRecord,
                       MASTER_GACHA_ID::GACHA_MB_CARDTICKET> {
 public:
  // How often the player has drawn a gacha in all; none if there is no state for it.
  using TotalDraws = std::function<std::optional<int>(int gachaId)>;

  // The gachas that are on sale, have a running pattern and are not used up.
  static List GetEnableRecordList(const TotalDraws& totalDraws);
};

struct AcMasterDataCardGachaPriceRecord : CardGachaPriceRow {
  std::string Button1Name() const;
  std::string Button2Name() const;
};

// The buttons of the card gachas.
class AcMasterDataCardGachaPrice final
    : public GachaPrices<AcMasterDataCardGachaPrice, AcMasterDataCardGachaPriceRecord> {
 public:
  // Which of the two buttons the gacha's first row has. Without a row the flags stay as they are.
  static void CheckButtonPrice(int gachaId, std::array<bool, 2>& isEnable);
};

using AcMasterDataCardGachaTableRecord = CardGachaPatternRow;

// The line-ups of the card gachas.
class AcMasterDataCardGachaTable final
    : public GachaPatterns<AcMasterDataCardGachaTable, CardGachaPatternRow> {
 public:
  static int FindPattern(int gachaId);
};

}  // namespace varnex
