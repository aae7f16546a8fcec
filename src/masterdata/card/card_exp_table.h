#pragma once

#include "masterdata/records/rows/card_rows.h"
#include "masterdata/table/record_table.h"

namespace varnex {

using AcMasterDataCardExpRecord = CardExpRow;

// Turns a card's experience and copies into its level. An unknown card counts as of rarity 1.
class AcMasterDataCardExp final : public RecordTable<AcMasterDataCardExp, CardExpRow> {
 public:
  struct LevelData {
    int limitBreak = 0;     // that the copies held reach
    int requireCount = 0;   // copies for the limit break after the current one; 0 at the highest
    int acquiredCount = 0;  // copies held
    int level = 0;
    int requireExp = 0;   // that the level spans; 0 at the cap
    int acquiredExp = 0;  // gained inside the level; 0 at the cap
    int limitLevel = 0;   // the cap at the current limit break
    int maxLevel = 0;
    int maxLimitBreak = 0;
  };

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
