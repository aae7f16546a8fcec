#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/base/files.h"
#include "masterdata/records/table_io.h"

namespace varnex::standin::hostile {

// The packed content of this build with some tables' rows in place of the sample's, in a folder of
// its own that lasts as long as this object, for a stand-in that must read rows the sample lacks:
//   ContentWithRows content;
//   content.Set<RandomMissionRow>("id,start_day,end_day,...\n301,2020-01-06 05:00,...");
//   HostileBed bed(HostileBed::kStart, content.Folder());
class ContentWithRows {
 public:
  // The table's rows, written as in content/tables.
  template <class Row>
  void Set(std::string_view csv) {
    const std::vector<Row> rows = RowsFromCsv<Row>(csv);
    std::vector<const void*> pointers;
    for (const Row& row : rows) pointers.push_back(&row);
    m_assets[fmt::format("{}.{}", Row::Table().AssetName(), kListAssetKind)] =
        WriteListAsset(Row::Table(), pointers);
  }

  // Writes the folder, and gives it.
  Path Folder();

 private:
  TemporaryFolder m_folder;
  std::map<std::string, std::string> m_assets;
};

}  // namespace varnex::standin::hostile
