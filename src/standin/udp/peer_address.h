#pragma once

#include <compare>
#include <functional>
#include <string>

#include "engine/base/bytes.h"

namespace varnex::standin {

// Where a datagram came from, and through which of our ports an answer must leave.
struct PeerAddress {
  std::string host;
  uint16_t port = 0;
  uint16_t localPort = 0;

  auto operator<=>(const PeerAddress&) const = default;
};

using SendDatagram = std::function<void(const PeerAddress& to, const Bytes& frame)>;

}  // namespace varnex::standin
