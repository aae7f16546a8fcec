#pragma once

#include "masterdata/records/rows/reward_rows.h"
#include "masterdata/table/record_table.h"

namespace varnex {

struct AcMasterDataRewardRecord : RewardRow {
  int Type() const { return type; }
  int TimeRewardType() const { return tmr_id; }

  std::string Name() const;
  std::string Info() const;
  // The amount with its unit; empty for a reward that is not counted.
  std::string Value() const;
  std::string Unit() const;
  // The amount; 1 for a reward that is not counted.
  std::string Num() const { return std::to_string(NumInt()); }
  int NumInt() const;
  // The image of the very item if it has one, or else of its type.
  std::string Icon() const;
};

// Everything that the game hands out. Other tables and the servers name rewards by id.
class AcMasterDataReward final : public KeyedTable<AcMasterDataReward, AcMasterDataRewardRecord> {};

}  // namespace varnex
