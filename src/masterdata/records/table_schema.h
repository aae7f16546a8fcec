#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "masterdata/records/row.h"

namespace varnex {

// One field of one row.
using Cell = std::variant<int*, float*, bool*, std::string*, DateTicks*, Color*>;

// A column: where it lies in a row, and what its values must resolve to.
struct Column {
  std::string name;
  std::string jsonKey;
  std::function<Cell(void* row)> cellOf;
  bool isKey = false;
  // False for a field that no source sets: it keeps its default, and only Plot shows it.
  bool isRead = true;
  bool holdsTextId = false;
  std::optional<TEXT_GROUP_INDEX> textGroup;
  std::string referredTable;
  std::string sameTableColumn;
  // The assets that a value names, each a pattern where "{}" stands for the value.
  std::vector<std::string> assetPatterns;

  // No two rows may agree in all their key columns.
  Column& Key();
  Column& Text(std::optional<TEXT_GROUP_INDEX> group);
  // A value above 0 is found in the first key column (or else the first column) of that table.
  Column& Refers(std::string_view table);
  // A value above 0 is found in that column of the same table, as a jump names a label of its own
  // script.
  Column& FoundIn(std::string_view column);
  // A value names the asset `folder` + value. A pattern with "{}" names the asset that the value
  // makes of it, such as "BGM/{}_intro"; each call adds one that must exist. A folder written "*"
  // is any one folder, such as the pack that a clip is in. A numeric value of 0 names no asset.
  Column& AssetIn(std::string_view folder);
  // The asset that `pattern` names for that value.
  static std::string AssetNamed(const std::string& pattern, std::string_view value);
  static constexpr std::string_view kAssetValue = "{}";

  Column& Unread();

  // For a key that is not the camel-case form of the name.
  Column& JsonKey(std::string_view key);
};

// The columns of one kind of row. Rows pass as `void*`, so a record must begin with its row.
class TableSchema {
 public:
  std::string name;
  std::vector<Column> columns;
  std::function<std::shared_ptr<void>()> makeRow;
  // Where a bare name in a cell is sought first.
  std::string vocabulary;
  // The table comes as many assets, whose names end in a number.
  bool isNumbered = false;

  // "MasterData/vnx_Param_" and the name.
  std::string AssetName() const;
  Column& AddColumn(std::string columnName, std::function<Cell(void*)> cellOf);
  // A column that sources may set; an unread one is not found.
  const Column* FindColumn(std::string_view columnName) const;
  // Those columns, in order.
  std::vector<const Column*> ReadColumns() const;
  const Column& IdColumn() const;

  // Every table of the game, by name.
  static std::vector<const TableSchema*> All();
  // The table of that name, which for a numbered table may carry the number.
  static const TableSchema* Find(std::string_view tableName);
  static bool Register(const TableSchema& (*schema)());
};

// The row's fields joined by " : ", for diagnostics.
std::string PlotRow(const TableSchema& schema, const void* row);

template <class Row>
std::string Plot(const Row& row) {
  return PlotRow(Row::Table(), &row);
}

}  // namespace varnex
