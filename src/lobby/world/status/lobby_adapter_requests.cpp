// The gate requests of the player status manager: enter, leave and fix.

#include "app/game_status.h"
#include "data/observable_user_data.h"
#include "lobby/ui/adapter/lobby_gui_adapter_info_manager.h"
#include "lobby/ui/lobby_gui_controller.h"
#include "lobby/ui/plates/lobby_gui_player_name_manager.h"
#include "lobby/world/lobby_network_utility.h"
#include "lobby/world/lobby_view_manager.h"
#include "lobby/world/status/lobby_adapter.h"
#include "lobby/world/status/lobby_player_status_manager.h"
#include "masterdata/text/text_table.h"
#include "net/server/observable_lobby_socket.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "protocol/common/lobby_player.h"
#include "protocol/lobbymessage/adapter.h"

namespace varnex {
namespace {

using common::LobbyAdapterStatus;
using Network::WebSocket::ObservableLobbySocket;

// Enter and leave requests poll this once a frame and go out only when no lobby answer is pending
// and the network is not paused. MoveToBattle pauses it, so a gate request made on the way to a
// battle waits here.
bool IsLobbyBusy() {
  return ObservableLobbySocket::IsWaitResponse() || AcLobbyNetworkUtility::IsPauseNetwork();
}

// Yields 0 when there is no lobby room. The room is looked up again at each call, so a request
// made after a wait carries the room of that moment.
int64_t LobbyRoomId() {
  const Ptr<AcGameStatus::LobbyRoom>& room = AcGameStatus::Instance()->lobbyRoom;
  return room ? room->roomId : 0;
}

void BlockGui(bool isBlocking) {
  if (AcLobbyGuiController::IsValid()) AcLobbyGuiController::Instance()->SetBlocking(isBlocking);
}

void ShowLoading(bool isShown) {
  if (AcLobbyGuiController::IsValid()) AcLobbyGuiController::Instance()->Loading(isShown);
}

}  // namespace

// A member who holds or has joined a gate can enter none. One who is an entrant cannot ask for
// ENTRANT again but may still ask for RESERVE, which then depends only on IsFailedEnterAdapter,
// the flag JoinArenaRoom raises when the player may not join the battle.
bool AcLobbyPlayerStatusManager::CanEnterAdapter(LobbyAdapterStatus requested) const {
  const LobbyAdapterStatus own =
      OwnStatus() ? OwnStatus()->adapterStatus : LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_NONE;
  if (own == LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_RESERVE ||
      own == LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_JOIN) {
    return false;
  }
  if (requested == LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_ENTRANT &&
      own == LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_ENTRANT) {
    return false;
  }
  return !IsFailedEnterAdapter;
}

// The newest request wins: an earlier one still waiting for the lobby is stopped and never sent.
void AcLobbyPlayerStatusManager::EnterAdapter(AcLobbyAdapter* adapter, Ptr<AcBattlePlayer> player,
                                              LobbyAdapterStatus status, bool isForce) {
  if (!AcGameStatus::Instance()->lobbyRoom || !adapter) return;
  m_enterAdapterRoutine.Stop();
  m_enterAdapterRoutine =
      StartRoutine(StepEnterAdapter(adapter, std::move(player), status, isForce));
}

Routine AcLobbyPlayerStatusManager::StepEnterAdapter(Ref<AcLobbyAdapter> adapter,
                                                     Ptr<AcBattlePlayer> player,
                                                     LobbyAdapterStatus status, bool isForce) {
  while (IsLobbyBusy()) co_await NextFrame();
  // Checked after the wait, since the gate or the member's own status may have changed meanwhile.
  // Forcing skips the status rule but not the need for a gate.
  if (!adapter || (!isForce && !CanEnterAdapter(status))) co_return;
  m_lastRequestAdapterParam.SetData(adapter.Get(), player, status);
  BlockGui(true);
  // The id is copied out so that the answer's handler does not depend on the gate still existing.
  const int adapterId = adapter->AdapterId();
  ObservableLobbySocket::Request(
      lobbymessage::ReqEnterAdapter{
          .roomId = LobbyRoomId(),
          .adapterId = adapterId,
          .lobbyAdapterStatus = status,
          .isJoinCompetition = Main::CacheData::ObservableUserData::CanPlayCompetitionBattleOnly()})
      .Subscribe(
          this,
          [this, adapterId](const Ptr<lobbymessage::ResEnterAdapter>& answer) {
            // Set only on success; a failed request leaves the previous id and just unblocks the
            // GUI.
            AcGameStatus::Instance()->LastEnteredAdapterId = adapterId;
            OnReceiveUpdatePlayerStatusList(answer->statusInfoList);
            BlockGui(false);
          },
          [](const StreamError&) { BlockGui(false); });
}

void AcLobbyPlayerStatusManager::LeaveAdapter(int adapterId, bool isLeaveChatRoom,
                                              std::function<void()> onLeft) {
  // A leave still waiting to be sent gives way to this one, but its caller is answered.
  if (m_leaveAdapterRoutine.IsRunning()) {
    m_leaveAdapterRoutine.Stop();
    if (auto displaced = std::exchange(m_leaveAdapterCallback, {})) displaced();
  }
  // Stored before the routine starts, because the routine takes the callback from this member once
  // the lobby is free.
  m_leaveAdapterCallback = std::move(onLeft);
  m_leaveAdapterRoutine = StartRoutine(StepLeaveAdapter(adapterId, isLeaveChatRoom));
}

Routine AcLobbyPlayerStatusManager::StepLeaveAdapter(int adapterId, bool isLeaveChatRoom) {
  while (IsLobbyBusy()) co_await NextFrame();
  // Moving the callback out leaves the member empty, so a later leave cannot call it a second
  // time.
  std::function<void()> onLeft = std::exchange(m_leaveAdapterCallback, {});
  // The local view, panel, icon and remembered request are cleared before any answer, and also
  // when no request follows.
  if (AcLobbyViewManager::IsValid()) AcLobbyViewManager::Instance()->LeaveAdapter();
  if (AcLobbyGuiAdapterInfoManager::IsValid()) AcLobbyGuiAdapterInfoManager::Instance()->Hide();
  AcLobbyGuiPlayerNameManager::HideAdapterIcon(OwnUserId());
  m_lastRequestAdapterParam.Clear();
  // Without a lobby room or a positive gate id there is nothing to send, yet the caller is still
  // answered. Room pushes pass id 0 when the member has no status.
  if (!AcGameStatus::Instance()->lobbyRoom || adapterId <= 0) {
    if (onLeft) onLeft();
    co_return;
  }
  BlockGui(true);
  // Shared by success and failure, so either outcome unblocks the GUI and answers the caller.
  const auto finish = [onLeft] {
    BlockGui(false);
    if (onLeft) onLeft();
  };
  // The game server's room is left first, as that step reads the room id and gate type from the
  // member's own status; the gate is released only afterwards. If the room cannot be left after
  // its retries, the stream stays silent and neither handler below runs, while the lounge is
  // reloaded.
  LeaveMatchingRoomAsObservable(isLeaveChatRoom)
      .SelectMany([adapterId](Unit) {
        return ObservableLobbySocket::Request(
            lobbymessage::ReqLeaveAdapter{.roomId = LobbyRoomId(), .adapterId = adapterId});
      })
      .Subscribe(
          this,
          [this, finish](const Ptr<lobbymessage::ResLeaveAdapter>& answer) {
            // The new statuses are applied before the callback runs, so it sees the state after
            // the leave.
            OnReceiveUpdatePlayerStatusList(answer->statusInfoList);
            finish();
          },
          [finish](const StreamError&) { finish(); });
}

// An empty title or message falls back to its default text separately, so a caller may give only a
// message. The leave starts at once, without waiting for the dialog to be closed.
void AcLobbyPlayerStatusManager::LeaveAdapterDisplayDialog(int adapterId, bool isLeaveChatRoom,
                                                           const std::string& title,
                                                           const std::string& message) {
  if (OutgameDialogManager::IsValid()) {
    OutgameDialogManager::Instance()->ShowInfomationDialog(
        title.empty() ? AcMasterDataText::GetText(TEXT_ID_LOBBY("TX_LOBBY_TITLE")) : title,
        message.empty() ? AcMasterDataText::GetText(TEXT_ID_LOBBY("TX_LOBBY_ADAPTER_MENU_CANCEL"))
                        : message);
  }
  LeaveAdapter(adapterId, isLeaveChatRoom, {});
}

// Sent when the host's own join push arrives, tying the room just made to the gate. The capacity
// comes from that room: a custom room with teams of three and four audience seats gives 2 * 3 + 4
// = 10. Unlike enter and leave, it does not wait for a busy lobby.
void AcLobbyPlayerStatusManager::FixAdapter(int adapterId, common::LobbyAdapterType type,
                                            int64_t createRoomId, int64_t serverId, int capacity,
                                            common::LobbyAdapterJoinType joinType,
                                            const std::string& createRoomName) {
  if (!AcGameStatus::Instance()->lobbyRoom) return;
  BlockGui(true);
  ShowLoading(true);
  ObservableLobbySocket::Request(lobbymessage::ReqFixAdapter{.roomId = LobbyRoomId(),
                                                             .adapterId = adapterId,
                                                             .adapterType = type,
                                                             .createRoomId = createRoomId,
                                                             .serverId = serverId,
                                                             .capacity = capacity,
                                                             .createRoomName = createRoomName,
                                                             .adapterJoinType = joinType})
      .Subscribe(
          this,
          [this](const Ptr<lobbymessage::ResFixAdapter>& answer) {
            OnReceiveUpdatePlayerStatusList(answer->statusInfoList);
            BlockGui(false);
            ShowLoading(false);
          },
          [this, adapterId](const StreamError&) {
            // Block and loading display are lifted before the leave, which sets and lifts its own
            // block. A gate that could not be fixed is given up, with the default texts shown to
            // the host.
            BlockGui(false);
            ShowLoading(false);
            LeaveAdapterDisplayDialog(adapterId, false, {}, {});
          });
}

}  // namespace varnex
