// The largest message that the client's WebSocket link reads, and what each side counts of a
// link's messages.
#include <array>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/base/jobs.h"
#include "engine/base/log.h"
#include "engine/base/settings.h"
#include "engine/io/loopback.h"
#include "engine/io/web_socket.h"
#include "standin/socket/web_socket_listener.h"
#include "standin/standin.h"

namespace varnex {
namespace {

using testing::HasSubstr;

// A server of its own thread that answers the first message with `first` bytes and the next with
// `second`, `count` times each.
class SizedAnswers {
 public:
  SizedAnswers(size_t first, size_t second, int count = 1)
      : m_servers({.listen = PrivateLoopbackAddress()}),
        m_port(Settings::Int("game_port")),
        m_listening(standin::ListenForWebSockets(
            m_servers, m_port, "/",
            {.received =
                 [this, first, second, count](const standin::PeerPtr& peer, const Bytes&) {
                   const size_t size = m_answered++ == 0 ? first : second;
                   for (int sent = 0; sent < count; ++sent) peer->Send(Bytes(size, 7));
                 }})),
        m_thread([this] { m_servers.Io().run(); }) {}
  ~SizedAnswers() {
    m_servers.Stop();
    m_thread.join();
  }

  std::string Url() const {
    return "ws://" + m_servers.GetOptions().listen + ":" + std::to_string(m_port) + "/";
  }

  // What the server has written to each open connection, asked on its own thread.
  std::map<std::string, uint64_t> Written() {
    std::promise<std::map<std::string, uint64_t>> written;
    boost::asio::post(m_servers.Io(),
                      [&] { written.set_value(standin::WebSocketMessagesWrittenByConnection()); });
    return written.get_future().get();
  }

 private:
  standin::Standin m_servers;
  int m_port;
  int m_answered = 0;
  Subscription m_listening;
  std::thread m_thread;
};

// A message at the limit is read; one past it ends the link, and a warning says why.
TEST(WebSocketLimitTest, AMessagePastTheLimitEndsTheLinkWithAWarning) {
  constexpr size_t kLimit = WebSocketLink::kLargestMessage;
  SizedAnswers server(kLimit, kLimit + 1);
  // The link logs on its own thread.
  std::mutex mutex;
  std::vector<std::string> warnings;
  const Subscription listening = ListenToLog([&](LogLevel level, std::string_view line) {
    const std::scoped_lock lock(mutex);
    if (level == LogLevel::Warning) warnings.emplace_back(line);
  });
  std::vector<size_t> received;
  std::optional<std::string> ended;
  std::unique_ptr<WebSocketLink> link;
  link = OpenSystemWebSocket(server.Url(),
                             {.opened = [&] { link->Send({1}, {}); },
                              .received =
                                  [&](const Bytes& message) {
                                    received.push_back(message.size());
                                    link->Send({2}, {});
                                  },
                              .ended = [&](const std::string& reason) { ended = reason; }});
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!ended && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    DeliverPostedActions();
  }
  ASSERT_TRUE(ended);
  EXPECT_THAT(received, testing::ElementsAre(kLimit));
  const std::scoped_lock lock(mutex);
  EXPECT_THAT(warnings, testing::Contains(HasSubstr(std::to_string(kLimit))));
}

// Both ends know a link by the client's address and port and then the server's, so that a driver
// of several clients can tell each what was written to it, and wait for that alone. A link that
// closes is counted no more on the client's side.
TEST(WebSocketLimitTest, BothEndsCountALinksMessagesUnderItsTwoEnds) {
  SizedAnswers server(10, 20, 3);
  std::unique_ptr<WebSocketLink> link;
  int received = 0;
  link = OpenSystemWebSocket(server.Url(), {.opened = [&] { link->Send({1}, {}); },
                                            .received =
                                                [&](const Bytes&) {
                                                  if (++received == 3) link->Send({2}, {});
                                                },
                                            .ended = [](const std::string&) {}});
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (received < 6 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    DeliverPostedActions();
  }
  ASSERT_EQ(received, 6);
  const std::map<std::string, uint64_t> written = server.Written();
  ASSERT_EQ(written.size(), 1u);
  EXPECT_THAT(written.begin()->first,
              testing::EndsWith(">" + server.Url().substr(5, server.Url().size() - 6)));
  EXPECT_EQ(written.begin()->second, 6u);
  EXPECT_EQ(WebSocketMessagesReceivedByLink(), written);

  link.reset();
  EXPECT_THAT(WebSocketMessagesReceivedByLink(), testing::IsEmpty());
}

// A client socket bound to that port of this machine's loopback, which another socket may share.
int SharedPortSocket(int port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in place{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
  inet_pton(AF_INET, "127.0.0.1", &place.sin_addr);
  EXPECT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&place), sizeof place), 0);
  return socket;
}

