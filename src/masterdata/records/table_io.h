#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/records/csv.h"
#include "masterdata/records/table_schema.h"

// Rows from and to their three forms: CSV sources, packed list assets and the servers' JSON.
namespace varnex {

// Makes one more row and returns it for filling.
using RowSink = std::function<void*()>;

enum class UnknownColumns { Refuse, Skip };

// An empty or absent cell keeps the row's default. An integer cell may be a vocabulary name, a text
// id a key name, a date "2026-01-31 12:00" and a colour "#rrggbb". Throws a ContentError.
void ReadSheet(const TableSchema& schema, const Sheet& sheet, const RowSink& addRow,
               UnknownColumns unknownColumns = UnknownColumns::Refuse);

// A cell in the form that ReadSheet reads back.
std::string CellText(const Column& column, const void* row);

// A list asset is a line that names the table, then CSV in which every name has become a number.
inline constexpr std::string_view kListAssetKind = "table";
std::string WriteListAsset(const TableSchema& schema, std::span<const void* const> rows);
bool IsListAssetOf(const TableSchema& schema, std::string_view bytes);
// Columns that this build does not know are skipped, so that a newer table still loads.
void ReadListAsset(const TableSchema& schema, std::string_view bytes, const RowSink& addRow);

// Reads an array of objects. Absent keys give 0, whatever the row's default. `keepRow` is called
// after each row that was read whole, so the rows before a failing one survive the exception.
void ReadJsonRows(const TableSchema& schema, std::string_view json, const RowSink& makeRow,
                  const std::function<void()>& keepRow);
std::string WriteJsonRows(const TableSchema& schema, std::span<const void* const> rows);

template <class Row>
std::vector<Row> RowsFromListAsset(std::string_view bytes) {
  std::vector<Row> rows;
  ReadListAsset(Row::Table(), bytes, [&] { return &rows.emplace_back(); });
  return rows;
}

template <class Row>
std::vector<Row> RowsFromCsv(std::string_view csv) {
  std::vector<Row> rows;
  ReadSheet(Row::Table(), ParseCsv(csv, Row::Table().name), [&] { return &rows.emplace_back(); });
  return rows;
}

template <class Row>
std::string RowsToJson(const std::vector<Row>& rows) {
  std::vector<const void*> pointers;
  for (const Row& row : rows) pointers.push_back(&row);
  return WriteJsonRows(Row::Table(), pointers);
}

}  // namespace varnex
