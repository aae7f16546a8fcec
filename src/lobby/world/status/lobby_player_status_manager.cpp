#include "lobby/world/status/lobby_player_status_manager.h"

#include "app/game_status.h"
#include "battle/players/battle_player_manager.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "lobby/world/heroes/lobby_controller.h"
#include "lobby/world/heroes/lobby_hero_control.h"
#include "lobby/world/heroes/lobby_player.h"
#include "lobby/world/lobby_network_utility.h"
#include "lobby/world/lobby_push_manager.h"
#include "lobby/world/lobby_utility.h"
#include "lobby/world/root/lobby_main.h"
#include "masterdata/text/text_table.h"
#include "net/server/observable_lobby_socket.h"
#include "protocol/common/lobby_player.h"
#include "protocol/lobbymessage/chat_room.h"

namespace varnex {
namespace {

using common::LobbyPlayerStatus;
using common::LobbyPlayerStatusReason;

Ptr<AcLobbyPlayer> LobbyPlayerOf(int userId) {
  return std::dynamic_pointer_cast<AcLobbyPlayer>(
      AcBattlePlayerManager::GetBattlePlayerByUserId(userId));
}

std::string LobbyText(const char* key, const char* fallback) {
  const TextKey text = TEXT_ID_LOBBY(key);
  return AcMasterDataText::IsTextReady(text.group) ? AcMasterDataText::GetText(text) : fallback;
}

}  // namespace

VARNEX_COMPONENT(AcLobbyPlayerStatusManager);

void AcLobbyPlayerStatusManager::Init(AcLobbyHeroControl& hero) { m_ownerHero = hero; }

bool AcLobbyPlayerStatusManager::IsOwn(int userId) const {
  return m_ownerHero && m_ownerHero->UserId() == userId;
}

void AcLobbyPlayerStatusManager::SetExistsMemberInfo(
    const std::vector<Ptr<common::LobbyPlayer>>& members) {
  if (AcLobbyPushManager::IsValid()) AcLobbyPushManager::Instance()->SetExistsMemberInfo(members);
  for (const Ptr<common::LobbyPlayer>& member : members) UpdateTempLeavePlayerList(member);
}

void AcLobbyPlayerStatusManager::UpdateTempLeavePlayerList(const Ptr<common::LobbyPlayer>& member) {
  if (!member) return;
  RemoveTempLeavePlayerList(member->userId);
  if (member->statusInfo &&
      member->statusInfo->status == LobbyPlayerStatus::LOBBY_PLAYER_STATUS_TEMP_LEAVE) {
    m_tempLeavePlayerList.push_back(member);
  }
}

void AcLobbyPlayerStatusManager::RemoveTempLeavePlayerList(int userId) {
  std::erase_if(m_tempLeavePlayerList,
                [userId](const auto& entry) { return entry->userId == userId; });
}

void AcLobbyPlayerStatusManager::OnUpdate() {
  if (!AcLobbyMain::IsValid() || !AcLobbyMain::Instance()->IsReadyLobbySystem) return;
  if (!AcLobbyPushManager::IsValid()) return;
  AcLobbyPushManager& pushes = *AcLobbyPushManager::Instance();
  if (!pushes.UpdatePlayerStatusQueue().empty()) {
    const auto queued = std::exchange(pushes.UpdatePlayerStatusQueue(), {});
    OnReceiveUpdatePlayerStatusList({queued.begin(), queued.end()});
  }
  // TODO(lobby/world): the gates' arena, rank and custom rooms.
  pushes.UpdateArenaRoomQueue().clear();
  pushes.UpdateRankMatchQueue().clear();
  pushes.UpdateCustomRoomQueue().clear();
}

void AcLobbyPlayerStatusManager::OnReceiveUpdatePlayerStatusList(
    const std::vector<Ptr<common::LobbyPlayerStatusInfo>>& list) {
  if (!m_ownerHero) return;
  for (const Ptr<common::LobbyPlayerStatusInfo>& record : list) {
    if (!record) continue;
    Ptr<common::LobbyPlayer> kept;
    for (const auto& entry : m_tempLeavePlayerList) {
      if (entry->userId == record->userId) {
        kept = entry;
        break;
      }
    }
    RemoveTempLeavePlayerList(record->userId);
    if (record->status != LobbyPlayerStatus::LOBBY_PLAYER_STATUS_TEMP_LEAVE) continue;
    const Ptr<AcLobbyPlayer> player = LobbyPlayerOf(record->userId);
    if (player && player->LobbyPlayerLink()) kept = player->LobbyPlayerLink();
    if (kept) m_tempLeavePlayerList.push_back(kept);
  }
  for (const Ptr<common::LobbyPlayerStatusInfo>& record : list) {
    if (record) OnReceiveUpdatePlayerStatus(record);
  }
}

void AcLobbyPlayerStatusManager::OnReceiveUpdatePlayerStatus(
    const Ptr<common::LobbyPlayerStatusInfo>& record) {
  if (!m_ownerHero) return;
  const bool isOwn = IsOwn(record->userId);
  const Ptr<AcLobbyPlayer> player = LobbyPlayerOf(record->userId);
  const bool isGone = record->status == LobbyPlayerStatus::LOBBY_PLAYER_STATUS_LEAVE ||
                      record->status == LobbyPlayerStatus::LOBBY_PLAYER_STATUS_TEMP_LEAVE ||
                      record->status == LobbyPlayerStatus::LOBBY_PLAYER_STATUS_KICKED;
  // A member whose hero is still being built has no player yet; its leave must still stop it.
  if (!player || !player->LobbyPlayerLink()) {
    if (isGone && !isOwn) {
      if (AcLobbyController* controller = AcLobbyController::Lobby()) {
        controller->LeavePlayer(record->userId);
      }
    }
    return;
  }
  switch (record->status) {
    case LobbyPlayerStatus::LOBBY_PLAYER_STATUS_TEMP_LEAVE:
    case LobbyPlayerStatus::LOBBY_PLAYER_STATUS_LEAVE: UpdateStatusLeave(*record, isOwn); break;
    case LobbyPlayerStatus::LOBBY_PLAYER_STATUS_KICKED: UpdateStatusKicked(*record, isOwn); break;
    // TODO(lobby/world): the gates' states of a joined member.
    default: break;
  }
  player->LobbyPlayerLink()->statusInfo = record;
}

void AcLobbyPlayerStatusManager::UpdateStatusLeave(const common::LobbyPlayerStatusInfo& record,
                                                   bool isOwn) {
  if (!isOwn) {
    if (AcLobbyController* controller = AcLobbyController::Lobby()) {
      controller->LeavePlayer(record.userId);
    }
    return;
  }
  if (record.statusReason !=
      LobbyPlayerStatusReason::LOBBY_PLAYER_STATUS_REASON_ADAPTER_TIME_LIMIT) {
    return;
  }
  AcLobbyNetworkUtility::PauseNetwork();
  AcLobbyUtility::ShowErrorDialogAndReloadLobbyScene(
      {}, LobbyText("TX_LOBBY_ERROR_ADAPTER_TIME_LIMIT", "The gate's time ran out."));
}

void AcLobbyPlayerStatusManager::UpdateStatusKicked(const common::LobbyPlayerStatusInfo& record,
                                                    bool isOwn) {
  if (!isOwn) return UpdateStatusLeave(record, false);
  AcLobbyNetworkUtility::PauseNetwork();
  LeaveMatchingRoomAsObservable(false).Subscribe(this, [](Unit) {
    AcLobbyUtility::ShowErrorDialogAndReloadMainScene(
        LobbyText("TX_LOBBY_TITLE", "Lounge"),
        LobbyText("TX_LOBBY_FORCE_LEAVE", "You were asked to leave the lounge."));
  });
}

// TODO(lobby/world): the gate's arena or custom room on the game server is left first.
Observable<Unit> AcLobbyPlayerStatusManager::LeaveMatchingRoomAsObservable(bool isLeaveChatRoom) {
  if (!isLeaveChatRoom) return Observe::Return();
  const Ptr<AcGameStatus::LobbyRoom>& room = AcGameStatus::Instance()->lobbyRoom;
  return Network::WebSocket::ObservableLobbySocket::Request(
             lobbymessage::ReqLeaveChatRoom{.roomId = room ? room->roomId : 0})
      .AsUnit();
}

}  // namespace varnex
