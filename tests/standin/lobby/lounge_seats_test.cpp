// Who may take a seat in a lounge, and for how long a seat is closed to a player.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "protocol/common/lobby_player.h"
#include "protocol/lobbymessage/chat_room.h"
#include "protocol/message/battle_finish.h"
#include "protocol/message/chat_room.h"
#include "standin/game/account.h"
#include "standin/hostile/hostile_bed.h"
#include "standin/hostile/relay_host.h"
#include "standin/lobby/lounges.h"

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

  // A custom lounge of Ann's, with the password "1357".
  common::ChatRoomInfo AnnsLounge(GameClient& ann, int seats) {
    const auto made =
        ann.Ask(message::ReqCreateChatRoom{.type = common::ChatType::CHAT_TYPE_PRIVATE,
                                           .password = "1357",
                                           .bgId = 1,
                                           .joinMax = seats,
                                           .roomName = "Ann's"});
    EXPECT_EQ(made.result, packet::Result::SUCCESS);
    if (!made.message) return {};
    const common::ChatRoomInfo lounge{.roomId = made.message->roomId,
                                      .serverInfo = made.message->serverInfo};
    return lounge;
  }

  // Takes a seat and stands in the lounge.
  LobbyClient& Enter(GameClient& player, const common::ChatRoomInfo& lounge) {
    LobbyClient& lobby = bed.JoinLobby(player, lounge.serverInfo->serverId);
    EXPECT_EQ(lobby.Ask(ReqReserveChatRoom{.roomId = lounge.roomId, .password = "1357"}).result,
              Result::SUCCESS);
    EXPECT_EQ(lobby.Ask(ReqJoinChatRoom{.roomId = lounge.roomId}).result, Result::SUCCESS);
    return lobby;
  }

  static void LeaveForABattle(LobbyClient& lobby, const common::ChatRoomInfo& lounge) {
    EXPECT_EQ(
        lobby
            .Ask(ReqLeaveChatRoom{
                .roomId = lounge.roomId,
                .reason = common::LobbyPlayerStatusReason::LOBBY_PLAYER_STATUS_REASON_MOVE_BATTLE})
            .result,
        Result::SUCCESS);
  }

  bool IsOpen(const common::ChatRoomInfo& lounge) {
    return bed.Servers().Get<Lounges>().Find(lounge.roomId) != nullptr;
  }

  HostileBed bed;
};

// The control line's lounges are for tests and the lounge list's pages.
TEST_F(LoungeSeatsTest, ALoungeMadeFromTheControlLineSeatsEight) {
  GameClient& owner = Player("Own");
  const int64_t roomId = std::stoll(bed.Control("lounge-make " + std::to_string(owner.UserId())));
  const Lounge* made = bed.Servers().Get<Lounges>().Find(roomId);
  ASSERT_NE(made, nullptr);
  const common::ChatRoomInfo lounge{
      .roomId = roomId,
      .serverInfo = MakePtr<common::ServerInfo>(common::ServerInfo{.serverId = made->serverId})};
  for (int seat = 1; seat <= 8; ++seat) {
    EXPECT_EQ(Reserve(Player("M" + std::to_string(seat)), lounge), Result::SUCCESS) << seat;
  }
  EXPECT_EQ(Reserve(Player("M9"), lounge), Result::ERROR_CHATROOM_MEMBER_CAPACITY_OVER);
}

TEST_F(LoungeSeatsTest, TheControlLineTakesOnlyFourDigitsForAPassword) {
  const std::string owner = std::to_string(Player("Own").UserId());
  for (const char* password : {"-123", "+123", "123", "12345", "12a4"}) {
    EXPECT_EQ(bed.Control(fmt::format("lounge-make {} {}", owner, password)),
              "error: a password has four digits")
        << password;
  }
  const int64_t roomId = std::stoll(bed.Control(fmt::format("lounge-make {} 0042", owner)));
  EXPECT_EQ(bed.Servers().Get<Lounges>().Find(roomId)->password, "0042");
}

