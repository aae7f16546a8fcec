#pragma once

#include <deque>

#include "core/singleton.h"
#include "protocol/fwd.h"

namespace varnex::Network::WebSocket {
class ObservableSocketTrigger;
class ObservableLobbySocketTrigger;
}  // namespace varnex::Network::WebSocket

namespace varnex {

// The lounge's inbox of server pushes. Chat lines and room states are applied here, one of each a
// frame once the lounge runs; member statuses and the game server's room pushes wait for the
// player status manager, joined members for the lobby manager. Pushes that come while the
// lobby's networking is paused are dropped.
class AcLobbyPushManager final : public Singleton<AcLobbyPushManager> {
 public:
  static void Describe(Schema<AcLobbyPushManager>& schema);

  std::deque<Ptr<common::LobbyPlayerStatusInfo>>& UpdatePlayerStatusQueue() {
    return m_updatePlayerStatusQueue;
  }
  std::deque<Ptr<message::PshArenaRoom>>& UpdateArenaRoomQueue() { return m_updateArenaRoomQueue; }
  std::deque<Ptr<message::PshRankMatch>>& UpdateRankMatchQueue() { return m_updateRankMatchQueue; }
  std::deque<Ptr<message::PshCustomRoom>>& UpdateCustomRoomQueue() {
    return m_updateCustomRoomQueue;
  }
  // At most one record for each user, the newest last.
  std::vector<Ptr<common::LobbyPlayer>>& AddPlayerList() { return m_addPlayerList; }

  void SetExistsMemberInfo(const std::vector<Ptr<common::LobbyPlayer>>& members);
  void ReceiveChatMessage(const Ptr<common::ChatMessage>& line);

  void Pause() { m_isPause = true; }
  void Resume() { m_isPause = false; }
  bool IsPause() const { return m_isPause; }

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void RegisterSocketTrigger();
  void OnUpdatePlayerStatus(const lobbymessage::PshUpdatePlayerStatus& push);
  void OnJoinPlayar(const lobbymessage::PshJoinPlayar& push);

  Ref<Network::WebSocket::ObservableLobbySocketTrigger> m_socketTriggerChat;
  Ref<Network::WebSocket::ObservableSocketTrigger> m_socketTriggerGame;
  std::vector<Subscription> m_socketDisposeList;
  std::deque<Ptr<common::ChatMessage>> m_chatMessageQueue;
  std::deque<Ptr<common::LobbyPlayerStatusInfo>> m_updatePlayerStatusQueue;
  std::deque<Ptr<message::PshArenaRoom>> m_updateArenaRoomQueue;
  std::deque<Ptr<message::PshRankMatch>> m_updateRankMatchQueue;
  std::deque<Ptr<message::PshCustomRoom>> m_updateCustomRoomQueue;
  std::vector<Ptr<common::LobbyPlayer>> m_addPlayerList;
  std::deque<Ptr<lobbymessage::PshUpdateRoomStatus>> m_updateRoomStatusQueue;
  bool m_isPause = false;
};

}  // namespace varnex
