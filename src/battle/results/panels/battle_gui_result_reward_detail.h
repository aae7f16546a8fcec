#pragma once

#include <string>
#include <vector>

#include "engine/base/ptr.h"
#include "protocol/fwd.h"

namespace varnex {

struct AcMasterDataMissionForAllRecord;
struct AcMasterDataMissionRecord;
struct AcMasterDataRandomMissionRecord;
struct AcMasterDataRewardRecord;

// What a battle did for one mission, whichever table that comes from. Exactly one of the three
// record links is set.
struct AcBattleGuiResultRewardDetail {
  // Grouped by record type. Missions without a record or a reward are left out.
  static std::vector<AcBattleGuiResultRewardDetail> ListOf(
      const std::vector<Ptr<structure::Mission>>& missions);

  // The end of the mission's term as the time left, or the finished text; empty without a record.
  std::string GetTimeLimitText() const;
  // Only an event's: a shared one's always, one of the player's or guild's own only while its
  // term ends within a hundred years of its start.
  bool IsShowTimeLimit() const;

  // The record's counted action.
  int MissionType = 0;
  // The record's type, daily for a random mission.
  int RecordType = 0;
  std::string Title;
  std::string Detail;
  // The progress before the battle, the goal and the gain.
  float CurrentValue = 0;
  float MaxValue = 0;
  float GetValue = 0;
  bool IsShowCount = false;
  Ptr<const AcMasterDataMissionRecord> MissionRecordLink;
  Ptr<const AcMasterDataMissionForAllRecord> MissionForAllRecordLink;
  Ptr<const AcMasterDataRandomMissionRecord> RandomMissionRecordLink;
  Ptr<const AcMasterDataRewardRecord> RewardRecordLink;
  // The first of its group.
  bool IsTop = false;
  Ptr<const structure::Mission> MissionLink;
};

}  // namespace varnex
