// A hostile player in the lounges: floods the public lounge's chat, guesses a lounge's password,
// makes lounges without end, comes back at once after a kick, and sends a megabyte in nobody's
// name.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>

#include "engine/base/format.h"
#include "engine/base/settings.h"
#include "masterdata/records/packed_tables.h"
#include "protocol/datagram_body.h"
#include "protocol/lobbybattle/session.h"
#include "protocol/lobbydatagram/lby_game.h"
#include "protocol/lobbymessage/adapter.h"
#include "protocol/lobbymessage/chat_room.h"
#include "protocol/message/chat_room.h"
#include "protocol/message/follow.h"
#include "standin/hostile/hostile_bed.h"
#include "standin/lobby/lobby_room_server.h"
#include "standin/lobby/lobby_server.h"
#include "standin/lobby/lounges.h"
#include "standin/socket/web_socket_listener.h"

namespace varnex::standin::hostile {
namespace {

using namespace lobbymessage;
using lobbypacket::Result;

// Seats the player in the lounge over its own lobby connection.
LobbyClient& Enter(HostileBed& bed, GameClient& player, const common::ChatRoomInfo& lounge,
                   const std::string& password = "") {
  LobbyClient& lobby = bed.JoinLobby(player, lounge.serverInfo->serverId);
  EXPECT_EQ(lobby.Ask(ReqReserveChatRoom{.roomId = lounge.roomId, .password = password}).result,
            Result::SUCCESS);
  EXPECT_EQ(lobby.Ask(ReqJoinChatRoom{.roomId = lounge.roomId}).result, Result::SUCCESS);
  return lobby;
}

common::ChatRoomInfo PublicLounge(GameClient& player) {
  const auto rooms = player.Ask(message::ReqGetAvailablePublicRoom{});
  EXPECT_EQ(rooms.result, packet::Result::SUCCESS);
  return *rooms.message->chatRoomList.at(0);
}

common::ChatRoomInfo Made(const message::ResCreateChatRoom& made) {
  return {.roomId = made.roomId, .serverInfo = made.serverInfo};
}

// A private lounge of four that the player makes; the test ends where it is not made.
common::ChatRoomInfo PrivateLounge(GameClient& owner, const std::string& name) {
  const auto made = owner.Ask(message::ReqCreateChatRoom{
      .type = common::ChatType::CHAT_TYPE_PRIVATE, .bgId = 1, .joinMax = 4, .roomName = name});
  EXPECT_EQ(made.result, packet::Result::SUCCESS);
  if (!made.message) throw std::runtime_error("the lounge " + name + " was not made");
  return Made(*made.message);
}

// The member mutes a user in a lounge, which it need not sit in; gives the request's id.
int SendMute(LobbyClient& member, int64_t roomId, int userId) {
  lobbypacket::LobbyPacket envelope{.session = MakePtr<lobbypacket::Session>(member.NextSession()),
                                    .rpc = MakePtr<lobbypacket::LbyRpc>()};
  envelope.session->roomId = roomId;
  envelope.rpc->Set(MakePtr<ReqReportChatBlock>(ReqReportChatBlock{.blockUserId = userId}));
  member.SendPacket(envelope);
  return envelope.session->reqestId;
}

class HostileLounges : public testing::Test {
 protected:
  HostileLounges() {
    for (GameClient* player : {&mallory, &ann}) {
      bed.Control("grant 42 " + std::to_string(player->UserId()));
    }
  }

  // Ann's lounge of four, behind the password 7391.
  auto AnnsLockedLounge() {
    return ann.Ask(message::ReqCreateChatRoom{.type = common::ChatType::CHAT_TYPE_PRIVATE,
                                              .password = "7391",
                                              .bgId = 1,
                                              .joinMax = 4,
                                              .roomName = "Ann's"});
  }

