#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "masterdata/records/text_id.h"

// A row is a plain struct with one field for each column. `Table()` gives its column declarations,
// which drive every reader and writer. The client derives its records from the rows.
namespace varnex {

class TableSchema;

// A wall-clock time of the servers' zone, in 100 ns since the year 1. 0 means none.
using DateTicks = int64_t;

template <size_t Count>
constexpr std::array<float, Count> Filled(float value) {
  std::array<float, Count> values{};
  values.fill(value);
  return values;
}

// One text of a group.
struct TextRow {
  static const TableSchema& Table();

  TextId key = 0;
  std::string text;
};

}  // namespace varnex
