#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace varnex {

// The signed CRC-32 by which states, tags and parameters are known. Some go on the wire.
constexpr int32_t AnimHash(std::string_view name) {
  constexpr uint32_t kPolynomial = 0xedb88320;
  uint32_t crc = ~0u;
  for (const char letter : name) {
    crc ^= static_cast<uint8_t>(letter);
    for (int bit = 0; bit < 8; ++bit) {
      crc = (crc >> 1) ^ ((crc & 1) != 0 ? kPolynomial : 0);
    }
  }
  return static_cast<int32_t>(~crc);
}

// An argument that is either a name or its hash.
struct AnimName {
  constexpr AnimName(int32_t nameHash) : hash(nameHash) {}
  constexpr AnimName(std::string_view name) : hash(AnimHash(name)) {}
  constexpr AnimName(const char* name) : hash(AnimHash(name)) {}
  AnimName(const std::string& name) : hash(AnimHash(name)) {}

  int32_t hash;
};

}  // namespace varnex
