/*
 * Checks enum membership and nesting depth, and leaves the throwing to functions defined
 * elsewhere.
 */
#pragma once

// The rules that hold for writing and reading alike.

#include <string>
#include <string_view>

#include "protocol/codec/record_type.h"

namespace varnex::wire {

[[noreturn]] void FailField(const Field& field, std::string_view problem);
[[noreturn]] void FailEnumValue(const Field& field, int32_t value);

inline int32_t RequireMember(const Field& field, int32_t value) {
  // An empty name is how the enum's table says that it has no such member.
  if (field.access->enumName(value).empty()) {
    FailEnumValue(field, value);
  }
  return value;
}

inline void RequireDepth(const Field& field, int depth) {
  // A depth of exactly kMaxDepth is still allowed.
  if (depth > kMaxDepth) {
    FailField(field, "records are nested too deeply");
  }
}

}  // namespace varnex::wire
