#include "lobby/world/lobby_push_manager.h"

#include "engine/scene/schema.h"
#include "net/server/observable_socket_trigger.h"
#include "protocol/lobbymessage/adapter.h"
#include "protocol/lobbymessage/chat_room.h"
#include "protocol/message/arena_room.h"
#include "protocol/message/custom_room.h"
#include "protocol/message/matching.h"

namespace varnex {

void AcLobbyPushManager::Describe(Schema<AcLobbyPushManager>& schema) {
  schema.VARNEX_FIELD(socketTrigger);
  schema.VARNEX_FIELD(lobbySocketTrigger);
}
VARNEX_COMPONENT(AcLobbyPushManager);

void AcLobbyPushManager::OnStart() {
  if (socketTrigger) {
    socketTrigger->OnArenaRoomAsObservable().Subscribe(
        this, [this](const Ptr<message::PshArenaRoom>& push) { Queue(push); });
    socketTrigger->OnRankMatchAsObservable().Subscribe(
        this, [this](const Ptr<message::PshRankMatch>& push) { Queue(push); });
    socketTrigger->OnCustomRoomAsObservable().Subscribe(
        this, [this](const Ptr<message::PshCustomRoom>& push) { Queue(push); });
  }
  if (!lobbySocketTrigger) return;
  lobbySocketTrigger->OnSendChatAsObservable().Subscribe(
      this, [this](const Ptr<lobbymessage::PshSendChat>& push) { OnSendChat(*push); });
  lobbySocketTrigger->OnUpdatePlayerStatusAsObservable().Subscribe(
      this, [this](const Ptr<lobbymessage::PshUpdatePlayerStatus>& push) {
        OnUpdatePlayerStatus(*push);
      });
  lobbySocketTrigger->OnJoinPlayarAsObservable().Subscribe(
      this, [this](const Ptr<lobbymessage::PshJoinPlayar>& push) { OnJoinPlayar(*push); });
  lobbySocketTrigger->OnUpdateRoomStatusAsObservable().Subscribe(
      this,
      [this](const Ptr<lobbymessage::PshUpdateRoomStatus>& push) { OnUpdateRoomStatus(*push); });
}

void AcLobbyPushManager::Queue(GamePush push) {
  if (!m_isPause) m_pending.push_back(std::move(push));
}

void AcLobbyPushManager::OnUpdate() {
  // A handler may queue again; what it queues waits for the next frame.
  for (std::deque<GamePush> due = std::exchange(m_pending, {}); const GamePush& push : due) {
    std::visit([this](const auto& message) { Handle(*message); }, push);
  }
}

// TODO(lobby/world): the lobby's answers to these: joining the arena room's gate, entering the
// matched battle, and the custom room's members and start.
void AcLobbyPushManager::Handle(const message::PshArenaRoom&) {}
void AcLobbyPushManager::Handle(const message::PshRankMatch&) {}
void AcLobbyPushManager::Handle(const message::PshCustomRoom&) {}

// TODO(lobby/world): the chat log, the players' states and name plates, the joined player and the
// room's state, each after filtering out what concerns another room.
void AcLobbyPushManager::OnSendChat(const lobbymessage::PshSendChat&) {}
void AcLobbyPushManager::OnUpdatePlayerStatus(const lobbymessage::PshUpdatePlayerStatus&) {}
void AcLobbyPushManager::OnJoinPlayar(const lobbymessage::PshJoinPlayar&) {}
void AcLobbyPushManager::OnUpdateRoomStatus(const lobbymessage::PshUpdateRoomStatus&) {}

}  // namespace varnex
