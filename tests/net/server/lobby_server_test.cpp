// The client's lobby socket against the stand-in's lobby server.

#include <gmock/gmock.h>

#include "app/game_status.h"
#include "net/server/observable_lobby_socket.h"
#include "protocol/lobbymessage/chat_room.h"
#include "protocol/message/chat_room.h"
#include "support/signed_in_client.h"

namespace varnex {
namespace {

using namespace lobbymessage;
using Network::WebSocket::LobbyResultException;
using Network::WebSocket::ObservableLobbySocket;
using enum lobbypacket::Result;
using Status = common::LobbyPlayerStatus;

class LobbyServerTest : public testing::Test, public Owner {
 protected:
  LobbyServerTest() {
    client.Command("grant 42");
    ObservableLobbySocket::Push().Subscribe(
        this, [this](const Ptr<lobbypacket::LobbyPacket>& frame) {
          if (const auto chat = frame->rpc->Get<PshSendChat>()) {
            for (const auto& line : chat->chatMessageList) heardChat.push_back(line->chatMessage);
          }
        });
  }

  template <class Message>
  auto AskLobby(Message request) {
    return Await(ObservableLobbySocket::Request(std::move(request)));
  }

  template <class Message>
  lobbypacket::Result LobbyRefusalOf(Message request) {
    try {
      AskLobby(std::move(request));
    } catch (const LobbyResultException& refusal) {
      return refusal.Result();
    }
    return SUCCESS;
  }

  // Reserves and joins on the lounge's own lobby server.
  Ptr<ResJoinChatRoom> Enter(int64_t roomId, int serverId, const std::string& password = "") {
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
  const auto rooms = client.Ask(message::ReqGetAvailablePublicRoom{});
  ASSERT_GE(rooms->chatRoomList.size(), 2u);
  // Lounges live on two lobby servers.
  EXPECT_NE(rooms->chatRoomList[0]->serverInfo->serverId,
            rooms->chatRoomList[1]->serverInfo->serverId);
  const common::ChatRoomInfo& room = *rooms->chatRoomList[0];
  const Ptr<ResJoinChatRoom> joined = Enter(room.roomId, room.serverInfo->serverId);
  ASSERT_EQ(joined->memberList.size(), 1u);
  EXPECT_EQ(joined->memberList[0]->statusInfo->status, Status::LOBBY_PLAYER_STATUS_JOIN);
  EXPECT_EQ(joined->udpHostUserId, joined->memberList[0]->userId);
  EXPECT_GT(joined->guaranteePacketId, 0);
  // Joining again changes nothing.
  EXPECT_EQ(AskLobby(ReqJoinChatRoom{.roomId = room.roomId})->memberList.size(), 1u);

  AskLobby(ReqSendChat{.roomId = room.roomId,
                       .chatMessage = "hello",
                       .messageType = common::MessageType::MESTYPE_FREE});
  ASSERT_TRUE(StepUntil([&] { return !heardChat.empty(); }));
  EXPECT_THAT(heardChat, testing::ElementsAre("hello"));
  for (int line = 0; line < 4; ++line) {
    AskLobby(ReqSendChat{.roomId = room.roomId, .chatMessage = "more"});
  }
  EXPECT_EQ(LobbyRefusalOf(ReqSendChat{.roomId = room.roomId, .chatMessage = "flood"}),
            ERROR_CHATROOM_TOO_SEND_CHAT);
  const auto listed = client.Ask(message::ReqCheckJoinedChatRoom{});
  ASSERT_EQ(listed->joinedChatRoomList.size(), 1u);
  EXPECT_EQ(listed->joinedChatRoomList[0]->roomId, room.roomId);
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
  ObservableLobbySocket::Close();
  EXPECT_EQ(LobbyRefusalOf(ReqReserveChatRoom{.roomId = made->roomId, .password = "9999"}),
            ERROR_CHATROOM_INCORRECT_PASSWORD);
  const Ptr<ResJoinChatRoom> joined = Enter(made->roomId, made->serverInfo->serverId, "1234");
  EXPECT_EQ(joined->hostUserId, ann);
  EXPECT_EQ(joined->memberList.size(), 2u);
  EXPECT_EQ(LobbyRefusalOf(ReqChangePasswordChatRoom{
                .roomId = made->roomId, .hostUserId = ann, .newPassword = "0000"}),
            ERROR_CHATROOM_PERMISSION);
  EXPECT_EQ(
      LobbyRefusalOf(ReqKickChatRoom{.roomId = made->roomId, .hostUserId = bob, .kickUserId = ann}),
      ERROR_CHATROOM_PERMISSION);
}

}  // namespace
}  // namespace varnex
