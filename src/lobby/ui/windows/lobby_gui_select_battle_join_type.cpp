/*
 * Offers a member at a custom room's gate the choice to play, to watch or to step out, and sends
 * the matching request to the game server. The gate's adapter id and the room's id both come from
 * item, the status info the window was opened with. Joining blocks the screen until the request
 * ends, and a failed or refused join also takes the player out of the gate, so that no one stays
 * in it without having joined.
 */
#include "lobby/ui/windows/lobby_gui_select_battle_join_type.h"

#include "data/observable_user_data.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "lobby/world/root/lobby_main.h"
#include "lobby/world/status/lobby_player_status_manager.h"
#include "net/server/observable_socket.h"
#include "net/server/ui/observable_socket_ui.h"
#include "outgame/home/button_extensions.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/windows_manager.h"
#include "outgame/windows/battle_regulation_confirm.h"
#include "platform/services/measurement.h"
#include "protocol/common/lobby_player.h"
#include "protocol/message/custom_room.h"
#include "protocol/structure/user.h"

namespace varnex::Lobby::Windows {
namespace {

using Main::Common::MainContentViewManager;
using Network::WebSocket::ObservableSocket;
using Network::WebSocket::ObservableSocketUI;

// Switches the view's blocking and the socket's loading state together. Each Block(true) needs its
// Block(false), which the joins leave to Finally so that it runs after success and failure alike.
void Block(bool isBlocking) {
  if (MainContentViewManager::IsValid())
    MainContentViewManager::Instance()->SetBlocking(isBlocking);
  ObservableSocketUI::Loading(isBlocking);
}

}  // namespace

void AcLobbyGuiSelectBattleJoinType::Describe(Schema<AcLobbyGuiSelectBattleJoinType>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(m_btnJoinBattle).Required();
  schema.VARNEX_FIELD(m_btnJoinAudience).Required();
  schema.VARNEX_FIELD(m_btnClose).Required();
}

VARNEX_COMPONENT(AcLobbyGuiSelectBattleJoinType);

void AcLobbyGuiSelectBattleJoinType::OnWindowStart() {
  ButtonExtensions::OnClickUniqueAsObservable(*m_btnJoinBattle).Subscribe(this, [this] {
    JoinBattle();
  });
  ButtonExtensions::OnClickUniqueAsObservable(*m_btnJoinAudience).Subscribe(this, [this] {
    JoinAudience();
  });
  ButtonExtensions::OnClickUniqueAsObservable(*m_btnClose).Subscribe(this, [this] { LeaveGate(); });
}

// Does nothing without a gate or a status manager, so the error paths can call it unchecked.
void AcLobbyGuiSelectBattleJoinType::LeaveAdapter() {
  if (!item || !AcLobbyPlayerStatusManager::IsValid()) return;
  AcLobbyPlayerStatusManager::Instance()->LeaveAdapter(item->adapterId, false, {});
}

void AcLobbyGuiSelectBattleJoinType::Failed(const StreamError& error) {
  ShowErrorDialog(error);
  LeaveAdapter();
}

// Sends the player's hero, costume and main deck with the room's id. Close doesn't wait for the
// answer, so the handlers run later and still read item: it has to keep its value past the
// closing.
void AcLobbyGuiSelectBattleJoinType::JoinBattle() {
  if (!item) return;
  Block(true);
  // The conditional yields a temporary Ptr, because nullptr must be converted to one; binding it
  // to the const reference keeps it alive to the end of the method.
  const Ptr<common::LobbyPlayer>& own =
      AcLobbyMain::IsValid() ? AcLobbyMain::Instance()->OwnerLobbyPlayer() : nullptr;
  const Ptr<structure::User>& user = Main::CacheData::ObservableUserData::User();
  // Missing player data becomes 0 in the request instead of stopping it: without a lobby player,
  // heroId and costumeId are 0; without a user, deckNo is 0.
  message::ReqJoinCustomRoom request{.roomId = static_cast<int>(item->createRoomId),
                                     .heroId = own ? own->heroId : 0,
                                     .deckNo = user ? user->mainDeckNo : 0,
                                     .costumeId = own ? own->costumeNo : 0};
  Main::Battle::Rooms::SendMeasured(request)
      .Finally([] { Block(false); })
      .Subscribe(
          this,
          [this](const Ptr<message::ResJoinCustomRoom>& answer) {
            // An answer can arrive without error and still refuse the player. An empty ngList
            // means nothing was objected to, and there is nothing left to do here.
            if (answer->ngList.empty()) return;
            auto& windows = *Main::Windows::WindowsManager::Instance();
            // The dialog with the broken regulations is shown only if that window exists, while
            // stepping out of the gate below happens either way.
            if (windows.Get<Main::Windows::BattleRegulationConfirm>()) {
              windows.Show<Main::Windows::BattleRegulationConfirm>(
                  Main::Windows::BattleRegulationConfirmContext{
                      .isCustom = true,
                      .regulations = answer->regulationList,
                      .ngTypes = answer->ngList,
                      .stageId = 0,
                      .stageSelecteByRandom = false});
            }
            LeaveAdapter();
          },
          [this](const StreamError& error) { Failed(error); });
  Close();
}

// Watching needs no hero or deck, so the room's id is enough, and the answer brings no list of
// refusals to look at.
void AcLobbyGuiSelectBattleJoinType::JoinAudience() {
  if (!item) return;
  Block(true);
  ObservableSocket::Request(
      message::ReqJoinCustomRoomAsAudience{.roomId = static_cast<int>(item->createRoomId)})
      .Finally([] { Block(false); })
      .Subscribe(this, [](const auto&) {}, [this](const StreamError& error) { Failed(error); });
  Close();
}

// Steps out by the manager's call that goes with a dialog, unlike the silent LeaveAdapter above.
// The window closes even without a gate or manager, so this button can't leave the player stuck in
// it.
void AcLobbyGuiSelectBattleJoinType::LeaveGate() {
  if (item && AcLobbyPlayerStatusManager::IsValid()) {
    AcLobbyPlayerStatusManager::Instance()->LeaveAdapterDisplayDialog(item->adapterId, false, {},
                                                                      {});
  }
  Close();
}

}  // namespace varnex::Lobby::Windows
