#include <algorithm>
#include <map>
#include <ranges>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "masterdata/records/rows/season_rows.h"
#include "pack/sources.h"
#include "pack/tables/table_sources.h"

namespace varnex {

namespace pack {
namespace {

// Two tunables of six parameters each way.
constexpr int kPerTunable = 6;
constexpr int kThresholds = 2 * kPerTunable;
constexpr std::string_view kLadderFile = "tables/All/rank_ladder_of_Season_Point.csv";

}  // namespace

// A rank is left upwards at its own `rank_up` and downwards below the `rank_up` of the rank under
// it, as the result screen and the servers rank. The tunables hold ranks F to S5 in their first
// eleven places, and in the last the top of the ladder, so that no total below it falls out.
void WriteRankLadder(TableSources& sources, Content& content) {
  const MergedTable& season = sources.tables.at(SeasonPointRow::Table().name);
  if (season.rows.empty()) return;
  std::map<int, int> rankUps;
  for (const MergedTable::Row& row : season.rows) {
    const auto& rank = *static_cast<const SeasonPointRow*>(row.fields.get());
    rankUps.emplace(rank.id, rank.rank_up);
  }
  std::vector<int> thresholds;
  for (int rank = 0; rank < kThresholds - 1; ++rank) {
    if (!rankUps.contains(rank)) {
      content.Report(fmt::format("{}: the battle-rank tunables need a row of rank {}",
                                 season.rows.front().sheet->file, rank));
      return;
    }
    thresholds.push_back(rankUps.at(rank));
  }
  thresholds.push_back(std::ranges::max(rankUps | std::views::values));

  std::string csv = "name,param1,param2,param3,param4,param5,param6\n";
  for (const std::string_view way : {"UP", "DOWN"}) {
    for (int half = 0; half < 2; ++half) {
      const auto first = thresholds.begin() + half * kPerTunable;
      csv += fmt::format("BATTLE_POINT_to_RANK{}{:02},{}\n", way, half,
                         fmt::join(first, first + kPerTunable, ","));
    }
  }
  const Source ladder = MakeSource(kLadderFile, std::move(csv));
  content.Attempt(ladder.file, [&] { sources.AppendTable(ladder); });
}

}  // namespace pack

}  // namespace varnex
