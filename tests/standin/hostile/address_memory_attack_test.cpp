// What one address can make the stand-in hold in memory with connections that it never lets end:
// downloads that it never reads and WebSocket messages that it never finishes. Each flood is built
// fast against the bed's own servers, and measured by what the servers count as held for the
// address and by the allocator's bytes in use, before and after.
#include <array>
#include <chrono>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include "engine/base/packed_content.h"
#include "engine/base/paths.h"
#include "engine/base/settings.h"
#include "engine/base/strings.h"
#include "engine/io/loopback.h"
#include "standin/content/http_listener.h"
#include "standin/hostile/hostile_bed.h"
#include "standin/lobby/lobby_server.h"
#include "standin/socket/address_limits.h"
#include "standin/socket/web_socket_listener.h"

namespace varnex::standin::hostile {
namespace {

namespace asio = boost::asio;
using boost::system::error_code;
using Tcp = asio::ip::tcp;

constexpr size_t kMiB = 1 << 20;
// Connections that one listener keeps from one address.
constexpr int kMostConnections = 64;

// A TCP connection from one address of this machine to a port of the bed, on the bed's own loop.
// It writes what it is given; unless it is told to read nothing, it keeps what comes, which also
// tells when the stand-in has ended it.
class Wire : public std::enable_shared_from_this<Wire> {
 public:
  enum class Reads : bool { Nothing, All };

  static std::shared_ptr<Wire> Open(HostileBed& bed, const std::string& from, int port,
                                    Reads reads) {
    auto wire = std::make_shared<Wire>(bed.Servers().Io());
    wire->Connect(from, bed.Address(), port, reads);
    return wire;
  }

  explicit Wire(asio::io_context& io) : m_socket(io) {}

  void Write(std::string bytes) {
    m_outbox.push_back(std::move(bytes));
    WriteNext();
  }

  bool IsEnded() const { return m_isEnded; }
  const std::string& Heard() const { return m_heard; }
  void Close() {
    error_code ignored;
    m_socket.close(ignored);
  }

 private:
  void Connect(const std::string& from, const std::string& to, int port, Reads reads) {
    m_socket.open(Tcp::v4());
    // So small that the stand-in's writes soon wait for a reader that never comes.
    if (reads == Reads::Nothing) m_socket.set_option(asio::socket_base::receive_buffer_size(4096));
    m_socket.bind(Tcp::endpoint(asio::ip::make_address(from), 0));
    const Tcp::endpoint place(asio::ip::make_address(to), static_cast<uint16_t>(port));
    m_socket.async_connect(place, [self = shared_from_this(), reads](error_code error) {
      if (error) return self->End();
      self->m_isConnected = true;
      if (reads == Reads::All) self->Read();
      self->WriteNext();
    });
  }

  void Read() {
    m_socket.async_read_some(asio::buffer(m_chunk),
                             [self = shared_from_this()](error_code error, size_t count) {
                               if (error) return self->End();
                               self->m_heard.append(self->m_chunk.data(), count);
                               self->Read();
                             });
  }

  void WriteNext() {
    if (!m_isConnected || m_isWriting || m_outbox.empty() || m_isEnded) return;
    m_isWriting = true;
    asio::async_write(m_socket, asio::buffer(m_outbox.front()),
                      [self = shared_from_this()](error_code error, size_t) {
                        self->m_isWriting = false;
                        self->m_outbox.pop_front();
                        if (error) return self->End();
                        self->WriteNext();
                      });
  }

  void End() { m_isEnded = true; }

  Tcp::socket m_socket;
  std::deque<std::string> m_outbox;
  std::array<char, 16384> m_chunk{};
  std::string m_heard;
  bool m_isConnected = false;
  bool m_isWriting = false;
  bool m_isEnded = false;
};

// What the allocator has handed out, from its heap and in blocks of their own.
size_t BytesInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

// The largest file that the content server serves, by its path under the bundles' route.
std::pair<std::string, std::string> LargestBundle() {
  const Path folder = Paths::PackedContent() / PackedContent::kServerFolder;
  Path largest;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() &&
        (largest.empty() || entry.file_size() > std::filesystem::file_size(largest))) {
      largest = entry.path();
    }
  }
  return {std::filesystem::relative(largest, folder).generic_string(), ReadFile(largest)};
}

