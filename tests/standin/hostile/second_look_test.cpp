// Roads round the stand-in's limits that its own cases leave open: another listener than the game
// port for idle sockets.
#include <gtest/gtest.h>

#include "engine/base/settings.h"
#include "standin/hostile/limited_standin.h"

namespace varnex::standin::hostile {
namespace {

constexpr int kAddresses = 3;
constexpr int kIdlePerAddress = 120;
// The stand-in's own limits: the time to say a request's head, and the connections that one
// listener keeps from one address.
constexpr double kHeadSeconds = 10;
constexpr int kMostPerAddress = 64;
// What an honest client and the control line may take while the idle sockets are open.
constexpr double kServedSeconds = 2;

// Three addresses open more connections to the content server than the stand-in has files, each
// saying half a request's head: an honest download and an honest game client are served at once,
// the control line answers, and the idle ones end after the head's time.
TEST(HostileSecondLook, IdleDownloadsHoldNeitherTheContentServerNorTheGame) {
  LimitedStandin standin;
  const int contentPort = Settings::Int("content_port");
  std::vector<std::unique_ptr<RawSocket>> idle;
  for (int from = 0; from < kAddresses; ++from) {
    const std::string address = PrivateLoopbackAddress();
    for (int count = 0; count < kIdlePerAddress; ++count) {
      auto& socket =
          idle.emplace_back(std::make_unique<RawSocket>(address, standin.Address(), contentPort));
      ASSERT_TRUE(socket->IsConnected());
      socket->Say("GET /bundles/ HTTP/1.1\r\nHost: varnex\r\n");
    }
  }
  const auto ended = [&] {
    return std::ranges::count_if(idle, [](const auto& socket) { return socket->IsEnded(); });
  };
  const auto stamp = Clock::now();
  while (ended() < kAddresses * (kIdlePerAddress - kMostPerAddress) && SecondsSince(stamp) < 5) {
    ASSERT_TRUE(standin.Ask("clock", kServedSeconds));
  }
  EXPECT_GE(ended(), kAddresses * (kIdlePerAddress - kMostPerAddress));

  auto start = Clock::now();
  RawSocket download("127.0.0.1", standin.Address(), contentPort);
  download.Say("GET /nothing-here HTTP/1.1\r\nHost: varnex\r\n\r\n");
  EXPECT_TRUE(download.Hear(kServedSeconds).starts_with("HTTP/1.1 "));
  RawSocket player("127.0.0.1", standin.Address(), Settings::Int("game_port"));
  player.Say(
      "GET /Corvane HTTP/1.1\r\nHost: varnex\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
  EXPECT_TRUE(player.Hear(kServedSeconds).starts_with("HTTP/1.1 101"));
  EXPECT_TRUE(standin.Ask("clock", kServedSeconds));
  EXPECT_LT(SecondsSince(start), 2 * kServedSeconds);

  start = Clock::now();
  while (ended() < std::ssize(idle) && SecondsSince(start) < kHeadSeconds + 5) {
    ASSERT_TRUE(standin.Ask("clock", kServedSeconds));
    usleep(100'000);
  }
  EXPECT_EQ(ended(), std::ssize(idle));
}

}  // namespace
}  // namespace varnex::standin::hostile
