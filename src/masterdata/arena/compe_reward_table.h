#pragma once

#include "masterdata/records/rows/arena_rows.h"
#include "masterdata/table/record_table.h"

namespace varnex {

struct AcMasterDataCompeRewardRecord : CompeRewardRow {
  std::string Name() const;

  bool IsBasicPrize() const { return type == 10; }
  bool IsTopPrize() const { return type == 20; }
  bool IsPersonalPrize() const { return type == 30; }
  bool IsSpecialPrize() const { return type == 40; }
  bool IsRoleTopPrize() const { return type == 50; }
  bool IsAvailable() const { return hide < 1; }
  bool IsConditionJoin() const { return condition == 20; }
  bool IsFixSelection() const { return fix_selection > 0; }
};

// The prizes of tournaments. Each list holds the available prizes of one group, by `order`. The
// lists are built anew at each ask, from the table as it stands: a list kept from an earlier load
// would go on offering the prizes of before a reload, while GetRecordById answers from the new.
class AcMasterDataCompeReward final
    : public KeyedTable<AcMasterDataCompeReward, AcMasterDataCompeRewardRecord> {
 public:
  static List GetBasicRecordList() { return Group(&Record::IsBasicPrize); }
  static List GetTopRecordList() { return Group(&Record::IsTopPrize); }
  static List GetRoleTopRecordList() { return Group(&Record::IsRoleTopPrize); }
  static List GetPersonalRecordList() { return Group(&Record::IsPersonalPrize); }
  static List GetSpecialRecordList() { return Group(&Record::IsSpecialPrize); }

 private:
  static List Group(bool (Record::*isInGroup)() const);
};

}  // namespace varnex
