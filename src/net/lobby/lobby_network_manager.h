#pragma once

#include "engine/scene/component.h"
#include "net/lobby/lobby_room_transport.h"

namespace varnex {

// The lobby scene's lobby-room transport. It registers itself with AcLobbyNetworkController when
// it starts and closes its socket when it goes; the frame's first phase steps it.
class AcLobbyNetworkManager final : public Component {
 public:
  static void Describe(Schema<AcLobbyNetworkManager>& schema) {}

  LobbyRoomTransport& Transport() { return m_transport; }

  void OnStart() override;
  void OnDestroy() override;

 private:
  LobbyRoomTransport m_transport;
  Subscription m_dispatch;
};

}  // namespace varnex
