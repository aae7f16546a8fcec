/*
 * Drains the queued server pushes once the lobby is ready and turns each status record into icons,
 * dialogs, windows and hero removal. A batch of records first refreshes the list of members who
 * are away for a while; then each record is matched to its player, sent to the handler for its
 * status and gate status, and stored as that member's current status. Storing comes last because
 * the handlers compare the new record with the old one. The local player's records can start
 * requests and room changes, while other members' records touch only their icons and heroes.
 */
#include "lobby/world/status/lobby_player_status_manager.h"

#include "app/game_status.h"
#include "battle/players/battle_player_manager.h"
#include "engine/reactive/message_broker.h"
#include "engine/scene/schema.h"
#include "lobby/ui/adapter/lobby_gui_adapter_info_manager.h"
#include "lobby/ui/lobby_events.h"
#include "lobby/ui/plates/lobby_gui_player_name_manager.h"
#include "lobby/ui/windows/lobby_gui_select_battle_join_type.h"
#include "lobby/world/heroes/lobby_controller.h"
#include "lobby/world/heroes/lobby_hero_control.h"
#include "lobby/world/heroes/lobby_player.h"
#include "lobby/world/lobby_network_utility.h"
#include "lobby/world/lobby_push_manager.h"
#include "lobby/world/lobby_utility.h"
#include "lobby/world/lobby_view_manager.h"
#include "lobby/world/root/lobby_main.h"
#include "lobby/world/status/lobby_adapter.h"
#include "masterdata/text/text_table.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/windows_manager.h"
#include "protocol/common/lobby_player.h"

