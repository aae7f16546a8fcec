#pragma once

#include "masterdata/records/rows/season_rows.h"
#include "masterdata/table/record_table.h"

namespace varnex {

using AcMasterDataSeasonPointRecord = SeasonPointRow;
using AcMasterDataSeasonGuildScoreRecord = SeasonGuildScoreRow;
using AcMasterDataSeasonReward00Record = SeasonReward00Row;

// The battle points of each battle rank.
class AcMasterDataSeasonPoint final : public KeyedTable<AcMasterDataSeasonPoint, SeasonPointRow> {
 public:
  // `rank` is a structure::BattleRank.
  template <class Rank>
  static RecordPtr GetByRank(Rank rank) {
    return GetById(static_cast<int>(rank));
  }
  static RecordPtr GetByTotalBattlePoint(int battlePoint);
};

// What each member's points count for in a guild's ranking.
class AcMasterDataSeasonGuildScore final
    : public RecordTable<AcMasterDataSeasonGuildScore, SeasonGuildScoreRow> {
 public:
  static const List& GetAll() { return Records(); }
};

// A season's rewards by final place.
class AcMasterDataSeasonReward00 final
    : public RecordTable<AcMasterDataSeasonReward00, SeasonReward00Row> {
 public:
  // `seasonId` is the season's `reward00`.
  static RecordPtr GetRecordBySeasonRank(int seasonId, int rank);
};

// Guild grades and rewards by battle rank, which only the servers read.
class AcMasterDataSeasonGuildGrade final
    : public RecordTable<AcMasterDataSeasonGuildGrade, SeasonGuildGradeRow> {};
class AcMasterDataSeasonReward01 final
    : public RecordTable<AcMasterDataSeasonReward01, SeasonReward01Row> {};

}  // namespace varnex
