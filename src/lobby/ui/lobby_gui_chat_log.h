#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "protocol/fwd.h"

namespace varnex {

class UiText;

// The lounge's chat log: the latest lines, the system's among them.
// TODO(lobby/ui): the scrolling log with icons, times, stamps and the input line; until then the
// last lines show as plain text.
class AcLobbyGuiChatLog final : public Component {
 public:
  static constexpr size_t kShownLines = 6;

  static void Describe(Schema<AcLobbyGuiChatLog>& schema);

  void SetChatMessage(const std::vector<Ptr<common::ChatMessage>>& messages);
  void AddChatMessage(const common::ChatMessage& message);
  void AddSystemMessage(const std::string& message);
  const std::deque<std::string>& Lines() const { return m_lines; }

 private:
  void Append(std::string line);
  void Show();

  Ref<UiText> m_txtLog;
  std::deque<std::string> m_lines;
};

// The banner of system messages, one at a time.
// TODO(lobby/ui): the queued banner with its slide; until then the latest message shows a while.
class AcLobbyGuiSystemMessage final : public Component {
 public:
  static void Describe(Schema<AcLobbyGuiSystemMessage>& schema);

  static void SetSystemMessage(const std::string& message);

 private:
  void Show(const std::string& message);

  Ref<UiText> m_txtMessage;
  Subscription m_hide;
};

}  // namespace varnex
