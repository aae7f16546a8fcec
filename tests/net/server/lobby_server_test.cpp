// The client's lobby socket against the stand-in's lobby server.

#include <gmock/gmock.h>

#include "app/game_status.h"
#include "engine/reactive/stream_error.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "masterdata/records/text_id.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/text_table.h"
#include "net/server/observable_lobby_socket.h"
#include "protocol/lobbymessage/chat_room.h"
#include "protocol/message/chat_room.h"
#include "protocol/message/follow.h"
#include "protocol/message/guild.h"
#include "protocol/message/guild_member.h"
#include "protocol/structure/guild.h"
#include "support/signed_in_client.h"

namespace varnex {
namespace {

using namespace lobbymessage;
using Network::WebSocket::LobbyResultException;
using Network::WebSocket::ObservableLobbySocket;
using Network::WebSocket::ServerDateTime;
using enum lobbypacket::Result;
using Status = common::LobbyPlayerStatus;

// Sends real requests through the client's lobby socket and checks how lounges are joined, chatted
// in, guarded by passwords, invited to and closed. Requests made with client.Ask create and list
// lounges, while AskLobby and its companions speak to the lobby server that holds a lounge. Enter
// must come before chat or other member requests, because it points the socket at that server,
// reserves a place and joins. Pushed chat arrives apart from the answers and gathers in heardChat.
// A second fixture below adds Bob and Cid to these helpers for the tests of an owner's rights and
// limits.
class LobbyServerTest : public testing::Test, public Owner {
 protected:
  LobbyServerTest() {
    client.Command("grant 42");
    // Subscribed once, before any lounge is joined; it goes on hearing after Enter closes the
    // socket and a new connection opens.
    ObservableLobbySocket::Push().Subscribe(
        this, [this](const Ptr<lobbypacket::LobbyPacket>& frame) {
          // Pushes of other kinds are passed over. One push can carry several lines, which are
          // kept in the order given.
          if (const auto chat = frame->rpc->Get<PshSendChat>()) {
            for (const auto& line : chat->chatMessageList) heardChat.push_back(line->chatMessage);
          }
        });
  }

  // A refusal is thrown by Await, so tests that expect one go through LobbyRefusalOf instead.
  template <class Message>
  auto AskLobby(Message request) {
    return Await(ObservableLobbySocket::Request(std::move(request)));
  }

  // Suits results that reach the caller as an exception. Those that raise the error dialog do not
  // finish until it is closed, and need RefusalShownFor.
  template <class Message>
  lobbypacket::Result LobbyRefusalOf(Message request) {
    try {
      AskLobby(std::move(request));
    } catch (const LobbyResultException& refusal) {
      return refusal.Result();
    }
    return SUCCESS;
  }

  // A request that the lobby server refuses with a result below the rules' own: the connection's
  // error dialog tells the result, and its Close fails the request. Gives what the dialog shows.
  template <class Message>
  std::string RefusalShownFor(Message request) {
    // The request is not awaited, since it cannot end before the dialog is closed; the flag
    // records the failure that follows.
    bool hasFailed = false;
    ObservableLobbySocket::Request(std::move(request))
        .Subscribe(this, [] {}, [&hasFailed](const StreamError&) { hasFailed = true; });
    // The text returned here matches no expected message, so the caller's check fails and says
    // why.
    if (!StepUntil(ObservableLobbySocket::IsOpenedModalDialog)) return "no dialog";
    SceneObject& dialog = *SceneObject::Find("NetworkError");
    // Every label's text is joined, so a test can look for the message without knowing which label
    // shows it.
    std::string shown;
    for (const UiText* label : dialog.GetComponentsInChildren<UiText>())
      shown += label->Text() + "\n";
    // Emitting Clicked acts as a press of the button. The wait that follows makes sure that the
    // request has ended before the next one is sent.
    dialog.FindDescendant("Close")->RequireComponent<UiButton>().Clicked().Emit();
    EXPECT_TRUE(StepUntil([&] { return hasFailed; })) << "the request fails";
    return shown;
  }

