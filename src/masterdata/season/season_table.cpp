/*
 * Finds the season in force and its phase by the server's clock, and derives from them whether
 * ranked battles and team matching are open.
 */
#include "masterdata/season/season_table.h"

#include "masterdata/table/table_helpers.h"
#include "masterdata/text/text_table.h"

namespace varnex {

std::string AcMasterDataSeasonRecord::Title() const {
  return AcMasterDataText::GetText(TEXT_GROUP_INDEX::SEASON, title);
}

bool AcMasterDataSeasonRecord::IsInSeason(const std::optional<SeasonInfo>& seasonInfo) const {
  return seasonInfo && seasonInfo->season->id == id && seasonInfo->IsOpen();
}

void AcMasterDataSeason::OnRecordsChanged() {
  // GetCurrentSeason() takes the first match, so this order makes the earlier of overlapping
  // seasons win.
  m_recordList = records::SortedBy(m_recordList, &Record::start00);
}

std::optional<SeasonInfo> AcMasterDataSeason::GetCurrentSeason() {
  const DateTicks now = ServerTicks();
  for (const RecordPtr& season : Records()) {
    if (const auto phase = Schedule::PhaseOf(*season, now)) return SeasonInfo{season, *phase};
  }
  return std::nullopt;
}

std::optional<SeasonInfo> AcMasterDataSeason::GetCurrentRankedSeason() {
  const auto current = GetCurrentSeason();
  return current && current->IsOpen() ? current : std::nullopt;
}

bool AcMasterDataSeason::AllowsTeamMatching(int rank) {
  const auto current = GetCurrentSeason();
  if (!current || current->season->team_matching_limit_team == 0) return true;
  // Ranks below `team_matching_limit_param` are free at any phase. Others must wait until the
  // phase's number reaches `team_matching_limit`, so the numeric order of SeasonPhase matters
  // here.
  return rank < current->season->team_matching_limit_param ||
         current->season->team_matching_limit <= static_cast<int>(current->state);
}

}  // namespace varnex
