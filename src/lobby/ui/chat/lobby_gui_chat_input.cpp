/*
 * Takes what a member types, cuts it to the limits on each change, and sends it as a free chat
 * message. Edits pass through OnChanged, while the submit button leads to Send, which validates,
 * empties the field and puts the text back if sending fails. The code's own writes to the field go
 * in silently, so they raise no change event. The send button therefore has to be refreshed by
 * hand after each of them.
 */
#include "lobby/ui/chat/lobby_gui_chat_input.h"

#include "engine/base/strings.h"
#include "engine/reactive/message_broker.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "lobby/ui/lobby_events.h"
#include "lobby/world/lobby_network_utility.h"
#include "masterdata/records/tunable.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/main_utility.h"
#include "outgame/home/widgets/corrected_input_field.h"

namespace varnex {
namespace {

using ChatRestrict = Lobby::AcLobbyEvents::UpdateChatSendRestrict;

void ShowNotice(const char* title, const char* message) {
  OutgameDialogManager::Instance()->ShowInfomationDialog(
      AcMasterDataText::GetText(TEXT_ID_MAIN(title)),
      AcMasterDataText::GetText(TEXT_ID_MAIN(message)));
}

}  // namespace

void AcLobbyGuiChatInput::Describe(Schema<AcLobbyGuiChatInput>& schema) {
  schema.VARNEX_FIELD(m_inputChat).Required();
  schema.VARNEX_FIELD(m_btnSubmitChat).Required();
  schema.VARNEX_FIELD(m_btnBack).Required();
  schema.VARNEX_FIELD(m_goTabRoot).Required();
  schema.VARNEX_FIELD(m_btnInputFieldArea);
  schema.VARNEX_FIELD(m_chatLineLimit);
  schema.VARNEX_FIELD(m_chatCharacterLimit);
}

VARNEX_COMPONENT(AcLobbyGuiChatInput);

void AcLobbyGuiChatInput::Init() {
  // One tunable record carries both limits, characters in parameter 2 and lines in parameter 3.
  // Without the record both fall back together, replacing whatever the fields held before.
  if (const auto tunable = AcMasterDataAll::GetById("LOBBY_INPUT_ITEM_LENGTH")) {
    m_chatCharacterLimit = static_cast<int>(TunableParam(*tunable, 2));
    m_chatLineLimit = static_cast<int>(TunableParam(*tunable, 3));
  } else {
    m_chatCharacterLimit = kDefaultCharacterLimit;
    m_chatLineLimit = kDefaultLineLimit;
  }
}

void AcLobbyGuiChatInput::OnStart() {
  UiInputField& field = *m_inputChat->InputField();
  SetText("");
  field.EditEnded().Subscribe(this, [this](const std::string&) { RefreshSendButton(); });
  field.ValueChanged().Subscribe(this, [this](const std::string& text) { OnChanged(text); });
  m_btnSubmitChat->Clicked().Subscribe(this, [this] { Send(); });
  m_inputChat->SubmitsBy(m_btnSubmitChat);
  m_btnBack->Clicked().Subscribe(this, [this] { OnBack(); });
  if (m_btnInputFieldArea) {
    m_btnInputFieldArea->Clicked().Subscribe(this, [this] { InputFieldActivate(); });
  }
  MessageBroker::Default().Receive<ChatRestrict>().Subscribe(
      this, [this](const ChatRestrict& message) {
        m_isRestrictChat = message.IsRestrict();
        RefreshSendButton();
      });
}

void AcLobbyGuiChatInput::InputFieldActivate() {
  // OnBack leaves the object inactive, so it is switched on again before the field is asked to
  // take the focus.
  if (!Object().IsActiveSelf()) Object().SetActive(true);
  m_inputChat->InputField()->Focus();
}

std::string AcLobbyGuiChatInput::Text() const { return m_inputChat->InputField()->Text(); }

void AcLobbyGuiChatInput::SetText(const std::string& text) {
  m_inputChat->InputField()->SetTextSilently(text);
  RefreshSendButton();
}

void AcLobbyGuiChatInput::RefreshSendButton() {
  m_btnSubmitChat->SetInteractable(!Text().empty() && !m_isRestrictChat);
}

std::string AcLobbyGuiChatInput::Limited(std::string text, int lineLimit, int characterLimit) {
  std::vector<std::string> lines = Split(text, '\n');
  // A limit of zero or less switches that cut off. Lines go first, and the kept line breaks count
  // as characters: "a\nb\nc" with 2 lines and 2 characters becomes "a\nb", then "a\n".
  if (lineLimit > 0 && std::ssize(lines) >= lineLimit) {
    lines.resize(static_cast<size_t>(lineLimit));
    text = Join(lines, "\n");
  }
  if (characterLimit > 0 && Utf16Length(text) > characterLimit) {
    text = Utf16Truncate(text, characterLimit);
  }
  return text;
}

void AcLobbyGuiChatInput::OnChanged(const std::string& text) {
  const std::string limited = Limited(text, m_chatLineLimit, m_chatCharacterLimit);
  // Written back only if something was cut, and silently, so that the correction does not come
  // round to OnChanged again.
  if (limited != text) m_inputChat->InputField()->SetTextSilently(limited);
  RefreshSendButton();
}

// Too long a line, or one with forbidden words, is told of and kept in the field.
bool AcLobbyGuiChatInput::IsValid(const std::string& text) {
  // This limit is separate from the one applied while typing. It falls back to 0, which skips the
  // check; at 40, a text of 40 UTF-16 units passes and one of 41 is refused.
  const int limit = static_cast<int>(TunableOr({"COMPE_CHAT_CHARACTER_LIMIT", 1}, 0));
  if (limit >= 1 && Utf16Length(text) > limit) {
    ShowNotice("TX_HOME_COMMON_ERROR", "TX_MAIN_ERROR_TEXT_LENGTH_EXCEED");
    return false;
  }
  if (!Main::MainUtility::CheckInputField(*m_inputChat->InputField())) {
    ShowNotice("TX_HOME_COMMON_WARN", "TX_HOME_COMMON_NG_WORD");
    RefreshSendButton();
    return false;
  }
  return true;
}

void AcLobbyGuiChatInput::Send() {
  if (Text().empty() || !IsValid(Text())) return;
  // The text is copied before the field is emptied, because the callback needs it to restore the
  // line when the send reports false.
  const std::string text = Text();
  SetText("");
  AcLobbyNetworkUtility::SendChat(common::MessageType::MESTYPE_FREE, text, 0)
      .Subscribe(this, [this, text](bool isSent) {
        if (!isSent) SetText(text);
      });
}

void AcLobbyGuiChatInput::OnBack() {
  SetText("");
  Object().SetActive(false);
  m_goTabRoot->SetActive(true);
}

}  // namespace varnex