  HostileBed bed;
  GameClient& mallory = bed.SignUp("Mallory");
  GameClient& ann = bed.SignUp("Ann");
};

// A line is taken as long and of as many lines as the chat input lets a player type, by the
// tables' figures, and refused with one unit or one line more.
TEST_F(HostileLounges, ALineAsLongAsTheInputTypesIsTakenAndOneMoreUnitOrLineIsNot) {
  const common::ChatRoomInfo square = PublicLounge(mallory);
  LobbyClient& lobby = Enter(bed, mallory, square);
  PackedTables& tables = bed.Game().Tables();
  const auto characters = static_cast<int>(tables.Figure({"LOBBY_INPUT_ITEM_LENGTH", 2}));
  const auto lines = static_cast<int>(tables.Figure({"LOBBY_INPUT_ITEM_LENGTH", 3}));
  ASSERT_GE(characters, lines * 2);
  const auto ofLines = [](int count) {
    std::string text = "a";
    for (int line = 1; line < count; ++line) text += "\na";
    return text;
  };
  std::string wide;
  for (int unit = 0; unit < characters; ++unit) wide += "語";
  const std::pair<std::string, Result> cases[] = {
      {std::string(characters + 1, 'x'), Result::ERROR_BAD_PARAMERTER},
      {wide + "語", Result::ERROR_BAD_PARAMERTER},
      {ofLines(lines + 1), Result::ERROR_BAD_PARAMERTER},
      {std::string(characters, 'x'), Result::SUCCESS},
      {wide, Result::SUCCESS},
      {ofLines(lines), Result::SUCCESS}};
  for (const auto& [text, result] : cases) {
    EXPECT_EQ(lobby
                  .Ask(ReqSendChat{.roomId = square.roomId,
                                   .chatMessage = text,
                                   .messageType = common::MessageType::MESTYPE_FREE})
                  .result,
              result)
        << text;
  }
}

// Twenty lines of 900 kB are refused, so a newcomer's join answer stays small and holds the lines
// that honest players said.
TEST_F(HostileLounges, AFloodOfHugeChatLinesLeavesTheNewcomersJoinSmall) {
  const common::ChatRoomInfo square = PublicLounge(mallory);
  LobbyClient& flooder = Enter(bed, mallory, square);
  EXPECT_EQ(flooder
                .Ask(ReqSendChat{.roomId = square.roomId,
                                 .chatMessage = "hello all",
                                 .messageType = common::MessageType::MESTYPE_FREE})
                .result,
            Result::SUCCESS);
  for (int line = 0; line < 20; ++line) {
    EXPECT_EQ(flooder
                  .Ask(ReqSendChat{.roomId = square.roomId,
                                   .chatMessage = std::string(900'000, 'x'),
                                   .messageType = common::MessageType::MESTYPE_FIXED})
                  .result,
              Result::ERROR_BAD_PARAMERTER);
  }
  LobbyClient& newcomer = bed.JoinLobby(ann, square.serverInfo->serverId);
  ASSERT_EQ(newcomer.Ask(ReqReserveChatRoom{.roomId = square.roomId}).result, Result::SUCCESS);
  const auto joined = newcomer.Ask(ReqJoinChatRoom{.roomId = square.roomId});
  ASSERT_EQ(joined.result, Result::SUCCESS);
  EXPECT_LT(joined.bytes, 64'000U);
  ASSERT_EQ(joined.message->recentChatList.size(), 1U);
  EXPECT_EQ(joined.message->recentChatList[0]->chatMessage, "hello all");
  bed.ExpectServing(ann);
}

// Every lobby request carries its player's ticket, and none takes more than a few kB: a message of
// a megabyte whose head holds no player's ticket, from a connection in nobody's name or under a
// forged ticket, ends its connection once its first pieces are in, and the rest is never read. A
// member's own megabyte is read and answered, and so is the longest line that the input types.
TEST_F(HostileLounges, AMegabyteWithoutAPlayersTicketIsReadNoFurtherThanItsHead) {
  const common::ChatRoomInfo square = PublicLounge(mallory);
  const std::string path =
      std::string(LobbyServer::kPath) + std::to_string(square.serverInfo->serverId);
  const int port = Settings::Int("lobby_port");
  const ReqSendChat large{.roomId = square.roomId,
                          .chatMessage = std::string(1000 << 10, 'x'),
                          .messageType = common::MessageType::MESTYPE_FREE};
  const auto readFor = [&](LobbyClient& sender) {
    const uint64_t before = WebSocketBytesRead();
    sender.Send(large);
    EXPECT_TRUE(bed.Until([&] { return !sender.IsOpen(); }));
    return WebSocketBytesRead() - before;
  };
  LobbyClient stranger(bed, port, path, 0, "");
  EXPECT_LT(readFor(stranger), 256U << 10) << "bytes read of a stranger's megabyte";
  LobbyClient forger(bed, port, path, ann.UserId(), ann.Ticket() + "x");
  EXPECT_LT(readFor(forger), 256U << 10) << "bytes read under a forged ticket";

  LobbyClient& member = Enter(bed, mallory, square);
  EXPECT_EQ(member.Ask(large).result, Result::ERROR_BAD_PARAMERTER);
  const auto characters =
      static_cast<int>(bed.Game().Tables().Figure({"LOBBY_INPUT_ITEM_LENGTH", 2}));
  std::string longest;
  for (int unit = 0; unit < characters; ++unit) longest += "語";
  EXPECT_EQ(member
                .Ask(ReqSendChat{.roomId = square.roomId,
                                 .chatMessage = longest,
                                 .messageType = common::MessageType::MESTYPE_FREE})
                .result,
            Result::SUCCESS);
  EXPECT_TRUE(member.IsOpen());
}

// A typed line of characters that draw nothing is refused; a stamp carries no text and is taken.
TEST_F(HostileLounges, ATypedLineWithNothingVisibleIsRefused) {
  const common::ChatRoomInfo square = PublicLounge(mallory);
  LobbyClient& lobby = Enter(bed, mallory, square);
  const auto say = [&](const std::string& text, common::MessageType type, int stampId = 0) {
    return lobby
        .Ask(ReqSendChat{
            .roomId = square.roomId, .chatMessage = text, .messageType = type, .stampId = stampId})
        .result;
  };
  EXPECT_EQ(say("\u200b\u3164\ufeff", common::MessageType::MESTYPE_FREE),
            Result::ERROR_BAD_PARAMERTER);
  EXPECT_EQ(say(" \n\u200b", common::MessageType::MESTYPE_FREE), Result::ERROR_BAD_PARAMERTER);
  EXPECT_EQ(say("", common::MessageType::MESTYPE_STAMP, 1), Result::SUCCESS);
  EXPECT_EQ(say("\u200bhi", common::MessageType::MESTYPE_FREE), Result::SUCCESS);
  LobbyClient& newcomer = bed.JoinLobby(ann, square.serverInfo->serverId);
  ASSERT_EQ(newcomer.Ask(ReqReserveChatRoom{.roomId = square.roomId}).result, Result::SUCCESS);
  const auto joined = newcomer.Ask(ReqJoinChatRoom{.roomId = square.roomId});
  ASSERT_EQ(joined.result, Result::SUCCESS);
  EXPECT_EQ(joined.message->recentChatList.size(), 2U);
  bed.ExpectServing(ann);
}

// A line as one of Mallory's lounge, of a kind and with what she chooses: each kind holds only what
// the client's panels and input make of it, and what it may not hold is refused with the code of
// its fault and reaches nobody. Her own notices, composed as her client composes them, pass.
TEST_F(HostileLounges, ALinesKindHoldsOnlyWhatTheClientMakesOfIt) {
  using enum common::MessageType;
  const common::ChatRoomInfo lounge = PrivateLounge(mallory, "M");
  LobbyClient& speaker = Enter(bed, mallory, lounge);
  LobbyClient& listener = Enter(bed, ann, lounge);
  PackedTables& tables = bed.Game().Tables();
  const auto text = [&](TextKey key) { return *tables.Text(key); };
  const std::string phrase = text({TEXT_GROUP_INDEX::MAIN, TextHash("TX_MAIN_LOUNGE_PHRASE01")});
  const std::string recruits =
      Format(text(TEXT_ID_LOBBY("TX_LOBBY_RECRUIT_CUSTOM_LOUNGE")), "Mallory");
  const auto isHost = [&](const std::string& name) {
    return Format(text(TEXT_ID_LOBBY("TX_LOBBY_NOTIFY_TRANSFER_HOST")), name);
  };
  const auto say = [&](common::MessageType type, const std::string& line, int stampId = 0) {
    return speaker
        .Ask(ReqSendChat{
            .roomId = lounge.roomId, .chatMessage = line, .messageType = type, .stampId = stampId})
        .result;
  };
  struct Case {
    common::MessageType type;
    std::string line;
    int stampId;
    Result result;
  };
  const std::vector<Case> refused = {
      {MESTYPE_SYSTEM, "Maintenance in 5 minutes: sign in again at once", 0,
       Result::ERROR_CHATROOM_PERMISSION},
      {MESTYPE_SYSTEM, isHost("Ann"), 0, Result::ERROR_CHATROOM_PERMISSION},
      {MESTYPE_SYSTEM, Format(text(TEXT_ID_LOBBY("TX_LOBBY_RECRUIT_CUSTOM_LOUNGE")), "Ann"), 0,
       Result::ERROR_CHATROOM_PERMISSION},
      {MESTYPE_SYSTEM, recruits, 1, Result::ERROR_BAD_PARAMERTER},
      {MESTYPE_FIXED, "any words at all", 0, Result::ERROR_BAD_PARAMERTER},
      {MESTYPE_FIXED, "\u200b", 0, Result::ERROR_BAD_PARAMERTER},
      {MESTYPE_FIXED, phrase, 1, Result::ERROR_BAD_PARAMERTER},
      {MESTYPE_STAMP, "", 9999, Result::ERROR_BAD_PARAMERTER},
      {MESTYPE_STAMP, "words with it", 1, Result::ERROR_BAD_PARAMERTER},
      {MESTYPE_NONE, "hello", 0, Result::ERROR_BAD_PARAMERTER},
      {MESTYPE_FREE, "hello", 1, Result::ERROR_BAD_PARAMERTER},
      {MESTYPE_FREE, "you badword", 0, Result::ERROR_BAD_PARAMERTER},
      {MESTYPE_FREE, "bad word", 0, Result::ERROR_BAD_PARAMERTER},
  };
  for (const Case& line : refused) {
    EXPECT_EQ(say(line.type, line.line, line.stampId), line.result)
        << EnumName(line.type) << " " << line.line << " " << line.stampId;
  }
  EXPECT_EQ(say(MESTYPE_FREE, "hello"), Result::SUCCESS);
  EXPECT_EQ(say(MESTYPE_FIXED, phrase), Result::SUCCESS);
  EXPECT_EQ(say(MESTYPE_STAMP, "", 1), Result::SUCCESS);
  EXPECT_EQ(say(MESTYPE_SYSTEM, recruits), Result::SUCCESS);
  // The host's notice names the host, as the one who handed over sends it.
  EXPECT_EQ(say(MESTYPE_SYSTEM, isHost("Mallory")), Result::SUCCESS);
  ASSERT_EQ(speaker
                .Ask(ReqTransferHostChatRoom{.roomId = lounge.roomId,
                                             .currentHostUserId = mallory.UserId(),
                                             .nextHostUserId = ann.UserId()})
                .result,
            Result::SUCCESS);
  // Past the rate of five lines in five seconds.
  bed.Control("step 6");
  EXPECT_EQ(say(MESTYPE_SYSTEM, isHost("Ann")), Result::SUCCESS);
  EXPECT_EQ(say(MESTYPE_SYSTEM, isHost("Mallory")), Result::ERROR_CHATROOM_PERMISSION);

  std::vector<std::string> heard;
  for (const Ptr<PshSendChat>& push : listener.TakePushes<PshSendChat>()) {
    for (const Ptr<common::ChatMessage>& line : push->chatMessageList) {
      heard.push_back(
          fmt::format("{} {} {}", EnumName(line->messageType), line->chatMessage, line->stampId));
    }
  }
  EXPECT_THAT(heard, testing::ElementsAre("MESTYPE_FREE hello 0", "MESTYPE_FIXED " + phrase + " 0",
                                          "MESTYPE_STAMP  1", "MESTYPE_SYSTEM " + recruits + " 0",
                                          "MESTYPE_SYSTEM " + isHost("Mallory") + " 0",
                                          "MESTYPE_SYSTEM " + isHost("Ann") + " 0"));
  bed.ExpectServing(ann);
}

// Ten thousand pipelined guesses find nothing: after five wrong ones every try is turned away.
TEST_F(HostileLounges, PipelinedPasswordGuessesStopAfterAFew) {
  const auto made = AnnsLockedLounge();
  ASSERT_EQ(made.result, packet::Result::SUCCESS);
  LobbyClient& guesser = bed.JoinLobby(mallory, made.message->serverInfo->serverId);
  std::vector<int> sent;
  for (int guess = 0; guess < 10'000; ++guess) {
    sent.push_back(guesser.Send(ReqReserveChatRoom{.roomId = made.message->roomId,
                                                   .password = fmt::format("{:04}", guess)}));
  }
  std::map<Result, int> results;
  for (const int id : sent) ++results[guesser.AnswerTo<ReqReserveChatRoom>(id).result];
  EXPECT_EQ(results[Result::ERROR_CHATROOM_INCORRECT_PASSWORD], Lounges::kPasswordGuesses);
  EXPECT_EQ(results[Result::ERROR_CHATROOM_PERMISSION], 10'000 - Lounges::kPasswordGuesses);
  EXPECT_EQ(results[Result::SUCCESS], 0);
  const Lounge* lounge = bed.Servers().Get<Lounges>().Find(made.message->roomId);
  ASSERT_NE(lounge, nullptr);
  EXPECT_FALSE(lounge->IsSeated(mallory.UserId()));
  EXPECT_EQ(lounge->password, "7391");
  bed.ExpectServing(ann);
}
// Hour after hour, seven fresh accounts of Mallory's address each guess a new lounge's password
// once, as many as the address lets fresh accounts within the hour: what the guesses keep of
// players, addresses and lounges stays that of the last hour, where each guess of every hour
// before stayed for good.
TEST_F(HostileLounges, WrongGuessesOfHoursGoneAreLetGo) {
  const GuessLimiter& guesses = bed.Servers().Get<Lounges>().PasswordGuesses();
  size_t firstHour = 0;
  for (int hour = 0; hour < 6; ++hour) {
    const auto made = AnnsLockedLounge();
    ASSERT_EQ(made.result, packet::Result::SUCCESS);
    for (int account = 0; account < GuessLimiter::kAddressWrong - GuessLimiter::kPasswordShare.kept;
         ++account) {
      GameClient& guesser = bed.SignUp(fmt::format("Mallory{}-{}", hour, account));
      bed.Control("grant 42 " + std::to_string(guesser.UserId()));
      LobbyClient& lobby = bed.JoinLobby(guesser, made.message->serverInfo->serverId);
      EXPECT_EQ(
          lobby.Ask(ReqReserveChatRoom{.roomId = made.message->roomId, .password = "0000"}).result,
          Result::ERROR_CHATROOM_INCORRECT_PASSWORD);
      lobby.Close();
      guesser.Close();
    }
    if (hour == 0) firstHour = guesses.Held();
    EXPECT_LE(guesses.Held(), firstHour) << "after hour " << hour;
    bed.Control(fmt::format("step {}", GuessLimiter::kLongWindowSeconds + 1));
  }
  bed.ExpectServing(ann);
}

// The owner may change the password only to four digits, as it was made: four other bytes, control
// characters among them, are refused, and the password stays.
TEST_F(HostileLounges, APasswordChangesOnlyToFourDigits) {
  const auto made = AnnsLockedLounge();
  ASSERT_EQ(made.result, packet::Result::SUCCESS);
  LobbyClient& owner = Enter(bed, ann, Made(*made.message), "7391");
  using namespace std::string_literals;
  for (const std::string& password :
       {"\n\r\t\x7f"s, "\0\0\0\0"s, "abcd"s, "12 4"s, "123"s, "12345"s}) {
    EXPECT_EQ(owner
                  .Ask(ReqChangePasswordChatRoom{.roomId = made.message->roomId,
                                                 .hostUserId = ann.UserId(),
                                                 .newPassword = password})
                  .result,
              Result::ERROR_BAD_PARAMERTER);
  }
  EXPECT_EQ(bed.Servers().Get<Lounges>().Find(made.message->roomId)->password, "7391");
  EXPECT_EQ(
      owner
          .Ask(ReqChangePasswordChatRoom{
              .roomId = made.message->roomId, .hostUserId = ann.UserId(), .newPassword = "0042"})
          .result,
      Result::SUCCESS);
  bed.ExpectServing(mallory);
}

// A prime player holds a few lounges however many it asks for.
TEST_F(HostileLounges, AFloodOfLoungesStopsAtTheOwnersBound) {
  std::vector<int> sent;
  for (int lounge = 0; lounge < 2'000; ++lounge) {
    sent.push_back(mallory.Send(message::ReqCreateChatRoom{
        .type = common::ChatType::CHAT_TYPE_PRIVATE, .bgId = 1, .joinMax = 4, .roomName = "M"}));
  }
  int made = 0;
  for (const int id : sent) {
    const auto answer = mallory.AnswerTo<message::ReqCreateChatRoom>(id);
    if (answer.result == packet::Result::SUCCESS) {
      ++made;
    } else {
      EXPECT_EQ(answer.result, packet::Result::ERROR_MATCHING_ROOM_NOT_PERMITTED);
    }
  }
  EXPECT_EQ(made, Lounges::kMostOwnedLounges);
  EXPECT_EQ(bed.Servers().Get<Lounges>().OwnedBy(mallory.UserId()), Lounges::kMostOwnedLounges);
  bed.ExpectServing(ann);
}

// The kicked member is kept out of that lounge for a while, then may come back.
TEST_F(HostileLounges, AKickedMemberCannotComeBackAtOnce) {
  const common::ChatRoomInfo lounge = PrivateLounge(ann, "Ann's");
  LobbyClient& owner = Enter(bed, ann, lounge);
  LobbyClient& intruder = Enter(bed, mallory, lounge);
  ASSERT_EQ(
      owner
          .Ask(ReqKickChatRoom{
              .roomId = lounge.roomId, .hostUserId = ann.UserId(), .kickUserId = mallory.UserId()})
          .result,
      Result::SUCCESS);
  EXPECT_EQ(intruder.Ask(ReqReserveChatRoom{.roomId = lounge.roomId}).result,
            Result::ERROR_CHATROOM_PERMISSION);
  EXPECT_EQ(intruder.Ask(ReqJoinChatRoom{.roomId = lounge.roomId}).result,
            Result::ERROR_CHATROOM_NOT_RESERVED);
  EXPECT_FALSE(bed.Servers().Get<Lounges>().Find(lounge.roomId)->IsSeated(mallory.UserId()));
  bed.Control(fmt::format("step {}", Lounges::kKickedSeconds + 1));
  EXPECT_EQ(intruder.Ask(ReqReserveChatRoom{.roomId = lounge.roomId}).result, Result::SUCCESS);
  bed.ExpectServing(ann);
}

// A second connection of a player counts its request ids from the start again: its requests are
// served, not answered with what the first connection was told under the same id.
TEST_F(HostileLounges, ASecondConnectionThatCountsItsIdsAgainIsServedAfresh) {
  const common::ChatRoomInfo square = PublicLounge(ann);
  LobbyClient& first = bed.JoinLobby(ann, square.serverInfo->serverId);
  ASSERT_EQ(first.Ask(ReqReserveChatRoom{.roomId = square.roomId}).result, Result::SUCCESS);
  LobbyClient& second = bed.JoinLobby(ann, square.serverInfo->serverId);
  const auto joined = second.Ask(ReqJoinChatRoom{.roomId = square.roomId});
  ASSERT_EQ(joined.result, Result::SUCCESS);
  EXPECT_NE(joined.message, nullptr);
  EXPECT_TRUE(bed.Servers().Get<Lounges>().Find(square.roomId)->IsSeated(ann.UserId()));
  bed.ExpectServing(mallory);
}

// A join datagram in a member's name from another host, by a client signed in nowhere, takes no
// seat; the member's own join right after it is answered.
TEST_F(HostileLounges, AStrangerElsewhereCannotTakeAMembersDatagramSeat) {
  const common::ChatRoomInfo square = PublicLounge(ann);
  Enter(bed, ann, square);
  const auto join = [&](RawDatagram& socket) {
    lobbydatagram::LbyGame datagram{
        .header = MakePtr<lobbydatagram::Header>(
            lobbydatagram::Header{.roomId = std::to_string(square.roomId),
                                  .userId = ann.UserId(),
                                  .senderId = ann.UserId(),
                                  .serverId = square.serverInfo->serverId}),
        .data = MakeBody<lobbydatagram::LbyData>(lobbybattle::UdpReqJoinChatRoom{})};
    socket.Send(SealFrame(datagram));
    EXPECT_TRUE(bed.Until([&] { return !socket.Inbox().empty(); }));
    const Ptr<lobbydatagram::LbyGame> answer =
        socket.Inbox().empty() ? nullptr
                               : OpenFrame<lobbydatagram::LbyGame>(socket.Inbox().front());
    socket.Inbox().clear();
    return answer && answer->data ? answer->data : MakePtr<lobbydatagram::LbyData>();
  };
  // The member's datagrams come from the host of its lobby connection, the stranger's from another.
  const std::string host = bed.Servers().Get<LobbyServer>().HostOf(ann.UserId());
  ASSERT_FALSE(host.empty());
  RawDatagram& stranger =
      bed.OpenDatagram("lobby_room_port", host == "127.0.0.1" ? bed.Address() : "127.0.0.1");
  EXPECT_TRUE(join(stranger)->udpNotJoined);
  RawDatagram& member = bed.OpenDatagram("lobby_room_port", host);
  EXPECT_TRUE(join(member)->udpResJoinChatRoom);
  EXPECT_TRUE(join(stranger)->udpNotJoined);
  bed.ExpectServing(ann);
}

// Names go into every member's answers: a lounge's, and that of a lounge being made at a gate,
// are as long as the form takes, the tables' figure in the client's UTF-16 units, however many
// bytes each takes.
TEST_F(HostileLounges, LoungeNamesOverTheLimitAreRefused) {
  const auto units = static_cast<int>(bed.Game().Tables().Figure({"LOBBY_INPUT_ITEM_LENGTH", 1}));
  ASSERT_GE(units, 1);
  std::string wide;
  for (int unit = 0; unit < units; ++unit) wide += "語";
  const std::string longest(static_cast<size_t>(units), 'n');
  const auto make = [&](const std::string& name) {
    return mallory
        .Ask(message::ReqCreateChatRoom{
            .type = common::ChatType::CHAT_TYPE_PRIVATE, .bgId = 1, .joinMax = 4, .roomName = name})
        .result;
  };
  EXPECT_EQ(make(longest + "n"), packet::Result::ERROR_BAD_PARAMERTER);
  EXPECT_EQ(make(wide + "語"), packet::Result::ERROR_BAD_PARAMERTER);
  EXPECT_EQ(make(std::string(990'000, 'n')), packet::Result::ERROR_BAD_PARAMERTER);
  EXPECT_EQ(make(wide), packet::Result::SUCCESS);

  const common::ChatRoomInfo square = PublicLounge(mallory);
  LobbyClient& lobby = Enter(bed, mallory, square);
  ASSERT_EQ(lobby
                .Ask(ReqEnterAdapter{
                    .roomId = square.roomId,
                    .adapterId = 1,
                    .lobbyAdapterStatus = common::LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_RESERVE})
                .result,
            Result::SUCCESS);
  const auto fix = [&](const std::string& name) {
    return lobby
        .Ask(ReqFixAdapter{.roomId = square.roomId,
                           .adapterId = 1,
                           .adapterType = common::LobbyAdapterType::LOBBY_ADAPTER_TYPE_LOBBY_CUSTOM,
                           .capacity = 4,
                           .createRoomName = name})
        .result;
  };
  EXPECT_EQ(fix(std::string(900'000, 'n')), Result::ERROR_BAD_PARAMERTER);
  EXPECT_EQ(fix(wide + "語"), Result::ERROR_BAD_PARAMERTER);
  // The form runs the client's word check on the name too.
  EXPECT_EQ(fix("a bad word"), Result::ERROR_BAD_PARAMERTER);
  EXPECT_EQ(fix(longest), Result::SUCCESS);
  const auto rename = [&](const std::string& name) {
    return lobby
        .Ask(ReqChangeAdapterInfo{.roomId = square.roomId, .adapterId = 1, .createRoomName = name})
        .result;
  };
  EXPECT_EQ(rename(longest + "n"), Result::ERROR_BAD_PARAMERTER);
  EXPECT_EQ(rename("Badword"), Result::ERROR_BAD_PARAMERTER);
  const Lounge* lounge = bed.Servers().Get<Lounges>().Find(square.roomId);
  ASSERT_NE(lounge, nullptr);
  EXPECT_EQ(lounge->gates.at(1).createRoomName, longest);
  bed.ExpectServing(ann);
}

// Anyone whom a player follows may invite it, again and again: its list of lounges tells the
// newest twenty invitations.
TEST_F(HostileLounges, AFloodOfInvitationsTellsOnlyTheNewest) {
  constexpr int kHosts = 6;
  std::vector<int64_t> invitedTo;
  for (int host = 0; host < kHosts; ++host) {
    GameClient& inviter = bed.SignUp(fmt::format("Host{}", host));
    bed.Control("grant 42 " + std::to_string(inviter.UserId()));
    ASSERT_EQ(ann.Ask(message::ReqFollow{.userId = inviter.UserId()}).result,
              packet::Result::SUCCESS);
    for (int index = 0; index < Lounges::kMostOwnedLounges; ++index) {
      const auto made = inviter.Ask(message::ReqCreateChatRoom{
          .type = common::ChatType::CHAT_TYPE_PRIVATE, .bgId = 1, .joinMax = 4, .roomName = "H"});
      ASSERT_EQ(made.result, packet::Result::SUCCESS);
      LobbyClient& seat = bed.JoinLobby(inviter, made.message->serverInfo->serverId);
      // The lobby answers a player's repeated request id again, so each connection goes on
      // from where the last one stopped, as the client's own does.
      for (int used = 0; used < index; ++used) seat.NextSession();
      ASSERT_EQ(seat.Ask(ReqReserveChatRoom{.roomId = made.message->roomId}).result,
                Result::SUCCESS);
      ASSERT_EQ(inviter.Ask(message::ReqInviteChatRoom{.roomId = made.message->roomId}).result,
                packet::Result::SUCCESS);
      invitedTo.push_back(made.message->roomId);
    }
  }
  const auto joined = ann.Ask(message::ReqCheckJoinedChatRoom{});
  ASSERT_EQ(joined.result, packet::Result::SUCCESS);
  std::vector<int64_t> told;
  for (const auto& invitation : joined.message->invitedInfoList) told.push_back(invitation->roomId);
  const std::vector<int64_t> newest(invitedTo.end() - 20, invitedTo.end());
  EXPECT_EQ(told, newest);
  EXPECT_EQ(joined.message->joinedChatRoomList.size(), 20U);
  bed.ExpectServing(ann);
}

// Mallory mutes Ann in lounge after lounge that she names in her header and is in none of, and
// mutes a player who never came to the lounge that she is in: none of it is kept, so what the
// lobby holds of her mutes stays within the members of the lounges that she sits in, however
// many she sends; her mute of Ann where they both sit holds at the gates, and goes with the
// lounge.
TEST_F(HostileLounges, MutesAreKeptOnlyForMembersOfALoungeThatTheMuterSitsIn) {
  const common::ChatRoomInfo square = PublicLounge(mallory);
  LobbyClient& muter = Enter(bed, mallory, square);
  Enter(bed, ann, square);
  GameClient& stranger = bed.SignUp("Stranger");
  std::vector<int> sent;
  for (int lounge = 0; lounge < 3'000; ++lounge)
    sent.push_back(SendMute(muter, 7'000'000 + lounge, ann.UserId()));
  sent.push_back(SendMute(muter, square.roomId, stranger.UserId()));
  sent.push_back(SendMute(muter, square.roomId, ann.UserId()));
  for (const int id : sent) {
    EXPECT_EQ(muter.AnswerTo<ReqReportChatBlock>(id).result, Result::SUCCESS);
  }
  const Lounges& lounges = bed.Servers().Get<Lounges>();
  EXPECT_EQ(lounges.ChatBlocksOf(mallory.UserId()), 1U);
  EXPECT_TRUE(lounges.Blocks(square.roomId, mallory.UserId(), ann.UserId()));
  EXPECT_FALSE(lounges.Blocks(square.roomId, mallory.UserId(), stranger.UserId()));

  const common::ChatRoomInfo own = PrivateLounge(ann, "Ann's");
  LobbyClient& owner = Enter(bed, ann, own);
  LobbyClient& guest = Enter(bed, mallory, own);
  muter.Close();
  EXPECT_EQ(guest.AnswerTo<ReqReportChatBlock>(SendMute(guest, own.roomId, ann.UserId())).result,
            Result::SUCCESS);
  EXPECT_TRUE(lounges.Blocks(own.roomId, mallory.UserId(), ann.UserId()));
  for (LobbyClient* member : {&owner, &guest}) {
    EXPECT_EQ(member->Ask(ReqLeaveChatRoom{.roomId = own.roomId}).result, Result::SUCCESS);
  }
  bed.Control("step 1");
  ASSERT_EQ(bed.Servers().Get<Lounges>().Find(own.roomId), nullptr);
  EXPECT_FALSE(lounges.Blocks(own.roomId, mallory.UserId(), ann.UserId()));
  bed.ExpectServing(ann);
}

// Account after account of Mallory's address opens a lobby connection, asks once and goes: the
// lobby keeps the last answers of those that went first no longer once it keeps more than its
// bound, and a player still connected has a repeated request answered as before.
TEST_F(HostileLounges, LastAnswersOfPlayersWhoWentAreLetGo) {
  const common::ChatRoomInfo square = PublicLounge(ann);
  LobbyClient& stays = Enter(bed, ann, square);
  for (size_t account = 0; account < LobbyServer::kMostKeptAnswers + 200; ++account) {
    GameClient& mallory = bed.SignUp(fmt::format("Mallory{}", account));
    LobbyClient& lobby = bed.JoinLobby(mallory, square.serverInfo->serverId);
    EXPECT_EQ(lobby.Ask(ReqLogin{}).result, Result::SUCCESS);
    lobby.Close();
    mallory.Close();
  }
  EXPECT_LE(bed.Servers().Get<LobbyServer>().KeptAnswers(), LobbyServer::kMostKeptAnswers);

  const ReqSendChat line{.roomId = square.roomId,
                         .chatMessage = "hi",
                         .messageType = common::MessageType::MESTYPE_FREE};
  lobbypacket::LobbyPacket envelope{.session = MakePtr<lobbypacket::Session>(stays.NextSession()),
                                    .rpc = MakePtr<lobbypacket::LbyRpc>()};
  envelope.rpc->Set(MakePtr<ReqSendChat>(line));
  const int seq = bed.Servers().Get<Lounges>().Find(square.roomId)->chatSeq;
  for (int time = 0; time < 2; ++time) {
    stays.SendPacket(envelope);
    EXPECT_EQ(stays.AnswerTo<ReqSendChat>(envelope.session->reqestId).result, Result::SUCCESS);
  }
  EXPECT_EQ(bed.Servers().Get<Lounges>().Find(square.roomId)->chatSeq, seq + 1);
  bed.ExpectServing(ann);
}

// Ann's second device signs in and sends to the lounge's server a line with the same request id and
// the same bytes as the first device's last request: it is a line of its own, not the first one's
// again.
TEST_F(HostileLounges, AnotherDeviceOfThePlayerIsAnsweredAfresh) {
  const common::ChatRoomInfo square = PublicLounge(ann);
  LobbyClient& first = Enter(bed, ann, square);
  lobbypacket::LobbyPacket envelope{.session = MakePtr<lobbypacket::Session>(first.NextSession()),
                                    .rpc = MakePtr<lobbypacket::LbyRpc>()};
  envelope.rpc->Set(
      MakePtr<ReqSendChat>(ReqSendChat{.roomId = square.roomId,
                                       .chatMessage = "hi",
                                       .messageType = common::MessageType::MESTYPE_FREE}));
  const int seq = bed.Servers().Get<Lounges>().Find(square.roomId)->chatSeq;
  first.SendPacket(envelope);
  ASSERT_EQ(first.AnswerTo<ReqSendChat>(envelope.session->reqestId).result, Result::SUCCESS);

  GameClient& device = bed.SignIn(ann.UserId());
  LobbyClient& second = bed.JoinLobby(device, square.serverInfo->serverId);
  envelope.session->ticket = device.Ticket();
  second.SendPacket(envelope);
  EXPECT_EQ(second.AnswerTo<ReqSendChat>(envelope.session->reqestId).result, Result::SUCCESS);
  EXPECT_EQ(bed.Servers().Get<Lounges>().Find(square.roomId)->chatSeq, seq + 2);
}

// What honest play costs, for a side-by-side reading with an older build: a mute in the lounge
// where both sit, a lounge made, entered, left and closed, and a lounge's password mistyped once
// and then given right.
TEST_F(HostileLounges, WhatHonestPlayCosts) {
  const common::ChatRoomInfo square = PublicLounge(mallory);
  LobbyClient& muter = Enter(bed, mallory, square);
  Enter(bed, ann, square);
  std::map<int, LobbyClient*> seats;
  std::map<std::string, std::function<void()>> plays;
  plays["mute"] = [&] {
    EXPECT_EQ(
        muter.AnswerTo<ReqReportChatBlock>(SendMute(muter, square.roomId, ann.UserId())).result,
        Result::SUCCESS);
  };
  plays["lounge"] = [&] {
    const common::ChatRoomInfo lounge = PrivateLounge(ann, "A");
    const int serverId = lounge.serverInfo->serverId;
    LobbyClient*& seat = seats[serverId];
    if (!seat) seat = &bed.JoinLobby(ann, serverId);
    EXPECT_EQ(seat->Ask(ReqReserveChatRoom{.roomId = lounge.roomId}).result, Result::SUCCESS);
    EXPECT_EQ(seat->Ask(ReqJoinChatRoom{.roomId = lounge.roomId}).result, Result::SUCCESS);
    EXPECT_EQ(seat->Ask(ReqLeaveChatRoom{.roomId = lounge.roomId}).result, Result::SUCCESS);
    bed.Control("step 1");
  };
  const auto locked = AnnsLockedLounge();
  ASSERT_EQ(locked.result, packet::Result::SUCCESS);
  LobbyClient& owner = Enter(bed, ann, Made(*locked.message), "7391");
  LobbyClient& guest = bed.JoinLobby(mallory, locked.message->serverInfo->serverId);
  plays["password mistyped"] = [&] {
    const int64_t roomId = locked.message->roomId;
    EXPECT_EQ(guest.Ask(ReqReserveChatRoom{.roomId = roomId, .password = "7319"}).result,
              Result::ERROR_CHATROOM_INCORRECT_PASSWORD);
    EXPECT_EQ(guest.Ask(ReqReserveChatRoom{.roomId = roomId, .password = "7391"}).result,
              Result::SUCCESS);
    EXPECT_EQ(guest.Ask(ReqLeaveChatRoom{.roomId = roomId}).result, Result::SUCCESS);
  };
  for (const auto& [what, play] : plays) {
    play();
    // An account guesses seven wrong passwords of its address's within the hour.
    const Cost cost = CostOf(bed, play, what == "password mistyped" ? 5 : 51);
    const std::string figures = fmt::format("{} bytes, {:.3f} ms", cost.bytes, cost.milliseconds);
    RecordProperty(what, figures);
    fmt::print("cost of {}: {}\n", what, figures);
  }
  owner.Sync();
  bed.ExpectServing(ann);
}

// Mallory floods Ann with guaranteed datagrams that Ann's device never acknowledges: what waits
// for Ann stays within its count and its bytes, and each is given up after the resends that the
// lounge's rules allow, while both stay in the lounge.
TEST_F(HostileLounges, GuaranteedDatagramsThatAMemberNeverAcknowledgesAreBounded) {
  const common::ChatRoomInfo square = PublicLounge(ann);
  Enter(bed, ann, square);
  Enter(bed, mallory, square);
  const std::string host = bed.Servers().Get<LobbyServer>().HostOf(ann.UserId());
  const auto say = [&](RawDatagram& socket, int userId, Ptr<lobbydatagram::LbyData> data,
                       int guaranteedId = 0, const std::string& padding = "") {
    lobbydatagram::LbyGame datagram{.header = MakePtr<lobbydatagram::Header>(lobbydatagram::Header{
                                        .roomId = std::to_string(square.roomId),
                                        .userId = userId,
                                        .packetId = guaranteedId,
                                        .isGuarantee = guaranteedId != 0,
                                        .senderId = userId,
                                        .serverId = square.serverInfo->serverId,
                                        .senderIp = padding}),
                                    .data = std::move(data)};
    socket.Send(SealFrame(datagram));
  };
  RawDatagram& annDevice = bed.OpenDatagram("lobby_room_port", host);
  RawDatagram& malloryDevice = bed.OpenDatagram("lobby_room_port", host);
  for (auto [socket, userId] :
       {std::pair{&annDevice, ann.UserId()}, {&malloryDevice, mallory.UserId()}}) {
    say(*socket, userId, MakeBody<lobbydatagram::LbyData>(lobbybattle::UdpReqJoinChatRoom{}));
    ASSERT_TRUE(bed.Until([&] { return !socket->Inbox().empty(); }));
  }
  LobbyRoomRelay& relay = bed.Servers().Get<LobbyRoomServer>().Relay();
  const auto flood = [&](int count, int firstId, const std::string& padding) {
    for (int sent = 0; sent < count; ++sent) {
      say(malloryDevice, mallory.UserId(),
          MakeBody<lobbydatagram::LbyData>(lobbybattle::UdpAction{}), firstId + sent, padding);
      // The relay reads each before the socket's buffer would overflow.
      malloryDevice.Sync();
    }
  };
  flood(600, 1'000'000, "");
  EXPECT_EQ(relay.PendingFor(square.roomId, ann.UserId()), LobbyRoomRelay::kMostPending);
  flood(100, 2'000'000, std::string(30'000, 'x'));
  EXPECT_LE(relay.PendingBytesFor(square.roomId, ann.UserId()), LobbyRoomRelay::kMostPendingBytes);
  EXPECT_GT(relay.PendingBytesFor(square.roomId, ann.UserId()),
            LobbyRoomRelay::kMostPendingBytes / 2);

  for (int second = 0; second <= LobbyRoomRelay::kDefaultResends + 1; ++second) {
    say(annDevice, ann.UserId(), MakeBody<lobbydatagram::LbyData>(lobbybattle::UdpHeartbeat{}));
    say(malloryDevice, mallory.UserId(),
        MakeBody<lobbydatagram::LbyData>(lobbybattle::UdpHeartbeat{}));
    annDevice.Sync();
    malloryDevice.Sync();
    bed.Control("step 1");
  }
  EXPECT_EQ(relay.PendingFor(square.roomId, ann.UserId()), 0U);
  EXPECT_EQ(relay.PendingBytesFor(square.roomId, ann.UserId()), 0U);
  EXPECT_TRUE(bed.Servers().Get<Lounges>().Find(square.roomId)->IsJoined(ann.UserId()));
  bed.ExpectServing(ann);
}

}  // namespace
}  // namespace varnex::standin::hostile
