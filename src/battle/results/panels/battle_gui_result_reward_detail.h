#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/ptr.h"
#include "protocol/fwd.h"

namespace varnex {

struct AcMasterDataRewardRecord;

// What a battle did for one mission, whichever table that comes from.
struct AcBattleGuiResultRewardDetail {
  // Grouped by record type. Missions without a record or a reward are left out.
  static std::vector<AcBattleGuiResultRewardDetail> ListOf(
      const std::vector<Ptr<structure::Mission>>& missions);

  int RecordType = 0;
  std::string Title;
  std::string Detail;
  // The progress before the battle, the goal and the gain.
  float CurrentValue = 0;
  float MaxValue = 0;
  float GetValue = 0;
  bool IsShowCount = false;
  // Only an event that does end has one.
  std::optional<DateTime> TimeLimit;
  Ptr<const AcMasterDataRewardRecord> RewardRecordLink;
  // The first of its group.
  bool IsTop = false;
};

}  // namespace varnex
