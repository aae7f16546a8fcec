// Who may take a seat in a lounge, and for how long a seat is closed to a player.
#include <gmock/gmock.h>

#include "protocol/lobbymessage/chat_room.h"
#include "protocol/message/chat_room.h"
#include "standin/hostile/hostile_bed.h"

namespace varnex::standin::hostile {
namespace {

using namespace lobbymessage;
using lobbypacket::Result;

constexpr int kMinute = 60;

class LoungeSeatsTest : public testing::Test {
 protected:
  // A player who may use the lounges, as prime players may.
  GameClient& Player(const std::string& name) {
    GameClient& player = bed.SignUp(name);
    bed.Control("grant 42 " + std::to_string(player.UserId()));
    return player;
  }

  Result Reserve(GameClient& player, const common::ChatRoomInfo& lounge,
                 const std::string& password = "") {
    LobbyClient& lobby = bed.JoinLobby(player, lounge.serverInfo->serverId);
    return lobby.Ask(ReqReserveChatRoom{.roomId = lounge.roomId, .password = password}).result;
  }

  HostileBed bed;
};

TEST_F(LoungeSeatsTest, APublicLoungeSeatsThirty) {
  GameClient& first = Player("P1");
  const auto rooms = first.Ask(message::ReqGetAvailablePublicRoom{});
  ASSERT_EQ(rooms.result, packet::Result::SUCCESS);
  const common::ChatRoomInfo square = *rooms.message->chatRoomList.at(0);
  EXPECT_EQ(Reserve(first, square), Result::SUCCESS);
  for (int seat = 2; seat <= 30; ++seat) {
    EXPECT_EQ(Reserve(Player("P" + std::to_string(seat)), square), Result::SUCCESS) << seat;
  }
  EXPECT_EQ(Reserve(Player("P31"), square), Result::ERROR_CHATROOM_PUBLICROOM_CAPACITY_OVER);
}

TEST_F(LoungeSeatsTest, AKickedMemberIsKeptOutForTenMinutes) {
  GameClient& ann = Player("Ann");
  const auto made = ann.Ask(message::ReqCreateChatRoom{.type = common::ChatType::CHAT_TYPE_PRIVATE,
                                                       .password = "1357",
                                                       .bgId = 1,
                                                       .joinMax = 8,
                                                       .roomName = "Ann's"});
  ASSERT_EQ(made.result, packet::Result::SUCCESS);
  const common::ChatRoomInfo lounge{.roomId = made.message->roomId,
                                    .serverInfo = made.message->serverInfo};
  LobbyClient& owner = bed.JoinLobby(ann, lounge.serverInfo->serverId);
  ASSERT_EQ(owner.Ask(ReqReserveChatRoom{.roomId = lounge.roomId, .password = "1357"}).result,
            Result::SUCCESS);
  ASSERT_EQ(owner.Ask(ReqJoinChatRoom{.roomId = lounge.roomId}).result, Result::SUCCESS);

  std::vector<GameClient*> kicked;
  for (const char* name : {"Kim", "Kit"}) {
    GameClient& member = Player(name);
    LobbyClient& lobby = bed.JoinLobby(member, lounge.serverInfo->serverId);
    ASSERT_EQ(lobby.Ask(ReqReserveChatRoom{.roomId = lounge.roomId, .password = "1357"}).result,
              Result::SUCCESS);
    ASSERT_EQ(lobby.Ask(ReqJoinChatRoom{.roomId = lounge.roomId}).result, Result::SUCCESS);
    ASSERT_EQ(
        owner
            .Ask(ReqKickChatRoom{
                .roomId = lounge.roomId, .hostUserId = ann.UserId(), .kickUserId = member.UserId()})
            .result,
        Result::SUCCESS);
    kicked.push_back(&member);
  }
  // Both kicks came at one moment of the held clock.
  bed.Control("step " + std::to_string(10 * kMinute - 1));
  EXPECT_EQ(Reserve(*kicked[0], lounge, "1357"), Result::ERROR_CHATROOM_PERMISSION);
  bed.Control("step 1");
  EXPECT_EQ(Reserve(*kicked[1], lounge, "1357"), Result::SUCCESS);
}

}  // namespace
}  // namespace varnex::standin::hostile
