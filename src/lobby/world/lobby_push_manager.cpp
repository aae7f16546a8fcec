/*
 * Takes the server pushes from two socket triggers and turns them into queued work. The handlers
 * that OnCreate registers only append to or prune the member containers; OnUpdate later applies a
 * chat line and a room state from the front of their queues. The other containers are emptied by
 * whoever reads them through the accessors. The pause flag is tested when a push arrives, not when
 * it is applied, so entries queued before a pause are still handled during it.
 */
#include "lobby/world/lobby_push_manager.h"

#include "app/game_status.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "engine/scene/schema.h"
#include "lobby/ui/chat/lobby_gui_chat_log.h"
#include "lobby/ui/lobby_gui_controller.h"
#include "lobby/ui/plates/lobby_gui_player_name_manager.h"
#include "lobby/ui/root/lobby_gui_system_message.h"
#include "lobby/world/heroes/lobby_controller.h"
#include "lobby/world/lobby_utility.h"
#include "net/server/observable_socket_trigger.h"
#include "protocol/common/chat_message.h"
#include "protocol/lobbymessage/adapter.h"
#include "protocol/lobbymessage/chat_room.h"
#include "protocol/message/arena_room.h"
#include "protocol/message/custom_room.h"
#include "protocol/message/matching.h"

