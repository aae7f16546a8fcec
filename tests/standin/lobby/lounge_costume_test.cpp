// The costume in which a lounge member walks, as the member's own lounge and every other member's
// are told of it.
#include <gmock/gmock.h>

#include "protocol/common/lobby_player.h"
#include "protocol/lobbymessage/chat_room.h"
#include "protocol/message/chat_room.h"
#include "protocol/message/hero.h"
#include "protocol/structure/hero.h"
#include "standin/game/account.h"
#include "standin/hostile/hostile_bed.h"

namespace varnex::standin::hostile {
namespace {

using namespace lobbymessage;

// "Kaze: Night Shift", Kaze's first costume after the default.
constexpr int kNightShiftReward = 201;
constexpr int kNightShift = 1;

class LoungeCostumes : public testing::Test {
 protected:
  // A player who may use the lounges, as prime players may.
  GameClient& Player(const std::string& name) {
    GameClient& player = bed.SignUp(name);
    bed.Control("grant 42 " + std::to_string(player.UserId()));
    return player;
  }

  int MainHero(const GameClient& player) {
    return bed.Read([&] { return bed.Game().AccountOf(player.UserId()).User().mainHeroId; });
  }

  struct Entered {
    LobbyClient* lobby = nullptr;
    // As the join's answer lists them.
    std::vector<Ptr<common::LobbyPlayer>> members;
  };

  // Seats the player in the public lounge.
  Entered Enter(GameClient& player) {
    const auto rooms = player.Ask(message::ReqGetAvailablePublicRoom{});
    EXPECT_EQ(rooms.result, packet::Result::SUCCESS);
    const common::ChatRoomInfo& square = *rooms.message->chatRoomList.at(0);
    LobbyClient& lobby = bed.JoinLobby(player, square.serverInfo->serverId);
    EXPECT_EQ(lobby.Ask(ReqReserveChatRoom{.roomId = square.roomId}).result,
              lobbypacket::Result::SUCCESS);
    const auto joined = lobby.Ask(ReqJoinChatRoom{.roomId = square.roomId});
    EXPECT_EQ(joined.result, lobbypacket::Result::SUCCESS);
    return {&lobby,
            joined.message ? joined.message->memberList : std::vector<Ptr<common::LobbyPlayer>>{}};
  }

  static int CostumeOf(const std::vector<Ptr<common::LobbyPlayer>>& members, int userId) {
    for (const Ptr<common::LobbyPlayer>& member : members) {
      if (member && member->userId == userId) return member->costumeNo;
    }
    return -1;
  }

  HostileBed bed;
};

// Ann customises Kaze in Night Shift from the hero list and walks into the public lounge in it:
// her own join and Bob, who is there already, both see it, where the lounge showed the default.
// Mallory's record names a costume that she does not own, as a store from before might: she walks
// in the default.
TEST_F(LoungeCostumes, AMemberWalksInTheCostumeThatTheHeroListChoseIfOwned) {
  GameClient& ann = Player("Ann");
  GameClient& bob = Player("Bob");
  GameClient& mallory = Player("Mallory");
  bed.Control("grant " + std::to_string(kNightShiftReward) + " " + std::to_string(ann.UserId()));
  const int kaze = MainHero(ann);
  using Variation = message::ReqSetHeroList::Variation;
  ASSERT_EQ(ann.Ask(message::ReqSetHeroList{.mainHeroId = kaze,
                                            .variationlist = {MakePtr<Variation>(Variation{
                                                .heroId = kaze, .variationNo = kNightShift})}})
                .result,
            packet::Result::SUCCESS);

  LobbyClient& bobsLobby = *Enter(bob).lobby;
  const std::vector<Ptr<common::LobbyPlayer>> annSees = Enter(ann).members;
  EXPECT_EQ(CostumeOf(annSees, ann.UserId()), kNightShift);
  EXPECT_EQ(CostumeOf(annSees, bob.UserId()), 0);
  std::vector<Ptr<common::LobbyPlayer>> bobHears;
  for (const Ptr<PshJoinPlayar>& push : bobsLobby.TakePushes<PshJoinPlayar>()) {
    bobHears.push_back(push->addPlayer);
  }
  EXPECT_EQ(CostumeOf(bobHears, ann.UserId()), kNightShift);

  bed.Read([&] {
    const Account account = bed.Game().AccountOf(mallory.UserId());
    account.Owned().heroes.at(account.User().mainHeroId)->costumeNo = 3;
    return true;
  });
  const std::vector<Ptr<common::LobbyPlayer>> mallorySees = Enter(mallory).members;
  EXPECT_EQ(CostumeOf(mallorySees, mallory.UserId()), 0);
  EXPECT_EQ(CostumeOf(mallorySees, ann.UserId()), kNightShift) << "as every member sees her";
}

}  // namespace
}  // namespace varnex::standin::hostile
