#pragma once

#include <string>

#include "engine/base/ptr.h"
#include "protocol/common/chat_message.h"

namespace varnex {

// One chat line as one of the two logs shows it. The full and the simple item of a line share the
// line, into which the first item writes the masked text and name, so that the balloon shows them.
class AcLobbyGuiChatItem {
 public:
  enum class ELobbyChatType { Self = 0, Member = 1, System = 2 };

  explicit AcLobbyGuiChatItem(Ptr<common::ChatMessage> line);
  AcLobbyGuiChatItem(const AcLobbyGuiChatItem& other) = default;
  // A copy for the simple log, with its one-line text.
  static Ptr<AcLobbyGuiChatItem> ConvertToSimpleChat(const AcLobbyGuiChatItem& item);

  float Height = 0;
  Ptr<common::ChatMessage> Msg;
  std::string shortMessage;
  ELobbyChatType ChatType = ELobbyChatType::System;
  std::string IconPath;
  std::string StampPath;
  std::string Date;
  bool IsPlayedFadein = false;
  bool IsSimple = false;
};

// The line's text in the simple log: a typed line without line breaks and cut after `limit`
// characters, a phrase whole, a stamp by its words.
std::string ShortChatText(const common::ChatMessage& line, int limit);

}  // namespace varnex
