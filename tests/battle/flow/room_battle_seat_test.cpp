// A battle that the stand-in formed, against a device on the player's own address (a household's
// other phone, a café's network) that speaks in the player's name on the relay.
#include <gtest/gtest.h>

#include "battle/rules/battle_controller.h"
#include "engine/base/global.h"
#include "engine/io/udp_socket.h"
#include "net/battle/battle_network_context.h"
#include "protocol/battle/session.h"
#include "protocol/battle_datagram.h"
#include "protocol/structure/matching.h"
#include "protocol/structure/player.h"
#include "protocol/structure/user.h"
#include "protocol/wire_frame.h"
#include "support/battle/room_battle_bed.h"

namespace varnex {
namespace {

using structure::ArenaType;
using structure::HeaderPlayerState;

constexpr float kLoadSeconds = 90;

// A device of this process, so of the player's address, that joins the room in the player's name
// first and then keeps speaking, as one that holds the seat would.
class Neighbour {
 public:
  Neighbour(const AcGameStatus::BattleRoom& room, int userId)
      : m_socket(
            Global<UdpNetwork>().open(Global<BattleNetworkContext>().serverAddress(),
                                      Global<BattleNetworkContext>().relayPort(room.serverId))),
        m_battleId(room.battleId),
        m_userId(userId) {
    Say(battle::ReqJoinGame{
        .player = MakePtr<structure::Player>(
            structure::Player{.user = MakePtr<structure::User>(structure::User{.userId = userId})}),
        .hostId = room.hostId,
        .deviceToken = 66});
  }

  void Speak() { Say(battle::MltHeartbeat{}); }

 private:
  template <class Message>
  void Say(Message message) {
    const datagram::GameData datagram{.header = MakePtr<datagram::Header>(datagram::Header{
                                          .battleId = m_battleId,
                                          .userId = m_userId,
                                          .packetId = ++m_packetId,
                                          .playerState = HeaderPlayerState::LOADING,
                                          .senderId = m_userId,
                                          .localHostId = m_userId}),
                                      .data = datagram::MakeData(std::move(message))};
    m_socket->Send(SealFrame(datagram));
  }

  std::unique_ptr<UdpSocket> m_socket;
  std::string m_battleId;
  int m_userId;
  int m_packetId = 0;
};

// The neighbour joins before the player's device and speaks on: the player's device, which shows
// what the game server told this player alone as it announced the battle, takes the seat and plays,
// where it was once answered nothing at all while the neighbour hosted the battle.
void ExpectThePlayersOwnDevicePlays(RoomBattleBed& bed, const AcGameStatus::BattleRoom& room) {
  Neighbour neighbour(room, bed.UserId());
  bed.Play(room);
  EXPECT_TRUE(bed.RunUntil(
      [&] {
        neighbour.Speak();
        return AcBattleController::IsGameRunning();
      },
      kLoadSeconds));
}

TEST(RoomBattleSeat, ANeighbourTakesNoSeatOfTheHostOfARankMatch) {
  RoomBattleBed bed;
  ExpectThePlayersOwnDevicePlays(bed, bed.RankMatch(ArenaType::ARENA_TYPE_RANK));
}

TEST(RoomBattleSeat, ANeighbourTakesNoSeatOfACustomRoomsPlayer) {
  RoomBattleBed bed;
  ExpectThePlayersOwnDevicePlays(bed, bed.CustomRoomBattle(1));
}

}  // namespace
}  // namespace varnex
