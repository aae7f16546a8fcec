#pragma once

#include <map>

#include "masterdata/records/table_io.h"
#include "pack/content.h"

namespace varnex {

namespace pack {

// The rows that the CSV files of one folder add up to, in the order of the files' names.
struct MergedTable {
  struct Row {
    std::shared_ptr<void> fields;
    std::shared_ptr<const Sheet> sheet;
    const Sheet::Line* line = nullptr;

    std::string Place() const { return sheet->Place(*line); }
    // The cell as its author wrote it.
    std::string Written(const Column& column) const;
  };

  const TableSchema* schema = nullptr;
  std::vector<Row> rows;
};

// Everything under content/tables and content/texts. Each table that is not numbered, and each
// text group, is present even without a file.
struct TableSources {
  // Reports the files that cannot be read to `content`.
  explicit TableSources(Content& content);

  // Adds the rows of a file of tables/FOLDER/ that the packer writes itself.
  void AppendTable(const Source& source);

  // By folder name, which is also the end of the asset's name.
  std::map<std::string, MergedTable> tables;
  std::map<TEXT_GROUP_INDEX, MergedTable> texts;
};

// Writes the battle-rank tunables from the season-point table, the one place that the content
// keeps the rank ladder.
void WriteRankLadder(TableSources& sources, Content& content);

// Writes a story script: its lines sorted into the lists of their kinds of command. A line whose
// command is no kind, or that sets a column that its kind does not read, is reported and left out.
std::string PackStoryScript(const MergedTable& script, Content& content);

// Reports duplicate keys, and every row, text or image that a cell names but that is missing.
void CheckTables(const TableSources& sources, Content& content);

}  // namespace pack

}  // namespace varnex
