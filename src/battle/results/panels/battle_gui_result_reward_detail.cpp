#include "battle/results/panels/battle_gui_result_reward_detail.h"

#include "masterdata/mission/mission_tables.h"
#include "masterdata/reward/reward_table.h"
#include "protocol/structure/mission.h"

namespace varnex {
namespace {

using Row = AcBattleGuiResultRewardDetail;
using structure::Mission;

constexpr int kGroupOrder[] = {MASTER_MISSION_ID::TYPE_EVENT, MASTER_MISSION_ID::TYPE_TUTORIAL,
                               MASTER_MISSION_ID::TYPE_WEEKLY, MASTER_MISSION_ID::TYPE_DAILY,
                               MASTER_MISSION_ID::TYPE_RANDOM};

template <class Record>
Row CommonPartOf(const Mission& mission, const Record& record) {
  const float goal = record.param0;
  const float gain = mission.add;
  const int rewardId = record.GetRewardId();
  return {.RecordType = record.Type(),
          .Title = record.TextTitle(),
          .Detail = record.GetInfoText(),
          .CurrentValue = std::min(mission.total - gain, goal),
          .MaxValue = goal,
          .GetValue = gain,
          .IsShowCount = record.IsShowCount(),
          .RewardRecordLink = rewardId == 0 ? nullptr : AcMasterDataReward::GetById(rewardId)};
}

Row OwnMissionRow(const Mission& mission, const AcMasterDataMissionRecord& record) {
  Row row = CommonPartOf(mission, record);
  row.Title = record.GetTitleTextAsGuildShortName(mission.addSubject);
  const MissionTerm term = record.Term(mission.accept_date);
  if (term.end.Year() - term.start.Year() < AcMasterDataMission::HIDE_LIMITE_DATE_YEAR) {
    row.TimeLimit = term.end;
  }
  return row;
}

Row SharedMissionRow(const Mission& mission, const AcMasterDataMissionForAllRecord& record) {
  Row row = CommonPartOf(mission, record);
  row.TimeLimit = DateTime::FromTicks(record.end_day);
  return row;
}

// Without a reward if the mission has no record.
Row RowOf(const Mission& mission) {
  if (mission.missionType == Mission::Type::ALL) {
    const auto record = AcMasterDataMissionForAll::GetById(mission.missionId);
    return record ? SharedMissionRow(mission, *record) : Row();
  }
  if (mission.missionType == Mission::Type::RANDOM) {
    const auto record = AcMasterDataRandomMission::GetById(mission.missionId);
    return record ? CommonPartOf(mission, *record) : Row();
  }
  const auto record = AcMasterDataMission::GetById(mission.missionId);
  return record ? OwnMissionRow(mission, *record) : Row();
}

}  // namespace

std::vector<Row> AcBattleGuiResultRewardDetail::ListOf(const std::vector<Ptr<Mission>>& missions) {
  std::vector<Row> rows;
  for (const int type : kGroupOrder) {
    for (const Ptr<Mission>& mission : missions) {
      Row row = RowOf(*mission);
      if (!row.RewardRecordLink || row.RecordType != type) continue;
      if (type != MASTER_MISSION_ID::TYPE_EVENT) row.TimeLimit.reset();
      row.IsTop = rows.empty() || rows.back().RecordType != type;
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

}  // namespace varnex