int PortOf(int socket) {
  sockaddr_in place{};
  socklen_t size = sizeof place;
  getsockname(socket, reinterpret_cast<sockaddr*>(&place), &size);
  return ntohs(place.sin_port);
}

// Connects and upgrades, so that the server lists the connection and keeps it; false if the
// server does not answer the upgrade.
bool Upgrade(int socket, const std::string& address, int port) {
  sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
  inet_pton(AF_INET, address.c_str(), &server.sin_addr);
  if (connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) return false;
  const std::string request =
      "GET / HTTP/1.1\r\nHost: varnex\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
  if (send(socket, request.data(), request.size(), MSG_NOSIGNAL) != std::ssize(request)) {
    return false;
  }
  std::string answer;
  std::array<char, 512> piece{};
  while (answer.find("\r\n\r\n") == std::string::npos) {
    const ssize_t got = recv(socket, piece.data(), piece.size(), 0);
    if (got <= 0) return false;
    answer.append(piece.data(), static_cast<size_t>(got));
  }
  return answer.starts_with("HTTP/1.1 101");
}

// The system may give a client's links to two ports of one server the same port of their own, as
// it does on a busy machine: the server counts each apart, where the one listed last hid the other
// from the driver, whose client then waited for the other's messages.
TEST(WebSocketLimitTest, LinksFromOnePortToTwoOfTheServersAreCountedApart) {
  standin::Standin servers({.listen = PrivateLoopbackAddress()});
  const std::string address = servers.GetOptions().listen;
  const std::vector<int> ports = {Settings::Int("game_port"), Settings::Int("lobby_port")};
  std::vector<Subscription> listening;
  for (const int port : ports) {
    listening.push_back(standin::ListenForWebSockets(servers, port, "/", {}));
  }
  std::thread serving([&] { servers.Io().run(); });
  std::vector<int> sockets = {SharedPortSocket(0)};
  sockets.push_back(SharedPortSocket(PortOf(sockets.front())));
  for (size_t index = 0; index < sockets.size(); ++index) {
    EXPECT_TRUE(Upgrade(sockets[index], address, ports[index])) << "port " << ports[index];
  }
  std::promise<std::map<std::string, uint64_t>> written;
  boost::asio::post(servers.Io(),
                    [&] { written.set_value(standin::WebSocketMessagesWrittenByConnection()); });
  const std::string client = fmt::format("127.0.0.1:{}>{}:", PortOf(sockets.front()), address);
  EXPECT_THAT(written.get_future().get(),
              testing::UnorderedElementsAre(testing::Pair(client + std::to_string(ports[0]), 0),
                                            testing::Pair(client + std::to_string(ports[1]), 0)));
  for (const int socket : sockets) close(socket);
  servers.Stop();
  serving.join();
}

// A link that its owner drops while its thread is taking in a message leaves no count behind,
// which a driver would otherwise hold against a later link from the same port.
TEST(WebSocketLimitTest, ALinkDroppedWhileItReadsLeavesNoCount) {
  SizedAnswers server(10, 10, 2000);
  for (int dropped = 0; dropped < 200; ++dropped) {
    std::unique_ptr<WebSocketLink> link;
    bool hasReceived = false;
    link = OpenSystemWebSocket(server.Url(), {.opened = [&] { link->Send({1}, {}); },
                                              .received = [&](const Bytes&) { hasReceived = true; },
                                              .ended = [](const std::string&) {}});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!hasReceived && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::microseconds(100));
      DeliverPostedActions();
    }
    ASSERT_TRUE(hasReceived);
    link.reset();
    ASSERT_THAT(WebSocketMessagesReceivedByLink(), testing::IsEmpty()) << "link " << dropped;
  }
  DeliverPostedActions();
}

// A link that its owner drops as it opens is counted neither open nor among the links that have
// received, whenever in its opening it goes.
TEST(WebSocketLimitTest, ALinkDroppedAsItOpensIsCountedNoMore) {
  SizedAnswers server(10, 10);
  const std::string host = server.Url().substr(5, server.Url().rfind(':') - 5);
  for (int dropped = 0; dropped < 400; ++dropped) {
    std::unique_ptr<WebSocketLink> link = OpenSystemWebSocket(
        server.Url(),
        {.opened = [] {}, .received = [](const Bytes&) {}, .ended = [](const std::string&) {}});
    std::this_thread::sleep_for(std::chrono::microseconds(50 + (dropped % 40) * 25));
    link.reset();
    ASSERT_EQ(WebSocketLinksOpen(host), 0) << "link " << dropped;
    ASSERT_THAT(WebSocketMessagesReceivedByLink(), testing::IsEmpty()) << "link " << dropped;
  }
  DeliverPostedActions();
}

}  // namespace
}  // namespace varnex
