#pragma once

#include "masterdata/records/rows/reward_rows.h"
#include "masterdata/table/record_table.h"

namespace varnex {

using AcMasterDataRewardLoginRecord = RewardLoginRow;
using AcMasterDataRewardLoginStraightRecord = RewardLoginStraightRow;
using AcMasterDataRewardSerialRecord = RewardSerialRow;

// The login bonuses of events.
class AcMasterDataRewardLogin final : public KeyedTable<AcMasterDataRewardLogin, RewardLoginRow> {};

// The rewards for logging in on consecutive days.
class AcMasterDataRewardLoginStraight final
    : public KeyedTable<AcMasterDataRewardLoginStraight, RewardLoginStraightRow> {};

// The seven-day login campaigns.
class AcMasterDataRewardSerial final
    : public KeyedTable<AcMasterDataRewardSerial, RewardSerialRow> {};

}  // namespace varnex
