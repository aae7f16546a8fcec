/*
 * Ties the settings window's exit entry to leaving the lounge. Once the question is confirmed,
 * LeaveLounge blocks the views and leaves the gate if there is a status manager, then SendLeave
 * asks the server to take the member out. Its answer lifts the block and, on success, changes to
 * the main scene.
 */
#include "lobby/ui/root/lobby_gui_menu.h"

#include "app/game_status.h"
#include "app/scene_name_define.h"
#include "app/settings/config_menue_window.h"
#include "engine/io/input.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "lobby/world/lobby_utility.h"
#include "lobby/world/root/lobby_main.h"
#include "lobby/world/status/lobby_player_status_manager.h"
#include "masterdata/text/text_table.h"
#include "net/server/observable_lobby_socket.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/main_content_view_manager.h"
#include "protocol/common/lobby_player.h"
#include "protocol/lobbymessage/chat_room.h"

namespace varnex {
namespace {

using Main::Common::MainContentViewManager;
using Network::WebSocket::ObservableLobbySocket;

void SetViewBlocking(bool isBlocked) {
  if (MainContentViewManager::IsValid()) MainContentViewManager::Instance()->SetBlocking(isBlocked);
}

}  // namespace

void AcLobbyGuiMenu::SendLeave() {
  // The room can be null here; the request then carries room id 0.
  const Ptr<AcGameStatus::LobbyRoom>& room = AcGameStatus::Instance()->lobbyRoom;
  ObservableLobbySocket::Request(
      lobbymessage::ReqLeaveChatRoom{
          .roomId = room ? room->roomId : 0,
          .reason = common::LobbyPlayerStatusReason::LOBBY_PLAYER_STATUS_REASON_NONE})
      .Subscribe(
          this,
          [](const auto&) {
            // Both outcomes lift the block set in LeaveLounge. After an error the scene stays, so
            // the member can try again.
            SetViewBlocking(false);
            AcLobbyUtility::ChangeSceneWithCloseTransitionBlack(AcSceneNameDefine::Main);
          },
          [](const StreamError&) { SetViewBlocking(false); });
}

void AcLobbyGuiMenu::Describe(Schema<AcLobbyGuiMenu>& schema) {
  schema.VARNEX_FIELD(m_btnMenu).Required();
}

VARNEX_COMPONENT(AcLobbyGuiMenu);

void AcLobbyGuiMenu::OnStart() {
  m_btnMenu->Clicked().Subscribe(this, [] { AcConfigMenueWindow::Open(); });
  // This callback is registered without an owner to end it, so it holds a Ref and checks it again
  // when the dialog is confirmed, by which time the component may be gone.
  AcConfigMenueWindow::RegistOnExitCallback([self = Ref(this)] {
    OutgameDialogManager::Instance()->ShowConfirmCancelDialog(
        AcMasterDataText::GetText(TEXT_ID_LOBBY("TX_LOBBY_TITLE")),
        AcMasterDataText::GetText(TEXT_ID_LOBBY("TX_LOBBY_CONFIRM_LEAVE")), [self] {
          if (self) self->LeaveLounge();
        });
  });
}

void AcLobbyGuiMenu::OnUpdate() {
  if (AcConfigMenueWindow::IsOpen() && Input::WasKeyPressed(Key::Escape)) {
    AcConfigMenueWindow::Close();
  }
}

void AcLobbyGuiMenu::LeaveLounge() {
  SetViewBlocking(true);
  if (!AcLobbyMain::IsValid() || !AcLobbyMain::Instance()->LobbyPlayerStatusManagerLink()) {
    SendLeave();
    return;
  }
  const Ptr<common::LobbyPlayer>& owner = AcLobbyMain::Instance()->OwnerLobbyPlayer();
  // Without an owner or a status the id is 0, and LeaveAdapter is still called, since its callback
  // is what sends the leave request.
  const int adapterId = owner && owner->statusInfo ? owner->statusInfo->adapterId : 0;
  AcLobbyMain::Instance()->LobbyPlayerStatusManagerLink()->LeaveAdapter(adapterId, true,
                                                                        [self = Ref(this)] {
                                                                          if (self)
                                                                            self->SendLeave();
                                                                        });
}

}  // namespace varnex
