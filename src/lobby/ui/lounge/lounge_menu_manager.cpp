/*
 * Routes requests from the home to the lounge list, the creation form and the lounges themselves.
 * Broker messages open the list or start a custom join. That join first settles the lounge still
 * held, asks for a password if the room has one, reserves a place on the room's lobby server and
 * then moves the scene. SetBlocking holds off the player around the network steps, so success,
 * stream errors and failed results from the notification stream each have to lift it again.
 */
#include "lobby/ui/lounge/lounge_menu_manager.h"

#include "app/game_status.h"
#include "data/observable_user_data.h"
#include "data/user_ex.h"
#include "engine/reactive/message_broker.h"
#include "engine/scene/schema.h"
#include "lobby/ui/lounge/lounge_create_view.h"
#include "lobby/ui/lounge/lounge_list.h"
#include "lobby/ui/lounge/lounge_view.h"
#include "lobby/world/lobby_network_utility.h"
#include "lobby/world/lobby_utility.h"
#include "masterdata/text/text_table.h"
#include "net/server/observable_lobby_socket.h"
#include "net/server/result_exception.h"
#include "net/server/ui/observable_socket_ui.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/footer_menu.h"
#include "outgame/home/home_util.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/main_events.h"
#include "outgame/home/sound_names.h"
#include "outgame/home/windows_manager.h"
#include "outgame/windows/input_password.h"
#include "protocol/common/chat_room.h"
#include "protocol/lobbymessage/chat_room.h"
#include "protocol/lobbypacket/lobby_packet.h"
#include "protocol/message/chat_room.h"

