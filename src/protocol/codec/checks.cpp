/*
 * Words the codec's errors and throws them as WireError, so that the inline checks stay small.
 */
#include "protocol/codec/checks.h"

#include <fmt/format.h>

#include "protocol/serializer.h"

namespace varnex::wire {

void FailField(const Field& field, std::string_view problem) {
  throw WireError(fmt::format("field {} ({}): {}", field.name, field.Number(), problem));
}

const Field& RecordType::Row(int32_t id) const {
  // A negative id becomes a large unsigned number, and is reported if no row bears it.
  const Field* row = Find(static_cast<uint32_t>(id));
  if (row == nullptr) {
    throw WireError(fmt::format("{} has no row {}", name, id));
  }
  return *row;
}

void FailEnumValue(const Field& field, int32_t value) {
  FailField(field, fmt::format("{} is no member of {}", value, field.access->enumType));
}

}  // namespace varnex::wire
