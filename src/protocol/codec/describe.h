/*
 * Supplies the pieces from which a record's field table is made. The Access constants wrap typed
 * members in functions on void pointers, so that the codec can size, read and extend them without
 * knowing their types. Numbered gives a field its key, and DefaultBits brings default values of
 * different types into one form.
 */
#pragma once

// Builds the codec's tables at compile time. Only generated code includes this.

#include <cstddef>

#include "protocol/codec/record_pool.h"
#include "protocol/codec/record_type.h"

namespace varnex::wire {

// Records that are read take one block each from a pool, where MakePtr takes two allocations.
template <class T>
std::shared_ptr<void> Create() {
  return MakePooled<T>();
}

// Returns an empty name for a value that is no member, which RequireMember relies on.
template <class Enum>
std::string_view MemberName(int32_t value) {
  const std::span<const EnumEntry> entries = EnumEntries(Enum{});
  // Most enumerations count up from 0.
  const auto index = static_cast<size_t>(value);
  // A negative value becomes a huge index and fails the bound. The entry's value is compared too,
  // since an enumeration with gaps has entries whose index differs from their value; the loop
  // finds those.
  if (index < entries.size() && entries[index].value == value) return entries[index].name;
  for (const EnumEntry& entry : entries) {
    if (entry.value == value) return entry.name;
  }
  return {};
}

template <class T>
size_t ListSize(const void* list) {
  return As<std::vector<T>>(list).size();
}

// A single enum is loaded and stored in place, so it needs neither `at` nor `emplace`.
template <class Enum>
inline constexpr Access kEnumAccess{.enumType = WireName(Enum{}), .enumName = MemberName<Enum>};

template <class Enum>
inline constexpr Access kEnumListAccess{
    .enumType = WireName(Enum{}),
    .enumName = MemberName<Enum>,
    .size = ListSize<Enum>,
    .at = [](const void* list, size_t index) -> const void* {
      // Points into the vector itself, so it holds until the list next grows.
      return &As<std::vector<Enum>>(list)[index];
    },
    .emplace = [](void* list) -> void* { return &As<std::vector<Enum>>(list).emplace_back(); },
};

template <class T>
inline constexpr Access kRecordAccess{
    .record = &T::kWireType,
    .at = [](const void* member, size_t) -> const void* { return As<Ptr<T>>(member).get(); },
    .emplace = [](void* member) -> void* {
      Ptr<T>& pointer = As<Ptr<T>>(member);
      // An existing record is kept, which lets the decoder merge one that arrives in several
      // parts.
      if (!pointer) {
        pointer = MakePooled<T>();
      }
      return pointer.get();
    },
};

template <class T>
inline constexpr Access kRecordListAccess{
    .record = &T::kWireType,
    .size = ListSize<Ptr<T>>,
    .at = [](const void* list, size_t index) -> const void* {
      // Null if the list holds an absent record; CopyList refuses that.
      return As<std::vector<Ptr<T>>>(list)[index].get();
    },
    .emplace = [](void* list) -> void* {
      auto& records = As<std::vector<Ptr<T>>>(list);
      records.reserve(kFirstListCapacity);
      return records.emplace_back(MakePooled<T>()).get();
    },
};

// A row's message lives in CommandRows and not in a member, so its type is all that is needed.
template <class T>
inline constexpr Access kRowAccess{.record = &T::kWireType};

constexpr WireType WireTypeFor(Kind kind) {
  switch (kind) {
    case Kind::Float: return WireType::Fixed32;
    case Kind::Double: return WireType::Fixed64;
    case Kind::Text:
    case Kind::Bytes:
    case Kind::Record: return WireType::Delimited;
    // Integers, bools and enums. This is the declared form; the decoder also takes integers sent
    // with a fixed width.
    default: return WireType::Varint;
  }
}

// Completes a field with what follows from its number and kind.
constexpr Field Numbered(uint32_t number, Field field) {
  // The number sits above the three bits of the wire type: a Float field with number 3 gets the
  // key 3 << 3 | 5 = 29.
  field.key = MakeKey(number, WireTypeFor(field.kind));
  return field;
}

template <class T>
constexpr int64_t DefaultBits(T value) {
  if constexpr (std::is_floating_point_v<T>) {
    // A float is widened first, so that float and double defaults share one bit format.
    return std::bit_cast<int64_t>(static_cast<double>(value));
  } else {
    return static_cast<int64_t>(value);
  }
}

}  // namespace varnex::wire
