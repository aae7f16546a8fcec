#include "protocol/codec/byte_reader.h"

namespace varnex::wire {

void ByteReader::Skip(uint32_t key, int depth) {
  switch (WireTypeOf(key)) {
    case WireType::Varint: Varint(); return;
    case WireType::Fixed64: Take(sizeof(uint64_t)); return;
    case WireType::Delimited: Delimited(); return;
    case WireType::StartGroup: SkipGroup(NumberOf(key), depth + 1); return;
    case WireType::EndGroup: Fail("a group ends that was not started");
    case WireType::Fixed32: Take(sizeof(uint32_t)); return;
  }
  Fail("a wire type does not exist");
}

void ByteReader::SkipGroup(uint32_t number, int depth) {
  if (depth > kMaxDepth) {
    Fail("groups are nested too deeply");
  }
  for (uint32_t key = Key(); key != MakeKey(number, WireType::EndGroup); key = Key()) {
    Skip(key, depth);
  }
}

void ByteReader::Fail(const char* problem) { throw WireError(problem); }

}  // namespace varnex::wire
