#include <fmt/format.h>

#include "engine/base/date_time.h"
#include "engine/base/json.h"
#include "masterdata/records/table_io.h"

namespace varnex {
namespace {

// Numbers are strict: 1 is no float and 1.0 is no integer. 1e3 is the integer 0.
struct JsonReader {
  const Json& value;

  void operator()(int* field) const { *field = static_cast<int>(value.AsInt64()); }
  void operator()(bool* field) const { *field = value.AsBool(); }
  void operator()(std::string* field) const { *field = value.IsNull() ? "" : value.AsText(); }
  void operator()(float* field) const {
    if (!value.IsReal()) throw JsonError("expected a number with a decimal point");
    *field = value.AsFloat();
  }
  void operator()(DateTicks* field) const {
    const std::optional<DateTime> date = DateTime::Parse(value.AsText());
    if (!date) throw JsonError("expected a date");
    *field = date->Ticks();
  }
  // 0xAARRGGBB
  void operator()(Color* field) const {
    const auto byte = [argb = value.AsInt64()](int shift) {
      return static_cast<int>(argb >> shift & 0xFF);
    };
    *field = Color::FromBytes(byte(16), byte(8), byte(0), byte(24));
  }
};

struct JsonWriter {
  Json operator()(auto* field) const { return *field; }
  Json operator()(DateTicks* field) const { return DateTime::FromTicks(*field).ToString(); }
  Json operator()(Color* field) const {
    const auto [r, g, b, a] = field->ToBytes();
    return int64_t{a} << 24 | r << 16 | g << 8 | b;
  }
};

void ReadField(const Column& column, const Json& object, void* row) {
  if (object.IsNull()) throw JsonError("expected an object");
  if (const Json* value = object.Find(column.jsonKey)) {
    std::visit(JsonReader{*value}, column.cellOf(row));
  } else {
    std::visit([](auto* field) { *field = {}; }, column.cellOf(row));
  }
}

}  // namespace

void ReadJsonRows(const TableSchema& schema, std::string_view json, const RowSink& makeRow,
                  const std::function<void()>& keepRow) {
  const Json array = Json::ParseWithPointedReals(json);
  if (!array.IsArray()) throw JsonError("expected an array of records");
  const std::vector<const Column*> columns = schema.ReadColumns();
  int ordinal = 0;
  for (const Json& object : array.Items()) {
    if (!object.IsObject() && !object.IsNull()) throw JsonError("expected an object");
    ++ordinal;
    void* row = makeRow();
    for (const Column* column : columns) {
      try {
        ReadField(*column, object, row);
      } catch (const JsonError& error) {
        throw JsonError(
            fmt::format("line:{0}, column:{1}\n{2}", ordinal, column->jsonKey, error.what()));
      }
    }
    keepRow();
  }
}

std::string WriteJsonRows(const TableSchema& schema, std::span<const void* const> rows) {
  Json array = Json::Array();
  const std::vector<const Column*> columns = schema.ReadColumns();
  for (const void* row : rows) {
    Json object = Json::Object();
    for (const Column* column : columns) {
      object.Set(column->jsonKey, std::visit(JsonWriter{}, column->cellOf(const_cast<void*>(row))));
    }
    array.Append(std::move(object));
  }
  return array.Dump();
}

}  // namespace varnex