namespace varnex {
namespace {

using common::LobbyAdapterJoinType;
using common::LobbyAdapterStatus;
using common::LobbyAdapterType;
using common::LobbyPlayerStatus;
using common::LobbyPlayerStatusReason;

// Null when no player has this id or when the player found is not a lobby player, so callers test
// the result before using it.
Ptr<AcLobbyPlayer> LobbyPlayerOf(int userId) {
  return std::dynamic_pointer_cast<AcLobbyPlayer>(
      AcBattlePlayerManager::GetBattlePlayerByUserId(userId));
}

std::string LobbyText(const char* key) { return AcMasterDataText::GetText(TEXT_ID_LOBBY(key)); }

void ShowLobbyInformation(const char* messageKey) {
  if (!OutgameDialogManager::IsValid()) return;
  OutgameDialogManager::Instance()->ShowInfomationDialog(LobbyText("TX_LOBBY_TITLE"),
                                                         LobbyText(messageKey));
}

void HideOwnAdapterPanels(int ownUserId) {
  if (AcLobbyGuiAdapterInfoManager::IsValid()) AcLobbyGuiAdapterInfoManager::Instance()->Hide();
  AcLobbyGuiPlayerNameManager::HideAdapterIcon(ownUserId);
}

// The custom battle type is left out on purpose of the branches in UpdateStatusAdapterJoin: there
// it has its own path with a join type to choose.
bool IsArenaType(LobbyAdapterType type) {
  return type == LobbyAdapterType::LOBBY_ADAPTER_TYPE_BATTLE_ARENA ||
         type == LobbyAdapterType::LOBBY_ADAPTER_TYPE_BATTLE_ENJOY ||
         type == LobbyAdapterType::LOBBY_ADAPTER_TYPE_BATTLE_2ON2;
}

}  // namespace

VARNEX_COMPONENT(AcLobbyPlayerStatusManager);

// The field LobbyAdapterStatus hides the enum of the same name inside this struct, so the
// parameter needs the `enum` keyword and the other methods spell out the namespace.
void AcLobbyPlayerStatusManager::AdapterRequestParam::SetData(AcLobbyAdapter* adapter,
                                                              Ptr<AcBattlePlayer> player,
                                                              enum LobbyAdapterStatus status) {
  Adapter = adapter;
  BattlePlayer = std::move(player);
  LobbyAdapterStatus = status;
}

void AcLobbyPlayerStatusManager::AdapterRequestParam::Clear() {
  LobbyAdapterStatus = common::LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_NONE;
  Adapter = nullptr;
  BattlePlayer = nullptr;
}

// Only an entrant or reserve request can be repeated. After Clear the status is NONE and both
// pointers are null, so the check fails.
bool AcLobbyPlayerStatusManager::AdapterRequestParam::IsValid() const {
  return Adapter && BattlePlayer &&
         (LobbyAdapterStatus == common::LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_ENTRANT ||
          LobbyAdapterStatus == common::LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_RESERVE);
}

// Until this has run there is no own user: IsOwn is false for every id, OwnUserId gives 0 and
// status batches are dropped.
void AcLobbyPlayerStatusManager::Init(AcLobbyHeroControl& hero) { m_ownerHero = hero; }

// Read through the hero each time: a rejoin gives the member a new record.
Ptr<common::LobbyPlayer> AcLobbyPlayerStatusManager::OwnLobbyPlayer() const {
  if (!m_ownerHero) return nullptr;
  const auto player = std::dynamic_pointer_cast<AcLobbyPlayer>(m_ownerHero->BattlePlayer());
  return player ? player->LobbyPlayerLink() : nullptr;
}

bool AcLobbyPlayerStatusManager::IsOwn(int userId) const {
  return m_ownerHero && m_ownerHero->UserId() == userId;
}

int AcLobbyPlayerStatusManager::OwnUserId() const {
  return m_ownerHero ? m_ownerHero->UserId() : 0;
}

Ptr<common::LobbyPlayerStatusInfo> AcLobbyPlayerStatusManager::OwnStatus() const {
  const Ptr<common::LobbyPlayer> own = OwnLobbyPlayer();
  return own ? own->statusInfo : nullptr;
}

// 0 stands for no gate, and is also the answer while the own member or its status is missing.
int AcLobbyPlayerStatusManager::OwnAdapterId() const {
  return OwnStatus() ? OwnStatus()->adapterId : 0;
}

// Goes member by member and does not clear the away list, so an entry whose user is absent from
// `members` stays in it.
void AcLobbyPlayerStatusManager::SetExistsMemberInfo(
    const std::vector<Ptr<common::LobbyPlayer>>& members) {
  if (AcLobbyPushManager::IsValid()) AcLobbyPushManager::Instance()->SetExistsMemberInfo(members);
  for (const Ptr<common::LobbyPlayer>& member : members) UpdateTempLeavePlayerList(member);
}

// Removing before adding keeps at most one entry per user, however often this is called, and drops
// a member who has come back.
void AcLobbyPlayerStatusManager::UpdateTempLeavePlayerList(const Ptr<common::LobbyPlayer>& member) {
  if (!member) return;
  RemoveTempLeavePlayerList(member->userId);
  if (member->statusInfo &&
      member->statusInfo->status == LobbyPlayerStatus::LOBBY_PLAYER_STATUS_TEMP_LEAVE) {
    m_tempLeavePlayerList.push_back(member);
  }
}

// UpdateTempLeavePlayerList and UpdateTempLeavePlayerListFrom both check for null before adding,
// which is why entries are dereferenced here without a test.
void AcLobbyPlayerStatusManager::RemoveTempLeavePlayerList(int userId) {
  std::erase_if(m_tempLeavePlayerList,
                [userId](const auto& entry) { return entry->userId == userId; });
}

void AcLobbyPlayerStatusManager::OnUpdate() {
  // Returning here leaves the queues untouched, so pushes that arrive early are handled once the
  // lobby is ready.
  if (!AcLobbyMain::IsValid() || !AcLobbyMain::Instance()->IsReadyLobbySystem) return;
  if (!AcLobbyPushManager::IsValid()) return;
  AcLobbyPushManager& pushes = *AcLobbyPushManager::Instance();
  if (!pushes.UpdatePlayerStatusQueue().empty()) {
    // The queue is emptied before the batch is handled, so records that arrive meanwhile wait for
    // the next update. Status records go ahead of the room pushes because those are judged by the
    // local player's status.
    const auto queued = std::exchange(pushes.UpdatePlayerStatusQueue(), {});
    OnReceiveUpdatePlayerStatusList({queued.begin(), queued.end()});
  }
  // A handler may leave the scene; each push is taken off its queue before it is handled.
  while (!pushes.UpdateArenaRoomQueue().empty()) {
    const Ptr<message::PshArenaRoom> push = pushes.UpdateArenaRoomQueue().front();
    pushes.UpdateArenaRoomQueue().pop_front();
    OnReceiveUpdateArenaRoom(push);
  }
  while (!pushes.UpdateRankMatchQueue().empty()) {
    const Ptr<message::PshRankMatch> push = pushes.UpdateRankMatchQueue().front();
    pushes.UpdateRankMatchQueue().pop_front();
    OnReceiveUpdateRankMatch(push);
  }
  while (!pushes.UpdateCustomRoomQueue().empty()) {
    const Ptr<message::PshCustomRoom> push = pushes.UpdateCustomRoomQueue().front();
    pushes.UpdateCustomRoomQueue().pop_front();
    OnReceiveUpdateCustomRoom(push);
  }
}

void AcLobbyPlayerStatusManager::UpdateTempLeavePlayerListFrom(const StatusList& list) {
  for (const Ptr<common::LobbyPlayerStatusInfo>& record : list) {
    if (!record) continue;
    // The old entry is looked up before it is removed, since it may be the only source of the
    // member's record once the hero is gone. If user 7 is listed and a second TEMP_LEAVE comes
    // without a player, the entry is taken out and put back, leaving one.
    Ptr<common::LobbyPlayer> kept;
    for (const auto& entry : m_tempLeavePlayerList) {
      if (entry->userId == record->userId) {
        kept = entry;
        break;
      }
    }
    // Done for every status, so a JOIN or LEAVE simply ends the member's time on the list.
    RemoveTempLeavePlayerList(record->userId);
    if (record->status != LobbyPlayerStatus::LOBBY_PLAYER_STATUS_TEMP_LEAVE) continue;
    const Ptr<AcLobbyPlayer> player = LobbyPlayerOf(record->userId);
    // The live player's record wins over the kept one. With neither at hand, the user is not
    // listed.
    if (player && player->LobbyPlayerLink()) kept = player->LobbyPlayerLink();
    if (kept) m_tempLeavePlayerList.push_back(kept);
  }
}

void AcLobbyPlayerStatusManager::OnReceiveUpdatePlayerStatusList(const StatusList& list) {
  if (!m_ownerHero) return;
  // Must run before the records are applied: applying another member's TEMP_LEAVE asks the
  // controller to remove that player, and the lookup of its member record could then fail.
  UpdateTempLeavePlayerListFrom(list);
  for (const Ptr<common::LobbyPlayerStatusInfo>& record : list) {
    if (record) OnReceiveUpdatePlayerStatus(record);
  }
  // Published after the loop, so listeners find every record already applied. Null entries are
  // skipped above but are still in the list sent out.
  MessageBroker::Default().Publish(Lobby::AcLobbyEvents::UpdatePlayerStatuses::Get(list));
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
    // Nothing is stored in this case, as there is no member record to hold the status.
    return;
  }
  const Ptr<common::LobbyPlayer>& member = player->LobbyPlayerLink();
  // A copy of the state before this record. A member without a status is compared as a default
  // one.
  const common::LobbyPlayerStatusInfo current =
      member->statusInfo ? *member->statusInfo : common::LobbyPlayerStatusInfo{};
  switch (record->status) {
    case LobbyPlayerStatus::LOBBY_PLAYER_STATUS_JOIN:
      switch (record->adapterStatus) {
        case LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_NONE:
          UpdateStatusAdapterNone(current, *record, isOwn);
          break;
        case LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_RESERVE:
          UpdateStatusAdapterReserve(*record, isOwn);
          break;
        case LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_JOIN:
          UpdateStatusAdapterJoin(current, record, isOwn);
          break;
        case LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_COMPLETE:
          UpdateStatusAdapterComplete(*record, isOwn);
          break;
        // An ENTRANT record ends up here with nothing to show, but it is still stored below;
        // UpdateStatusAdapterNone relies on it when the host leaves.
        default: break;
      }
      break;
    case LobbyPlayerStatus::LOBBY_PLAYER_STATUS_TEMP_LEAVE:
    case LobbyPlayerStatus::LOBBY_PLAYER_STATUS_LEAVE: UpdateStatusLeave(*record, isOwn); break;
    case LobbyPlayerStatus::LOBBY_PLAYER_STATUS_KICKED: UpdateStatusKicked(*record, isOwn); break;
    default: break;
  }
  // Replaces the status whichever branch ran. Moving this above the switch would not change
  // `current`, but code called by the handlers would then read the new status through OwnStatus.
  member->statusInfo = record;
}

