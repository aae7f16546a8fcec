#pragma once

#include <vector>

#include "engine/base/ptr.h"
#include "protocol/fwd.h"

namespace varnex {

// What a spectator sends in place of heartbeats: it asks whether the room is alive, and asks for
// the game state while its own copy is stale or waits for the result.
class SpectatorWatch {
 public:
  static constexpr float CHECK_ROOM_ALIVE_INTERVAL = 5.0f;
  static constexpr float CHECK_REQ_SYNC_GAME_THRESHOLD = 5.0f;

  void Observe(const datagram::Data& received);
  // The requests that fall due.
  std::vector<Ptr<datagram::Data>> Advance(float deltaTime);

 private:
  float m_sinceAliveCheck = 0;
  float m_sinceSyncGame = 0;
  float m_untilSyncRequest = 0;
  bool m_isOver = false;
};

}  // namespace varnex
