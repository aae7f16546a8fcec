#include "masterdata/records/table_io.h"

#include <fmt/format.h>

#include "engine/base/data_node.h"
#include "engine/base/date_time.h"
#include "engine/base/strings.h"
#include "masterdata/records/vocabulary/vocabulary.h"

namespace varnex {
namespace {

bool IsName(std::string_view text) {
  return std::isalpha(static_cast<unsigned char>(text.front())) != 0 || text.front() == '_';
}

// Also in hexadecimal, and unsigned, as text ids are often written.
std::optional<int> ParseWholeNumber(std::string_view text) {
  const auto number = text.starts_with("0x") ? ParseInt64(text.substr(2), 16) : ParseInt64(text);
  if (!number || *number < INT32_MIN || *number > UINT32_MAX) return std::nullopt;
  return static_cast<int>(*number);
}

// Stores a cell's text, which is not empty, in its field.
struct CellReader {
  const TableSchema& schema;
  const Column& column;
  const std::string& text;

  template <class Value, class Parsed>
  void Store(Value* field, const std::optional<Parsed>& value, std::string_view expected) const {
    if (!value) throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, expected));
    *field = static_cast<Value>(*value);
  }

  template <class Value>
  void StoreNamed(Value* field) const {
    Store(field, FindVocabularyValue(text, schema.vocabulary), "the name of exactly one code");
  }

  void operator()(int* field) const {
    if (!IsName(text)) return Store(field, ParseWholeNumber(text), "a whole number");
    if (!column.holdsTextId) return StoreNamed(field);
    *field = TextHash(text);
  }
  void operator()(float* field) const {
    if (IsName(text)) return StoreNamed(field);
    Store(field, ParseFloat(text), "a number");
  }
  void operator()(bool* field) const {
    const bool isDigit = text == "0" || text == "1";
    Store(field, isDigit ? std::optional(text == "1") : ParseBool(text), "0, 1, true or false");
  }
  void operator()(DateTicks* field) const {
    const std::optional<DateTime> date = DateTime::Parse(text);
    Store(field, date ? std::optional(date->Ticks()) : std::nullopt, "a date");
  }
  void operator()(Color* field) const { Store(field, ParseColor(text), "a colour"); }
  void operator()(std::string* field) const { *field = text; }
};

struct CellWriter {
  std::string operator()(int* field) const { return std::to_string(*field); }
  std::string operator()(float* field) const { return fmt::to_string(*field); }
  std::string operator()(bool* field) const { return *field ? "1" : "0"; }
  std::string operator()(DateTicks* field) const { return DateTime::FromTicks(*field).ToString(); }
  std::string operator()(Color* field) const { return "#" + field->ToHex(); }
  std::string operator()(std::string* field) const { return *field; }
};

std::vector<const Column*> ColumnsOf(const TableSchema& schema, const Sheet& sheet,
                                     UnknownColumns unknownColumns) {
  std::vector<const Column*> columns;
  for (const std::string& name : sheet.header.cells) {
    const Column* column = schema.FindColumn(name);
    const auto refuse = [&](std::string_view why) {
      throw ContentError(fmt::format("{}: \"{}\" {}", sheet.Place(sheet.header), name, why));
    };
    if (!column && unknownColumns == UnknownColumns::Refuse)
      refuse("is no column of " + schema.name);
    if (column && std::ranges::count(columns, column) > 0) refuse("heads two columns");
    columns.push_back(column);
  }
  return columns;
}

std::string Signature(const TableSchema& schema) { return "# " + schema.name + "\n"; }

}  // namespace

void ReadSheet(const TableSchema& schema, const Sheet& sheet, const RowSink& addRow,
               UnknownColumns unknownColumns) {
  const std::vector<const Column*> columns = ColumnsOf(schema, sheet, unknownColumns);
  for (const Sheet::Line& line : sheet.lines) {
    void* row = addRow();
    for (size_t i = 0; i < line.cells.size(); ++i) {
      if (!columns[i] || line.cells[i].empty()) continue;
      try {
        std::visit(CellReader{schema, *columns[i], line.cells[i]}, columns[i]->cellOf(row));
      } catch (const std::invalid_argument& error) {
        throw ContentError(
            fmt::format("{}: {}: {}", sheet.Place(line), columns[i]->name, error.what()));
      }
    }
  }
}

std::string CellText(const Column& column, const void* row) {
  return std::visit(CellWriter{}, column.cellOf(const_cast<void*>(row)));
}

std::string WriteListAsset(const TableSchema& schema, std::span<const void* const> rows) {
  const std::shared_ptr<void> defaultRow = schema.makeRow();
  const std::vector<const Column*> columns = schema.ReadColumns();
  std::vector<std::string> names;
  std::vector<std::string> defaults;
  for (const Column* column : columns) {
    names.push_back(column->name);
    defaults.push_back(CellText(*column, defaultRow.get()));
  }
  std::string bytes = Signature(schema) + CsvLine(names);
  for (const void* row : rows) {
    std::vector<std::string> cells;
    for (size_t i = 0; i < names.size(); ++i) {
      if (cells.emplace_back(CellText(*columns[i], row)) == defaults[i]) cells.back().clear();
    }
    bytes += CsvLine(cells);
  }
  return bytes;
}

bool IsListAssetOf(const TableSchema& schema, std::string_view bytes) {
  return bytes.starts_with(Signature(schema));
}

void ReadListAsset(const TableSchema& schema, std::string_view bytes, const RowSink& addRow) {
  if (!IsListAssetOf(schema, bytes)) throw ContentError("not a list of the table " + schema.name);
  ReadSheet(schema, ParseCsv(bytes, schema.AssetName()), addRow, UnknownColumns::Skip);
}

}  // namespace varnex