namespace varnex::Main::Sns::Lounge {
namespace {

using CacheData::ObservableUserData;
using Network::WebSocket::LobbyResultException;
using Network::WebSocket::ObservableLobbySocket;
using Network::WebSocket::ObservableSocketUI;
using OpenLounge = Events::MainContentViewEvents::ShowMenuLounge;
using JoinLounge = Events::MainContentViewEvents::JoinCustomLounge;

// The lounge that the server counts the player in: its lobby server and id, (0, 0) for none.
std::pair<int, int64_t> JoinedLounge() {
  const auto& joined = ObservableUserData::JoinedChatRoom();
  // The null test on the front entry has to precede the dereference below: the list holds
  // pointers, and an entry may be null.
  if (!joined || joined->joinedChatRoomList.empty() || !joined->joinedChatRoomList.front()) {
    return {0, 0};
  }
  const common::ChatRoomInfo& room = *joined->joinedChatRoomList.front();
  // A room without server info still counts as joined: room 57 without it gives (0, 57), not (0,
  // 0).
  return {room.serverInfo ? room.serverInfo->serverId : 0, room.roomId};
}

// Without a loaded user record the answer is false, so a join tried that early ends in the
// not-prime dialog.
bool IsPrime() {
  const auto& user = ObservableUserData::User();
  return user && UserEx::IsPrime(user);
}

void ShowLobbyAnswer(TextKey message) {
  OutgameDialogManager::Instance()->ShowInfomationDialog(
      AcMasterDataText::GetText(TEXT_ID_MAIN("TX_HOME_COMMON_ERROR")),
      AcMasterDataText::GetText(message));
}

}  // namespace

void LoungeMenuManager::Describe(Schema<LoungeMenuManager>& schema) {
  schema.VARNEX_FIELD(m_menuLoungeView).Required();
  // The creation form is optional, unlike the list above. ShowCreateLounge therefore tests its
  // reference, while ShowMenuLounge uses the list's directly.
  schema.VARNEX_FIELD(m_LoungeCreateView);
}

VARNEX_COMPONENT(LoungeMenuManager);

// The lobby server reports a gone lounge and a lapsed pass only here, and drops the request that
// met them: the block that its join took is lifted here.
void LoungeMenuManager::OnStart() {
  ObservableLobbySocket::NotifySync().Subscribe(
      this, [](const Ptr<lobbypacket::LobbyPacket>& packet) {
        if (!packet || !packet->session) return;
        const lobbypacket::Result result = packet->session->result;
        // Successful packets must leave the block alone, because a join may still be waiting
        // behind it.
        if (result == lobbypacket::Result::SUCCESS) return;
        SetBlocking(false);
        ObservableSocketUI::Loading(false);
        // Other failures lift the block without a dialog here. A wrong password, for one, is
        // answered in the error handler of requestReserveChatRoom.
        if (result == lobbypacket::Result::ERROR_CHATROOM_NOT_FOUND) {
          ShowLobbyAnswer(TEXT_ID_NETWORK("ERROR_CHATROOM_NOT_FOUND"));
        } else if (result == lobbypacket::Result::ERROR_NOT_PRIME) {
          ShowLobbyAnswer(TEXT_ID_NETWORK("ERROR_NOT_PRIME"));
        }
      });
  MessageBroker::Default().Receive<OpenLounge>().Subscribe(
      this, [this](const OpenLounge& message) { ShowMenuLounge(message.IsStack()); });
  MessageBroker::Default().Receive<JoinLounge>().Subscribe(this, [this](const JoinLounge& join) {
    JoinCustomLounge(join.ServerId(), join.RoomId(), join.PasswordFlg(), join.RoomName(),
                     join.HostUserId());
  });
}

// Static, so that stream handlers can call it without capturing the manager. Without a content
// view manager the call does nothing.
void LoungeMenuManager::SetBlocking(bool isBlocked) {
  if (const Ref<Common::MainContentViewManager> manager = Common::MainContentView::Manager()) {
    manager->SetBlocking(isBlocked);
  }
}

void LoungeMenuManager::ShowMenuLounge(bool aIsStack, bool isTestMode) {
  Util::HomeUtilBase::PlaySeStatic(Util::SoundSeMain::SE_UI_WINDOW_OPEN00);
  // Set before the view shows, because the view hands the flag to its list with each page that it
  // loads. The overload with one argument passes false, which clears a test mode left from an
  // earlier opening.
  m_menuLoungeView->isTestMode = isTestMode;
  if (aIsStack) {
    m_menuLoungeView->Show();
  } else {
    m_menuLoungeView->ShowNoStack();
  }
}

void LoungeMenuManager::ShowCreateLounge(bool aIsStack) {
  // Tested before the sound, so that nothing is heard when there is no form to open.
  if (!m_LoungeCreateView) return;
  Util::HomeUtilBase::PlaySeStatic(Util::SoundSeMain::SE_UI_WINDOW_OPEN00);
  if (aIsStack) {
    m_LoungeCreateView->Show();
  } else {
    m_LoungeCreateView->ShowNoStack();
  }
}

void LoungeMenuManager::JoinPublicLounge() {
  // Refused before the block is taken, so this way out has nothing to lift.
  if (!IsPrime()) {
    showNotPrimeDialog();
    return;
  }
  const auto [serverId, roomId] = JoinedLounge();
  SetBlocking(true);
  // A stream ends either in an error or by completing, never in both, so each of the two handlers
  // has to lift the block. The value itself needs no work.
  AcLobbyUtility::MovePublicLounge(serverId, roomId)
      .Subscribe(
          this, [](Unit) {},
          [](const StreamError& error) {
            SetBlocking(false);
            ShowErrorDialog(error);
          },
          [] { SetBlocking(false); });
}

void LoungeMenuManager::JoinCustomLounge(int serverId, int64_t roomId, bool passwordFlg,
                                         std::string roomName, int hostUserId) {
  SetBlocking(true);
  const auto [joinedServerId, joinedRoomId] = JoinedLounge();
  // Holds copies of all that the reservation needs, because the password window may answer long
  // after this method has returned. The scene move is passed on as the success handler and so
  // waits for the server's consent.
  const auto enter = [this, serverId, roomId, roomName, hostUserId](const std::string& password) {
    requestReserveChatRoom(serverId, roomId, password, [roomId, roomName, hostUserId] {
      AcLobbyUtility::MoveLobbyScene(common::ChatType::CHAT_TYPE_PRIVATE, roomId, roomName,
                                     hostUserId);
    });
  };
  // The held lounge and the wanted one are both passed, and the reservation starts from this
  // step's value. A failure here ends the join: the block is lifted and no dialog is opened by
  // this handler.
  AcLobbyUtility::LeaveChatRoomIfNeeded(joinedServerId, joinedRoomId, serverId, roomId)
      .Subscribe(
          this,
          [passwordFlg, enter](Unit) {
            // An open room goes straight to the reservation. For a locked one nothing is reserved
            // until the window hands back a text.
            if (!passwordFlg) {
              enter("");
              return;
            }
            Windows::WindowsManager::Instance()->Show<Windows::InputPassword>(
                Windows::InputPassword::Info{.Password = "",
                                             .Notice = AcMasterDataText::GetText(TEXT_ID_MAIN(
                                                 "TX_MAIN_LOUNGE_CONFIRM_PASSWORD_NOTICE"))},
                [enter](const std::string& password) { enter(password); });
          },
          [](const StreamError&) { SetBlocking(false); }, [] { SetBlocking(false); });
}

void LoungeMenuManager::requestReserveChatRoom(int serverId, int64_t roomId,
                                               const std::string& password,
                                               std::function<void()> successHandler) {
  if (!IsPrime()) {
    showNotPrimeDialog();
    return;
  }
  SetBlocking(true);
  // The order matters: the connection moves to the room's server first, then the session is given
  // the room's id, and then the reservation is sent. A failure in any of these steps lands in the
  // error handler below.
  AcLobbyNetworkUtility::ChangeChatServerIfNeeded(serverId)
      .SelectMany([roomId, password](Unit) {
        ObservableLobbySocket::SetSessionRoomId(roomId);
        return ObservableLobbySocket::Request(
            lobbymessage::ReqReserveChatRoom{.roomId = roomId, .password = password});
      })
      .Subscribe(
          this,
          [successHandler](const auto&) {
            // Lifted before the handler runs, so that the scene move does not start under this
            // request's block.
            SetBlocking(false);
            successHandler();
          },
          [this, roomId](const StreamError& error) {
            SetBlocking(false);
            ShowErrorDialog(error);
            // Errors of other kinds, such as a broken connection, carry no lobby result and leave
            // this pointer null.
            const auto* refusal = error.As<LobbyResultException>();
            // A refused password proves that the room has one, even if it was listed as open.
            // Example: a join with passwordFlg false is refused for its password, and the list
            // then marks that room as locked.
            if (refusal &&
                refusal->Result() == lobbypacket::Result::ERROR_CHATROOM_INCORRECT_PASSWORD &&
                m_menuLoungeView) {
              m_menuLoungeView->UpdatePasswordFlag(roomId, true);
            }
          });
}

// Confirming opens the gacha menu. Nothing of the refused join is kept, so the player has to start
// it again afterwards.
void LoungeMenuManager::showNotPrimeDialog() {
  OutgameDialogManager::Instance()->ShowConfirmCancelDialog(
      AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_LOUNGE_TITLE")),
      AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_LOUNGE_NOT_PRIME_MESSAGE")),
      [] { FooterMenu::Instance()->ShowGachaMenu(true, true, true); },
      AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_LOUNGE_NOT_PRIME_TO_SHOP")),
      AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_LOUNGE_NOT_PRIME_CANCEL")));
}

}  // namespace varnex::Main::Sns::Lounge
