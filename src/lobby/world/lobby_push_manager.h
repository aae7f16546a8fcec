#pragma once

#include <deque>
#include <variant>

#include "engine/scene/component.h"
#include "protocol/fwd.h"

namespace varnex::Network::WebSocket {
class ObservableSocketTrigger;
class ObservableLobbySocketTrigger;
}  // namespace varnex::Network::WebSocket

namespace varnex {

// Holds the pushes that reach the lobby world until its next frame, so that none is handled
// halfway through another step. Pushes of the game server that come while the lobby is paused are
// dropped; the scene sets the two triggers.
class AcLobbyPushManager final : public Component {
 public:
  static void Describe(Schema<AcLobbyPushManager>& schema);

  void SetPause(bool isPause) { m_isPause = isPause; }
  size_t PendingCount() const { return m_pending.size(); }

  void OnStart() override;
  void OnUpdate() override;

 private:
  using GamePush = std::variant<Ptr<message::PshArenaRoom>, Ptr<message::PshRankMatch>,
                                Ptr<message::PshCustomRoom>>;

  void Queue(GamePush push);
  void Handle(const message::PshArenaRoom& push);
  void Handle(const message::PshRankMatch& push);
  void Handle(const message::PshCustomRoom& push);
  void OnSendChat(const lobbymessage::PshSendChat& push);
  void OnUpdatePlayerStatus(const lobbymessage::PshUpdatePlayerStatus& push);
  void OnJoinPlayar(const lobbymessage::PshJoinPlayar& push);
  void OnUpdateRoomStatus(const lobbymessage::PshUpdateRoomStatus& push);

  Ref<Network::WebSocket::ObservableSocketTrigger> socketTrigger;
  Ref<Network::WebSocket::ObservableLobbySocketTrigger> lobbySocketTrigger;
  std::deque<GamePush> m_pending;
  bool m_isPause = false;
};

}  // namespace varnex
