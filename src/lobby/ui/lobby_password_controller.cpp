/*
 * Turns a change-password event into an input window, then a server request, then an update of the
 * room in the lobby's world. Subscribe ties the event to ShowInputPassword, whose first callback
 * hands the typed text to RequestChangePassword. That method compares it with the password in the
 * game status and sends a request only when the two differ. The lobby's controller is told once
 * the server has answered, not when the request goes out.
 */
#include "lobby/ui/lobby_password_controller.h"

#include "app/game_status.h"
#include "data/observable_user_data.h"
#include "engine/reactive/message_broker.h"
#include "lobby/ui/lobby_events.h"
#include "lobby/world/heroes/lobby_controller.h"
#include "lobby/world/root/lobby_main.h"
#include "masterdata/text/text_table.h"
#include "net/server/observable_lobby_socket.h"
#include "outgame/home/windows_manager.h"
#include "outgame/windows/input_password.h"
#include "protocol/lobbymessage/chat_room.h"
#include "protocol/structure/user.h"

namespace varnex::Lobby::AcLobbyPasswordController {

void Subscribe(Component& owner) {
  MessageBroker::Default().Receive<AcLobbyEvents::RequestChangePassword>().Subscribe(
      &owner, [](const auto&) { ShowInputPassword(); });
}

void ShowInputPassword() {
  if (!Main::Windows::WindowsManager::IsValid()) return;
  Main::Windows::WindowsManager::Instance()->Show<Main::Windows::InputPassword>(
      Main::Windows::InputPassword::Info{.Password = "",
                                         .Notice = AcMasterDataText::GetText(TEXT_ID_LOBBY(
                                             "TX_LOBBY_CHANGE_PASSWORD_INFORMATION"))},
      [](const std::string& password) { RequestChangePassword(password); }, [] {});
}

void RequestChangePassword(const std::string& password) {
  const Ptr<AcGameStatus::LobbyRoom>& room = AcGameStatus::Instance()->lobbyRoom;
  // Typing the current password again, say 1234 over 1234, ends here: no request is sent and no
  // message is shown.
  if (!room || password == room->password) return;
  const Ptr<structure::User>& user = Main::CacheData::ObservableUserData::User();
  Network::WebSocket::ObservableLobbySocket::Request(
      lobbymessage::ReqChangePasswordChatRoom{
          .roomId = room->roomId, .hostUserId = user ? user->userId : 0, .newPassword = password})
      .Subscribe(
          ProcessOwner(),
          [password](const auto&) {
            // The answer comes later than the call, so the lobby and its controller are looked up
            // now instead of being captured; if either is gone, nothing is updated.
            if (!AcLobbyMain::IsValid()) return;
            if (const Ref<AcLobbyController>& controller =
                    AcLobbyMain::Instance()->LobbyControllerLink()) {
              controller->ChangeRoomPassword(password);
            }
          },
          [](const StreamError&) {});
}

}  // namespace varnex::Lobby::AcLobbyPasswordController
