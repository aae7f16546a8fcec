#pragma once

#include <span>
#include <stdexcept>

#include "protocol/record.h"

namespace varnex {

// A record could not be written, or bytes could not be read as one.
class WireError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The codec, for a record whose type is known only at run time. Use VnxSerializer otherwise.
namespace wire {

Bytes Encode(const RecordType& type, const void* record);
// The length of what Encode writes, counted without writing it.
size_t EncodedSize(const RecordType& type, const void* record);
void Decode(const RecordType& type, void* record, std::span<const uint8_t> bytes);
void CopyDeep(const RecordType& type, const void* source, void* freshTarget);
std::string Dump(const RecordType& type, const void* record);

Bytes EncodeEnumValue(int32_t value, std::span<const EnumEntry> members);
int32_t DecodeEnumValue(std::span<const uint8_t> bytes, std::span<const EnumEntry> members);

// Every record of every schema.
std::span<const RecordType* const> AllRecordTypes();

}  // namespace wire

// Writes and reads the generated records; docs/protocol.md has the rules. Failures throw WireError.
// Copying a record as a struct is shallow: the copy shares its sub-records.
namespace VnxSerializer {

template <wire::Record T>
Bytes Write(const T& record) {
  return wire::Encode(T::kWireType, &record);
}

template <wire::Record T>
size_t SizeOf(const T& record) {
  return wire::EncodedSize(T::kWireType, &record);
}

// Merges into `record`, which is partly filled after a failure.
template <wire::Record T>
void Read(T& record, std::span<const uint8_t> bytes) {
  wire::Decode(T::kWireType, &record, bytes);
}

template <wire::Record T>
Ptr<T> Read(std::span<const uint8_t> bytes) {
  Ptr<T> record = MakePtr<T>();
  Read(*record, bytes);
  return record;
}

// A copy that shares nothing with the original.
template <wire::Record T>
Ptr<T> DeepCopy(const T& record) {
  Ptr<T> copy = MakePtr<T>();
  wire::CopyDeep(T::kWireType, &record, copy.get());
  return copy;
}

// One line for logs, without defaults and with secrets masked: {userId: 7, name: "Ann"}.
template <wire::Record T>
std::string Dump(const T& record) {
  return wire::Dump(T::kWireType, &record);
}

// An enumeration on its own travels as field 1, also when it is 0.
template <NamedEnum Enum>
Bytes Write(Enum value) {
  return wire::EncodeEnumValue(static_cast<int32_t>(value), EnumEntries(Enum{}));
}

template <NamedEnum Enum>
Enum Read(std::span<const uint8_t> bytes) {
  return static_cast<Enum>(wire::DecodeEnumValue(bytes, EnumEntries(Enum{})));
}

}  // namespace VnxSerializer
}  // namespace varnex
