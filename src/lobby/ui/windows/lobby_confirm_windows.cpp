/*
 * Asks the host to confirm a kick or a change of host, sends the request over the lobby socket,
 * and brings this device's own state into line once the server agrees. Each window gets its target
 * member through its argument in BeforeOpen, and the request later reads that member from item.
 * Nothing local changes before the answer, so a failed request leaves the room's data as it was.
 */
#include "lobby/ui/windows/lobby_confirm_windows.h"

#include "app/game_status.h"
#include "data/observable_user_data.h"
#include "engine/base/format.h"
#include "engine/reactive/message_broker.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "lobby/ui/lobby_events.h"
#include "lobby/ui/members/lobby_player_extensions.h"
#include "lobby/world/heroes/lobby_controller.h"
#include "lobby/world/lobby_network_utility.h"
#include "masterdata/text/text_table.h"
#include "net/server/observable_lobby_socket.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/main_content_view_manager.h"
#include "protocol/common/chat_message.h"
#include "protocol/common/lobby_player.h"
#include "protocol/lobbymessage/chat_room.h"
#include "protocol/structure/user.h"

namespace varnex::Lobby::Windows {
namespace {

using Main::CacheData::ObservableUserData;
using Network::WebSocket::ObservableLobbySocket;

// Gives 0 as long as no user data is loaded.
int OwnUserId() {
  const Ptr<structure::User>& user = ObservableUserData::User();
  return user ? user->userId : 0;
}

int64_t LobbyRoomId() {
  const Ptr<AcGameStatus::LobbyRoom>& room = AcGameStatus::Instance()->lobbyRoom;
  return room ? room->roomId : 0;
}

}  // namespace

void LobbyConfirmMemberKick::Describe(Schema<LobbyConfirmMemberKick>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(submitButton).Required();
  schema.VARNEX_FIELD(targetUser);
}

VARNEX_COMPONENT(LobbyConfirmMemberKick);

void LobbyConfirmMemberKick::OnWindowStart() {
  submitButton->Clicked().Subscribe(this, [this] { RequestKick(); });
}

// The callback is taken anew at each opening, so one left from an earlier member never runs for
// this one.
void LobbyConfirmMemberKick::BeforeOpen(const Argument& shown) {
  targetUser.Fill(shown.TargetUser);
  onKick = shown.OnKick;
}

// Every tap sends one more request, and every answer removes the member once more.
void LobbyConfirmMemberKick::RequestKick() {
  if (!item.TargetUser) return;
  // The id is copied into the answer's handler, which therefore acts on the member the request
  // named even if item has changed by then.
  const int kicked = item.TargetUser->userId;
  ObservableLobbySocket::Request(lobbymessage::ReqKickChatRoom{.roomId = LobbyRoomId(),
                                                               .hostUserId = OwnUserId(),
                                                               .kickUserId = kicked})
      .Subscribe(
          this,
          [this, kicked](const auto&) {
            // The lobby's controller may be gone when the answer arrives; the steps after it run
            // all the same.
            if (AcLobbyController* controller = AcLobbyController::Lobby()) {
              controller->LeavePlayer(kicked);
            }
            // Listeners get a list with this one member, marked as kicked and in no adapter, so
            // they learn of the kick without knowing this window.
            MessageBroker::Default().Publish(AcLobbyEvents::UpdatePlayerStatuses::Get(
                {MakePtr<common::LobbyPlayerStatusInfo>(common::LobbyPlayerStatusInfo{
                    .userId = kicked,
                    .status = common::LobbyPlayerStatus::LOBBY_PLAYER_STATUS_KICKED,
                    .adapterStatus = common::LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_NONE})}));
            // The callback is optional, and calling an empty std::function would throw.
            if (onKick) onKick();
            Close();
          },
          [](const StreamError&) {});
}

void LobbyConfirmTransferHost::Describe(Schema<LobbyConfirmTransferHost>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(submitButton).Required();
  schema.VARNEX_FIELD(currentHost);
  schema.VARNEX_FIELD(targetUser);
}

VARNEX_COMPONENT(LobbyConfirmTransferHost);

void LobbyConfirmTransferHost::OnWindowStart() {
  submitButton->Clicked().Subscribe(this, [this] { RequestTransferHost(); });
}

// The current host shown is the player itself, as only the host hands the role on.
// RequestTransferHost turns the button off, so each opening has to turn it on again.
void LobbyConfirmTransferHost::BeforeOpen(const Argument& shown) {
  currentHost.Fill(ObservableUserData::User());
  targetUser.Fill(shown.TargetUser);
  submitButton->SetInteractable(true);
}

void LobbyConfirmTransferHost::RequestTransferHost() {
  if (!item.TargetUser) return;
  // A pointer of its own keeps the member alive for the answer, which needs both the id and the
  // name after the window has closed.
  const Ptr<common::LobbyPlayer> target = item.TargetUser;
  // Turned off before sending, so a second tap can't send a second transfer.
  submitButton->SetInteractable(false);
  ObservableLobbySocket::Request(
      lobbymessage::ReqTransferHostChatRoom{.roomId = LobbyRoomId(),
                                            .currentHostUserId = OwnUserId(),
                                            .nextHostUserId = target->userId})
      .Subscribe(
          this,
          [this, target](const auto&) {
            // The stored room is updated at once, so code that asks it for the host sees the new
            // one without waiting for other news. The room may have been left meanwhile, hence the
            // check.
            if (const Ptr<AcGameStatus::LobbyRoom>& room = AcGameStatus::Instance()->lobbyRoom) {
              room->hostUserId = target->userId;
            }
            Close();
            Main::Common::MainContentViewManager::Instance()->OnClickBackButton();
            const std::string line =
                Format(AcMasterDataText::GetText(TEXT_ID_LOBBY("TX_LOBBY_NOTIFY_TRANSFER_HOST")),
                       LobbyPlayer_Extensions::Name(target));
            // The notice goes to the lounge's chat as a system line. Its result is ignored,
            // because the transfer itself is already done by then.
            AcLobbyNetworkUtility::SendChat(common::MessageType::MESTYPE_SYSTEM, line, 0)
                .Subscribe(this, [](bool) {}, [](const StreamError&) {});
          },
          ShowErrorDialog);
}

}  // namespace varnex::Lobby::Windows
