// Joining the lounge again after its datagram room or its lobby server lost the player.

#include "app/game_status.h"
#include "app/scene_name_define.h"
#include "battle/hero/battle_hero_control.h"
#include "common/dialogs/common_dialog_manager.h"
#include "engine/reactive/observe.h"
#include "lobby/ui/chat/lobby_gui_chat_log.h"
#include "lobby/ui/lobby_gui_controller.h"
#include "lobby/ui/root/lobby_gui_system_message.h"
#include "lobby/world/flow/battle_manager_lobby.h"
#include "lobby/world/lobby_network_utility.h"
#include "lobby/world/lobby_utility.h"
#include "lobby/world/root/lobby_main.h"
#include "lobby/world/status/lobby_player_status_manager.h"
#include "masterdata/text/text_table.h"
#include "net/lobby/lobby_network_controller.h"
#include "net/server/observable_lobby_socket.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "protocol/common/lobby_player.h"
#include "protocol/lobbymessage/chat_room.h"
#include "protocol/lobbypacket/lobby_packet.h"

namespace varnex {
namespace {

using Network::WebSocket::ObservableLobbySocket;
using enum lobbypacket::Result;

AcLobbyMain* LobbyRoot() {
  return AcLobbyMain::IsValid() ? AcLobbyMain::Instance().Get() : nullptr;
}

AcLobbyPlayerStatusManager* StatusManager() {
  return LobbyRoot() ? LobbyRoot()->LobbyPlayerStatusManagerLink().Get() : nullptr;
}

std::string NetworkText(lobbypacket::Result result) {
  const TextKey text = TEXT_ID_NETWORK(EnumName(result));
  return AcMasterDataText::IsTextReady(text.group) ? AcMasterDataText::GetText(text)
                                                   : std::string(EnumName(result));
}

std::string MainText(const char* key, const char* fallback) {
  const TextKey text = TEXT_ID_MAIN(key);
  return AcMasterDataText::IsTextReady(text.group) ? AcMasterDataText::GetText(text) : fallback;
}

void ToMain() { AcLobbyUtility::ChangeSceneWithCloseTransitionBlack(AcSceneNameDefine::Main); }

// The lounge, or the pass that opens it, is gone: the player reads why, and on OK leaves a gate's
// room and the queue it waits in before going home. A leave that fails reloads the lounge itself.
void TellLoungeLost(lobbypacket::Result result) {
  AcLobbyNetworkUtility::PauseNetwork();
  if (!OutgameDialogManager::IsValid()) {
    return AcLobbyUtility::ShowErrorDialogAndReloadMainScene({}, NetworkText(result));
  }
  OutgameDialogManager& dialogs = *OutgameDialogManager::Instance();
  dialogs.CloseModalDialog();
  dialogs.ShowInfomationDialog(MainText("TX_HOME_COMMON_ERROR", "Error"), NetworkText(result), [] {
    AcLobbyPlayerStatusManager* statuses = StatusManager();
    if (!statuses) return ToMain();
    statuses->LeaveMatchingRoomAsObservable(true).Subscribe(statuses, [](Unit) { ToMain(); });
  });
}

}  // namespace

void AcBattleManagerLobby::_onNotifySync(const Ptr<lobbypacket::LobbyPacket>& packet) {
  if (!packet || !packet->session) return ToMain();
  const lobbypacket::Result result = packet->session->result;
  if (result == SUCCESS) {
    if (AcLobbyNetworkUtility::IsPauseNetwork() || !packet->rpc) return;
    if (auto answer = packet->rpc->Get<lobbymessage::ResJoinChatRoom>()) {
      StartRoutine(_reJoinChatRoomAfterProc(answer));
    }
    return;
  }
  if (result == ERROR_CHATROOM_NOT_FOUND || result == ERROR_NOT_PRIME) {
    return TellLoungeLost(result);
  }
  if (result == ERROR_CHATROOM_NOT_RESERVED && m_myLobbyPlayer) {
    const auto& status = m_myLobbyPlayer->statusInfo;
    if (status && status->status == common::LobbyPlayerStatus::LOBBY_PLAYER_STATUS_KICKED) return;
    m_isReEntering = true;
    AcLobbyPlayerStatusManager* statuses = StatusManager();
    (statuses ? statuses->LeaveMatchingRoomAsObservable(true) : Observe::Return())
        .SelectMany([](Unit) { return AcLobbyUtility::ReEntrySameLobby(); })
        .Subscribe(this, [](Unit) {});
    return;
  }
  ToMain();
}

Routine AcBattleManagerLobby::_reJoinChatRoom() {
  if (m_isDuringReJoin || AcLobbyNetworkUtility::IsPauseNetwork()) co_return;
  m_isDuringReJoin = true;
  if (AcLobbyMain* main = LobbyRoot()) main->IsReadyLobbySystem = false;
  AcLobbyNetworkUtility::PauseNetwork();
  // The socket's own rejoin is waited for too: where it finds the seat gone, the lounge is entered
  // anew and clears the requests queued behind it, and a reserve cleared so would send the player
  // home with "The connection to the lounge was lost" over the lounge coming back.
  co_await Until([] {
    return !ObservableLobbySocket::IsWaitResponse() && !ObservableLobbySocket::IsReJoining();
  });
  if (m_isReEntering) co_return;
  const AcGameStatus& status = *AcGameStatus::Instance();
  Ptr<lobbymessage::ResJoinChatRoom> answer;
  AcLobbyUtility::ReserveAndJoinChatRoom(status.lobbyRoom->roomId, status.LobbyServerId,
                                         status.lobbyRoom->password, false)
      .Subscribe(this,
                 [&answer](const Ptr<lobbymessage::ResJoinChatRoom>& joined) { answer = joined; });
  co_await Until([&] { return answer != nullptr; }, "the lounge's answer to the rejoin");
  // A lounge that is being loaded anew keeps its network paused: a datagram join from this scene's
  // socket would tie the seat to it, and the next scene's socket would wait until it fell silent.
  if (m_isReEntering) co_return;
  AcLobbyNetworkController::InitSendPacketCount(answer->packetId, answer->guaranteePacketId);
  AcLobbyNetworkUtility::ResumeNetwork();
  co_await _reJoinChatRoomAfterProc(answer);
}

Routine AcBattleManagerLobby::_reJoinChatRoomAfterProc(Ptr<lobbymessage::ResJoinChatRoom> answer) {
  if (!m_myLobbyPlayer) co_return;
  co_await _sendUdpReqJoinChatRoom(m_myLobbyPlayer->userId);
  if (!m_isReturnedUdpJoinChatRoom) co_return;
  if (const Ptr<AcGameStatus::LobbyRoom>& room = AcGameStatus::Instance()->lobbyRoom) {
    room->roomName = answer->roomName;
    room->hostUserId = answer->hostUserId;
    room->password = answer->password;
  }
  if (answer->stageInfo) m_stageInfo = answer->stageInfo;
  if (AcLobbyPlayerStatusManager* statuses = StatusManager()) {
    statuses->SetExistsMemberInfo(answer->memberList);
  }
  AcLobbyNetworkController::ChangeHostUser(answer->udpHostUserId);
  for (const Ptr<common::LobbyPlayer>& member : answer->memberList) {
    if (!member) continue;
    AcLobbyNetworkController::SetReceivedPacketIndex(member->userId, member->packetId,
                                                     member->guaranteePacketId);
  }
  if (AcLobbyGuiController::IsValid() && AcLobbyGuiController::Instance()->ChatLog()) {
    AcLobbyGuiController::Instance()->ChatLog()->SetChatMessage(answer->recentChatList);
  }
  std::vector<int> gone;
  const HeroList& listed = m_allPlayerList.Heroes();
  for (auto hero = listed.rbegin(); hero != listed.rend(); ++hero) {
    const int userId = *hero ? (*hero)->UserId() : 0;
    const bool isMember = std::ranges::any_of(answer->memberList, [userId](const auto& member) {
      return member && member->userId == userId;
    });
    if (!isMember && (!m_player || userId != m_player->UserId())) gone.push_back(userId);
  }
  for (const int userId : gone) LeavePlayer(userId);
  co_await StateCreatePlayers(answer->memberList);
  if (AcLobbyMain* main = LobbyRoot()) main->IsReadyLobbySystem = true;
  m_isDuringReJoin = false;
  ++m_reJoinCount;
}

}  // namespace varnex
