/*
 * Turns chat messages into plain text lines, holds the latest in a deque and draws them as one
 * block. The public calls go through Append, which trims the deque, and then Show, which rebuilds
 * the whole text. The banner class is independent of the log and shows a single message until a
 * timer hides it.
 */
#include "lobby/ui/lobby_gui_chat_log.h"

#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/text/text.h"
#include "protocol/common/chat_message.h"

namespace varnex {
namespace {

constexpr float kBannerSeconds = 3;

// A stamp has no text of its own here, so its id stands in: player Ann with stamp 7 gives "Ann:
// [stamp 7]".
std::string LineOf(const common::ChatMessage& message) {
  if (message.messageType == common::MessageType::MESTYPE_SYSTEM) return message.chatMessage;
  if (message.messageType == common::MessageType::MESTYPE_STAMP) {
    return fmt::format("{}: [stamp {}]", message.playerName, message.stampId);
  }
  return fmt::format("{}: {}", message.playerName, message.chatMessage);
}

}  // namespace

void AcLobbyGuiChatLog::Describe(Schema<AcLobbyGuiChatLog>& schema) {
  schema.VARNEX_FIELD(m_txtLog);
}

VARNEX_COMPONENT(AcLobbyGuiChatLog);

void AcLobbyGuiChatLog::SetChatMessage(const std::vector<Ptr<common::ChatMessage>>& messages) {
  m_lines.clear();
  // The order must be oldest first, since Append drops from the front: of 8 messages, the first 2
  // go.
  for (const Ptr<common::ChatMessage>& message : messages) {
    if (message) Append(LineOf(*message));
  }
  Show();
}

void AcLobbyGuiChatLog::AddChatMessage(const common::ChatMessage& message) {
  Append(LineOf(message));
  Show();
}

void AcLobbyGuiChatLog::AddSystemMessage(const std::string& message) {
  Append(message);
  Show();
}

void AcLobbyGuiChatLog::Append(std::string line) {
  m_lines.push_back(std::move(line));
  while (m_lines.size() > kShownLines) m_lines.pop_front();
}

// An empty log shows no panel.
void AcLobbyGuiChatLog::Show() {
  Object().SetActive(!m_lines.empty());
  if (!m_txtLog) return;
  std::string text;
  for (const std::string& line : m_lines) text += (text.empty() ? "" : "\n") + line;
  m_txtLog->SetText(text.empty() ? " " : text);
}

void AcLobbyGuiSystemMessage::Describe(Schema<AcLobbyGuiSystemMessage>& schema) {
  schema.VARNEX_FIELD(m_txtMessage);
}

VARNEX_COMPONENT(AcLobbyGuiSystemMessage);

void AcLobbyGuiSystemMessage::SetSystemMessage(const std::string& message) {
  if (AcLobbyGuiSystemMessage* banner = FindComponent<AcLobbyGuiSystemMessage>()) {
    banner->Show(message);
  }
}

void AcLobbyGuiSystemMessage::Show(const std::string& message) {
  if (!m_txtMessage) return;
  m_txtMessage->SetText(message);
  m_txtMessage->Object().SetActive(true);
  // The new timer replaces the one before: a message shown 2 seconds after another stays its full
  // 3 seconds.
  m_hide =
      Observe::Timer(kBannerSeconds).Subscribe([this] { m_txtMessage->Object().SetActive(false); });
}

}  // namespace varnex