// For the local player, the reason picks the message, and a reason without a case just clears the
// panels.
void AcLobbyPlayerStatusManager::UpdateStatusAdapterNone(
    const common::LobbyPlayerStatusInfo& current, const common::LobbyPlayerStatusInfo& record,
    bool isOwn) {
  if (!isOwn) return AcLobbyGuiPlayerNameManager::HideAdapterIcon(record.userId);
  switch (record.statusReason) {
    case LobbyPlayerStatusReason::LOBBY_PLAYER_STATUS_REASON_CAPACITY_OVER:
      ShowLobbyInformation("TX_LOBBY_ADAPTER_CAPACITY_OVER");
      break;
    case LobbyPlayerStatusReason::LOBBY_PLAYER_STATUS_REASON_BLOCK:
      ShowLobbyInformation("TX_LOBBY_ADAPTER_BLOCK");
      break;
    case LobbyPlayerStatusReason::LOBBY_PLAYER_STATUS_REASON_BLOCKED:
      ShowLobbyInformation("TX_LOBBY_ADAPTER_BLOCKED");
      break;
    case LobbyPlayerStatusReason::LOBBY_PLAYER_STATUS_REASON_ADAPTER_HOST_LEAVE:
      // What the host's leaving means depends on the previous status. An entrant repeats the last
      // request with `isForce` set and sees no message; a joined player has the window closed,
      // after a message if the gate led to a custom lounge.
      if (current.adapterStatus == LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_ENTRANT &&
          m_lastRequestAdapterParam.IsValid()) {
        const AdapterRequestParam last = m_lastRequestAdapterParam;
        EnterAdapter(last.Adapter.Get(), last.BattlePlayer, last.LobbyAdapterStatus, true);
      } else if (current.adapterStatus == LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_JOIN) {
        if (current.adapterType == LobbyAdapterType::LOBBY_ADAPTER_TYPE_LOBBY_CUSTOM) {
          ShowLobbyInformation("TX_LOBBY_ADAPTER_MENU_CANCEL_HOST");
        }
        if (Main::Windows::WindowsManager::IsValid()) {
          Main::Windows::WindowsManager::Instance()->CloseWindow();
        }
      }
      break;
    default: break;
  }
  // Reached for every reason, including after a repeated request, so the panel and icon of the old
  // entry do not linger.
  HideOwnAdapterPanels(record.userId);
}

