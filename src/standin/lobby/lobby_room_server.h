#pragma once

#include "standin/lobby/lobby_room_relay.h"
#include "standin/udp/udp_listener.h"

namespace varnex::standin {

// The lobby-room relay on its UDP port.
class LobbyRoomServer : public Service {
 public:
  explicit LobbyRoomServer(Standin& standin);

  LobbyRoomRelay& Relay() { return m_relay; }

 private:
  LobbyRoomRelay m_relay;
  UdpListener m_listener;
};

}  // namespace varnex::standin
