#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/base/global.h"
#include "engine/io/loopback.h"
#include "engine/io/udp_socket.h"
#include "engine/scene/stepped_run.h"
#include "standin/standin.h"
#include "standin/udp/udp_listener.h"

namespace varnex {
namespace {

constexpr const char* kEnd = "127.0.0.1:40404";
constexpr const char* kOtherEnd = "127.0.0.1:40405";

// What the system holds for one socket: datagrams that have come, and a count of those that it
// dropped.
struct Arrived {
  std::deque<std::vector<uint8_t>> datagrams;
  uint64_t dropped = 0;
};

class SystemSocket final : public UdpSocket {
 public:
  SystemSocket(std::shared_ptr<Arrived> arrived, std::string end)
      : m_arrived(std::move(arrived)), m_end(std::move(end)) {}

  void Send(std::span<const uint8_t>) override {}
  std::optional<std::vector<uint8_t>> Receive() override {
    if (m_arrived->datagrams.empty()) return std::nullopt;
    std::vector<uint8_t> datagram = std::move(m_arrived->datagrams.front());
    m_arrived->datagrams.pop_front();
    return datagram;
  }
  bool IsBroken() const override { return false; }
  std::string LocalEnd() const override { return m_end; }
  uint64_t DroppedBySystem() const override { return m_arrived->dropped; }

 private:
  std::shared_ptr<Arrived> m_arrived;
  std::string m_end;
};

// A held socket of the driver, and what each frame of a round read from it. The system gives a
// socket the next of `m_ends`, or kEnd once they are used.
class HeldDatagrams : public testing::Test {
 protected:
  HeldDatagrams() {
    Global<UdpNetwork>().open = [this](const std::string&, int) {
      std::string end = kEnd;
      if (!m_ends.empty()) {
        end = m_ends.front();
        m_ends.pop_front();
      }
      return std::make_unique<SystemSocket>(m_arrived, end);
    };
    drive::Execute("hold-datagrams");
    m_socket = Global<UdpNetwork>().open("relay", 1);
    m_reading = SteppedRun::BeforeFrame().Subscribe([this] {
      while (auto datagram = m_socket->Receive()) m_read.push_back(datagram->front());
    });
  }

