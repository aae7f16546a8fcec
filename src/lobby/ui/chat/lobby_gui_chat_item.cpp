/*
 * Turns a protocol chat message into the item a log row shows, working out the sender kind, image
 * paths and clock time once, on construction. The simple log's item is a copy that points to the
 * same message and adds a shortened text.
 */
#include "lobby/ui/chat/lobby_gui_chat_item.h"

#include "data/observable_user_data.h"
#include "engine/base/strings.h"
#include "masterdata/items/profile_item_tables.h"
#include "masterdata/lounge/lounge_tables.h"
#include "masterdata/records/tunable.h"
#include "masterdata/text/ngword_table.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "protocol/structure/user.h"

namespace varnex {
namespace {

using common::MessageType;
using Network::WebSocket::ServerDateTime;

constexpr const char* kEllipsis = "...";

}  // namespace

AcLobbyGuiChatItem::AcLobbyGuiChatItem(Ptr<common::ChatMessage> line) : Msg(std::move(line)) {
  // The line must not be null. Masking changes the shared message itself, so it has to come before
  // any text is derived from it.
  common::ChatMessage& message = *Msg;
  if (AcMasterDataNgword::IsLoaded()) {
    AcMasterDataNgword::CheckWord(message.chatMessage);
    AcMasterDataNgword::CheckWord(message.playerName);
  }
  if (message.messageType == MessageType::MESTYPE_SYSTEM) {
    ChatType = ELobbyChatType::System;
  } else {
    const auto& user = Main::CacheData::ObservableUserData::User();
    // Without a logged-in user, each line that is not a system one counts as a member's.
    ChatType =
        user && user->userId == message.userId ? ELobbyChatType::Self : ELobbyChatType::Member;
  }
  IconPath = AcMasterDataExItemIcon::Path(message.iconNo);
  if (message.messageType == MessageType::MESTYPE_STAMP) {
    if (const auto stamp = AcMasterDataLoungeStamp::GetById(message.stampId)) {
      StampPath = stamp->Path();
    }
  }
  Date = ServerDateTime::FromUnixTime(message.date).ToString("HH:mm");
}

Ptr<AcLobbyGuiChatItem> AcLobbyGuiChatItem::ConvertToSimpleChat(const AcLobbyGuiChatItem& item) {
  auto simple = MakePtr<AcLobbyGuiChatItem>(item);
  simple->IsSimple = true;
  // The full log may already have faded the source item in, so the copy starts afresh and its row
  // can play its own fade.
  simple->IsPlayedFadein = false;
  simple->shortMessage = ShortChatText(
      *item.Msg, static_cast<int>(TunableOr({"LOBBY_SIMPLE_CHAT_CHARACTERS_LIMIT", 1}, 0)));
  return simple;
}

std::string ShortChatText(const common::ChatMessage& line, int limit) {
  if (line.messageType == MessageType::MESTYPE_FIXED) return line.chatMessage;
  if (line.messageType == MessageType::MESTYPE_STAMP) {
    const auto stamp = AcMasterDataLoungeStamp::GetById(line.stampId);
    if (!stamp || !AcMasterDataText::IsTextReady(TEXT_GROUP_INDEX::LOBBY)) return {};
    return AcMasterDataText::GetText(TEXT_GROUP_INDEX::LOBBY, stamp->message_text_id);
  }
  std::string text = line.chatMessage;
  std::erase(text, '\r');
  std::erase(text, '\n');
  // Lengths are UTF-16 units, and a limit of zero or less means no cut. With a limit of 10, a text
  // of 15 units keeps its first 10 and gains the ellipsis.
  if (limit <= 0 || Utf16Length(text) < limit) return text;
  return Utf16Truncate(text, limit) + kEllipsis;
}

}  // namespace varnex