void AcLobbyPlayerStatusManager::UpdateStatusAdapterReserve(
    const common::LobbyPlayerStatusInfo& record, bool isOwn) {
  if (!isOwn || !AcLobbyViewManager::IsValid()) return;
  const int adapterId = record.adapterId;
  // The callback runs later, when `record` may no longer exist, so the gate id is captured by
  // value.
  AcLobbyViewManager::Instance()->ShowAdapterMenu(true, adapterId, [this, adapterId] {
    ShowLobbyInformation("TX_LOBBY_ADAPTER_MENU_CANCEL");
    LeaveAdapter(adapterId, false, {});
  });
}

void AcLobbyPlayerStatusManager::UpdateStatusAdapterJoin(
    const common::LobbyPlayerStatusInfo& current, const Ptr<common::LobbyPlayerStatusInfo>& record,
    bool isOwn) {
  // True just once per entry: the record is stored afterwards, so its type is no longer UNKNOWN
  // when the next one arrives. For example, a guest's first BATTLE_ARENA record calls
  // JoinArenaRoom, and a second one finds BATTLE_ARENA in `current` and only shows the icon. A
  // host never qualifies.
  const bool isFirstGuestJoin = isOwn && !record->isAdapterHost &&
                                current.adapterType == LobbyAdapterType::LOBBY_ADAPTER_TYPE_UNKNOWN;
  if (record->adapterType == LobbyAdapterType::LOBBY_ADAPTER_TYPE_LOBBY_CUSTOM) {
    if (isOwn && AcLobbyGuiAdapterInfoManager::IsValid()) {
      AcLobbyGuiAdapterInfoManager::Instance()->ShowCustomLounge(
          record->adapterId, record->createRoomName, record->isAdapterHost);
    }
    AcLobbyGuiPlayerNameManager::ShowAdapterIcon(
        LobbyAdapterJoinType::LOBBY_ADAPTER_JOIN_TYPE_LOUNGE, record->userId);
  } else if (IsArenaType(record->adapterType)) {
    if (isFirstGuestJoin) return JoinArenaRoom(record);
    // Arena gates use the red icon whatever join type the record carries; custom battles below use
    // the record's own.
    AcLobbyGuiPlayerNameManager::ShowAdapterIcon(LobbyAdapterJoinType::LOBBY_ADAPTER_JOIN_TYPE_RED,
                                                 record->userId);
  } else if (record->adapterType == LobbyAdapterType::LOBBY_ADAPTER_TYPE_BATTLE_CUSTOM) {
    if (!isFirstGuestJoin) {
      return AcLobbyGuiPlayerNameManager::ShowAdapterIcon(record->adapterJoinType, record->userId);
    }
    // A guest who cannot join is marked as failed and leaves the gate, without the join type
    // window being opened.
    if (!AcLobbyUtility::CanJoinCustomBattle()) {
      IsFailedEnterAdapter = true;
      return LeaveAdapter(record->adapterId, false, {});
    }
    if (Main::Windows::WindowsManager::IsValid()) {
      Main::Windows::WindowsManager::Instance()
          ->Show<Lobby::Windows::AcLobbyGuiSelectBattleJoinType>(record);
    }
  }
}

