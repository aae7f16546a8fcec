/*
 * Drives the lounge's rows in the settings window. Some rows listen for the window opening while a
 * room exists and set their visibility from that room; the others act only on a tap. Rows that
 * open something share a base that closes the window and then calls the row's own Show, which
 * publishes an event or opens a window. The name and outline switches act on the lounge's scene
 * directly.
 */
#include "lobby/ui/settings/config_menu_lobby_contents.h"

#include "app/game_status.h"
#include "app/settings/config_menue_window.h"
#include "battle/rules/battle_controller.h"
#include "engine/reactive/message_broker.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "lobby/ui/lobby_events.h"
#include "lobby/ui/members/member_list_view.h"
#include "lobby/ui/plates/lobby_gui_player_name_manager.h"
#include "lobby/ui/windows/invite_lobby.h"
#include "lobby/world/heroes/lobby_controller.h"
#include "lobby/world/root/lobby_main.h"
#include "masterdata/text/text_table.h"
#include "outgame/home/button_extensions.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/main_events.h"
#include "outgame/home/windows_manager.h"
#include "outgame/settings/config_menu_content_enable.h"
#include "protocol/common/chat_room.h"

namespace varnex {
namespace {

// The menu's openings while the player is in a lounge.
Observable<Unit> LobbyOpens() {
  // Because of this filter, subscribers may read lobbyRoom without a null check of their own.
  return AcConfigMenueWindow::OnOpenAsObservable().Where(
      [](Unit) { return AcGameStatus::IsValid() && AcGameStatus::Instance()->lobbyRoom; });
}

// A lounge of a player's own, which a password locks and invitations lead to; the public square
// has neither.
bool IsOwnLounge() {
  // Needs a room: call it only from a LobbyOpens subscriber or after checking lobbyRoom.
  return AcGameStatus::Instance()->lobbyRoom->roomType == common::ChatType::CHAT_TYPE_PRIVATE;
}

void ShowMembers(Lobby::MemberListView::ViewMode mode) {
  MessageBroker::Default().Publish(
      Main::Events::MainContentViewEvents::ShowMemberList::Get(static_cast<int>(mode)));
}

}  // namespace

void AcConfigMenuLobbyController::Describe(Schema<AcConfigMenuLobbyController>& schema) {}

VARNEX_COMPONENT(AcConfigMenuLobbyController);

void AcConfigMenuLobbyController::_onAwake() {
  LobbyOpens().Subscribe(this, [this](Unit) { RefreshHostOnly(); });
}

// The host can change while the lounge lasts, so the host's rows follow the current one.
void AcConfigMenuLobbyController::RefreshHostOnly() {
  // The search runs once, at the first opening in a lounge; markers added to the window later are
  // not picked up.
  if (!m_isCollected) {
    // The whole window is searched if there is one, otherwise only this object's subtree. Inactive
    // objects are included, since a host's row may be hidden at the time of the search.
    const SceneObject* window =
        AcConfigMenueWindow::IsValid() ? &AcConfigMenueWindow::Instance()->Object() : &Object();
    for (SceneObject* object : const_cast<SceneObject*>(window)->Subtree(Inactive::Include)) {
      if (auto* marker = object->GetComponent<AcConfigMenuContentEnable>()) {
        m_contentEnableList.emplace_back(marker);
      }
    }
    m_isCollected = true;
  }
  for (const Ref<AcConfigMenuContentEnable>& marker : m_contentEnableList) {
    // A marker may have been destroyed since the search, hence the check. Rows not meant for the
    // host alone are left as they are, and IsVisible is asked anew at each opening.
    if (marker && marker->IsEnableLobbyHostOnly()) marker->Object().SetActive(marker->IsVisible());
  }
}

void AcConfigMenuLobbyPasswordController::Describe(
    Schema<AcConfigMenuLobbyPasswordController>& schema) {
  schema.VARNEX_FIELD(password).Required();
  schema.VARNEX_FIELD(changeButton).Required();
}

VARNEX_COMPONENT(AcConfigMenuLobbyPasswordController);

void AcConfigMenuLobbyPasswordController::_onAwake() {
  // The button takes every member's tap: a guest's is answered with who may change it. The line
  // below the row's name shows only while there is a password to show.
  LobbyOpens().Subscribe(this, [this](Unit) {
    // Set at every opening, so a row hidden in the public square comes back in the player's own
    // lounge.
    Object().SetActive(IsOwnLounge());
    const std::string& shown = AcGameStatus::Instance()->lobbyRoom->password;
    password->SetText(shown);
    password->Object().SetActive(!shown.empty());
  });
  ButtonExtensions::OnClickUniqueAsObservable(*changeButton).Subscribe(this, [this] { Show(); });
}

bool AcConfigMenuLobbyPasswordController::CanChange() {
  const Ptr<AcGameStatus::LobbyRoom>& room = AcGameStatus::Instance()->lobbyRoom;
  // A tap does not pass through the LobbyOpens filter, so the room is checked here; without one
  // nobody may change the password.
  return room && room->IsHostUser();
}

void AcConfigMenuLobbyPasswordController::Show() {
  // For the host the menu closes before the request goes out. For a guest it stays open and a
  // dialog explains the refusal.
  if (CanChange()) {
    AcConfigMenueWindow::Close();
    return MessageBroker::Default().Publish(Lobby::AcLobbyEvents::RequestChangePassword::Get());
  }
  if (!OutgameDialogManager::IsValid()) return;
  OutgameDialogManager::Instance()->ShowInfomationDialog(
      AcMasterDataText::GetText(TEXT_ID_LOBBY("TX_LOBBY_PASSWORD")),
      AcMasterDataText::GetText(TEXT_ID_LOBBY("TX_LOBBY_CHANGE_PASSWORD_NOT_HOST")));
}

void AcConfigMenuLobbyOpenController::Describe(Schema<AcConfigMenuLobbyOpenController>& schema) {
  schema.VARNEX_FIELD(btnOpen).Required();
}

// What the row opens lies under the menu, which therefore closes first.
void AcConfigMenuLobbyOpenController::_onStart() {
  // Show is the derived row's, so a new row needs only that method and its registration.
  ButtonExtensions::OnClickUniqueAsObservable(*btnOpen).Subscribe(this, [this] {
    AcConfigMenueWindow::Close();
    Show();
  });
}

// For rows with no fields of their own: Describe passes on the base's button, and the row is
// registered as a component.
#define VARNEX_LOBBY_OPEN_ROW(Row)                                                               \
  void Row::Describe(Schema<Row>& schema) { schema.Extends<AcConfigMenuLobbyOpenController>(); } \
  VARNEX_COMPONENT(Row)

VARNEX_LOBBY_OPEN_ROW(AcConfigMenuLobbyBGMSelectController);

void AcConfigMenuLobbyMemberInviteController::Describe(
    Schema<AcConfigMenuLobbyMemberInviteController>& schema) {
  schema.Extends<AcConfigMenuLobbyOpenController>();
}
VARNEX_COMPONENT(AcConfigMenuLobbyMemberInviteController);

void AcConfigMenuLobbyMemberInviteController::_onAwake() {
  LobbyOpens().Subscribe(this, [this](Unit) { Object().SetActive(IsOwnLounge()); });
}
VARNEX_LOBBY_OPEN_ROW(AcConfigMenuLobbyMemberListController);
VARNEX_LOBBY_OPEN_ROW(AcConfigMenuLobbyMemberKickController);
VARNEX_LOBBY_OPEN_ROW(AcConfigMenuLobbyTransferHostController);

void AcConfigMenuLobbyBGMSelectController::Show() {
  MessageBroker::Default().Publish(Main::Events::MainContentViewEvents::ShowLobbyBGMSelect::Get());
}

void AcConfigMenuLobbyMemberInviteController::Show() {
  // The base has already closed the menu by now, so without a windows manager the tap does nothing
  // more.
  if (!Main::Windows::WindowsManager::IsValid()) return;
  Main::Windows::WindowsManager::Instance()->Show<Lobby::Windows::InviteLobby>(
      Lobby::Windows::InviteLobby::Argument{
          .Message = AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_INVITE_CHAT_ROOM_MESSAGE"))});
}

void AcConfigMenuLobbyMemberListController::Show() {
  // This row and the two below open the same member list and differ only in the mode they pass.
  ShowMembers(Lobby::MemberListView::ViewMode::Follow);
}

void AcConfigMenuLobbyMemberKickController::Show() {
  ShowMembers(Lobby::MemberListView::ViewMode::Kick);
}

void AcConfigMenuLobbyTransferHostController::Show() {
  ShowMembers(Lobby::MemberListView::ViewMode::TransferHost);
}

void AcConfigMenuLobbyExitRoomController::Describe(
    Schema<AcConfigMenuLobbyExitRoomController>& schema) {
  // The window that holds the row, unless the scene names another.
  schema.VARNEX_FIELD(configMenu);
  schema.VARNEX_FIELD(btnExit).Required();
}

VARNEX_COMPONENT(AcConfigMenuLobbyExitRoomController);

void AcConfigMenuLobbyExitRoomController::_onStart() {
  ButtonExtensions::OnClickUniqueAsObservable(*btnExit).Subscribe(this, [this] {
    // Looked up at the first tap if the scene set none, then kept for later taps.
    if (!configMenu) configMenu = GetComponentInParent<AcConfigMenueWindow>();
    if (configMenu) configMenu->OnExit();
  });
}

void AcConfigMenuLobbyDisplayName::Describe(Schema<AcConfigMenuLobbyDisplayName>& schema) {
  schema.Extends<AcConfigMenuContentBase>();
  schema.VARNEX_FIELD(m_txtValue).Required();
  schema.VARNEX_OPERATION(OnSwitch);
}

VARNEX_COMPONENT(AcConfigMenuLobbyDisplayName);

void AcConfigMenuLobbyDisplayName::_onStart() { Refresh(); }

void AcConfigMenuLobbyDisplayName::Refresh() {
  m_txtValue->SetText(AcMasterDataText::GetText(m_isDisplayName
                                                    ? TEXT_ID_COMMON("TX_COMMON_MENU_ON_EN")
                                                    : TEXT_ID_COMMON("TX_COMMON_MENU_OFF_EN")));
}

void AcConfigMenuLobbyDisplayName::OnSwitch() {
  // The switch and its label change even without a name manager; only the plates need one.
  m_isDisplayName = !m_isDisplayName;
  Refresh();
  if (!AcLobbyGuiPlayerNameManager::IsValid()) return;
  if (m_isDisplayName) {
    // The order mirrors the other branch: forced hiding is lifted before the plates are shown, and
    // set only after they have been hidden.
    AcLobbyGuiPlayerNameManager::Instance()->SetIsForceHidePlayerName(false);
    AcLobbyGuiPlayerNameManager::ShowPlayerName();
  } else {
    AcLobbyGuiPlayerNameManager::HidePlayerName();
    AcLobbyGuiPlayerNameManager::Instance()->SetIsForceHidePlayerName(true);
  }
}

void AcConfigMenuLobbyChangeOutlineColor::Describe(
    Schema<AcConfigMenuLobbyChangeOutlineColor>& schema) {
  schema.Extends<AcConfigMenuContentBase>();
  schema.VARNEX_OPERATION(OnSwitch);
}

VARNEX_COMPONENT(AcConfigMenuLobbyChangeOutlineColor);

void AcConfigMenuLobbyChangeOutlineColor::OnSwitch() {
  // Both the lounge and the battle controller must exist, and the link to the lobby controller may
  // still be null; in each case the tap does nothing.
  if (!AcLobbyMain::IsValid() || !AcBattleController::IsValid()) return;
  if (const Ref<AcLobbyController>& controller = AcLobbyMain::Instance()->LobbyControllerLink()) {
    controller->ChangeManualPlayerOutlineColor();
  }
}

}  // namespace varnex
