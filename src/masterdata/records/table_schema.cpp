#include "masterdata/records/table_schema.h"

#include <algorithm>
#include <cctype>

#include "engine/base/strings.h"
#include "masterdata/records/table_builder.h"

namespace varnex {
namespace {

// Filled before main() runs and constant from then on.
std::vector<const TableSchema& (*)()>& Registered() {
  static std::vector<const TableSchema& (*)()> schemas;
  return schemas;
}

std::string CamelCase(std::string_view name) {
  std::string camel;
  bool startsWord = false;
  for (const char c : name) {
    if (c != '_') camel += startsWord ? static_cast<char>(std::toupper(c)) : c;
    startsWord = c == '_';
  }
  return camel;
}

struct Plotter {
  std::string operator()(const auto* value) const { return fmt::to_string(*value); }
  std::string operator()(const bool* value) const { return *value ? "True" : "False"; }
  std::string operator()(const Color* value) const { return "#" + value->ToHex(); }
};

}  // namespace

Column& Column::Key() {
  isKey = true;
  return *this;
}

Column& Column::Text(std::optional<TEXT_GROUP_INDEX> group) {
  holdsTextId = true;
  textGroup = group;
  return *this;
}

Column& Column::Refers(std::string_view table) {
  referredTable = table;
  return *this;
}

Column& Column::FoundIn(std::string_view column) {
  sameTableColumn = column;
  return *this;
}

Column& Column::AssetIn(std::string_view folder) {
  std::string pattern(folder);
  if (pattern.find(kAssetValue) == std::string::npos) pattern += kAssetValue;
  assetPatterns.push_back(std::move(pattern));
  return *this;
}

std::string Column::AssetNamed(const std::string& pattern, std::string_view value) {
  std::string name = pattern;
  return name.replace(name.find(kAssetValue), kAssetValue.size(), value);
}

Column& Column::Unread() {
  isRead = false;
  return *this;
}

Column& Column::JsonKey(std::string_view key) {
  jsonKey = key;
  return *this;
}

std::string TableSchema::AssetName() const { return "MasterData/vnx_Param_" + name; }

Column& TableSchema::AddColumn(std::string columnName, std::function<Cell(void*)> cellOf) {
  Column& column = columns.emplace_back();
  column.jsonKey = CamelCase(columnName);
  column.name = std::move(columnName);
  column.cellOf = std::move(cellOf);
  return column;
}

const Column* TableSchema::FindColumn(std::string_view columnName) const {
  const auto found = std::ranges::find(columns, columnName, &Column::name);
  return found == columns.end() || !found->isRead ? nullptr : &*found;
}

std::vector<const Column*> TableSchema::ReadColumns() const {
  std::vector<const Column*> read;
  for (const Column& column : columns) {
    if (column.isRead) read.push_back(&column);
  }
  return read;
}

const Column& TableSchema::IdColumn() const {
  const auto key = std::ranges::find_if(columns, &Column::isKey);
  return key == columns.end() ? columns.front() : *key;
}

std::vector<const TableSchema*> TableSchema::All() {
  std::vector<const TableSchema*> all;
  for (const auto schema : Registered()) all.push_back(&schema());
  std::ranges::sort(all, {}, &TableSchema::name);
  return all;
}

const TableSchema* TableSchema::Find(std::string_view tableName) {
  const std::string_view stem = tableName.substr(0, tableName.find_last_not_of("0123456789") + 1);
  for (const auto get : Registered()) {
    const TableSchema& schema = get();
    if (schema.name == (schema.isNumbered ? stem : tableName)) return &schema;
  }
  return nullptr;
}

bool TableSchema::Register(const TableSchema& (*schema)()) {
  Registered().push_back(schema);
  return true;
}

std::string PlotRow(const TableSchema& schema, const void* row) {
  std::vector<std::string> fields;
  for (const Column& column : schema.columns) {
    const Cell cell = column.cellOf(const_cast<void*>(row));
    fields.push_back(
        std::visit([](auto* value) { return Plotter{}(&std::as_const(*value)); }, cell));
  }
  return Join(fields, " : ");
}

VARNEX_COLUMNS(TextRow, "Text") {
  VARNEX_COLUMN(key).Key().Text(std::nullopt);
  VARNEX_COLUMN(text);
}

}  // namespace varnex