// Kim leaves a full lounge of two for a battle and never comes back: her seat waits half an hour
// for her, and is then given up, so that the lounge does not fill with those who are gone.
TEST_F(LoungeSeatsTest, ASeatLeftForABattleIsGivenUpWhenTheReturnWindowCloses) {
  GameClient& ann = Player("Ann");
  const common::ChatRoomInfo lounge = AnnsLounge(ann, 2);
  Enter(ann, lounge);
  GameClient& kim = Player("Kim");
  LeaveForABattle(Enter(kim, lounge), lounge);
  GameClient& lee = Player("Lee");
  bed.Control("step " + std::to_string(30 * kMinute - 1));
  EXPECT_EQ(Reserve(lee, lounge, "1357"), Result::ERROR_CHATROOM_MEMBER_CAPACITY_OVER);
  bed.Control("step 1");
  EXPECT_EQ(Reserve(lee, lounge, "1357"), Result::SUCCESS);
  // Kim comes back too late: the password is asked of her again, as of anyone.
  EXPECT_EQ(Reserve(kim, lounge), Result::ERROR_CHATROOM_INCORRECT_PASSWORD);
}

TEST_F(LoungeSeatsTest, ALoungeThatEveryoneLeftForABattleClosesWhenTheWindowDoes) {
  GameClient& ann = Player("Ann");
  const common::ChatRoomInfo lounge = AnnsLounge(ann, 4);
  LeaveForABattle(Enter(ann, lounge), lounge);
  bed.Control("step " + std::to_string(30 * kMinute - 1));
  EXPECT_TRUE(IsOpen(lounge));
  bed.Control("step 1");
  EXPECT_FALSE(IsOpen(lounge));
}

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

// Ann leaves her lounge for a rank battle from its gate and loses it at the foot of rank E, which
// takes her down to F. Back in the seat that the lounge kept for her, she is shown at F, on her own
// join and to Bob, who is still there, where the lounge showed the rank of her first visit.
TEST_F(LoungeSeatsTest, AMemberBackFromABattleIsShownAsTheBattleLeftIt) {
  GameClient& ann = Player("Ann");
  bed.Control(fmt::format("rank 1 {}", ann.UserId()));
  bed.RenewTicket(ann);
  const common::ChatRoomInfo lounge = AnnsLounge(ann, 4);
  LobbyClient& annsLobby = Enter(ann, lounge);
  GameClient& bob = Player("Bob");
  LobbyClient& bobsLobby = Enter(bob, lounge);
  LeaveForABattle(annsLobby, lounge);

  const std::string battleId = "gate-battle";
  bed.Control(fmt::format("room {} {} {}:40,b11:40,b12:40 b13:40,b14:40,b15:40", battleId,
                          ann.UserId(), ann.UserId()));
  RelayHost host(bed, battleId, ann.UserId());
  bed.Control("step 50");
  host.End(2, 1, 3);
  ASSERT_EQ(ann.Ask(message::ReqFinishBattle{.roomId = battleId,
                                             .result = common::BattleResult::BATTLE_RESULT_LOSE,
                                             .score = MakePtr<common::BattleScore>(),
                                             .teamRank = 2})
                .result,
            packet::Result::SUCCESS);
  const auto rank = [&] {
    return bed.Read([&] { return bed.Game().AccountOf(ann.UserId()).User().battleRank; });
  };
  ASSERT_EQ(rank(), structure::BattleRank::BATTLE_RANK_F);

  bobsLobby.TakePushes<PshJoinPlayar>();
  ASSERT_EQ(annsLobby.Ask(ReqReserveChatRoom{.roomId = lounge.roomId}).result, Result::SUCCESS);
  const auto joined = annsLobby.Ask(ReqJoinChatRoom{.roomId = lounge.roomId});
  ASSERT_EQ(joined.result, Result::SUCCESS);
  const auto rankIn = [&](const std::vector<Ptr<common::LobbyPlayer>>& members) {
    for (const Ptr<common::LobbyPlayer>& member : members) {
      if (member && member->userId == ann.UserId()) return member->battleRank;
    }
    return structure::BattleRank::BATTLE_RANK_S9;
  };
  EXPECT_EQ(rankIn(joined.message->memberList), structure::BattleRank::BATTLE_RANK_F);
  std::vector<Ptr<common::LobbyPlayer>> bobHears;
  ASSERT_TRUE(bed.Until([&] {
    for (const Ptr<PshJoinPlayar>& push : bobsLobby.TakePushes<PshJoinPlayar>()) {
      bobHears.push_back(push->addPlayer);
    }
    return !bobHears.empty();
  }));
  EXPECT_EQ(rankIn(bobHears), structure::BattleRank::BATTLE_RANK_F);
}

}  // namespace
}  // namespace varnex::standin::hostile
