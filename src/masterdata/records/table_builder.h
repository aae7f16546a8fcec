#pragma once

#include <fmt/format.h>

#include "masterdata/records/table_schema.h"

namespace varnex {

// Collects the column declarations of one kind of row; see VARNEX_TABLE.
template <class RowType>
class TableBuilder {
 public:
  using Row = RowType;

  static TableSchema Build(std::string_view name, void (*declare)(TableBuilder&)) {
    TableBuilder builder;
    builder.m_schema.name = name;
    builder.m_schema.makeRow = [] { return std::shared_ptr<void>(new Row()); };
    declare(builder);
    return std::move(builder.m_schema);
  }

  void Numbered() { m_schema.isNumbered = true; }
  void Vocabulary(std::string_view name) { m_schema.vocabulary = name; }

  Column& Add(std::string_view name, Cell (*cellOf)(void*)) {
    return m_schema.AddColumn(std::string(name), cellOf);
  }

  // Numbered columns that fill an array, such as "lv1", "lv3", ...
  template <class Value, size_t Count>
  void Series(std::array<Value, Count> Row::* field, fmt::format_string<int&> pattern, int first,
              int step = 1) {
    int number = first;
    for (size_t i = 0; i < Count; ++i, number += step) {
      m_schema.AddColumn(fmt::format(pattern, number),
                         [field, i](void* row) { return &(static_cast<Row*>(row)->*field)[i]; });
    }
  }

 private:
  TableSchema m_schema;
};

}  // namespace varnex

// Defines `RowType::Table()` from the VARNEX_COLUMN lines of the block that follows.
#define VARNEX_COLUMNS(RowType, name)                                                       \
  template <class Row>                                                                      \
  static void Declare##RowType(TableBuilder<Row>& table);                                   \
  const TableSchema& RowType::Table() {                                                     \
    static const TableSchema schema = TableBuilder<RowType>::Build(name, Declare##RowType); \
    return schema;                                                                          \
  }                                                                                         \
  template <class Row>                                                                      \
  static void Declare##RowType(TableBuilder<Row>& table)

// The same for a table that has a folder in content/tables.
//
// Each table lists its own columns in the order of its file, even where another table has a run of
// the same ones (dates, a band of ranks, numbered reward slots): the tables are read and changed
// apart, and their readers name the columns as fields of the row.
#define VARNEX_TABLE(RowType, name)                           \
  [[maybe_unused]] static const bool k##RowType##Registered = \
      TableSchema::Register(RowType::Table);                  \
  VARNEX_COLUMNS(RowType, name)

#define VARNEX_COLUMN(field) \
  table.Add(#field, [](void* row) -> Cell { return &static_cast<Row*>(row)->field; })
