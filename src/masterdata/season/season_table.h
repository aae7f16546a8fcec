#pragma once

#include "masterdata/records/rows/season_rows.h"
#include "masterdata/records/schedule.h"
#include "masterdata/table/record_table.h"

namespace varnex {

struct AcMasterDataSeasonRecord;

// The season in force and its phase.
struct SeasonInfo {
  Ptr<const AcMasterDataSeasonRecord> season;
  SeasonPhase state = SeasonPhase::OPEN;

  // Whether ranked battles count now.
  bool IsOpen() const { return state == SeasonPhase::OPEN || state == SeasonPhase::OPEN_BOOST; }
};

struct AcMasterDataSeasonRecord : SeasonRow {
  std::string Title() const;
  bool IsInSeason(const std::optional<SeasonInfo>& seasonInfo) const;
};

// The ranked seasons, by their start.
class AcMasterDataSeason final : public KeyedTable<AcMasterDataSeason, AcMasterDataSeasonRecord> {
 public:
  using State = SeasonPhase;
  using SeasonInfo = varnex::SeasonInfo;

  // Of overlapping seasons the earlier one.
  static std::optional<SeasonInfo> GetCurrentSeason();
  // The same, but only while it is open.
  static std::optional<SeasonInfo> GetCurrentRankedSeason();

  // Whether a player of that structure::BattleRank may use team matching now.
  template <class Rank>
  static bool IsTeamMatching(Rank rank) {
    return AllowsTeamMatching(static_cast<int>(rank));
  }

 private:
  static bool AllowsTeamMatching(int rank);
  void OnRecordsChanged() override;
};

}  // namespace varnex
