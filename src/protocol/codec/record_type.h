#pragma once

// The tables that describe each record to the codec.

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>

#include "protocol/record.h"

namespace varnex::wire {

// Deeper nesting fails the write or the read; it would otherwise be limited by the stack.
inline constexpr int kMaxDepth = 64;

// A list that is being read starts with this room, which saves its first reallocations.
inline constexpr size_t kFirstListCapacity = 4;

// The low bits of a key; the field number is in the rest.
enum class WireType : uint8_t {
  Varint = 0,
  Fixed64 = 1,
  Delimited = 2,
  StartGroup = 3,
  EndGroup = 4,
  Fixed32 = 5,
};
inline constexpr int kWireTypeBits = 3;

constexpr uint32_t MakeKey(uint32_t number, WireType type) {
  return number << kWireTypeBits | static_cast<uint32_t>(type);
}
constexpr uint32_t NumberOf(uint32_t key) { return key >> kWireTypeBits; }
constexpr WireType WireTypeOf(uint32_t key) {
  return static_cast<WireType>(key & ((1U << kWireTypeBits) - 1));
}

enum class Kind : uint8_t { Int32, Int64, UInt32, Bool, Float, Double, Text, Enum, Bytes, Record };

// A number or a text.
constexpr bool IsPlain(Kind kind) { return kind <= Kind::Text; }

// Reaches into a member whose C++ type the codec cannot name: an enumeration, a record pointer or
// a list of either.
struct Access {
  const RecordType* record = nullptr;
  const char* enumType = "";
  // Empty for a value that is no member of the enumeration.
  std::string_view (*enumName)(int32_t value) = nullptr;
  size_t (*size)(const void* list) = nullptr;
  // The element of a list, or the record of a pointer; null for an absent record.
  const void* (*at)(const void* member, size_t index) = nullptr;
  // Appends an element to a list, or gives a pointer a record unless it has one.
  void* (*emplace)(void* member) = nullptr;
};

// One field of a record, or one row of a command table.
struct Field {
  uint32_t key = 0;
  uint16_t offset = 0;
  Kind kind = Kind::Int32;
  bool repeated = false;
  // The default of a number; of a float or double, the bits of the double.
  int64_t defaultBits = 0;
  const Access* access = nullptr;
  const char* name = "";
  bool secret = false;

  constexpr uint32_t Number() const { return NumberOf(key); }

  const void* In(const void* record) const { return static_cast<const char*>(record) + offset; }
  void* In(void* record) const { return static_cast<char*>(record) + offset; }
};

struct RecordType {
  // As the schema spells it: "structure.User".
  const char* name = "";
  // By ascending number.
  std::span<const Field> fields;
  std::shared_ptr<void> (*create)() = nullptr;
  size_t unknownFieldsOffset = 0;
  // The record starts with a CommandRows, and its fields have no offsets.
  bool isCommandTable = false;

  const Field* Find(uint32_t number) const {
    const auto field = std::ranges::lower_bound(fields, number, {}, &Field::Number);
    return field != fields.end() && field->Number() == number ? &*field : nullptr;
  }

  // Throws for an id that is no row of this command table.
  const Field& Row(int32_t id) const;

  const Bytes& UnknownFields(const void* record) const {
    return *reinterpret_cast<const Bytes*>(static_cast<const char*>(record) + unknownFieldsOffset);
  }
  Bytes& UnknownFields(void* record) const {
    return *reinterpret_cast<Bytes*>(static_cast<char*>(record) + unknownFieldsOffset);
  }
};

template <class T>
const T& As(const void* member) {
  return *static_cast<const T*>(member);
}
template <class T>
T& As(void* member) {
  return *static_cast<T*>(member);
}

// Every generated enumeration is an int32_t underneath, but may not be aliased as one.
inline int32_t LoadEnum(const void* member) {
  int32_t value = 0;
  std::memcpy(&value, member, sizeof value);
  return value;
}
inline void StoreEnum(void* member, int32_t value) { std::memcpy(member, &value, sizeof value); }

// Calls `visit.operator()<T>()` with the C++ type of a number or text kind.
template <class Visitor>
[[gnu::always_inline]] inline void VisitPlainKind(Kind kind, Visitor visit) {
  // Most fields are these two, and a test is cheaper than a jump table.
  if (kind == Kind::Int32) return visit.template operator()<int32_t>();
  if (kind == Kind::Float) return visit.template operator()<float>();
  switch (kind) {
    case Kind::Int64: return visit.template operator()<int64_t>();
    case Kind::UInt32: return visit.template operator()<uint32_t>();
    case Kind::Bool: return visit.template operator()<bool>();
    case Kind::Double: return visit.template operator()<double>();
    default: return visit.template operator()<std::string>();
  }
}

// Floats compare by value, so -0 counts as the default 0 and NaN never does.
template <class T>
bool IsDefault(const Field& field, const T& value) {
  if constexpr (std::is_same_v<T, std::string>) {
    return value.empty();
  } else if constexpr (std::is_floating_point_v<T>) {
    return value == std::bit_cast<double>(field.defaultBits);
  } else {
    return static_cast<int64_t>(value) == field.defaultBits;
  }
}

}  // namespace varnex::wire
