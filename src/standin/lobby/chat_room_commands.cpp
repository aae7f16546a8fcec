// A lounge's seats: reserving, joining and leaving, the chat, and the owner's rights.

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "masterdata/records/packed_tables.h"
#include "masterdata/records/rows/general_rows.h"
#include "masterdata/records/rows/lounge_rows.h"
#include "protocol/lobbymessage/adapter.h"
#include "protocol/lobbymessage/chat_room.h"
#include "protocol/lobbymessage/session.h"
#include "protocol/serializer.h"
#include "standin/game/account.h"
#include "standin/game/game_server.h"
#include "standin/game/limits.h"
#include "standin/lobby/lobby_server.h"

namespace varnex::standin {
namespace {

using namespace lobbymessage;
using Call = LobbyServer::Call;
using common::LobbyPlayerStatus;
using common::LobbyPlayerStatusReason;
using enum lobbypacket::Result;

// A seat left for a battle is kept this long, without the password.
constexpr double kReturnSeconds = 30 * 60;
constexpr double kChatWindowSeconds = 5;
constexpr size_t kChatLinesPerWindow = 5;
// What the chat input takes when the tables do not say.
constexpr int kChatCharacters = 60;
constexpr int kChatLines = 10;

common::LobbyPlayerStatusInfo& StatusOf(Lounge& lounge, int userId) {
  return *lounge.members.at(userId).statusInfo;
}

void SetStatus(
    Lounge& lounge, int userId, LobbyPlayerStatus status,
    LobbyPlayerStatusReason reason = LobbyPlayerStatusReason::LOBBY_PLAYER_STATUS_REASON_NONE) {
  common::LobbyPlayerStatusInfo& info = StatusOf(lounge, userId);
  info = {.userId = userId, .status = status, .statusReason = reason};
}

void RequireOwner(const Lounge& lounge, const Call& call, int claimedHost) {
  Require(lounge.ownerId != 0 && lounge.ownerId == call.userId && claimedHost == call.userId,
          ERROR_CHATROOM_PERMISSION);
}

void Login(const Call&, const ReqLogin&, ResLogin&) {}
void Auth(const Call&, const ReqAuth&, ResAuth&) {}

void Reserve(const Call& call, const ReqReserveChatRoom& request, ResReserveChatRoom&) {
  Lounge& lounge = call.server.LoungeOf(call, request.roomId);
  bool isPrime = false;
  GameServer& game = call.server.Game();
  game.GetStore().Transaction([&] { isPrime = game.AccountOf(call.userId).IsPrime(); });
  Require(isPrime, ERROR_NOT_PRIME);
  if (lounge.IsSeated(call.userId)) {
    // One back from a battle that it left the lounge for still holds its seat, and is shown as the
    // battle left it: its rank, level and season place.
    common::LobbyPlayer& member = lounge.members.at(call.userId);
    common::LobbyPlayer now = call.server.PlayerOf(call.userId);
    now.packetId = member.packetId;
    now.guaranteePacketId = member.guaranteePacketId;
    now.statusInfo = std::move(member.statusInfo);
    member = std::move(now);
    return;
  }
  Lounges& rooms = call.server.Rooms();
  const double now = rooms.Now();
  const auto kicked = lounge.kickedUntil.find(call.userId);
  Require(kicked == lounge.kickedUntil.end() || now >= kicked->second, ERROR_CHATROOM_PERMISSION);
  const auto returning = lounge.returnUntil.find(call.userId);
  const bool mayReturn = returning != lounge.returnUntil.end() && now < returning->second;
  if (!mayReturn && !lounge.password.empty()) {
    // Guessing is slow: after a few wrong passwords the lounge turns the player away a while.
    const std::string target = std::to_string(lounge.roomId);
    GuessLimiter& guesses = rooms.PasswordGuesses();
    const GuessLimiter::Guesser guesser = GuessLimiter::Of(
        call.server.Game().Host().Get<SignIns>(), call.userId, call.server.HostOf(call.userId));
    Require(guesses.MayGuess(guesser, target, now), ERROR_CHATROOM_PERMISSION);
    if (lounge.password != request.password) {
      guesses.Wrong(guesser, target, now);
      throw LobbyRefusal(ERROR_CHATROOM_INCORRECT_PASSWORD);
    }
    guesses.Right(guesser, target);
  }
  Require(lounge.SeatedCount() < lounge.capacity, lounge.type == common::ChatType::CHAT_TYPE_PUBLIC
                                                      ? ERROR_CHATROOM_PUBLICROOM_CAPACITY_OVER
                                                      : ERROR_CHATROOM_MEMBER_CAPACITY_OVER);
  lounge.wasEntered = true;
  auto [member, isFirst] = lounge.members.try_emplace(call.userId);
  if (isFirst) lounge.arrivalOrder.push_back(call.userId);
  const common::LobbyPlayer counters = member->second;
  member->second = call.server.PlayerOf(call.userId);
  member->second.packetId = counters.packetId;
  member->second.guaranteePacketId =
      isFirst ? call.server.Rooms().NextGuaranteeBlock(lounge) : counters.guaranteePacketId;
  member->second.statusInfo = MakePtr<common::LobbyPlayerStatusInfo>();
  SetStatus(lounge, call.userId, LobbyPlayerStatus::LOBBY_PLAYER_STATUS_RESERVE);
}

void Join(const Call& call, const ReqJoinChatRoom& request, ResJoinChatRoom& answer) {
  Lounge& lounge = call.server.LoungeOf(call, request.roomId);
  Require(lounge.IsSeated(call.userId), ERROR_CHATROOM_NOT_RESERVED);
  lounge.returnUntil.erase(call.userId);
  lounge.seatHosts[call.userId] = call.server.HostOf(call.userId);
  if (!lounge.IsJoined(call.userId)) {
    SetStatus(lounge, call.userId, LobbyPlayerStatus::LOBBY_PLAYER_STATUS_JOIN);
    call.server.PushToRoom(
        lounge, PshJoinPlayar{.addPlayer = VnxSerializer::DeepCopy(lounge.members.at(call.userId))},
        call.userId);
    call.server.Rooms().StatusChanged().Emit(lounge, call.userId);
  }
  call.server.Rooms().ElectUdpHost(lounge, 0);
  // A lounge made at a gate keeps its password among that gate's members.
  const int ownGate = lounge.members.at(call.userId).statusInfo->adapterId;
  for (const int userId : lounge.JoinedIds()) {
    auto member = VnxSerializer::DeepCopy(lounge.members.at(userId));
    if (member->statusInfo && (ownGate == 0 || member->statusInfo->adapterId != ownGate)) {
      member->statusInfo->password.clear();
    }
    answer.memberList.push_back(member);
  }
  answer.recentChatList.assign(lounge.recentChat.begin(), lounge.recentChat.end());
  answer.stageInfo = MakePtr<common::StageInfo>(call.server.Rooms().StageInfoOf(lounge));
  answer.hostUserId = lounge.ownerId;
  answer.roomName = lounge.name;
  answer.password = lounge.password;
  answer.udpHostUserId = lounge.udpHostUserId;
  answer.packetId = lounge.members.at(call.userId).packetId;
  answer.guaranteePacketId = lounge.members.at(call.userId).guaranteePacketId;
}

void Leave(const Call& call, const ReqLeaveChatRoom& request, ResLeaveChatRoom&) {
  Lounge& lounge = call.server.LoungeOf(call, request.roomId);
  if (!lounge.IsSeated(call.userId)) return;
  const bool wasJoined = lounge.IsJoined(call.userId);
  const bool toBattle =
      request.reason == LobbyPlayerStatusReason::LOBBY_PLAYER_STATUS_REASON_MOVE_BATTLE;
  SetStatus(lounge, call.userId,
            toBattle ? LobbyPlayerStatus::LOBBY_PLAYER_STATUS_TEMP_LEAVE
                     : LobbyPlayerStatus::LOBBY_PLAYER_STATUS_LEAVE,
            request.reason);
  if (toBattle) lounge.returnUntil[call.userId] = call.server.Rooms().Now() + kReturnSeconds;
  if (wasJoined) call.server.PushStatus(lounge, call.userId);
  call.server.Rooms().StatusChanged().Emit(lounge, call.userId);
  call.server.Rooms().ElectUdpHost(lounge, call.userId);
  if (!toBattle) call.server.HandOverOwnership(lounge, call.userId);
}

// No line is longer than the chat input lets a player type, so the recent lines that every newcomer
// is sent stay small.
bool IsTypable(GameServer& game, const std::string& text) {
  PackedTables& tables = game.Tables();
  const auto characters =
      static_cast<int>(tables.FigureOr({"LOBBY_INPUT_ITEM_LENGTH", 2}, kChatCharacters));
  const auto lines = static_cast<int>(tables.FigureOr({"LOBBY_INPUT_ITEM_LENGTH", 3}, kChatLines));
  const auto breaks = std::ranges::count(text, '\n');
  return Utf16Length(text) <= characters && breaks < lines &&
         !HasControlCharacters(text, Lines::Many);
}

// The notices that a member's client composes of a lounge text and a name: that the member opened
// something at a gate, with the member's own name, or that the lounge has a new host, with the
// host's name as the client shows it.
constexpr const char* kOwnNotices[] = {
    "TX_LOBBY_RECRUIT_CUSTOM_LOUNGE", "TX_LOBBY_RECRUIT_BATTLE_ARENA",
    "TX_LOBBY_RECRUIT_FREE_BATTLE", "TX_LOBBY_RECRUIT_2ON2_BATTLE",
    "TX_LOBBY_RECRUIT_CUSTOM_BATTLE"};
constexpr const char* kHostNotice = "TX_LOBBY_NOTIFY_TRANSFER_HOST";

bool IsNoticeOf(GameServer& game, const char* key, const std::string& name,
                const std::string& line) {
  const std::string* text = game.Tables().Text(TEXT_ID_LOBBY(key));
  return text && Format(*text, name) == line;
}

bool IsNotice(GameServer& game, const Lounge& lounge, int sender, const std::string& line) {
  const std::string& own = lounge.members.at(sender).name;
  const bool isOwn = std::ranges::any_of(
      kOwnNotices, [&](const char* key) { return IsNoticeOf(game, key, own, line); });
  if (isOwn || !lounge.members.contains(lounge.ownerId)) return isOwn;
  const std::string& host = lounge.members.at(lounge.ownerId).name;
  return IsNoticeOf(game, kHostNotice, host, line) ||
         IsNoticeOf(game, kHostNotice, AsWordCheckLeaves(game, host), line);
}

bool IsPhrase(GameServer& game, const std::string& line) {
  return std::ranges::any_of(game.Tables().Rows<LoungeFixPhraseRow>(), [&](const auto& row) {
    const std::string* text = game.Tables().Text({TEXT_GROUP_INDEX::MAIN, row.fix_phrase});
    return text && *text == line;
  });
}

// Each kind of line holds what the client's panels and input make of it: a typed line, text that
// passes the input's checks; a fixed line, one of the phrases of the phrase panel; a stamp, one of
// the stamp panel's with no text; a system line, one of the notices that the client composes (the
// server composes its own). A line of no kind, or of another, is refused.
void RequireWhatItsKindHolds(const Call& call, const Lounge& lounge, const ReqSendChat& request) {
  GameServer& game = call.server.Game();
  const std::string& text = request.chatMessage;
  switch (request.messageType) {
    case common::MessageType::MESTYPE_FREE:
      Require(request.stampId == 0, ERROR_BAD_PARAMERTER);
      Require(PassesWordCheck(game, text), ERROR_BAD_PARAMERTER);
      return;
    case common::MessageType::MESTYPE_FIXED:
      Require(request.stampId == 0 && IsPhrase(game, text), ERROR_BAD_PARAMERTER);
      return;
    case common::MessageType::MESTYPE_STAMP:
      Require(text.empty() && game.Tables().Find(&LoungeStampRow::id, request.stampId),
              ERROR_BAD_PARAMERTER);
      return;
    case common::MessageType::MESTYPE_SYSTEM:
      Require(request.stampId == 0, ERROR_BAD_PARAMERTER);
      Require(IsNotice(game, lounge, call.userId, text), ERROR_CHATROOM_PERMISSION);
      return;
    default: throw LobbyRefusal(ERROR_BAD_PARAMERTER);
  }
}

void SendChat(const Call& call, const ReqSendChat& request, ResSendChat&) {
  Lounge& lounge = call.server.LoungeOf(call, request.roomId);
  Require(lounge.IsJoined(call.userId), ERROR_CHATROOM_NOT_JOIN);
  Require(IsTypable(call.server.Game(), request.chatMessage), ERROR_BAD_PARAMERTER);
  RequireWhatItsKindHolds(call, lounge, request);
  std::deque<double>& times = call.server.Rooms().ChatTimes()[call.userId];
  const double now = call.server.Rooms().Now();
  while (!times.empty() && now - times.front() > kChatWindowSeconds) times.pop_front();
  Require(times.size() < kChatLinesPerWindow, ERROR_CHATROOM_TOO_SEND_CHAT);
  times.push_back(now);
  const common::LobbyPlayer& sender = lounge.members.at(call.userId);
  auto line = MakePtr<common::ChatMessage>(
      common::ChatMessage{.userId = call.userId,
                          .playerName = sender.name,
                          .iconNo = sender.iconNo,
                          .date = static_cast<int>(call.server.Rooms().NowMs() / 1000),
                          .chatMessage = request.chatMessage,
                          .sendType = common::ChatSendType::TYPE_ALL,
                          .messageType = request.messageType,
                          .stampId = request.stampId});
  call.server.PostChat(lounge, line);
}

void TransferHost(const Call& call, const ReqTransferHostChatRoom& request,
                  ResTransferHostChatRoom&) {
  Lounge& lounge = call.server.LoungeOf(call, request.roomId);
  RequireOwner(lounge, call, request.currentHostUserId);
  Require(request.nextHostUserId != call.userId && lounge.IsJoined(request.nextHostUserId),
          ERROR_CHATROOM_TRANSFER_TARGET_NONE);
  lounge.ownerId = request.nextHostUserId;
  call.server.PushRoomStatus(lounge);
}

void Kick(const Call& call, const ReqKickChatRoom& request, ResKickChatRoom& answer) {
  Lounge& lounge = call.server.LoungeOf(call, request.roomId);
  RequireOwner(lounge, call, request.hostUserId);
  Require(request.kickUserId != call.userId && lounge.IsSeated(request.kickUserId),
          ERROR_BAD_PARAMERTER);
  SetStatus(lounge, request.kickUserId, LobbyPlayerStatus::LOBBY_PLAYER_STATUS_KICKED);
  lounge.returnUntil.erase(request.kickUserId);
  lounge.kickedUntil[request.kickUserId] = call.server.Rooms().Now() + Lounges::kKickedSeconds;
  // The kicked member hears of it too, before the list no longer holds it.
  lobbymessage::PshUpdatePlayerStatus push;
  push.playerStatusInfoList.push_back(
      VnxSerializer::DeepCopy(*lounge.members.at(request.kickUserId).statusInfo));
  call.server.PushToRoom(lounge, std::move(push), 0, request.kickUserId);
  call.server.Rooms().StatusChanged().Emit(lounge, request.kickUserId);
  call.server.Rooms().ElectUdpHost(lounge, request.kickUserId);
  answer.stageInfo = MakePtr<common::StageInfo>(call.server.Rooms().StageInfoOf(lounge));
  answer.hostUserId = lounge.ownerId;
  answer.roomName = lounge.name;
}

void ChangePassword(const Call& call, const ReqChangePasswordChatRoom& request,
                    ResChangePasswordChatRoom&) {
  Lounge& lounge = call.server.LoungeOf(call, request.roomId);
  RequireOwner(lounge, call, request.hostUserId);
  Require(IsLoungePassword(request.newPassword), ERROR_BAD_PARAMERTER);
  lounge.password = request.newPassword;
  call.server.PushRoomStatus(lounge);
}

void SelectBgm(const Call& call, const ReqBGMSelectChatRoom& request, ResBGMSelectChatRoom&) {
  Lounge& lounge = call.server.LoungeOf(call, request.roomId);
  RequireOwner(lounge, call, request.hostUserId);
  lounge.stage.bgmId = request.newBgmId;
  call.server.PushRoomStatus(lounge);
}

// The client mutes the member in the lounge that its session names, 0 outside one; the block holds
// there, as long as the mute.
void ReportChatBlock(const Call& call, const ReqReportChatBlock& request, ResReportChatBlock&) {
  GameServer& game = call.server.Game();
  bool isKnown = false;
  game.GetStore().Transaction([&] { isKnown = game.HasAccount(request.blockUserId); });
  Require(isKnown && request.blockUserId != call.userId, ERROR_BAD_PARAMERTER);
  call.server.Rooms().BlockChat(call.userId, call.header.roomId, request.blockUserId);
}

const bool kRegistered = HandleLobby(ReportChatBlock) && HandleLobby(Login) && HandleLobby(Auth) &&
                         HandleLobby(Reserve) && HandleLobby(Join) && HandleLobby(Leave) &&
                         HandleLobby(SendChat) && HandleLobby(TransferHost) && HandleLobby(Kick) &&
                         HandleLobby(ChangePassword) && HandleLobby(SelectBgm);

}  // namespace
}  // namespace varnex::standin
