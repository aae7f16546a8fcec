#pragma once

#include "masterdata/records/rows/arena_rows.h"
#include "masterdata/table/record_table.h"
#include "protocol/fwd.h"

namespace varnex {

struct AcMasterDataCustomRuleRecord : CustomRuleRow {
  std::string Label() const;
  bool HasCompetitionValue() const { return competition_idx >= 0; }
  // -1 if there is none.
  float CompetitionValue() const;
};

// The rules that players can set for custom rooms and tournaments.
class AcMasterDataCustomRule final
    : public RecordTable<AcMasterDataCustomRule, AcMasterDataCustomRuleRecord> {
 public:
  // `type` is a common::BattleRegulation::RegulationType.
  template <class Type>
  static RecordPtr GetRecordByType(Type type) {
    return records::First(ReadyRecords(), &Record::type, static_cast<int>(type));
  }

  // Every rule switched off, at its default.
  static Ptr<common::BattleRegulationList> GetDefaultBattleRegulationList();
  // The same, but with the rules that have an official value switched on at that value.
  static Ptr<common::BattleRegulationList> GetOffitialBattleRegulationList();
};

}  // namespace varnex
