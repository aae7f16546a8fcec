#include <string>

#include <gtest/gtest.h>

#include "standin/socket/address_limits.h"

namespace varnex::standin {
namespace {

constexpr int kBurst = static_cast<int>(ConnectionPace::kBurst);
constexpr double kPerSecond = ConnectionPace::kPerSecond;

// How many of so many connections opened at once are served at once.
int AtOnce(ConnectionPace& pace, const std::string& address, int opened, double at) {
  int served = 0;
  for (int i = 0; i < opened; ++i) served += pace.Delay(address, at) == 0 ? 1 : 0;
  return served;
}

// An address's burst is served at once and the connections after it each a share of a second
// after the one before, while another address has its own burst; what the time since gives back
// serves those that come later, up to the burst again.
TEST(ConnectionPaceTest, AnAddressIsServedItsBurstThenAtItsPace) {
  ConnectionPace pace;
  EXPECT_EQ(AtOnce(pace, "mallory", kBurst, 10), kBurst);
  EXPECT_DOUBLE_EQ(pace.Delay("mallory", 10), 1 / kPerSecond);
  EXPECT_DOUBLE_EQ(pace.Delay("mallory", 10), 2 / kPerSecond);
  EXPECT_EQ(AtOnce(pace, "ann", kBurst, 10), kBurst);
  // A quarter of a second serves those two and then as many more.
  EXPECT_EQ(AtOnce(pace, "mallory", kBurst, 10.25), static_cast<int>(kPerSecond / 4) - 2);
  EXPECT_DOUBLE_EQ(pace.Delay("mallory", 10.25), (kBurst - kPerSecond / 4 + 3) / kPerSecond);
  EXPECT_EQ(AtOnce(pace, "mallory", 2 * kBurst, 1000), kBurst);
}

// A clock read before the last one gives nothing back, and addresses that are back at their burst
// are forgotten, so that many addresses of a few connections each hold nothing for long.
TEST(ConnectionPaceTest, AddressesBackAtTheirBurstAreForgotten) {
  ConnectionPace pace;
  EXPECT_EQ(AtOnce(pace, "mallory", kBurst, 100), kBurst);
  EXPECT_GT(pace.Delay("mallory", 50), 0);
  for (int i = 0; i < 5000; ++i) ASSERT_EQ(pace.Delay("guest" + std::to_string(i), 100), 0);
  EXPECT_EQ(pace.Addresses(), 5001U);
  // Each guest is back at its burst after a share of a second, Mallory only some seconds later.
  EXPECT_EQ(pace.Delay("ann", 101), 0);
  EXPECT_EQ(pace.Addresses(), 2U);
  EXPECT_EQ(pace.Delay("ann", 100 + 2 * kBurst / kPerSecond), 0);
  EXPECT_EQ(pace.Addresses(), 1U);
}

}  // namespace
}  // namespace varnex::standin
