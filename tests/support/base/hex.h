/*
 * Turns hex numbers set apart by spaces into bytes.
 */
#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"

namespace varnex {

// "0A 05" gives those two bytes.
inline Bytes FromHex(std::string_view hex) {
  std::istringstream text{std::string(hex)};
  Bytes bytes;
  // Ends at the first word that is not hex; "0A05" is one number, of which the low byte 05 is
  // kept.
  for (unsigned byte = 0; text >> std::hex >> byte;) bytes.push_back(static_cast<uint8_t>(byte));
  return bytes;
}

}  // namespace varnex
