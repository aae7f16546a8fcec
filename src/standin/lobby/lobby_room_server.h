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
  void ReadRules(Standin& standin);

  LobbyRoomRelay m_relay;
  bool m_hasRules = false;
  UdpListener m_listener;
};

}  // namespace varnex::standin