std::string Get(const std::string& path) {
  return fmt::format("GET /REAL/assetbundle/{} HTTP/1.1\r\nHost: varnex\r\n\r\n", path);
}

// One address asks for the largest bundle on every connection that it may open and reads none of
// it: the content server holds a part of the file for each, never the file, while an honest
// download from elsewhere comes whole; once they close, nothing is held for the address.
TEST(HostileMemory, UnreadDownloadsHoldAPartEach) {
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  const auto [path, bytes] = LargestBundle();
  ASSERT_GT(bytes.size(), 4 * kMiB) << path;
  const int port = Settings::Int("content_port");
  const std::string mallory = PrivateLoopbackAddress();
  const uint64_t requestsBefore = HttpRequestsRead();
  const size_t inUseBefore = BytesInUse();
  std::vector<std::shared_ptr<Wire>> downloads;
  for (int download = 0; download < kMostConnections; ++download) {
    downloads.push_back(Wire::Open(bed, mallory, port, Wire::Reads::Nothing));
    downloads.back()->Write(Get(path));
  }
  ASSERT_TRUE(bed.Until([&] { return HttpRequestsRead() == requestsBefore + kMostConnections; }));
  // The answers go out as far as the sockets take them, and then wait.
  bed.Control("clock");
  const size_t grown = BytesInUse() - std::min(inUseBefore, BytesInUse());
  EXPECT_LT(grown, 8 * kMiB) << grown / kMiB << " MiB in use for unread downloads";
  EXPECT_LE(BytesHeldFrom(mallory), 8 * kMiB);
  EXPECT_GT(BytesHeldFrom(mallory), 0U) << "no download was under way";

  const auto honest = Wire::Open(bed, "127.0.0.1", port, Wire::Reads::All);
  honest->Write(Get(path));
  ASSERT_TRUE(bed.Until([&] { return honest->IsEnded(); }));
  const std::string& heard = honest->Heard();
  EXPECT_TRUE(heard.starts_with("HTTP/1.1 200")) << heard.substr(0, 100);
  EXPECT_NE(heard.find(fmt::format("Content-Length: {}\r\n", bytes.size())), std::string::npos);
  EXPECT_TRUE(heard.ends_with(bytes)) << heard.size() << " bytes heard";

  for (const auto& download : downloads) download->Close();
  EXPECT_TRUE(bed.Until([&] { return BytesHeldFrom(mallory) == 0; }));
  bed.ExpectServing(ann);
}

// The head of a masked binary frame, as a client writes it, with a mask of zeros.
std::string FrameHead(size_t size, bool isFinal) {
  constexpr uint8_t kBinary = 2;
  constexpr uint8_t kMasked = 0x80;
  std::string head(1, static_cast<char>((isFinal ? 0x80 : 0) | kBinary));
  const int lengthBytes = size < 126 ? 0 : size < 65536 ? 2 : 8;
  head += static_cast<char>(kMasked | (lengthBytes == 0 ? size : lengthBytes == 2 ? 126 : 127));
  for (int shift = 8 * (lengthBytes - 1); shift >= 0; shift -= 8) {
    head += static_cast<char>((size >> shift) & 0xff);
  }
  return head + std::string(4, '\0');
}

// An empty pong, which a WebSocket peer may send at any time and which keeps a connection alive.
const std::string kPong("\x8a\x80\0\0\0\0", 6);

std::string Upgrade(const std::string& path) {
  return fmt::format(
      "GET {} HTTP/1.1\r\nHost: varnex\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n",
      path);
}

// Upgraded when this returns, or ended by the stand-in.
std::shared_ptr<Wire> Upgraded(HostileBed& bed, const std::string& from, int port,
                               const std::string& path) {
  auto wire = Wire::Open(bed, from, port, Wire::Reads::All);
  wire->Write(Upgrade(path));
  EXPECT_TRUE(bed.Until([&] { return wire->IsEnded() || Contains(wire->Heard(), "\r\n\r\n"); }));
  return wire;
}

