#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/base/global.h"
#include "engine/io/udp_socket.h"
#include "engine/scene/stepped_run.h"

namespace varnex {
namespace {

constexpr const char* kEnd = "127.0.0.1:40404";

// What the system holds for one socket: datagrams that have come, and a count of those that it
// dropped.
struct Arrived {
  std::deque<std::vector<uint8_t>> datagrams;
  uint64_t dropped = 0;
};

class SystemSocket final : public UdpSocket {
 public:
  explicit SystemSocket(std::shared_ptr<Arrived> arrived) : m_arrived(std::move(arrived)) {}

  void Send(std::span<const uint8_t>) override {}
  std::optional<std::vector<uint8_t>> Receive() override {
    if (m_arrived->datagrams.empty()) return std::nullopt;
    std::vector<uint8_t> datagram = std::move(m_arrived->datagrams.front());
    m_arrived->datagrams.pop_front();
    return datagram;
  }
  bool IsBroken() const override { return false; }
  std::string LocalEnd() const override { return kEnd; }
  uint64_t DroppedBySystem() const override { return m_arrived->dropped; }

 private:
  std::shared_ptr<Arrived> m_arrived;
};

// A held socket of the driver, and what each frame of a round read from it.
class HeldDatagrams : public testing::Test {
 protected:
  HeldDatagrams() {
    Global<UdpNetwork>().open = [arrived = m_arrived](const std::string&, int) {
      return std::make_unique<SystemSocket>(arrived);
    };
    drive::Execute("hold-datagrams");
    m_socket = Global<UdpNetwork>().open("relay", 1);
    m_reading = SteppedRun::BeforeFrame().Subscribe([this] {
      while (auto datagram = m_socket->Receive()) m_read.push_back(datagram->front());
    });
  }

  void Arrive(uint8_t datagram) { m_arrived->datagrams.push_back({datagram}); }

  // Those that a round after "receive" with that count read.
  std::vector<uint8_t> Round(int written) {
    drive::Execute("receive udp/" + std::string(kEnd) + " " + std::to_string(written));
    m_read.clear();
    drive::Execute("round 3");
    return m_read;
  }

  std::shared_ptr<Arrived> m_arrived = std::make_shared<Arrived>();
  std::unique_ptr<UdpSocket> m_socket;
  std::vector<uint8_t> m_read;
  Subscription m_reading;
};

// A datagram that comes while a round runs, after the stand-in counted what it sent, waits for the
// next round; one that the count shows comes in the first frame.
TEST_F(HeldDatagrams, ARoundTakesInOnlyWhatTheStandinSentBeforeIt) {
  Arrive(1);
  EXPECT_EQ(Round(0), std::vector<uint8_t>{});
  Arrive(2);
  Arrive(3);
  EXPECT_EQ(Round(2), (std::vector<uint8_t>{1, 2}));
  EXPECT_EQ(Round(3), std::vector<uint8_t>{3});
  // Outside a round, all that came, in order.
  Arrive(4);
  EXPECT_EQ(m_socket->Receive(), std::vector<uint8_t>{4});
  EXPECT_EQ(Round(4), std::vector<uint8_t>{});
}

// The datagrams that the system dropped from a full buffer are not waited for, and do not let a
// later one through early.
TEST_F(HeldDatagrams, WhatTheSystemDroppedIsNotAwaited) {
  m_arrived->dropped = 2;
  Arrive(3);
  Arrive(4);
  EXPECT_EQ(Round(3), std::vector<uint8_t>{3});
  EXPECT_EQ(Round(4), std::vector<uint8_t>{4});
}

// A socket at another end, such as another client's, is not waited for.
TEST_F(HeldDatagrams, AnotherEndsCountIsSkipped) {
  Arrive(1);
  drive::Execute("receive udp/127.0.0.1:1 9");
  m_read.clear();
  drive::Execute("round 3");
  EXPECT_EQ(m_read, std::vector<uint8_t>{});
}

}  // namespace
}  // namespace varnex