  // The socket closes, and another opens in its place.
  void Reopen() {
    m_socket.reset();
    m_socket = Global<UdpNetwork>().open("relay", 1);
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
  std::deque<std::string> m_ends;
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

// The stand-in's count for an end holds what it wrote to every socket that had the end, such as
// another client's that closed before this one opened there: a socket waits only for what came
// after it opened. A system that has no other end to give keeps it on the counted one.
TEST_F(HeldDatagrams, ASocketOnAnEndWrittenToBeforeWaitsOnlyForWhatComesAfter) {
  m_socket.reset();
  // Another client's socket at kEnd was sent 5.
  drive::Execute(fmt::format("receive udp/{} 5", kEnd));
  Reopen();
  ASSERT_EQ(m_socket->LocalEnd(), kEnd);
  Arrive(6);
  EXPECT_EQ(Round(6), std::vector<uint8_t>{6});
  Arrive(7);
  EXPECT_EQ(Round(6), std::vector<uint8_t>{});
  EXPECT_EQ(Round(7), std::vector<uint8_t>{7});
}

// The stand-in may write to an end between its count and the opening, as to a link at the end
// that closed, so a socket is given another end where the system has one: one that the stand-in
// had a count for, or that this client's own earlier socket had.
TEST_F(HeldDatagrams, ASocketIsGivenAnEndThatNothingWasWrittenTo) {
  Arrive(1);
  EXPECT_EQ(Round(1), std::vector<uint8_t>{1});
  m_ends = {kEnd, kOtherEnd};
  Reopen();
  EXPECT_EQ(m_socket->LocalEnd(), kOtherEnd);
  Arrive(2);
  drive::Execute(fmt::format("receive udp/{} 4 udp/{} 1", kEnd, kOtherEnd));
  m_read.clear();
  drive::Execute("round 3");
  EXPECT_EQ(m_read, std::vector<uint8_t>{2});
}

// A system socket on a port of the test's choosing, as the system may give a new socket the port
// of one that closed.
class PortSocket final : public UdpSocket {
 public:
  PortSocket(const std::string& host, uint16_t port, uint16_t serverPort) {
    namespace asio = boost::asio;
    const auto address = asio::ip::make_address(host);
    boost::system::error_code error;
    if (m_socket.open(asio::ip::udp::v4(), error) || m_socket.bind({address, port}, error) ||
        m_socket.connect({address, serverPort}, error) || m_socket.non_blocking(true, error)) {
      m_socket.close(error);
    }
  }

  bool IsOpen() const { return m_socket.is_open(); }
  uint16_t Port() const { return m_socket.local_endpoint().port(); }

  void Send(std::span<const uint8_t>) override {}
  std::optional<std::vector<uint8_t>> Receive() override {
    std::vector<uint8_t> datagram(16);
    boost::system::error_code error;
    datagram.resize(m_socket.receive(boost::asio::buffer(datagram), 0, error));
    if (error) return std::nullopt;
    return datagram;
  }
  bool IsBroken() const override { return false; }
  std::string LocalEnd() const override {
    const auto end = m_socket.local_endpoint();
    return fmt::format("{}:{}", end.address().to_string(), end.port());
  }

 private:
  boost::asio::io_context m_context;
  boost::asio::ip::udp::socket m_socket{m_context};
};

// The stand-in wrote to a client's socket, which closed; a held socket of another client that the
// system puts on the same port, connected to the stand-in's, takes in just what the stand-in wrote
// to it since, by the stand-in's own counts for the port.
TEST(HeldDatagramsOnTheLoopback, ASocketOnAnEarlierSocketsPortTakesInWhatWasWrittenToIt) {
  constexpr uint16_t kServerPort = 40404;
  const std::string address = PrivateLoopbackAddress();
  standin::Standin standin({.listen = address});
  standin::UdpListener listener(standin, {kServerPort}, [](const auto&, const auto&) {});
  const auto write = [&](uint16_t port, uint8_t datagram) {
    listener.Send({.host = address, .port = port, .localPort = kServerPort}, Bytes{datagram});
  };
  const auto receive = [] {
    std::string line = "receive";
    for (const auto& [peer, written] : standin::DatagramsWrittenByPeer()) {
      line += fmt::format(" udp/{} {}", peer, written);
    }
    drive::Execute(line);
  };

  uint16_t port = 0;
  {
    PortSocket earlier(address, 0, kServerPort);
    ASSERT_TRUE(earlier.IsOpen());
    port = earlier.Port();
    for (uint8_t datagram = 1; datagram <= 3; ++datagram) write(port, datagram);
  }
  // This client's system has only that port to give.
  Global<UdpNetwork>().open = [&](const std::string&, int) -> std::unique_ptr<UdpSocket> {
    auto socket = std::make_unique<PortSocket>(address, port, kServerPort);
    if (!socket->IsOpen()) return nullptr;
    return socket;
  };
  drive::Execute("hold-datagrams");
  receive();
  std::unique_ptr<UdpSocket> socket = Global<UdpNetwork>().open(address, kServerPort);
  ASSERT_TRUE(socket);
  ASSERT_EQ(socket->LocalEnd(), fmt::format("{}:{}", address, port));
  std::vector<uint8_t> read;
  const Subscription reading = SteppedRun::BeforeFrame().Subscribe([&] {
    while (auto datagram = socket->Receive()) read.push_back(datagram->front());
  });

  write(port, 4);
  write(port, 5);
  receive();
  drive::Execute("round 3");
  EXPECT_EQ(read, (std::vector<uint8_t>{4, 5}));
}

}  // namespace
}  // namespace varnex
