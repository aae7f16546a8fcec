// A stand-in kept to the end of its process, as the fuzz targets keep theirs, whose clients' reads
// and writes are still under way when it goes: its connections end after all that the process
// made once the stand-in had begun, and what they give back as they end must still be there.
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include <arpa/inet.h>
#include <boost/asio/io_context.hpp>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "engine/base/paths.h"
#include "engine/base/settings.h"
#include "engine/io/loopback.h"
#include "standin/content/http_listener.h"
#include "standin/control.h"
#include "standin/lobby/lobby_server.h"
#include "standin/socket/address_limits.h"
#include "standin/socket/web_socket_listener.h"
#include "standin/standin.h"

namespace varnex::standin {
namespace {

// Less than a small message, which a client need not be signed in to send; half of it comes.
constexpr size_t kMessage = kSmallMessage / 2;
// A download of some megabytes, far more than the sockets' buffers take.
constexpr const char* kDownload = "/REAL/assetbundle/android/card.bundle";

// A client's socket, left open for the process's end to close.
int Connect(int type, const std::string& address, const std::string& port) {
  const int client = ::socket(AF_INET, type, 0);
  // So small that the stand-in's writes soon wait for a reader that never comes.
  constexpr int kReceiveBuffer = 4096;
  setsockopt(client, SOL_SOCKET, SO_RCVBUF, &kReceiveBuffer, sizeof kReceiveBuffer);
  sockaddr_in to{.sin_family = AF_INET,
                 .sin_port = htons(static_cast<uint16_t>(Settings::Int(port)))};
  inet_pton(AF_INET, address.c_str(), &to.sin_addr);
  if (::connect(client, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0) std::abort();
  return client;
}

void Say(int client, const std::string& bytes) {
  if (::send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL) !=
      static_cast<ssize_t>(bytes.size())) {
    std::abort();
  }
}

std::string Upgrade(const std::string& path) {
  return "GET " + path +
         " HTTP/1.1\r\nHost: varnex\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
         "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
}

// Whether the server's answer to an upgrade has come whole.
bool IsUpgraded(int client, std::string& heard) {
  char chunk[512];
  const ssize_t count = ::recv(client, chunk, sizeof chunk, MSG_DONTWAIT);
  if (count > 0) heard.append(chunk, static_cast<size_t>(count));
  return heard.find("\r\n\r\n") != std::string::npos;
}

// Runs the stand-in until `isDone`, for some seconds of the machine's time at most.
template <class Done>
void RunUntil(Standin& servers, Done isDone) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!isDone()) {
    if (std::chrono::steady_clock::now() > deadline) std::abort();
    servers.Io().run_one_for(std::chrono::milliseconds(10));
  }
}

// A game client half-way through a message, a lobby client half-way through its upgrade, a
// download that its client does not read and a datagram on its way to the relay; then the process
// ends.
[[noreturn]] void EndTheProcessMidRead() {
  // Made before any connection, and so destroyed after all that their serving made.
  static TemporaryFolder data;
  static std::unique_ptr<Standin> servers;
  const std::string address = PrivateLoopbackAddress();
  Settings::Override("host", address);
  servers = std::make_unique<Standin>(
      Options{.listen = address, .data = data.Location(), .content = Paths::PackedContent()});
  servers->StartServices();

  const int game = Connect(SOCK_STREAM, address, "game_port");
  Say(game, Upgrade("/Corvane"));
  std::string heard;
  RunUntil(*servers, [&] { return IsUpgraded(game, heard); });
  // The head of a binary frame of kMessage bytes, masked with zeros.
  std::string frame("\x82\xfe", 2);
  frame += static_cast<char>(kMessage >> 8);
  frame += static_cast<char>(kMessage & 0xff);
  frame += std::string(4, '\0');
  const uint64_t readBefore = WebSocketBytesRead();
  Say(game, frame + std::string(kMessage / 2, 'm'));
  RunUntil(*servers, [&] { return WebSocketBytesRead() - readBefore >= kMessage / 2; });

  Say(Connect(SOCK_STREAM, address, "lobby_port"), Upgrade(LobbyServer::kPath).substr(0, 40));

  const size_t heldBefore = BytesHeldInAll();
  Say(Connect(SOCK_STREAM, address, "content_port"),
      std::string("GET ") + kDownload + " HTTP/1.1\r\nHost: varnex\r\n\r\n");
  RunUntil(*servers, [] { return HttpRequestsRead() == 1; });
  RunUntil(*servers, [&] { return BytesHeldInAll() > heldBefore; });

  RunCommand(*servers, "fault transit 30");
  Say(Connect(SOCK_DGRAM, address, "relay_port"), "on its way");
  servers->Poll();
  std::exit(0);
}

TEST(StandinTeardownTest, AStandinKeptToTheProcessEndEndsItsConnectionsCleanly) {
  // In a process of its own, in which nothing of the stand-in's was made before it.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(EndTheProcessMidRead(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace varnex::standin