  // Reserves and joins on the lounge's own lobby server.
  Ptr<ResJoinChatRoom> Enter(int64_t roomId, int serverId, const std::string& password = "") {
    // Speaks for whoever is signed in. The password goes with the reservation alone; the join
    // relies on the place already reserved.
    ObservableLobbySocket::Close();
    AcGameStatus::Instance()->LobbyServerId = serverId;
    ObservableLobbySocket::SetSessionRoomId(roomId);
    AskLobby(ReqReserveChatRoom{.roomId = roomId, .password = password});
    return AskLobby(ReqJoinChatRoom{.roomId = roomId});
  }

  SignedInClient client;
  std::vector<std::string> heardChat;
};

TEST_F(LobbyServerTest, APublicLoungeSeatsTheCallerAndEchoesItsChat) {
  // Two lounges are required because the next check reads both of the first entries.
  const auto rooms = client.Ask(message::ReqGetAvailablePublicRoom{});
  ASSERT_GE(rooms->chatRoomList.size(), 2u);
  // Lounges live on two lobby servers.
  EXPECT_NE(rooms->chatRoomList[0]->serverInfo->serverId,
            rooms->chatRoomList[1]->serverInfo->serverId);
  const common::ChatRoomInfo& room = *rooms->chatRoomList[0];
  const Ptr<ResJoinChatRoom> joined = Enter(room.roomId, room.serverInfo->serverId);
  ASSERT_EQ(joined->memberList.size(), 1u);
  EXPECT_EQ(joined->memberList[0]->statusInfo->status, Status::LOBBY_PLAYER_STATUS_JOIN);
  // With nobody else inside, the caller is also the one named as UDP host.
  EXPECT_EQ(joined->udpHostUserId, joined->memberList[0]->userId);
  EXPECT_GT(joined->guaranteePacketId, 0);
  // Joining again changes nothing.
  EXPECT_EQ(AskLobby(ReqJoinChatRoom{.roomId = room.roomId})->memberList.size(), 1u);

  AskLobby(ReqSendChat{.roomId = room.roomId,
                       .chatMessage = "hello",
                       .messageType = common::MessageType::MESTYPE_FREE});
  // The answer to the send does not carry the line; it comes back as a push, so the test steps
  // until one is heard.
  ASSERT_TRUE(StepUntil([&] { return !heardChat.empty(); }));
  EXPECT_THAT(heardChat, testing::ElementsAre("hello"));
  // With "hello" these make five lines in quick succession, all accepted; the sixth is refused as
  // too many.
  for (int line = 0; line < 4; ++line) {
    AskLobby(ReqSendChat{.roomId = room.roomId,
                         .chatMessage = "more",
                         .messageType = common::MessageType::MESTYPE_FREE});
  }
  EXPECT_EQ(LobbyRefusalOf(ReqSendChat{.roomId = room.roomId,
                                       .chatMessage = "flood",
                                       .messageType = common::MessageType::MESTYPE_FREE}),
            ERROR_CHATROOM_TOO_SEND_CHAT);
  // Asked outside the lobby socket, to show that a join made through it is known there too.
  const auto listed = client.Ask(message::ReqCheckJoinedChatRoom{});
  ASSERT_EQ(listed->joinedChatRoomList.size(), 1u);
  EXPECT_EQ(listed->joinedChatRoomList[0]->roomId, room.roomId);
}

// A member in a lounge invites the guild: the other members are invited on the guild's timeline,
// until a later invitation of the follow timeline; one who is no member or not in the lounge is
// refused.
TEST_F(LobbyServerTest, AGuildIsInvitedToALoungeByAMemberInIt) {
  using packet::Result;
  // Signing up also signs in, so Ann has to be signed in again before the guild is made, or it
  // would be Cy's.
  client.SignUp("Bob");
  client.SignUp("Cy");
  const int ann = client.SignIn("Ann");
  const int guildId =
      client
          .Ask(message::ReqCreateGuild{.guild = MakePtr<structure::Guild>(structure::Guild{
                                           .name = "Owls",
                                           .shortName = "OWL",
                                           .joinType = structure::Guild::JoinType::FREE})})
          ->guild->guildId;
  const auto rooms = client.Ask(message::ReqGetAvailablePublicRoom{});
  const common::ChatRoomInfo& room = *rooms->chatRoomList.at(0);
  // The same invitation is sent by three players, so the differing results come from the sender's
  // standing and not from the request.
  const message::ReqInviteChatRoomGuild invitation{
      .guildId = guildId, .roomId = room.roomId, .message = "Come to the square"};
  client.SignIn("Bob");
  client.Ask(message::ReqJoinGuild{.guildId = guildId});
  // Bob joined the guild first, which leaves being outside the lounge as the cause.
  EXPECT_EQ(client.RefusalOf(invitation), Result::ERROR_BAD_PARAMERTER) << "not in the lounge";
  client.SignIn("Cy");
  // Cy is outside the lounge as well, yet is told about the guild: membership is decided first.
  EXPECT_EQ(client.RefusalOf(invitation), Result::ERROR_GUILD_NOT_JOIN);

  client.SignIn("Ann");
  Enter(room.roomId, room.serverInfo->serverId);
  client.Ask(invitation);
  // Signs in as the named player and leaves the client so, which is why the steps after it sign in
  // again. Each pair holds the lounge and the inviting guild.
  const auto invitationsOf = [&](const std::string& name) {
    client.SignIn(name);
    std::vector<std::pair<int64_t, int>> told;
    for (const auto& each : client.Ask(message::ReqCheckJoinedChatRoom{})->invitedInfoList) {
      told.emplace_back(each->roomId, each->inviteGuildId);
    }
    return told;
  };
  EXPECT_THAT(invitationsOf("Bob"), testing::ElementsAre(std::pair(room.roomId, guildId)));
  EXPECT_TRUE(invitationsOf("Cy").empty());

  client.SignIn("Bob");
  client.Ask(message::ReqFollow{.userId = ann});
  client.SignIn("Ann");
  // Bob now follows Ann, so this invitation reaches Bob too. It takes the place of the guild's for
  // the same lounge: still one entry, now with guild 0.
  client.Ask(message::ReqInviteChatRoom{.roomId = room.roomId});
  EXPECT_THAT(invitationsOf("Bob"), testing::ElementsAre(std::pair(room.roomId, 0)));
}

TEST_F(LobbyServerTest, APrivateLoungeKeepsItsPasswordAndItsOwnersRights) {
  const auto made =
      client.Ask(message::ReqCreateChatRoom{.type = common::ChatType::CHAT_TYPE_PRIVATE,
                                            .password = "1234",
                                            .bgId = 1,
                                            .joinMax = 4,
                                            .roomName = "Ann's"});
  const int ann = client.SignIn("Ann");
  Enter(made->roomId, made->serverInfo->serverId, "1234");

  const int bob = client.SignUp("Bob");
  client.Command("grant 42 " + std::to_string(bob));
  // Closed so that the guess below goes out for Bob and not over Ann's connection.
  ObservableLobbySocket::Close();
  EXPECT_EQ(LobbyRefusalOf(ReqReserveChatRoom{.roomId = made->roomId, .password = "9999"}),
            ERROR_CHATROOM_INCORRECT_PASSWORD);
  // One wrong guess does not shut Bob out; the right password still works straight after.
  const Ptr<ResJoinChatRoom> joined = Enter(made->roomId, made->serverInfo->serverId, "1234");
  EXPECT_EQ(joined->hostUserId, ann);
  EXPECT_EQ(joined->memberList.size(), 2u);
  // Bob names the true host and is refused all the same: the right depends on who sends the
  // request.
  EXPECT_EQ(LobbyRefusalOf(ReqChangePasswordChatRoom{
                .roomId = made->roomId, .hostUserId = ann, .newPassword = "0000"}),
            ERROR_CHATROOM_PERMISSION);
  // Here Bob claims to be the host, and that does not help either.
  EXPECT_EQ(
      LobbyRefusalOf(ReqKickChatRoom{.roomId = made->roomId, .hostUserId = bob, .kickUserId = ann}),
      ERROR_CHATROOM_PERMISSION);
}

// A line is as long as the chat input lets one be typed, so the recent lines that reach each
// newcomer stay small however much a member sends.
TEST_F(LobbyServerTest, ChatLinesLongerThanTheInputTakesAreRefusedAndNewcomersStillJoin) {
  const auto rooms = client.Ask(message::ReqGetAvailablePublicRoom{});
  const common::ChatRoomInfo& room = *rooms->chatRoomList.at(0);
  Enter(room.roomId, room.serverInfo->serverId);
  const auto say = [&](std::string text) {
    return LobbyRefusalOf(ReqSendChat{.roomId = room.roomId,
                                      .chatMessage = std::move(text),
                                      .messageType = common::MessageType::MESTYPE_FREE});
  };
  // Each of these characters takes three bytes in UTF-8, so the text is 180 bytes but 60
  // characters. Its acceptance shows that the limit counts characters.
  std::string wide;
  for (int index = 0; index < 60; ++index) wide += "あ";
  // Ten short lines with nine breaks, 20 characters in all, so the limit on lines is tested apart
  // from the one on length.
  std::string tenLines = "1";
  for (int line = 2; line <= 10; ++line) tenLines += "\n" + std::to_string(line);
  EXPECT_EQ(say(std::string(60, 'x')), SUCCESS);
  EXPECT_EQ(say(wide), SUCCESS);
  EXPECT_EQ(say(tenLines), SUCCESS);
  // A line that the input could not have typed is a bad parameter, which the connection tells.
  for (const std::string& refused :
       {std::string(61, 'x'), wide + "x", tenLines + "\n", std::string(900'000, 'x')}) {
    // Three of the texts pass a limit by the least possible: 61 narrow characters, 60 wide ones
    // and a narrow one, and a tenth break that opens an eleventh line. The last is far too long,
    // which is why the failure note is cut to 70 characters.
    EXPECT_THAT(
        RefusalShownFor(ReqSendChat{.roomId = room.roomId,
                                    .chatMessage = refused,
                                    .messageType = common::MessageType::MESTYPE_FREE}),
        testing::HasSubstr(AcMasterDataText::GetText(TEXT_ID_NETWORK("ERROR_BAD_PARAMERTER"))))
        << refused.substr(0, 70);
  }

  client.SignUp("Bob");
  client.Command("grant 42 " + std::to_string(AcGameStatus::Instance()->userId));
  const Ptr<ResJoinChatRoom> joined = Enter(room.roomId, room.serverInfo->serverId);
  std::vector<std::string> lines;
  // Bob was not there when the lines were sent. Exactly the three accepted ones, in order, must be
  // in the join answer, with no trace of the refused ones.
  for (const auto& line : joined->recentChatList) lines.push_back(line->chatMessage);
  EXPECT_THAT(lines, testing::ElementsAre(std::string(60, 'x'), wide, tenLines));
}

// A line whose answer was lost goes again by the dialog's Retry a minute later, and the lobby gives
// the answer that it kept: the client's server clock, set from that answer's stamp, runs on where
// it stood, and every countdown read from it with it.
TEST_F(LobbyServerTest, AnAnswerGivenAgainAfterARetryLeavesTheServerClockWhereItStood) {
  const auto rooms = client.Ask(message::ReqGetAvailablePublicRoom{});
  const common::ChatRoomInfo& room = *rooms->chatRoomList.at(0);
  Enter(room.roomId, room.serverInfo->serverId);
  // The fault is switched off again before Retry is pressed, so the second try can be answered.
  client.Command("fault silence");
  bool isSaid = false;
  ObservableLobbySocket::Request(ReqSendChat{.roomId = room.roomId,
                                             .chatMessage = "hello",
                                             .messageType = common::MessageType::MESTYPE_FREE})
      .Subscribe(this, [&isSaid](const auto&) { isSaid = true; });
  ASSERT_TRUE(StepUntil(ObservableLobbySocket::IsOpenedModalDialog));
  client.Command("fault silence off");
  // Makes the kept answer's stamp clearly old: if the clock were set back to it, the difference
  // measured at the end would be near -50 seconds, far below the -1 allowed for rounding.
  StepSeconds(50);
  const DateTime before = ServerDateTime::Now();
  SceneObject::Find("NetworkError")
      ->FindDescendant("Retry")
      ->RequireComponent<UiButton>()
      .Clicked()
      .Emit();
  ASSERT_TRUE(StepUntil([&] { return isSaid; }));
  // The stamps are whole seconds.
  EXPECT_GE((ServerDateTime::Now() - before).TotalSeconds(), -1.0);
}

// Adds two guests to the base fixture and leaves Ann signed in, so that the lounges made at the
// start of a test are Ann's.
class LobbyOwnerTest : public LobbyServerTest {
 protected:
  LobbyOwnerTest() {
    bob = client.SignUp("Bob");
    client.Command("grant 42 " + std::to_string(bob));
    cid = client.SignUp("Cid");
    client.Command("grant 42 " + std::to_string(cid));
    ann = client.SignIn("Ann");
  }

  // Creates the lounge for whoever is signed in but does not enter it. It throws nothing back for
  // checking, so tests of a refusal send the request themselves.
  Ptr<message::ResCreateChatRoom> Make(const std::string& password = "") {
    return client.Ask(message::ReqCreateChatRoom{.type = common::ChatType::CHAT_TYPE_PRIVATE,
                                                 .password = password,
                                                 .bgId = 1,
                                                 .joinMax = 4,
                                                 .roomName = "Ann's"});
  }

  // Speaks to the lounge's lobby server as that player.
  void As(const char* name, const message::ResCreateChatRoom& lounge) {
    // Unlike Enter, this neither reserves nor joins, so a test can look at the result of the
    // reservation on its own.
    client.SignIn(name);
    ObservableLobbySocket::Close();
    AcGameStatus::Instance()->LobbyServerId = lounge.serverInfo->serverId;
    ObservableLobbySocket::SetSessionRoomId(lounge.roomId);
  }

  // A successful reservation already takes up a place, even if no join follows.
  lobbypacket::Result Reserve(const message::ResCreateChatRoom& lounge,
                              const std::string& password = "") {
    return LobbyRefusalOf(ReqReserveChatRoom{.roomId = lounge.roomId, .password = password});
  }

  int ann = 0;
  int bob = 0;
  int cid = 0;
};

TEST_F(LobbyOwnerTest, AKickedMemberStaysOutForAWhile) {
  const auto made = Make();
  Enter(made->roomId, made->serverInfo->serverId);
  As("Bob", *made);
  Enter(made->roomId, made->serverInfo->serverId);
  As("Ann", *made);
  // Sent as Ann and with Ann's id as host, since a kick from anyone else is refused.
  AskLobby(ReqKickChatRoom{.roomId = made->roomId, .hostUserId = ann, .kickUserId = bob});
  As("Bob", *made);
  EXPECT_EQ(Reserve(*made), ERROR_CHATROOM_PERMISSION);
  // Bob is still out after 590 seconds and let in after 590 + 11 = 601, so the ban ends somewhere
  // between the two.
  client.Command("step 590");
  EXPECT_EQ(Reserve(*made), ERROR_CHATROOM_PERMISSION);
  client.Command("step 11");
  EXPECT_EQ(Reserve(*made), SUCCESS);
}

TEST_F(LobbyOwnerTest, WrongPasswordsAreCountedPerPlayerAndLoungeAndThenTurnedAway) {
  const auto made = Make("1234");
  // Both lounges share a password, so the second can show that failures in the first do not count
  // against it.
  const auto other = Make("1234");
  As("Bob", *made);
  // Tries 0000 to 0004, none of them the password. All five are answered as wrong; the refusal
  // after them has another result, for the right password too.
  for (int guess = 0; guess < 5; ++guess) {
    EXPECT_EQ(Reserve(*made, fmt::format("{:04}", guess)), ERROR_CHATROOM_INCORRECT_PASSWORD);
  }
  // Even the right one, until the window has passed.
  EXPECT_EQ(Reserve(*made, "1234"), ERROR_CHATROOM_PERMISSION);
  // Another lounge, and another player, may still try.
  As("Bob", *other);
  EXPECT_EQ(Reserve(*other, "1234"), SUCCESS);
  As("Cid", *made);
  EXPECT_EQ(Reserve(*made, "1234"), SUCCESS);
  // After 301 seconds Bob's correct password is accepted again.
  client.Command("step 301");
  As("Bob", *made);
  EXPECT_EQ(Reserve(*made, "1234"), SUCCESS);
  // Nothing of the lounge changed.
  EXPECT_EQ(AskLobby(ReqJoinChatRoom{.roomId = made->roomId})->password, "1234");
}

// A lounge is made for 2 to 30 and seats no more than it was made for.
TEST_F(LobbyOwnerTest, ALoungeSeatsAsManyAsItWasMadeFor) {
  const auto make = [&](int joinMax) {
    return client.RefusalOf(message::ReqCreateChatRoom{.type = common::ChatType::CHAT_TYPE_PRIVATE,
                                                       .bgId = 1,
                                                       .joinMax = joinMax,
                                                       .roomName = "A"});
  };
  // The values on either side of the range, 1 and 31, are refused; 30 is accepted here and 2 just
  // below.
  EXPECT_EQ(make(1), packet::Result::ERROR_BAD_PARAMERTER);
  EXPECT_EQ(make(31), packet::Result::ERROR_BAD_PARAMERTER);
  EXPECT_EQ(make(30), packet::Result::SUCCESS);
  const auto pair = client.Ask(message::ReqCreateChatRoom{
      .type = common::ChatType::CHAT_TYPE_PRIVATE, .bgId = 1, .joinMax = 2, .roomName = "Two"});
  Enter(pair->roomId, pair->serverInfo->serverId);
  As("Bob", *pair);
  // Ann is inside and Bob has merely reserved, yet the two places are gone and Cid is refused.
  EXPECT_EQ(Reserve(*pair), SUCCESS);
  As("Cid", *pair);
  EXPECT_EQ(Reserve(*pair), ERROR_CHATROOM_MEMBER_CAPACITY_OVER);
}

TEST_F(LobbyOwnerTest, APlayerOwnsAFewLoungesAndAnEmptyOneCloses) {
  std::vector<Ptr<message::ResCreateChatRoom>> made;
  // Five is the most that one player may own at once; the sixth request is refused.
  for (int lounge = 0; lounge < 5; ++lounge) made.push_back(Make());
  EXPECT_EQ(client.RefusalOf(message::ReqCreateChatRoom{.type = common::ChatType::CHAT_TYPE_PRIVATE,
                                                        .bgId = 1,
                                                        .joinMax = 4,
                                                        .roomName = "One more"}),
            packet::Result::ERROR_MATCHING_ROOM_NOT_PERMITTED);
  // The space after the id keeps 12 from matching 123 in the listing.
  const auto isOpen = [&](const message::ResCreateChatRoom& lounge) {
    return client.Command("lounges").find(std::to_string(lounge.roomId) + " ") != std::string::npos;
  };
  // The first is entered and left: it closes at once; the others wait a while for a guest.
  Enter(made[0]->roomId, made[0]->serverInfo->serverId);
  // Ann was the only one inside, so this leaves the lounge empty; the one-second step lets the
  // server act on it.
  AskLobby(ReqLeaveChatRoom{.roomId = made[0]->roomId});
  client.Command("step 1");
  EXPECT_FALSE(isOpen(*made[0]));
  EXPECT_TRUE(isOpen(*made[1]));
  // The closed lounge has freed one of the five places. Without that, this request would be
  // refused and the test would fail here.
  Make();
  // Lounges that nobody entered have closed by the time these 601 seconds are over.
  client.Command("step 601");
  EXPECT_FALSE(isOpen(*made[1]));
  // Five new ones fit only if all the earlier ones are gone, so this checks the remaining lounges
  // without looking at each.
  for (int lounge = 0; lounge < 5; ++lounge) Make();
}

}  // namespace
}  // namespace varnex
