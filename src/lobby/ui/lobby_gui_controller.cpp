/*
 * Starts the parts of the lounge's overlay and runs its two send cooldowns. Init sets up input,
 * menu and header and reads the cooldown times, while each Restrict call announces its cooldown
 * through the message broker, raises a flag and lets a timer undo both. Nothing here stops a send,
 * so senders have to look at the flags or listen to the messages.
 */
#include "lobby/ui/lobby_gui_controller.h"

#include "app/game_status.h"
#include "engine/reactive/message_broker.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "lobby/ui/chat/lobby_gui_chat_input.h"
#include "lobby/ui/chat/lobby_gui_chat_log.h"
#include "lobby/ui/lobby_events.h"
#include "lobby/ui/root/lobby_gui_header_controller.h"
#include "lobby/ui/root/lobby_gui_tab_menu.h"
#include "masterdata/records/tunable.h"
#include "masterdata/tunables/tunables_table.h"
#include "outgame/home/block_input.h"

namespace varnex {
namespace {

using ChatRestrict = Lobby::AcLobbyEvents::UpdateChatSendRestrict;
using StampRestrict = Lobby::AcLobbyEvents::UpdateStampAndFixPhraseSendRestrict;

// Raises the cooldown's flag now and lowers it when the time has run; a new start restarts it.
template <class Message>
Subscription StartCooldown(bool& flag, float seconds) {
  // The message goes out before the flag changes, here and at the end, so a receiver should take
  // the state from the message and not from the getter.
  MessageBroker::Default().Publish(Message::Get(true));
  flag = true;
  // The timer refers to the flag itself, which must outlive the subscription. Both are members of
  // the controller, and the flags are declared first, so they are destroyed last.
  return Observe::Timer(seconds).Subscribe([&flag] {
    MessageBroker::Default().Publish(Message::Get(false));
    flag = false;
  });
}

}  // namespace

void AcLobbyGuiController::Describe(Schema<AcLobbyGuiController>& schema) {
  schema.VARNEX_FIELD(m_blockingImageObject);
  schema.VARNEX_FIELD(m_blockInput).Required();
  schema.VARNEX_FIELD(m_goLoading).Required();
  schema.VARNEX_FIELD(m_chatLog).Required();
  schema.VARNEX_FIELD(m_chatInput).Required();
  schema.VARNEX_FIELD(m_tabMenu).Required();
  schema.VARNEX_FIELD(m_headerController).Required();
}

VARNEX_COMPONENT(AcLobbyGuiController);

void AcLobbyGuiController::OnStart() { Loading(false); }

void AcLobbyGuiController::Init(AcLobbyHeroControl&) {
  if (m_blockingImageObject) m_blockingImageObject->SetActive(false);
  m_chatInput->Init();
  m_tabMenu->Init();
  if (const Ptr<AcGameStatus::LobbyRoom>& room = AcGameStatus::Instance()->lobbyRoom) {
    m_headerController->Init(room->roomName, !room->password.empty());
  }
  // Without this record the defaults stay, 1 second for typed lines and 4 for stamps and phrases.
  // A cooldown that already runs keeps its length.
  if (const auto tunable = AcMasterDataAll::GetById("LOBBY_CHAT_COOLDOWN_TIME")) {
    m_restrictChatTime = TunableParam(*tunable, 1);
    m_restrictStampAndFixPhraseTime = TunableParam(*tunable, 2);
  }
}

void AcLobbyGuiController::SetBlocking(bool isBlocking) { m_blockInput->SetBlock(isBlocking); }

void AcLobbyGuiController::Loading(bool isShown) {
  if (m_goLoading->IsActiveSelf() != isShown) m_goLoading->SetActive(isShown);
}

void AcLobbyGuiController::RestrictSendChat() {
  m_chatCooldown = StartCooldown<ChatRestrict>(m_isRestrictedSendingChat, m_restrictChatTime);
}

void AcLobbyGuiController::RestrictSendStampAndFixPhrase() {
  m_stampCooldown = StartCooldown<StampRestrict>(m_isRestrictedSendingFixedPhrase,
                                                 m_restrictStampAndFixPhraseTime);
}

void AcLobbyGuiController::UpdatePassword(const std::string& password) {
  m_headerController->SetLockMark(!password.empty());
}

}  // namespace varnex
