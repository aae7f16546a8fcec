// Sockets that connect and then say half an upgrade, or nothing, against a stand-in held to few
// open files: it goes on serving an honest client and its control line, and ends the idle ones,
// upgraded or not.
#include <gtest/gtest.h>

#include "engine/base/settings.h"
#include "standin/hostile/limited_standin.h"

namespace varnex::standin::hostile {
namespace {

constexpr int kAddresses = 3;
constexpr int kIdlePerAddress = 120;
// The stand-in's own limits: an upgrade's time, and the connections it keeps from one address.
constexpr double kUpgradeSeconds = 10;
constexpr double kSilentSeconds = 60;
constexpr int kMostPerAddress = 64;
// What the honest client and the control line may take while the idle sockets are open.
constexpr double kServedSeconds = 2;

bool IsUpgradedBy(RawSocket& client) {
  client.Say(kUpgradeRequest);
  return client.Hear(kServedSeconds).starts_with("HTTP/1.1 101");
}

// Three addresses open more connections than the stand-in has files, each saying half an upgrade:
// it keeps a bounded number from each, sheds the oldest when it runs out, upgrades an honest
// client and answers its control line at once, and ends every idle one after the upgrade's time.
TEST(HostileSockets, IdleSocketsHoldNeitherTheServerNorItsControlLine) {
  LimitedStandin standin;
  const int port = Settings::Int("game_port");
  const IdleSockets idle(standin, port, "GET /Corvane HTTP/1.1\r\nHost: varnex\r\n", kAddresses,
                         kIdlePerAddress);
  ASSERT_TRUE(idle.AreConnected());
  // Those over the bound of their address are ended as soon as they are taken.
  ASSERT_TRUE(idle.AwaitEnded(standin, kAddresses * (kIdlePerAddress - kMostPerAddress), 5,
                              kServedSeconds));
  EXPECT_GE(idle.Ended(), kAddresses * (kIdlePerAddress - kMostPerAddress));

  auto start = Clock::now();
  RawSocket honest("127.0.0.1", standin.Address(), port);
  EXPECT_TRUE(IsUpgradedBy(honest));
  EXPECT_LT(SecondsSince(start), kServedSeconds);
  start = Clock::now();
  EXPECT_TRUE(standin.Ask("step 120", kServedSeconds));
  EXPECT_TRUE(standin.Ask("clock", kServedSeconds));
  EXPECT_LT(SecondsSince(start), kServedSeconds);
  EXPECT_LT(idle.Count() - idle.Ended(), kOpenFiles);

  // The upgrade's time runs on the machine's clock.
  ASSERT_TRUE(idle.AwaitEnded(standin, idle.Count(), kUpgradeSeconds + 5, kServedSeconds,
                              std::chrono::milliseconds(100)));
  EXPECT_EQ(idle.Ended(), idle.Count());
  EXPECT_FALSE(honest.IsEnded()) << "an upgraded client that answers pings stays";
  RawSocket later("127.0.0.1", standin.Address(), port);
  EXPECT_TRUE(IsUpgradedBy(later));
}

// One upgraded connection says nothing more and answers no ping; another sends a ping of its own
// now and then, as a live client's traffic would: the silent one is ended after the silent time,
// the other stays.
TEST(HostileSocketsLong, AnUpgradedConnectionThatAnswersNoPingIsEnded) {
  LimitedStandin standin;
  const int port = Settings::Int("game_port");
  RawSocket silent("127.0.0.1", standin.Address(), port);
  RawSocket live("127.0.0.1", standin.Address(), port);
  ASSERT_TRUE(IsUpgradedBy(silent));
  ASSERT_TRUE(IsUpgradedBy(live));
  // A masked ping of no payload, as a client sends it.
  constexpr std::string_view kPing("\x89\x80\x01\x02\x03\x04", 6);
  const auto start = Clock::now();
  while (!silent.IsEnded() && SecondsSince(start) < kSilentSeconds + 10) {
    live.Say(kPing);
    ASSERT_TRUE(standin.Ask("clock", kServedSeconds));
    usleep(2'000'000);
  }
  EXPECT_TRUE(silent.IsEnded());
  EXPECT_GT(SecondsSince(start), kSilentSeconds / 2);
  EXPECT_FALSE(live.IsEnded());
}

}  // namespace
}  // namespace varnex::standin::hostile
