#include <deque>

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
// A quarter second a frame, which adds up exactly.
constexpr float kFrame = 0.25f;

// A lobby-room transport on sockets that keep what they are given, give what the test puts in
// their inbox, and can be made to lose their network.
class LobbyRoomClockTest : public testing::Test {
 protected:
  LobbyRoomClockTest() {
    Global<BattleNetworkContext>().serverAddress = [] { return std::string("server"); };
    Global<UdpNetwork>().open = [this](const std::string&, int) {
      ++opened;
      isBroken = false;
      return std::make_unique<Socket>(*this);
    };
    net.Begin("77", 2, 1, 5);
    sent.clear();
  }

  int Heartbeats() const {
    return static_cast<int>(std::ranges::count_if(sent, [](const Ptr<LbyGame>& datagram) {
      return datagram && datagram->data && datagram->data->udpHeartbeat;
    }));
  }

  struct Socket final : UdpSocket {
    explicit Socket(LobbyRoomClockTest& owner) : test(owner) {}
    void Send(std::span<const uint8_t> datagram) override {
      test.sent.push_back(OpenFrame<LbyGame>(datagram));
    }
    std::optional<std::vector<uint8_t>> Receive() override {
      if (test.inbox.empty()) return std::nullopt;
      Bytes frame = std::move(test.inbox.front());
      test.inbox.pop_front();
      return frame;
    }
    bool IsBroken() const override { return test.isBroken; }
    LobbyRoomClockTest& test;
  };

  std::vector<Ptr<LbyGame>> sent;
  std::deque<Bytes> inbox;
  int opened = 0;
  bool isBroken = false;
  LobbyRoomTransport net;
};

// The room counts as silent only once more than 10 s have passed without a datagram, a heartbeat
// as good as any; with nothing else to send, a heartbeat leaves once more than 1 s has passed
// since the last datagram to the server.
TEST_F(LobbyRoomClockTest, SilenceAndHeartbeatsRunPastTheirSecondsStrictly) {
  for (int frame = 0; frame < 40; ++frame) net.Update(kFrame);
  EXPECT_FALSE(net.IsHeartbeatOver()) << "10 s";
  EXPECT_EQ(Heartbeats(), 8) << "at 1.25 s, 2.5 s and so on";
  net.Update(kFrame);
  EXPECT_TRUE(net.IsHeartbeatOver());

  LbyGame heartbeat{.header = MakePtr<lobbydatagram::Header>(lobbydatagram::Header{.roomId = "77"}),
                    .data = MakeBody<lobbydatagram::LbyData>(lobbybattle::UdpHeartbeat{})};
  inbox.push_back(SealFrame(heartbeat));
  net.Update(kFrame);
  EXPECT_FALSE(net.IsHeartbeatOver()) << "a heartbeat ends the silence";

  net.StopSendHeartbeat();
  sent.clear();
  for (int frame = 0; frame < 20; ++frame) net.Update(kFrame);
  EXPECT_EQ(Heartbeats(), 0);
}

// A socket whose network went away is replaced in the next frame; a second loss is mended only
// once 3 s more have been spent lost.
TEST_F(LobbyRoomClockTest, ALostSocketIsReplacedAtOnceAndThenEveryThreeSeconds) {
  net.Update(kFrame);
  const int first = opened;
  isBroken = true;
  net.Update(kFrame);
  EXPECT_EQ(opened, first + 1) << "at once";
  isBroken = true;
  for (int frame = 1; frame < 12; ++frame) net.Update(kFrame);
  EXPECT_EQ(opened, first + 1) << "3 s lost, the replacement's frame among them";
  net.Update(kFrame);
  EXPECT_EQ(opened, first + 2) << "the frame after";
}

}  // namespace
}  // namespace varnex
