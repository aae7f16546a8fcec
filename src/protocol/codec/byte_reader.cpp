/*
 * Holds the slower paths of ByteReader: varints that the inline code could not finish, and passing
 * over unwanted fields. Skip and SkipGroup call each other, one level deeper for each nested
 * group.
 */
#include "protocol/codec/byte_reader.h"

namespace varnex::wire {

std::pair<uint64_t, const uint8_t*> ByteReader::LongVarint(const uint8_t* next,
                                                           const uint8_t* end) {
  // Ten times seven bits cover 64. The tenth byte is shifted by 63, so just its lowest bit still
  // counts.
  constexpr int kLongest = 10;
  uint64_t value = 0;
  for (int i = 0; i < kLongest; ++i) {
    if (next + i == end) break;
    value |= static_cast<uint64_t>(next[i] & ~kMore) << (i * kBits);
    if (next[i] < kMore) return {value, next + i + 1};
  }
  Fail("a varint does not end");
}

void ByteReader::Skip(uint32_t key, int depth) {
  switch (WireTypeOf(key)) {
    case WireType::Varint: Varint(); return;
    case WireType::Fixed64: Take(sizeof(uint64_t)); return;
    case WireType::Delimited: Delimited(); return;
    case WireType::StartGroup: SkipGroup(NumberOf(key), depth + 1); return;
    case WireType::EndGroup: Fail("a group ends that was not started");
    case WireType::Fixed32: Take(sizeof(uint32_t)); return;
  }
  // Three bits can also hold 6 and 7, which no case names.
  Fail("a wire type does not exist");
}

void ByteReader::SkipGroup(uint32_t number, int depth) {
  if (depth > kMaxDepth) {
    Fail("groups are nested too deeply");
  }
  // An end key with another number goes to Skip, which fails; so does Key when the data runs out.
  for (uint32_t key = Key(); key != MakeKey(number, WireType::EndGroup); key = Key()) {
    Skip(key, depth);
  }
}

void ByteReader::Fail(const char* problem) { throw WireError(problem); }

}  // namespace varnex::wire
