#include <fmt/format.h>

#include "protocol/codec/byte_reader.h"
#include "protocol/codec/byte_writer.h"

namespace varnex::wire {
namespace {

constexpr uint32_t kValueKey = MakeKey(1, WireType::Varint);

int32_t RequireListed(int32_t value, std::span<const EnumEntry> members) {
  if (std::ranges::find(members, value, &EnumEntry::value) == members.end()) {
    throw WireError(fmt::format("{} is no member of the enumeration", value));
  }
  return value;
}

}  // namespace

Bytes EncodeEnumValue(int32_t value, std::span<const EnumEntry> members) {
  ByteWriter out;
  out.PrependVarintField(kValueKey, static_cast<uint64_t>(int64_t{RequireListed(value, members)}));
  return out.Result();
}

int32_t DecodeEnumValue(std::span<const uint8_t> bytes, std::span<const EnumEntry> members) {
  ByteReader in(bytes);
  if (in.Key() != kValueKey) {
    ByteReader::Fail("an enumeration on its own must be the varint of field 1");
  }
  return RequireListed(static_cast<int32_t>(in.Varint()), members);
}

}  // namespace varnex::wire