namespace varnex {
namespace {

using common::LobbyPlayerStatus;

// The flag is captured by reference, so Pause and Resume act on subscriptions that already exist.
// It must therefore outlive them, which is why the callers pass the member m_isPause and not a
// copy.
template <class Push, class Handle>
Subscription Listen(const Observable<Ptr<Push>>& pushes, const bool& isPause, Handle handle) {
  return pushes.Where([&isPause](const Ptr<Push>&) { return !isPause; })
      .Subscribe([handle](const Ptr<Push>& push) { handle(push); });
}

}  // namespace

void AcLobbyPushManager::Describe(Schema<AcLobbyPushManager>& schema) {
  schema.VARNEX_FIELD(m_socketTriggerChat);
  schema.VARNEX_FIELD(m_socketTriggerGame);
}

VARNEX_COMPONENT(AcLobbyPushManager);

void AcLobbyPushManager::OnCreate() {
  // A component that fails the instance check returns before it subscribes, so it never fills
  // queues of its own.
  if (!CheckInstance()) return;
  RegisterSocketTrigger();
}

void AcLobbyPushManager::OnDestroy() {
  Singleton::OnDestroy();
  // The handlers capture a bare this, so their subscriptions are given up together with the
  // component.
  m_socketDisposeList.clear();
}

void AcLobbyPushManager::RegisterSocketTrigger() {
  // Clearing first lets a second registration replace the earlier subscriptions; adding to them
  // would queue each chat line twice.
  m_socketDisposeList.clear();
  if (m_socketTriggerChat) {
    Network::WebSocket::ObservableLobbySocketTrigger& chat = *m_socketTriggerChat;
    m_socketDisposeList.push_back(
        Listen(chat.OnSendChatAsObservable(), m_isPause, [this](const auto& push) {
          // Lines are queued singly and in order, without the null ones. A push with three lines
          // therefore takes three frames to show.
          for (const auto& line : push->chatMessageList) {
            if (line) m_chatMessageQueue.push_back(line);
          }
        }));
    m_socketDisposeList.push_back(
        Listen(chat.OnUpdatePlayerStatusAsObservable(), m_isPause,
               [this](const auto& push) { OnUpdatePlayerStatus(*push); }));
    m_socketDisposeList.push_back(Listen(chat.OnJoinPlayarAsObservable(), m_isPause,
                                         [this](const auto& push) { OnJoinPlayar(*push); }));
    m_socketDisposeList.push_back(
        Listen(chat.OnUpdateRoomStatusAsObservable(), m_isPause,
               [this](const auto& push) { m_updateRoomStatusQueue.push_back(push); }));
  }
  // The two triggers are independent: without the chat trigger the game pushes are still
  // registered, and without the game trigger the chat subscriptions made above remain.
  if (!m_socketTriggerGame) return;
  Network::WebSocket::ObservableSocketTrigger& game = *m_socketTriggerGame;
  m_socketDisposeList.push_back(
      Listen(game.OnArenaRoomAsObservable(), m_isPause,
             [this](const auto& p) { m_updateArenaRoomQueue.push_back(p); }));
  m_socketDisposeList.push_back(
      Listen(game.OnRankMatchAsObservable(), m_isPause,
             [this](const auto& p) { m_updateRankMatchQueue.push_back(p); }));
  m_socketDisposeList.push_back(
      Listen(game.OnCustomRoomAsObservable(), m_isPause,
             [this](const auto& p) { m_updateCustomRoomQueue.push_back(p); }));
}

void AcLobbyPushManager::OnUpdatePlayerStatus(const lobbymessage::PshUpdatePlayerStatus& push) {
  for (const Ptr<common::LobbyPlayerStatusInfo>& info : push.playerStatusInfoList) {
    if (!info) continue;
    m_updatePlayerStatusQueue.push_back(info);
    // A user who joins and leaves before the list is read must not appear as a new member, so any
    // status other than JOIN removes the waiting record. The status itself stays queued in either
    // case.
    if (info->status != LobbyPlayerStatus::LOBBY_PLAYER_STATUS_JOIN) {
      std::erase_if(m_addPlayerList,
                    [&](const auto& member) { return member->userId == info->userId; });
    }
  }
}

void AcLobbyPushManager::OnJoinPlayar(const lobbymessage::PshJoinPlayar& push) {
  if (!push.addPlayer) return;
  const int userId = push.addPlayer->userId;
  // Removing before appending keeps one record for each user and moves the renewed one to the end:
  // with users 5 and 7 waiting, a push for 5 leaves 7, 5.
  std::erase_if(m_addPlayerList, [&](const auto& member) { return member->userId == userId; });
  m_addPlayerList.push_back(push.addPlayer);
}

// Members already in the room go through the same queue as pushed statuses, so its reader needs
// one path for both. The pause flag is not consulted here.
void AcLobbyPushManager::SetExistsMemberInfo(const std::vector<Ptr<common::LobbyPlayer>>& members) {
  for (const Ptr<common::LobbyPlayer>& member : members) {
    if (member && member->statusInfo) m_updatePlayerStatusQueue.push_back(member->statusInfo);
  }
}

void AcLobbyPushManager::OnUpdate() {
  // Until the game has started nothing is popped, so early lines and states wait in their queues.
  if (!Flow().IsGameStarted()) return;
  if (!m_chatMessageQueue.empty()) {
    // The pointer is copied because a reference to the front would dangle after pop_front.
    const Ptr<common::ChatMessage> line = m_chatMessageQueue.front();
    m_chatMessageQueue.pop_front();
    ReceiveChatMessage(line);
  }
  if (!m_updateRoomStatusQueue.empty()) {
    const Ptr<lobbymessage::PshUpdateRoomStatus> status = m_updateRoomStatusQueue.front();
    m_updateRoomStatusQueue.pop_front();
    // The state is already popped here, so without a controller it is dropped and not tried again.
    if (AcLobbyController* controller = AcLobbyController::Lobby()) {
      controller->UpdateRoomStatus(*status);
    }
  }
}

// The log masks the line's words first, so that the balloon shows them masked too.
void AcLobbyPushManager::ReceiveChatMessage(const Ptr<common::ChatMessage>& line) {
  // Mute lists are kept by room id, and 0 stands in when there is no room. A muted line reaches
  // neither the log nor the balloon.
  const Ptr<AcGameStatus::LobbyRoom>& room = AcGameStatus::Instance()->lobbyRoom;
  if (!line || AcLobbyUtility::IsMuteMessage(room ? room->roomId : 0, *line)) return;
  if (AcLobbyGuiController::IsValid() && AcLobbyGuiController::Instance()->ChatLog()) {
    AcLobbyGuiController::Instance()->ChatLog()->AddChatMsg(line);
  }
  if (line->messageType == common::MessageType::MESTYPE_SYSTEM) {
    AcLobbyGuiSystemMessage::SetSystemMessage(line->chatMessage);
  } else {
    AcLobbyGuiPlayerNameManager::Speak(*line);
  }
}

}  // namespace varnex
