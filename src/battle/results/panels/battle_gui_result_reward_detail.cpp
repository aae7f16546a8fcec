/*
 * Turns the missions a battle advanced into display rows, so that the panel need not know which of
 * three tables a mission comes from. ListOf asks RowOf for each mission's row, and RowOf looks up
 * the record, fills the shared part through CommonPartOf and sets the one matching record link.
 * The time limit methods later choose their source by that link.
 */
#include "battle/results/panels/battle_gui_result_reward_detail.h"

#include "masterdata/mission/mission_tables.h"
#include "masterdata/reward/reward_table.h"
#include "masterdata/text/server_date_time.h"
#include "protocol/structure/mission.h"

namespace varnex {
namespace {

using Row = AcBattleGuiResultRewardDetail;
using Network::WebSocket::DateTimeExt;
using Network::WebSocket::ServerDateTime;
using structure::Mission;

// The order of the groups in the list. A record type that is missing here is never listed.
constexpr int kGroupOrder[] = {MASTER_MISSION_ID::TYPE_EVENT, MASTER_MISSION_ID::TYPE_TUTORIAL,
                               MASTER_MISSION_ID::TYPE_WEEKLY, MASTER_MISSION_ID::TYPE_DAILY,
                               MASTER_MISSION_ID::TYPE_RANDOM};

template <class Record>
Row CommonPartOf(const Ptr<Mission>& mission, const Record& record) {
  // The mission's total already includes the gain, so the earlier progress is their difference,
  // capped at the goal. A total of 12 with a gain of 5 and a goal of 10 starts at 7; a total of 30
  // starts at 10, which counts as met before the battle.
  const float goal = record.param0;
  const float gain = mission->add;
  const int rewardId = record.GetRewardId();
  return {.MissionType = record.mission_type,
          .RecordType = record.Type(),
          .Title = record.TextTitle(),
          .Detail = record.GetInfoText(),
          .CurrentValue = std::min(mission->total - gain, goal),
          .MaxValue = goal,
          .GetValue = gain,
          .IsShowCount = record.IsShowCount(),
          .RewardRecordLink = rewardId == 0 ? nullptr : AcMasterDataReward::GetById(rewardId),
          .MissionLink = mission};
}

// Without a reward if the mission has no record.
Row RowOf(const Ptr<Mission>& mission) {
  switch (mission->missionType) {
    case Mission::Type::ALL: {
      const auto record = AcMasterDataMissionForAll::GetById(mission->missionId);
      if (!record) return {};
      Row row = CommonPartOf(mission, *record);
      row.MissionForAllRecordLink = record;
      return row;
    }
    case Mission::Type::RANDOM: {
      const auto record = AcMasterDataRandomMission::GetById(mission->missionId);
      if (!record) return {};
      Row row = CommonPartOf(mission, *record);
      row.RandomMissionRecordLink = record;
      return row;
    }
    case Mission::Type::PERSONAL:
    case Mission::Type::GUILD: {
      const auto record = AcMasterDataMission::GetById(mission->missionId);
      if (!record) return {};
      Row row = CommonPartOf(mission, *record);
      // The shared title is replaced by one built with the mission's addSubject.
      row.Title = record->GetTitleTextAsGuildShortName(mission->addSubject);
      row.MissionRecordLink = record;
      return row;
    }
  }
  return {};
}

// Needs MissionRecordLink to be set. The term is asked for with the accept date, or with 0 if the
// row has no mission.
MissionTerm TermOf(const Row& row) {
  return row.MissionRecordLink->Term(row.MissionLink ? row.MissionLink->accept_date : 0);
}

}  // namespace

std::string AcBattleGuiResultRewardDetail::GetTimeLimitText() const {
  if (MissionRecordLink) return DateTimeExt::Format04(TermOf(*this).end);
  if (MissionForAllRecordLink) {
    return DateTimeExt::Format04(
        ServerDateTime::FromUnixTimeTicks(MissionForAllRecordLink->end_day));
  }
  if (RandomMissionRecordLink) {
    return DateTimeExt::Format04(
        ServerDateTime::FromUnixTimeTicks(RandomMissionRecordLink->end_day));
  }
  return "";
}

bool AcBattleGuiResultRewardDetail::IsShowTimeLimit() const {
  if (RecordType != MASTER_MISSION_ID::TYPE_EVENT) return false;
  if (MissionForAllRecordLink) return true;
  if (!MissionRecordLink) return false;
  // The difference is between calendar years, so months and days do not count.
  const MissionTerm term = TermOf(*this);
  return term.end.Year() - term.start.Year() < AcMasterDataMission::HIDE_LIMITE_DATE_YEAR;
}

std::vector<Row> AcBattleGuiResultRewardDetail::ListOf(const std::vector<Ptr<Mission>>& missions) {
  std::vector<Row> rows;
  // One pass over the missions for each type keeps their given order within a group. The empty row
  // that RowOf gives for a missing record has no reward link and is dropped here.
  for (const int type : kGroupOrder) {
    for (const Ptr<Mission>& mission : missions) {
      Row row = RowOf(mission);
      if (!row.RewardRecordLink || row.RecordType != type) continue;
      // Compared with the last row kept, so a dropped mission cannot take the group's heading with
      // it. Rows of types event, event, daily get true, false, true.
      row.IsTop = rows.empty() || rows.back().RecordType != type;
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

}  // namespace varnex
