#pragma once

#include <span>
#include <string_view>

#include "engine/base/bytes.h"

// Between bytes held as text (files, hashes, archives) and as numbers (wire, cipher, pictures).
namespace varnex {

inline std::string_view AsChars(std::span<const uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline std::span<const uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline Bytes CopyBytes(std::string_view text) {
  const std::span<const uint8_t> bytes = AsBytes(text);
  return {bytes.begin(), bytes.end()};
}

}  // namespace varnex
