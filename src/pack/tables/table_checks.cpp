/*
 * Checks the merged tables and texts against one another and against the packed assets, and
 * reports each broken reference at the row that holds it. One checker serves all tables, so the id
 * sets and folder listings that it builds on first use are shared by later lookups. A table goes
 * through a key check and then cell by cell, where the column's schema decides what kind of
 * reference to follow. Rows and assets must not change during the run, since the cached sets are
 * not rebuilt.
 */
#include <set>

#include <fmt/format.h>

#include "pack/tables/table_sources.h"

namespace varnex {

namespace pack {
namespace {

using Row = MergedTable::Row;

// A text that is the address of a picture on the content server, which serves web/NAME as NAME.png.
constexpr std::string_view kWebBase = "{WEBVIEW_URL}/";
constexpr std::string_view kPictureEnd = ".png";
constexpr std::string_view kWebFolder = "web/";
constexpr std::string_view kAnyFolder = "*/";

// Works for int columns only: std::get throws for a cell of another type, so the schema may
// declare id references on int columns alone.
int NumberIn(const Column& column, const Row& row) {
  return *std::get<int*>(column.cellOf(row.fields.get()));
}

class TableChecker {
 public:
  TableChecker(const TableSources& sources, Content& content)
      : m_sources(sources), m_content(content) {}

  void Check(const MergedTable& table) {
    CheckKeys(table);
    for (const Column& column : table.schema->columns) {
      for (const Row& row : table.rows) CheckCell(table, column, row);
    }
  }

  void CheckWebPictures(const MergedTable& texts) {
    const Column* column = texts.schema->FindColumn("text");
    if (!column) return;
    for (const Row& row : texts.rows) {
      const std::string text = CellText(*column, row.fields.get());
      if (!text.starts_with(kWebBase) || !text.ends_with(kPictureEnd)) continue;
      // The text {WEBVIEW_URL}/a/b.png gives the name a/b and the path web/a/b. The two ends
      // cannot overlap, as one closes with a slash and the other has none, so the length never
      // drops below zero.
      const std::string_view name = std::string_view(text).substr(
          kWebBase.size(), text.size() - kWebBase.size() - kPictureEnd.size());
      const std::string path = fmt::format("{}{}", kWebFolder, name);
      if (!m_content.Has(path)) Report(row, *column, "needs the picture " + path);
    }
  }

 private:
  void CheckKeys(const MergedTable& table) {
    std::map<std::vector<std::string>, const Row*> rowsByKey;
    for (const Row& row : table.rows) {
      std::vector<std::string> key;
      for (const Column& column : table.schema->columns) {
        if (column.isKey) key.push_back(CellText(column, row.fields.get()));
      }
      // Key columns belong to the schema, so if the first row has none, no row has.
      if (key.empty()) return;
      // The map keeps the first row of a key, so of three equal rows the second and the third are
      // both reported against the first.
      const auto [first, isNew] = rowsByKey.emplace(key, &row);
      if (!isNew)
        Report(row, table.schema->IdColumn(), "repeats the key of " + first->second->Place());
    }
  }

  // The branches exclude one another: a column that declares several kinds of reference is checked
  // for the first of them only.
  void CheckCell(const MergedTable& table, const Column& column, const Row& row) {
    if (column.textGroup) {
      const int id = NumberIn(column, row);
      // Only 0 means no text here. A negative id is looked up and reported, while the two branches
      // below take any id up to 0 as no reference.
      if (id != 0 && !Holds(m_sources.texts.at(*column.textGroup), id))
        Report(row, column, "is not in texts/" + EnumName(*column.textGroup));
    } else if (!column.referredTable.empty()) {
      const int id = NumberIn(column, row);
      if (id > 0 && !Holds(m_sources.tables.at(column.referredTable), id))
        Report(row, column, "is not in tables/" + column.referredTable);
    } else if (!column.sameTableColumn.empty()) {
      const int id = NumberIn(column, row);
      const Column* found = table.schema->FindColumn(column.sameTableColumn);
      if (id > 0 && found && !Holds(table, id, *found))
        Report(row, column, "is not a " + found->name + " of its table");
    } else if (!column.assetPatterns.empty()) {
      if (NamesNoAsset(column, row)) return;
      const std::string value = CellText(column, row.fields.get());
      // A cell may need several assets, one per pattern, and each that is missing gets its own
      // report.
      for (const std::string& pattern : column.assetPatterns) {
        const std::string name = Column::AssetNamed(pattern, value);
        if (!HasAsset(name)) Report(row, column, "needs the asset " + name);
      }
    }
  }

  // An empty name, or a number of 0, stands for no asset.
  static bool NamesNoAsset(const Column& column, const Row& row) {
    const Cell cell = column.cellOf(row.fields.get());
    if (const auto* number = std::get_if<int*>(&cell)) return **number == 0;
    return CellText(column, row.fields.get()).empty();
  }

  // A folder written as "*" stands for any one folder there.
  bool HasAsset(const std::string& name) {
    const size_t any = name.find(kAnyFolder);
    if (any == std::string::npos) return m_content.Has(name);
    const std::string above = name.substr(0, any);
    const auto [names, isNew] = m_namesBelow.try_emplace(above);
    // The walk over all assets is done once per folder above a star; later names with the same
    // start use the finished set.
    if (isNew) {
      for (const auto& [key, asset] : m_content.Assets()) {
        if (!asset.path.starts_with(above)) continue;
        const size_t folderEnd = asset.path.find('/', above.size());
        // An asset that lies directly in the folder above has no further slash and cannot match.
        if (folderEnd != std::string::npos) names->second.insert(asset.path.substr(folderEnd + 1));
      }
    }
    return names->second.contains(name.substr(any + kAnyFolder.size()));
  }

  bool Holds(const MergedTable& table, int id) {
    return Holds(table, id, table.schema->IdColumn());
  }

  bool Holds(const MergedTable& table, int id, const Column& column) {
    // The key is the pair of addresses, so one table can have a set for its id column and another
    // for a column that sameTableColumn names.
    const auto [ids, isNew] = m_ids.try_emplace({&table, &column});
    if (isNew) {
      for (const Row& row : table.rows) ids->second.insert(NumberIn(column, row));
    }
    return ids->second.contains(id);
  }

  void Report(const Row& row, const Column& column, std::string_view problem) {
    m_content.Report(
        fmt::format("{}: {} {} {}", row.Place(), column.name, row.Written(column), problem));
  }

  const TableSources& m_sources;
  Content& m_content;
  std::map<std::pair<const MergedTable*, const Column*>, std::set<int>> m_ids;
  std::map<std::string, std::set<std::string>> m_namesBelow;
};

}  // namespace

void CheckTables(const TableSources& sources, Content& content) {
  TableChecker checker(sources, content);
  for (const auto& [name, table] : sources.tables) checker.Check(table);
  for (const auto& [group, table] : sources.texts) {
    checker.Check(table);
    checker.CheckWebPictures(table);
  }
}

}  // namespace pack

}  // namespace varnex