// Completing a custom lounge gate moves the local player to the created room, and the early return
// leaves the icon alone. Every other completion only hides the icon.
void AcLobbyPlayerStatusManager::UpdateStatusAdapterComplete(
    const common::LobbyPlayerStatusInfo& record, bool isOwn) {
  if (isOwn && record.adapterType == LobbyAdapterType::LOBBY_ADAPTER_TYPE_LOBBY_CUSTOM) {
    AcLobbyUtility::MoveCustomLounge(record.createRoomId, static_cast<int>(record.serverId),
                                     record.password)
        .Subscribe(this, [](Unit) {});
    return;
  }
  AcLobbyGuiPlayerNameManager::HideAdapterIcon(record.userId);
}

void AcLobbyPlayerStatusManager::UpdateStatusLeave(const common::LobbyPlayerStatusInfo& record,
                                                   bool isOwn) {
  if (!isOwn) {
    if (AcLobbyController* controller = AcLobbyController::Lobby()) {
      controller->LeavePlayer(record.userId);
    }
    return;
  }
  // Other reasons for the local player's leaving need no reaction here; the caller still stores
  // the status.
  if (record.statusReason !=
      LobbyPlayerStatusReason::LOBBY_PLAYER_STATUS_REASON_ADAPTER_TIME_LIMIT) {
    return;
  }
  // Comes before the dialog check, so the network is paused even when no dialog can be shown.
  AcLobbyNetworkUtility::PauseNetwork();
  if (!OutgameDialogManager::IsValid()) return;
  OutgameDialogManager::Instance()->ShowInfomationDialog(
      LobbyText("TX_LOBBY_TITLE"), LobbyText("TX_LOBBY_ERROR_ADAPTER_TIME_LIMIT"), [this] {
        // Re-entry is chained to the leave and starts only once that has emitted. If every leave
        // attempt fails, nothing is emitted and the lobby is not entered again from here.
        LeaveMatchingRoomAsObservable(true)
            .SelectMany([](Unit) { return AcLobbyUtility::ReEntrySameLobby(); })
            .Subscribe(this, [](Unit) {});
      });
}

void AcLobbyPlayerStatusManager::UpdateStatusKicked(const common::LobbyPlayerStatusInfo& record,
                                                    bool isOwn) {
  // For another member a kick is the same as a leave: the controller removes the hero.
  if (!isOwn) return UpdateStatusLeave(record, false);
  AcLobbyNetworkUtility::PauseNetwork();
  // Unlike the time limit case, the rooms are left first and the dialog with the reload follows.
  LeaveMatchingRoomAsObservable(true).Subscribe(this, [](Unit) {
    AcLobbyUtility::ShowErrorDialogAndReloadMainScene(LobbyText("TX_LOBBY_TITLE"),
                                                      LobbyText("TX_LOBBY_FORCE_LEAVE"));
  });
}

}  // namespace varnex
