/*
 * Sends the keep-alive messages from one repeating timer that OnStart begins. The interval is read
 * just that once, so a later change of it does not alter the running timer.
 */
#include "lobby/world/root/lobby_heartbeat.h"

#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "lobby/world/root/lobby_main.h"
#include "net/server/observable_lobby_socket.h"
#include "net/server/observable_socket.h"

namespace varnex {

void AcLobbyHeartbeat::Describe(Schema<AcLobbyHeartbeat>& schema) {
  schema.VARNEX_FIELD(intervalSecond);
}

VARNEX_COMPONENT(AcLobbyHeartbeat);

void AcLobbyHeartbeat::OnStart() {
  Observe::Interval(intervalSecond).Subscribe(this, [this](int) { Beat(); });
}

void AcLobbyHeartbeat::Beat() {
  // The timer runs on through a pause and its beats are dropped, so after Resume the next
  // heartbeat waits for the next tick.
  if (m_isPause || !AcLobbyMain::IsValid() || !AcLobbyMain::Instance()->IsReadyLobbySystem) return;
  Network::WebSocket::ObservableLobbySocket::SendHeartbeat();
  Network::WebSocket::ObservableSocket::SendHeartbeat(0);
}

}  // namespace varnex
