#pragma once

#include "standin/relay/relay.h"
#include "standin/standin.h"
#include "standin/udp/udp_listener.h"

namespace varnex::standin {

// The relay on its two UDP ports; a room can be reached through either. The game server calls
//   standin.Get<RelayServer>().Rooms().OpenRoom(plan);
// before it tells the players of their battle, and hears of its end from ReplayStore::Saved().
class RelayServer : public Service {
 public:
  explicit RelayServer(Standin& standin);

  Relay& Rooms() { return m_relay; }

 private:
  Relay m_relay;
  UdpListener m_listener;
};

}  // namespace varnex::standin