// The game's and the lobby's WebSocket ports, with a path that each serves.
std::vector<std::pair<int, std::string>> WebSocketPorts() {
  return {{Settings::Int("game_port"), "/Corvane"},
          {Settings::Int("lobby_port"), std::string(LobbyServer::kPath) + "1"}};
}

// One address begins a message as large as a frame may be on every connection that it may open to
// the game and to the lobby, and finishes none: the stand-in holds a few megabytes of them for the
// address and ends the connections whose message would hold more, while an honest player is
// served; once they close, nothing is held for the address.
TEST(HostileMemory, UnfinishedMessagesHoldAFewMegabytesAnAddress) {
  constexpr size_t kMessage = kMiB;
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  const std::string mallory = PrivateLoopbackAddress();
  const size_t inUseBefore = BytesInUse();
  std::vector<std::shared_ptr<Wire>> senders;
  for (const auto& [port, path] : WebSocketPorts()) {
    for (int sender = 0; sender < kMostConnections; ++sender) {
      const auto& wire = senders.emplace_back(Upgraded(bed, mallory, port, path));
      ASSERT_TRUE(wire->Heard().starts_with("HTTP/1.1 101")) << wire->Heard();
      const uint64_t read = WebSocketBytesRead();
      wire->Write(FrameHead(kMessage, false) + std::string(kMessage, 'x'));
      ASSERT_TRUE(
          bed.Until([&] { return wire->IsEnded() || WebSocketBytesRead() >= read + kMessage; }));
    }
  }
  const size_t grown = BytesInUse() - std::min(inUseBefore, BytesInUse());
  EXPECT_LT(grown, 2 * HeldBytes::kMostPerAddress) << grown / kMiB << " MiB in use";
  EXPECT_LE(BytesHeldFrom(mallory), HeldBytes::kMostPerAddress);
  const auto ended =
      std::ranges::count_if(senders, [](const auto& wire) { return wire->IsEnded(); });
  EXPECT_GE(ended, std::ssize(senders) - static_cast<int>(HeldBytes::kMostPerAddress / kMessage));
  bed.ExpectServing(ann);

  for (const auto& sender : senders) sender->Close();
  EXPECT_TRUE(bed.Until([&] { return BytesHeldFrom(mallory) == 0; }));
}

// A connection of the game and one of the lobby each begin a message and then send only empty
// pongs, as a live peer might: each is ended once its message has not come whole for the message's
// time, long before the silent time would end a connection that sends nothing.
TEST(HostileMemoryLong, AMessageThatNeverEndsIsEndedAtItsDeadline) {
  constexpr double kMessageSeconds = 20;
  constexpr double kSilentSeconds = 60;
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  const std::string mallory = PrivateLoopbackAddress();
  std::vector<std::shared_ptr<Wire>> senders;
  const uint64_t read = WebSocketBytesRead();
  for (const auto& [port, path] : WebSocketPorts()) {
    const auto& wire = senders.emplace_back(Upgraded(bed, mallory, port, path));
    ASSERT_TRUE(wire->Heard().starts_with("HTTP/1.1 101")) << wire->Heard();
    wire->Write(FrameHead(1000, false) + std::string(1000, 'x'));
  }
  ASSERT_TRUE(bed.Until([&] { return WebSocketBytesRead() >= read + 2000; }));
  const auto start = std::chrono::steady_clock::now();
  const auto seconds = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  const auto allEnded = [&] {
    return std::ranges::all_of(senders, [](const auto& wire) { return wire->IsEnded(); });
  };
  double lastPong = 0;
  while (!allEnded() && seconds() < kSilentSeconds - 10) {
    bed.Until([&] { return allEnded() || seconds() - lastPong > 1; });
    lastPong = seconds();
    for (const auto& sender : senders) sender->Write(kPong);
  }
  EXPECT_TRUE(allEnded()) << "a message that never ends is kept";
  EXPECT_GT(seconds(), kMessageSeconds / 2);
  bed.ExpectServing(ann);
}

}  // namespace
}  // namespace varnex::standin::hostile
