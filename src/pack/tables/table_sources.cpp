/*
 * Reads the CSV files under tables/ and texts/ into one merged table per folder. The constructor
 * first creates the entries that must exist without a file, then appends file by file, each under
 * its own Attempt so that a bad one does not stop the rest, and last turns escaped line breaks in
 * the texts into real ones.
 */
#include "pack/tables/table_sources.h"

#include <fmt/format.h>

#include "engine/base/strings.h"

namespace varnex {

namespace pack {
namespace {

std::string FolderOf(const Source& source) {
  const std::vector<std::string> parts = Split(source.path, '/');
  // For tables/NAME/TOPIC.csv the split gives three parts and the middle one is the table; a file
  // lying higher or deeper is refused.
  if (parts.size() != 3 || source.extension != "csv") {
    throw ContentError(fmt::format("{}:1: expected {}/NAME/TOPIC.csv", source.file, parts.front()));
  }
  return parts[1];
}

void Append(MergedTable& table, const Source& source, ExtraCommas extraCommas) {
  const auto sheet = std::make_shared<Sheet>(ParseCsv(source.bytes, source.file, extraCommas));
  // Moves on by one for each row that ReadSheet asks for, so row and line stay paired only while
  // it asks once per line, in order. Each row shares ownership of the sheet, which keeps this
  // pointer valid.
  const Sheet::Line* line = sheet->lines.data();
  ReadSheet(*table.schema, *sheet, [&] {
    return table.rows.emplace_back(MergedTable::Row{table.schema->makeRow(), sheet, line++})
        .fields.get();
  });
}

void AppendTexts(TableSources& sources, const Source& source) {
  const std::string name = FolderOf(source);
  // An unknown name becomes MAX, which has no entry in the map, so it fails the test below.
  const TEXT_GROUP_INDEX group = ParseEnum<TEXT_GROUP_INDEX>(name).value_or(TEXT_GROUP_INDEX::MAX);
  if (!sources.texts.contains(group))
    throw ContentError(fmt::format("{}:1: there is no text group {}", source.file, name));
  Append(sources.texts.at(group), source, ExtraCommas::BelongToLastCell);
}

}  // namespace

std::string MergedTable::Row::Written(const Column& column) const {
  const std::vector<std::string>& names = sheet->header.cells;
  // Looks the column up in the header of the row's own sheet, as files of one table need not share
  // a column order.
  const auto index = static_cast<size_t>(std::ranges::find(names, column.name) - names.begin());
  return index < line->cells.size() ? line->cells[index] : "";
}

void TableSources::AppendTable(const Source& source) {
  const std::string name = FolderOf(source);
  const TableSchema* schema = TableSchema::Find(name);
  if (!schema) throw ContentError(fmt::format("{}:1: there is no table {}", source.file, name));
  // Reached only for a known table, so a misnamed folder leaves no entry behind.
  MergedTable& table = tables[name];
  table.schema = schema;
  Append(table, source, ExtraCommas::Refuse);
}

TableSources::TableSources(Content& content) {
  for (const TableSchema* schema : TableSchema::All()) {
    if (!schema->isNumbered) tables[schema->name].schema = schema;
  }
  for (const TEXT_GROUP_INDEX group : EnumValues<TEXT_GROUP_INDEX>()) {
    if (group != TEXT_GROUP_INDEX::MAX) texts[group].schema = &TextRow::Table();
  }
  for (const Source* source : content.SourcesUnder("tables/"))
    content.Attempt(source->file, [&] { AppendTable(*source); });
  for (const Source* source : content.SourcesUnder("texts/"))
    content.Attempt(source->file, [&] { AppendTexts(*this, *source); });
  for (const auto& [group, table] : texts) {
    for (const MergedTable::Row& row : table.rows) {
      std::string& text = static_cast<TextRow*>(row.fields.get())->text;
      // The loop's reference is const, but the row behind the shared pointer is not, so the text
      // can be changed in place.
      text = ReplaceAll(text, "\\n", "\n");
    }
  }
}

}  // namespace pack

}  // namespace varnex
