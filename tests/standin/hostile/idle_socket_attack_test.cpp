// Sockets that connect and then say half an upgrade, or nothing, against a stand-in held to few
// open files: it goes on serving an honest client and its control line, and ends the idle ones,
// upgraded or not.
#include <cerrno>
#include <chrono>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "engine/base/paths.h"
#include "engine/base/settings.h"
#include "engine/io/child_process.h"
#include "engine/io/loopback.h"

namespace varnex::standin::hostile {
namespace {

using Clock = std::chrono::steady_clock;

// The stand-in opens some twenty files of its own; three addresses may hold more than it has left.
constexpr int kOpenFiles = 160;
constexpr int kAddresses = 3;
constexpr int kIdlePerAddress = 120;
// The stand-in's own limits: an upgrade's time, and the connections it keeps from one address.
constexpr double kUpgradeSeconds = 10;
constexpr double kSilentSeconds = 60;
constexpr int kMostPerAddress = 64;
// What the honest client and the control line may take while the idle sockets are open.
constexpr double kServedSeconds = 2;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// A TCP connection to the stand-in's game port, from the given address of this machine.
class RawSocket {
 public:
  RawSocket(const std::string& from, const std::string& to, int port)
      : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    if (!from.empty()) {
      sockaddr_in local{.sin_family = AF_INET};
      inet_pton(AF_INET, from.c_str(), &local.sin_addr);
      bind(m_socket, reinterpret_cast<const sockaddr*>(&local), sizeof local);
    }
    sockaddr_in place{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    inet_pton(AF_INET, to.c_str(), &place.sin_addr);
    m_isConnected = connect(m_socket, reinterpret_cast<const sockaddr*>(&place), sizeof place) == 0;
  }
  ~RawSocket() { close(m_socket); }
  RawSocket(const RawSocket&) = delete;
  RawSocket& operator=(const RawSocket&) = delete;

  bool IsConnected() const { return m_isConnected; }
  void Say(std::string_view text) { send(m_socket, text.data(), text.size(), MSG_NOSIGNAL); }

  // What arrives within the time, up to the end of an HTTP head.
  std::string Hear(double seconds) {
    std::string heard;
    const auto start = Clock::now();
    while (heard.find("\r\n\r\n") == std::string::npos && SecondsSince(start) < seconds) {
      pollfd ready{m_socket, POLLIN, 0};
      if (poll(&ready, 1, 20) <= 0) continue;
      std::array<char, 512> chunk;
      const ssize_t count = recv(m_socket, chunk.data(), chunk.size(), 0);
      if (count <= 0) break;
      heard.append(chunk.data(), static_cast<size_t>(count));
    }
    return heard;
  }

  // Whether the stand-in has ended the connection. What it sent before, such as a ping, is read
  // and left unanswered.
  bool IsEnded() {
    for (;;) {
      std::array<char, 512> chunk;
      const ssize_t count = recv(m_socket, chunk.data(), chunk.size(), MSG_DONTWAIT);
      if (count > 0) continue;
      return count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    }
  }

 private:
  int m_socket;
  bool m_isConnected = false;
};

// The stand-in as a program of its own, held to few open files as "ulimit -n" holds it.
class LimitedStandin {
 public:
  LimitedStandin()
      : m_address(PrivateLoopbackAddress()),
        m_process("/bin/sh",
                  {"-c",
                   fmt::format("ulimit -n {} && exec \"$0\" --listen {} --data \"$1\"", kOpenFiles,
                               m_address),
                   (Paths::Programs() / "varnex-standin").string(), m_data.Location().string()}) {
    if (m_process.ReadLine(60) != "ready") throw std::runtime_error("the stand-in did not start");
  }

  const std::string& Address() const { return m_address; }

  // The answer's lines, or nothing if it does not end in time.
  std::optional<std::vector<std::string>> Ask(const std::string& line, double seconds) {
    m_process.WriteLine(line);
    std::vector<std::string> lines;
    const auto start = Clock::now();
    while (SecondsSince(start) < seconds) {
      const std::optional<std::string> said = m_process.ReadLine(seconds - SecondsSince(start));
      if (!said) return std::nullopt;
      if (*said == "ok") return lines;
      lines.push_back(*said);
    }
    return std::nullopt;
  }

 private:
  TemporaryFolder m_data;
  std::string m_address;
  ChildProcess m_process;
};

bool IsUpgradedBy(RawSocket& client) {
  client.Say(
      "GET /Corvane HTTP/1.1\r\nHost: varnex\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
  return client.Hear(kServedSeconds).starts_with("HTTP/1.1 101");
}

// Three addresses open more connections than the stand-in has files, each saying half an upgrade:
// it keeps a bounded number from each, sheds the oldest when it runs out, upgrades an honest
// client and answers its control line at once, and ends every idle one after the upgrade's time.
TEST(HostileSockets, IdleSocketsHoldNeitherTheServerNorItsControlLine) {
  LimitedStandin standin;
  const int port = Settings::Int("game_port");
  std::vector<std::unique_ptr<RawSocket>> idle;
  for (int from = 0; from < kAddresses; ++from) {
    const std::string address = PrivateLoopbackAddress();
    for (int count = 0; count < kIdlePerAddress; ++count) {
      auto& socket =
          idle.emplace_back(std::make_unique<RawSocket>(address, standin.Address(), port));
      ASSERT_TRUE(socket->IsConnected());
      socket->Say("GET /Corvane HTTP/1.1\r\nHost: varnex\r\n");
    }
  }
  // Those over the bound of their address are ended as soon as they are taken.
  const auto ended = [&] {
    return std::ranges::count_if(idle, [](const auto& socket) { return socket->IsEnded(); });
  };
  const auto stamp = Clock::now();
  while (ended() < kAddresses * (kIdlePerAddress - kMostPerAddress) && SecondsSince(stamp) < 5) {
    ASSERT_TRUE(standin.Ask("clock", kServedSeconds));
  }
  EXPECT_GE(ended(), kAddresses * (kIdlePerAddress - kMostPerAddress));

  auto start = Clock::now();
  RawSocket honest("127.0.0.1", standin.Address(), port);
  EXPECT_TRUE(IsUpgradedBy(honest));
  EXPECT_LT(SecondsSince(start), kServedSeconds);
  start = Clock::now();
  EXPECT_TRUE(standin.Ask("step 120", kServedSeconds));
  EXPECT_TRUE(standin.Ask("clock", kServedSeconds));
  EXPECT_LT(SecondsSince(start), kServedSeconds);
  EXPECT_LT(std::ssize(idle) - ended(), kOpenFiles);

  // The upgrade's time runs on the machine's clock.
  start = Clock::now();
  while (ended() < std::ssize(idle) && SecondsSince(start) < kUpgradeSeconds + 5) {
    ASSERT_TRUE(standin.Ask("clock", kServedSeconds));
    usleep(100'000);
  }
  EXPECT_EQ(ended(), std::ssize(idle));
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
