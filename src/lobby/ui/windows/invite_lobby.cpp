/*
 * Takes the text of an invitation to the lounge and sends it one of two ways: as a request to the
 * server, or as a post that the guild picker carries on with. Both ways pass CheckInputText first
 * and read the room's id at the moment of the tap. The picker's cancel opens this window again
 * through the callback registered at start-up, so the message travels there and back in the two
 * windows' arguments.
 */
#include "lobby/ui/windows/invite_lobby.h"

#include "app/game_status.h"
#include "engine/base/strings.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "masterdata/records/tunable.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "outgame/home/button_extensions.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/main_utility.h"
#include "outgame/home/widgets/corrected_input_field.h"
#include "outgame/home/windows_manager.h"
#include "outgame/windows/tweet_type.h"
#include "protocol/message/chat_room.h"

namespace varnex::Lobby::Windows {
namespace {

using Main::Windows::GuildConfirmSelectPost;
using Main::Windows::WindowsManager;

std::string MainText(TextKey key) { return AcMasterDataText::GetText(key); }

// Gives 0 while no lounge is set, so the callers need no null check of their own.
int64_t LobbyRoomId() {
  const Ptr<AcGameStatus::LobbyRoom>& room = AcGameStatus::Instance()->lobbyRoom;
  return room ? room->roomId : 0;
}

// The guild picker's cancel comes back here with the message.
const bool kRegistered =
    GuildConfirmSelectPost::RegisterInviteLobby([](const std::string& message) {
      WindowsManager::Instance()->Show<InviteLobby>(InviteLobbyArgument{.Message = message});
    });

}  // namespace

void InviteLobby::Describe(Schema<InviteLobby>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(inputField).Required();
  schema.VARNEX_FIELD(submitTimelineButton).Required();
  schema.VARNEX_FIELD(submitGuildButton).Required();
}

VARNEX_COMPONENT(InviteLobby);

void InviteLobby::OnWindowStart() {
  inputField->KeepWholeText();
  // Without the tunable the field keeps the limit that the scene gives it.
  if (const auto limit = AcMasterDataAll::GetById("TIMELINE_TEXT_LIMIT")) {
    inputField->LengthLimit = ToInt(TunableParam(*limit, 1));
  }
  ButtonExtensions::OnClickUniqueAsObservable(*submitTimelineButton).Subscribe(this, [this] {
    InvokeInviteChatRoom();
  });
  ButtonExtensions::OnClickUniqueAsObservable(*submitGuildButton).Subscribe(this, [this] {
    ShowGuildConfirmSelectPost();
  });
  // Closing drops whatever block this window still holds, so that a block raised for the guild
  // choice can't outlast it.
  OnClose.Subscribe(this, [this] { m_block.Release(); });
}

// Replaces the text left from the last opening: an empty message clears the field, and a message
// coming back from the guild picker is restored.
void InviteLobby::BeforeOpen(const Argument& shown) {
  inputField->InputField()->SetText(shown.Message);
}

// Blanks alone count as no text: "  " gives false, " hi " gives true.
bool InviteLobby::IsValidate() const { return !Trim(inputField->Text()).empty(); }

// Checks the length first and the content second. Each failure shows its own dialog before
// returning false, so callers just return.
bool InviteLobby::CheckInputText() {
  if (!inputField->IsLessThanLimit()) {
    OutgameDialogManager::Instance()->ShowInfomationDialog(
        MainText(TEXT_ID_MAIN("TX_HOME_COMMON_ERROR")),
        MainText(TEXT_ID_MAIN("TX_MAIN_ERROR_TEXT_LENGTH_EXCEED")), [] {});
    return false;
  }
  if (Main::MainUtility::CheckInputField(*inputField->InputField())) return true;
  OutgameDialogManager::Instance()->ShowInfomationDialog(
      MainText(TEXT_ID_MAIN("TX_HOME_COMMON_INFO")),
      MainText(TEXT_ID_MAIN("TX_TWEET_INPUT_MSG_01")));
  return false;
}

// The window closes only on the server's answer. After a failed request it stays open with the
// text still in the field.
void InviteLobby::InvokeInviteChatRoom() {
  if (!CheckInputText()) return;
  Network::WebSocket::ObservableSocket::Request(
      message::ReqInviteChatRoom{.roomId = LobbyRoomId(),
                                 .chatType = common::ChatType::CHAT_TYPE_PRIVATE,
                                 .message = inputField->Text()})
      .Subscribe(this, [this](const auto&) { Close(); }, [](const StreamError&) {});
}

void InviteLobby::ShowGuildConfirmSelectPost() {
  if (!CheckInputText()) return;
  // The post is filled while the field is still open. It carries the room's id as text, so room 42
  // becomes "42", unlike the number in the request above.
  const Main::Windows::InviteBattleRoomItem post{.TweetType = Main::Sns::ETweetType::InviteChatRoom,
                                                 .RoomId = std::to_string(LobbyRoomId()),
                                                 .Message = inputField->Text(),
                                                 .ArenaId = 0};
  auto* picker = WindowsManager::Instance()->Get<GuildConfirmSelectPost>();
  // The order matters: the block is raised, handed to the picker, and only then does this window
  // close, since OnClose releases whatever m_block still holds.
  m_block.Raise();
  if (picker) picker->Block().TakeFrom(m_block);
  CloseImmediate();
  if (picker) WindowsManager::Instance()->Show<GuildConfirmSelectPost>(post);
}

}  // namespace varnex::Lobby::Windows
