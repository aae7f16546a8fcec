#include <gtest/gtest.h>

#include "engine/base/global.h"
#include "net/battle/battle_network_context.h"
#include "net/lobby/lobby_room_transport.h"
#include "protocol/lobbybattle/session.h"
#include "protocol/lobbybattle/sync.h"
#include "protocol/lobbydatagram/lby_game.h"
#include "protocol/wire_frame.h"

namespace varnex {
namespace {

using lobbydatagram::LbyGame;
constexpr float kFrame = 1.0f / 30;

// A lobby-room transport whose socket keeps what it is given, as the server would read it.
class LobbyRoomResendTest : public testing::Test {
 protected:
  LobbyRoomResendTest() {
    Global<BattleNetworkContext>().serverAddress = [] { return std::string("server"); };
    Global<UdpNetwork>().open = [this](const std::string&, int) {
      return std::make_unique<Socket>(*this);
    };
    net.Begin("77", 2, 1, 5);
    net.Update(kFrame);
  }
  void Run(float seconds) {
    for (float time = 0; time < seconds; time += kFrame) net.Update(kFrame);
  }
  std::vector<Ptr<LbyGame>> Actions() const {
    std::vector<Ptr<LbyGame>> actions;
    for (const Ptr<LbyGame>& datagram : sent) {
      if (datagram->data && datagram->data->udpAction) actions.push_back(datagram);
    }
    return actions;
  }

  struct Socket final : UdpSocket {
    explicit Socket(LobbyRoomResendTest& owner) : test(owner) {}
    void Send(std::span<const uint8_t> datagram) override {
      test.sent.push_back(OpenFrame<LbyGame>(datagram));
    }
    std::optional<std::vector<uint8_t>> Receive() override { return std::nullopt; }
    bool IsBroken() const override { return false; }
    LobbyRoomResendTest& test;
  };

  std::vector<Ptr<LbyGame>> sent;
  LobbyRoomTransport net;
};

// A guaranteed datagram to the room is resent, under its first packet id, to each member still to
// reach, once a second; a cycle counts towards the limit even while paused, and the limit ends it.
TEST_F(LobbyRoomResendTest, AResendGoesToEachUnreachedMemberUntilTheLimit) {
  net.SetPacketResendTimesLimit(3);
  net.RealPlayerIds() = {7, 8};
  net.InitSendPacketCount(10, 3);
  net.Send(lobbybattle::UdpAction{}, 0, true);
  ASSERT_EQ(Actions().size(), 1u);
  EXPECT_EQ(Actions()[0]->header->packetId, 4);
  EXPECT_EQ(Actions()[0]->header->toId, 0);
  EXPECT_EQ(net.CachedPacketCount(), 1u);
  Run(0.95f);
  EXPECT_EQ(Actions().size(), 1u);
  Run(0.1f);
  ASSERT_EQ(Actions().size(), 3u);
  EXPECT_EQ(Actions()[1]->header->packetId, 4);
  EXPECT_EQ(Actions()[1]->header->toId, 7);
  EXPECT_EQ(Actions()[2]->header->toId, 8);
  EXPECT_TRUE(Actions()[2]->header->isGuarantee);
  EXPECT_EQ(net.SendGuaranteePacketCount(), 4);
  net.SetPause(true);
  Run(1.0f);
  EXPECT_EQ(Actions().size(), 3u);
  net.SetPause(false);
  EXPECT_EQ(net.CachedPacketCount(), 1u);
  Run(1.0f);
  EXPECT_EQ(Actions().size(), 5u);
  EXPECT_EQ(net.CachedPacketCount(), 0u);
  Run(3.0f);
  EXPECT_EQ(Actions().size(), 5u);
}

// Closing forgets the room and the numbering, but keeps the header's server.
TEST_F(LobbyRoomResendTest, CloseKeepsTheHeadersServer) {
  net.Send(lobbybattle::UdpAction{}, 0, false);
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back()->header->localHostId, 2);
  EXPECT_EQ(sent.back()->header->serverId, 5);
  EXPECT_EQ(sent.back()->header->roomId, "77");
  EXPECT_EQ(sent.back()->header->senderId, 1);
  net.Close();
  EXPECT_EQ(net.Header().serverId, 5);
  EXPECT_EQ(net.Header().roomId, "");
  EXPECT_EQ(net.Header().senderId, 0);
  EXPECT_EQ(net.SendPacketCount(), 0);
  EXPECT_FALSE(net.IsOnline());
  EXPECT_FALSE(net.IsServer());
}

}  // namespace
}  // namespace varnex
