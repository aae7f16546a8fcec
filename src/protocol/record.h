#pragma once

// What the generated record headers are made of.

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/enum.h"
#include "engine/base/ptr.h"

namespace varnex::wire {

struct RecordType;

// A struct generated from a schema.
template <class T>
concept Record = requires {
  { &T::kWireType } -> std::same_as<const RecordType*>;
};

}  // namespace varnex::wire
