#pragma once

#include <algorithm>
#include <cstdint>

namespace varnex {

// The ids last given to a plain and to a guaranteed datagram; the two kinds count apart.
struct PacketCounters {
  int plain = 0;
  int guaranteed = 0;

  int Next(bool isGuarantee) {
    int& counter = isGuarantee ? guaranteed : plain;
    // Peers can raise a counter to any value, so it must be able to wrap.
    counter = static_cast<int>(static_cast<uint32_t>(counter) + 1U);
    return counter;
  }

  void RaiseTo(const PacketCounters& other) {
    plain = std::max(plain, other.plain);
    guaranteed = std::max(guaranteed, other.guaranteed);
  }
};

}  // namespace varnex
