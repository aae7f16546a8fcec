#pragma once

#include <array>
#include <string_view>

#include "engine/base/date_time.h"
#include "masterdata/master_data_tables.h"
#include "masterdata/records/table_io.h"

namespace varnex {

// Mounts the packed content and gives the active scene every table, hero state list and text group,
// all ready when it returns. The fixtures below come after it.
MasterDataTables& LoadMasterData();

// Replaces a table's rows by CSV, written as in content/tables:
//   SetRows<AcMasterDataChip>("chip_id,image\n7,gold");
template <class Table>
void SetRows(std::string_view csv, const typename Table::List& following = {}) {
  using Record = typename Table::Record;
  typename Table::List list;
  for (const Record& row : RowsFromCsv<Record>(csv)) list.push_back(MakePtr<Record>(row));
  list.insert(list.end(), following.begin(), following.end());
  Table::Instance()->SetRecords(list);
}

// Puts rows in front of the table's own, so that they hide those with the same key.
template <class Table>
void AddRows(std::string_view csv) {
  SetRows<Table>(csv, Table::GetList());
}

void SetTunable(std::string_view key, const std::array<float, 6>& params);
// Adds a text, or replaces the one with that key.
void AddText(TextKey key, std::string_view text);

// Adds the asset of a dating-minigame script, written as in content/tables/LoveVarnexNN, packed as
// varnex-pack packs it.
void AddStoryScript(int variation, std::string_view csv);

// Sets the server clock to a reading of its own zone.
void SetServerNow(DateTime now);

}  // namespace varnex
