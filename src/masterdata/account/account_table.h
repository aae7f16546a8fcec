#pragma once

#include "masterdata/records/rows/general_rows.h"
#include "masterdata/table/record_table.h"
#include "protocol/fwd.h"

namespace varnex {

using AcMasterDataAccountRecord = AccountRow;

// Account levels. Before the table is loaded everyone is at level 1 with the base slots.
class AcMasterDataAccount final
    : public KeyedTable<AcMasterDataAccount, AccountRow, &AccountRow::level> {
 public:
  struct LevelData {
    int level = 1;
    int acquiredExp = 0;  // gained inside the level
    int requireExp = 0;   // that the level spans
  };

  // The highest level; 99 until the table is loaded.
  static int LEVEL_MAX();
  static RecordPtr GetRecordByExp(int exp);
  // At the last level the progress is full.
  static LevelData GetLevelData(int exp);
  static int ChallengePanel(int exp);

  static int TimeRewardSlot(const structure::User& user);
  static int DeckSlot(const structure::User& user);
  // The card experience bonus in whole percent.
  static std::string CardExpBonusText(const structure::User& user);
};

// Whether the user's prime pass is running by the server clock.
bool HasPrimePass(const structure::User& user);

}  // namespace varnex
