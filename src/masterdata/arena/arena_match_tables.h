#pragma once

#include "masterdata/records/rows/arena_rows.h"
#include "masterdata/table/record_table.h"

namespace varnex {

using AcMasterDataArenaCustomRuleRecord = ArenaCustomRuleRow;

// The fixed rule lists of the arenas.
class AcMasterDataArenaCustomRule final
    : public RecordTable<AcMasterDataArenaCustomRule, AcMasterDataArenaCustomRuleRecord> {
 public:
  static List GetRuleListById(int ruleListId);
  static bool Is2on2(int ruleListId);
  // 3 unless the list says otherwise.
  static int GetTeamMembers(int ruleListId);
};

struct AcMasterDataArenaEnjoyMatchRecord : ArenaEnjoyMatchRow {
  std::string Title() const;
  std::string Info() const;
  std::string BannerUrl() const;
};

// The casual arenas.
class AcMasterDataArenaEnjoyMatch final
    : public KeyedTable<AcMasterDataArenaEnjoyMatch, AcMasterDataArenaEnjoyMatchRecord> {
 public:
  // The first arena of that team size that is open now.
  static RecordPtr CurrentArena(bool twoOn2);
  static int GetTeamMembers(int id);
  static bool Is2on2(int id);
};

// The ranked arenas, which only the servers read.
class AcMasterDataArenaRankMatch final
    : public RecordTable<AcMasterDataArenaRankMatch, ArenaRankMatchRow> {};

}  // namespace varnex
