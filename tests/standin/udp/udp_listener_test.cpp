#include "standin/udp/udp_listener.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/io/loopback.h"
#include "standin/standin.h"

namespace varnex::standin {
namespace {

constexpr uint16_t kPort = 40404;
constexpr int kFirstPeerPort = 20000;

// The counts of what was written to each peer keep the latest kMostCountedPeers peers written to,
// however many a server meets, as it meets new sockets battle after battle; one written to again
// counts as written last, and keeps its count.
TEST(UdpListener, CountsWhatItWroteToTheLatestPeers) {
  const std::string address = PrivateLoopbackAddress();
  Standin standin({.listen = address});
  UdpListener listener(standin, {kPort}, [](const PeerAddress&, const Bytes&) {});
  const auto send = [&](int peer) {
    listener.Send(
        {.host = address, .port = static_cast<uint16_t>(kFirstPeerPort + peer), .localPort = kPort},
        Bytes{1});
  };
  const auto name = [&](int peer) { return fmt::format("{}:{}", address, kFirstPeerPort + peer); };
  constexpr int kMost = static_cast<int>(kMostCountedPeers);
  for (int peer = 0; peer < kMost; ++peer) send(peer);
  send(0);
  send(kMost);

  const std::map<std::string, uint64_t>& counts = DatagramsWrittenByPeer();
  EXPECT_EQ(counts.size(), kMostCountedPeers);
  EXPECT_EQ(counts.at(name(0)), 2u);
  EXPECT_FALSE(counts.contains(name(1))) << "written to longest ago";
  EXPECT_EQ(counts.at(name(2)), 1u);
  EXPECT_EQ(counts.at(name(kMost)), 1u);
}

}  // namespace
}  // namespace varnex::standin
