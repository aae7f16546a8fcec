#pragma once

#include "masterdata/records/card_levels.h"
#include "masterdata/records/rows/card_rows.h"
#include "masterdata/table/record_table.h"

namespace varnex {

using AcMasterDataCardExpRecord = CardExpRow;

// Turns a card's experience and copies into its level. An unknown card counts as of rarity 1.
class AcMasterDataCardExp final : public RecordTable<AcMasterDataCardExp, CardExpRow> {
 public:
  using LevelData = CardLevelData;

  static LevelData GetLevelInfoByExp(int cardId, int count, int exp, int currentLimitBreak);
  // With no copies held, the level and its experience stay as they were.
  static void GetLevelInfoByExp(LevelData& res, const CardRow& card, int count, int exp,
                                int currentLimitBreak);

  // From the level below to this one.
  static int GetRequiredExpByLevel(int cardId, int level);
  static int GetExpByLevel(int cardId, int level);
  // Without regard to a cap.
  static int GetLevelByExp(int cardId, int exp);
  static int GetLimitBreakLevel(int cardId, int level);
  static int GetCardCountByLevel(int cardId, int level);
};

}  // namespace varnex
