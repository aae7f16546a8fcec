#pragma once

// Raw TCP connections from one address of this machine to a port of the bed, and the WebSocket
// frames that a client writes by hand: a message begun and never finished, an empty pong.

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <fmt/format.h>

#include "engine/base/settings.h"
#include "engine/base/strings.h"
#include "standin/hostile/hostile_bed.h"
#include "standin/lobby/lobby_server.h"

namespace varnex::standin::hostile {

namespace asio = boost::asio;
using Tcp = asio::ip::tcp;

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
    boost::system::error_code ignored;
    m_socket.close(ignored);
  }

 private:
  void Connect(const std::string& from, const std::string& to, int port, Reads reads) {
    m_socket.open(Tcp::v4());
    // So small that the stand-in's writes soon wait for a reader that never comes.
    if (reads == Reads::Nothing) m_socket.set_option(asio::socket_base::receive_buffer_size(4096));
    m_socket.bind(Tcp::endpoint(asio::ip::make_address(from), 0));
    const Tcp::endpoint place(asio::ip::make_address(to), static_cast<uint16_t>(port));
    m_socket.async_connect(place,
                           [self = shared_from_this(), reads](boost::system::error_code error) {
                             if (error) return self->End();
                             self->m_isConnected = true;
                             if (reads == Reads::All) self->Read();
                             self->WriteNext();
                           });
  }

  void Read() {
    m_socket.async_read_some(
        asio::buffer(m_chunk),
        [self = shared_from_this()](boost::system::error_code error, size_t count) {
          if (error) return self->End();
          self->m_heard.append(self->m_chunk.data(), count);
          self->Read();
        });
  }

  void WriteNext() {
    if (!m_isConnected || m_isWriting || m_outbox.empty() || m_isEnded) return;
    m_isWriting = true;
    asio::async_write(m_socket, asio::buffer(m_outbox.front()),
                      [self = shared_from_this()](boost::system::error_code error, size_t) {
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

// The head of a masked binary frame, as a client writes it, with a mask of zeros.
inline std::string FrameHead(size_t size, bool isFinal) {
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

// A heartbeat in the player's name, unsealed.
inline Bytes SignedInHeartbeatBytes(GameClient& player) {
  packet::GamePacket envelope{.session = MakePtr<packet::Session>(player.NextSession()),
                              .rpc = MakePtr<packet::Rpc>()};
  envelope.rpc->Set(MakePtr<message::ReqHeartbeat>());
  return VnxSerializer::Write(envelope);
}

// A whole heartbeat in the player's name, as one frame, which shows the connection to be the
// player's.
inline std::string SignedInHeartbeat(GameClient& player) {
  const Bytes sealed = LcAes::EncryptWithIV(SignedInHeartbeatBytes(player)).value();
  return FrameHead(sealed.size(), true) + std::string(sealed.begin(), sealed.end());
}

// The first bytes of a sealed request in the player's name, as a message of that many bytes that
// is never finished begins: the game server reads a large message only from one whose head holds
// a player's ticket.
inline std::string SignedInPayload(GameClient& player, size_t size) {
  Bytes plain = SignedInHeartbeatBytes(player);
  plain.resize(size);
  const Bytes sealed = LcAes::EncryptWithIV(plain).value();
  return {sealed.begin(), sealed.begin() + static_cast<std::ptrdiff_t>(size)};
}

// An empty pong, which a WebSocket peer may send at any time and which keeps a connection alive.
inline const std::string kPong("\x8a\x80\0\0\0\0", 6);

inline std::string Upgrade(const std::string& path) {
  return fmt::format(
      "GET {} HTTP/1.1\r\nHost: varnex\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n",
      path);
}

// Upgraded when this returns, or ended by the stand-in.
inline std::shared_ptr<Wire> Upgraded(HostileBed& bed, const std::string& from, int port,
                                      const std::string& path) {
  auto wire = Wire::Open(bed, from, port, Wire::Reads::All);
  wire->Write(Upgrade(path));
  EXPECT_TRUE(bed.Until([&] { return wire->IsEnded() || Contains(wire->Heard(), "\r\n\r\n"); }));
  return wire;
}

// The game's and the lobby's WebSocket ports, with a path that each serves.
inline std::vector<std::pair<int, std::string>> WebSocketPorts() {
  return {{Settings::Int("game_port"), "/Corvane"},
          {Settings::Int("lobby_port"), std::string(LobbyServer::kPath) + "1"}};
}

}  // namespace varnex::standin::hostile
