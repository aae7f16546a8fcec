/*
 * Finds the row whose range holds a player's points or final place.
 */
#include "masterdata/season/season_ranking_tables.h"

namespace varnex {

AcMasterDataSeasonPoint::RecordPtr AcMasterDataSeasonPoint::GetByTotalBattlePoint(int battlePoint) {
  int lower = 0;
  for (const RecordPtr& rank : Records()) {
    // `rank_up` is exclusive and rows must ascend: with bounds 100 and 300, 100 points give the
    // second row.
    if (lower <= battlePoint && battlePoint < rank->rank_up) return rank;
    lower = rank->rank_up;
  }
  return nullptr;
}

AcMasterDataSeasonReward00::RecordPtr AcMasterDataSeasonReward00::GetRecordBySeasonRank(
    int seasonId, int rank) {
  int group = 0;
  for (const RecordPtr& row : ReadyRecords()) {
    // An id of 0 continues the group above, so row order matters.
    if (row->id != 0) group = row->id;
    if (group == seasonId && row->rank_start <= rank && rank <= row->rank_end) return row;
  }
  return nullptr;
}

}  // namespace varnex
