/*
 * Steps the lobby-room transport in the first phase of each frame and hands every datagram it lets
 * through to AcLobbyNetworkController.
 */
#include "net/lobby/lobby_network_manager.h"

#include "engine/base/time.h"
#include "engine/scene/frame.h"
#include "engine/scene/schema.h"
#include "net/lobby/lobby_network_controller.h"

namespace varnex {
namespace {

void StepLobbyTransport() {
  if (LobbyRoomTransport* network = AcLobbyNetworkController::Network()) {
    network->Update(Time::UnscaledDelta());
  }
}

const bool kRegistered = AddFrameStep(FramePhase::Begin, StepLobbyTransport);

}  // namespace

VARNEX_COMPONENT(AcLobbyNetworkManager);

void AcLobbyNetworkManager::OnStart() {
  // Subscribed before SetNetwork makes the transport reachable for stepping, so no datagram is
  // drained without a listener.
  m_dispatch = m_transport.Received().Subscribe(&AcLobbyNetworkController::ReceivePacket);
  AcLobbyNetworkController::SetNetwork(this);
}

void AcLobbyNetworkManager::OnDestroy() {
  m_transport.Close();
  m_dispatch.Dispose();
}

}  // namespace varnex
