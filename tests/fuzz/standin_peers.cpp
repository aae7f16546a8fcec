#include "fuzz/standin_peers.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>

#include <arpa/inet.h>
#include <boost/asio/io_context.hpp>
#include <fcntl.h>
#include <fmt/format.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/byte_views.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/paths.h"
#include "engine/base/settings.h"
#include "engine/io/loopback.h"
#include "fuzz/standin_units.h"
#include "masterdata/records/packed_tables.h"
#include "masterdata/records/rows/season_rows.h"
#include "protocol/battle/session.h"
#include "protocol/battle_datagram.h"
#include "protocol/datagram_body.h"
#include "protocol/lobbybattle/session.h"
#include "protocol/lobbydatagram/lby_game.h"
#include "protocol/lobbypacket/lobby_packet.h"
#include "protocol/packet/game_packet.h"
#include "protocol/structure/player.h"
#include "protocol/structure/user.h"
#include "protocol/wire_frame.h"
#include "standin/control.h"
#include "standin/game/account.h"
#include "standin/game/game_server.h"
#include "standin/game/sessions.h"
#include "standin/lobby/lobby_server.h"
#include "standin/lobby/lounges.h"
#include "standin/relay/relay_server.h"
#include "standin/standin.h"

namespace varnex::fuzz {
namespace {

constexpr std::string_view kWireKey = "key for fuzzing!";
constexpr std::string_view kGamePath = "/Corvane";
constexpr uint8_t kMask[4] = {0x37, 0xfa, 0x21, 0x3d};
// How long the servers may take to read what a peer sent, for one that has stopped reading.
constexpr auto kPatience = std::chrono::seconds(5);

std::string Upgrade(std::string_view path) {
  return fmt::format(
      "GET {} HTTP/1.1\r\nHost: varnex\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n",
      path);
}

// One socket of the peer, closed at the end of the input.
class Socket {
 public:
  Socket(int type, const std::string& address, int port) : m_socket(::socket(AF_INET, type, 0)) {
    if (m_socket < 0) throw std::runtime_error("no socket");
    sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    inet_pton(AF_INET, address.c_str(), &to.sin_addr);
    // The listener's backlog takes the connection before the server has accepted it.
    if (!Connect(to)) {
      throw std::runtime_error(fmt::format("cannot reach the stand-in: {}", std::strerror(errno)));
    }
    // Closing resets the connection, so that thousands of inputs leave no ports waiting.
    const linger reset{.l_onoff = 1, .l_linger = 0};
    setsockopt(m_socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    fcntl(m_socket, F_SETFL, fcntl(m_socket, F_GETFL) | O_NONBLOCK);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  ~Socket() { ::close(m_socket); }

  // What does not fit into the buffers of the connection is dropped: the server reads nothing.
  void Send(std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
      const ssize_t sent = ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent < 0 && errno == EINTR) continue;
      if (sent <= 0) return;
      bytes = bytes.subspan(static_cast<size_t>(sent));
    }
  }
  void Send(std::string_view text) { Send(AsBytes(text)); }

  // Takes whatever the server has written.
  void Drain() {
    std::array<uint8_t, 4096> chunk;
    while (::recv(m_socket, chunk.data(), chunk.size(), 0) > 0) {
    }
  }

  // Says that nothing more comes, which the server reads after all that was sent before; also
  // once the server has ended its side, as its answer to a WebSocket close does, so that the
  // server's end of the connection comes within this input rather than the next. False, and
  // nothing said, once the connection is gone.
  bool Finish() {
    const int state = State();
    return (state == TCP_ESTABLISHED || state == TCP_CLOSE_WAIT) &&
           ::shutdown(m_socket, SHUT_WR) == 0;
  }

  // For a connection: whether bytes sent, or the end that Finish sent, wait for the server's end
  // to acknowledge them. On this machine's loopback it acknowledges them once they are in its
  // buffer, where the server's next turn reads them. Nothing waits once the server has ended the
  // connection: what it did not take is lost.
  bool IsUnacknowledged() const {
    switch (State()) {
      case TCP_ESTABLISHED: {
        int count = 0;
        return ::ioctl(m_socket, SIOCOUTQ, &count) == 0 && count > 0;
      }
      // The end is sent and not yet acknowledged.
      case TCP_FIN_WAIT1:
      case TCP_CLOSING:
      case TCP_LAST_ACK: return true;
      default: return false;
    }
  }

  // For a datagram socket: the next datagram that has come, if any.
  std::optional<Bytes> Receive() {
    Bytes datagram(65536);
    const ssize_t size = ::recv(m_socket, datagram.data(), datagram.size(), 0);
    if (size < 0) return std::nullopt;
    datagram.resize(static_cast<size_t>(size));
    return datagram;
  }

 private:
  int State() const {
    tcp_info info{};
    socklen_t length = sizeof info;
    return ::getsockopt(m_socket, IPPROTO_TCP, TCP_INFO, &info, &length) == 0 ? info.tcpi_state
                                                                              : TCP_CLOSE;
  }

  // The fuzzer's timer interrupts calls; an interrupted connect goes on, and is waited for.
  bool Connect(const sockaddr_in& to) {
    if (::connect(m_socket, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0) return true;
    if (errno != EINTR) return false;
    pollfd writable{.fd = m_socket, .events = POLLOUT};
    while (::poll(&writable, 1, -1) < 0 && errno == EINTR) {
    }
    int error = 0;
    socklen_t length = sizeof error;
    getsockopt(m_socket, SOL_SOCKET, SO_ERROR, &error, &length);
    errno = error;
    return error == 0;
  }

  int m_socket;
};

class Bed final : public StandinBed {
 public:
  Bed() {
    m_address = PrivateLoopbackAddress();
    Settings::Override("host", m_address);
    Settings::Override("wire_key", std::string(kWireKey));
    m_servers = std::make_unique<standin::Standin>(standin::Options{
        .listen = m_address, .data = m_data.Location(), .content = Paths::PackedContent()});
    m_servers->GetClock().SetHeld(true);
    m_servers->StartServices();
    SignIn();
    OpenRelayRoom();
  }

  // Runs the servers until they hold all that the connection sent, then what that made ready.
  void AwaitTaken(Socket& socket) {
    boost::asio::io_context& io = m_servers->Io();
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (socket.IsUnacknowledged() && std::chrono::steady_clock::now() < deadline) {
      if (io.stopped()) io.restart();
      io.run_one_for(std::chrono::milliseconds(1));
      socket.Drain();
    }
    Settle();
    socket.Drain();
  }

  // The same, and then the end of the connection, so that what the server does when a peer goes
  // happens within this input.
  void AwaitEnd(Socket& socket) {
    AwaitTaken(socket);
    if (socket.Finish()) AwaitTaken(socket);
  }

  // Runs the servers until the datagram server has answered a probe from the socket, which it
  // reads after all that the socket sent before: the relay answers a ping for no battle, a
  // lounge's relay tells the sender of a datagram for no lounge that the game is lost.
  void AwaitRead(Socket& socket, int port) {
    const bool isRelay = port == Settings::Int("relay_port");
    const int probe = ++m_lastProbe;
    socket.Send(
        isRelay ? SealFrame(datagram::GameData{
                      .header = MakePtr<datagram::Header>(),
                      .data = datagram::MakeData(battle::ReqPing{.sequence = probe})})
                : SealFrame(lobbydatagram::LbyGame{
                      .header =
                          MakePtr<lobbydatagram::Header>(lobbydatagram::Header{.senderId = -probe}),
                      .data = MakeBody<lobbydatagram::LbyData>(lobbybattle::UdpHeartbeat{})}));
    const auto isAnswer = [&](const Bytes& datagram) {
      if (isRelay) {
        const auto answer = OpenFrame<datagram::GameData>(datagram);
        return answer && answer->data && answer->data->resPing &&
               answer->data->resPing->sequence == probe;
      }
      const auto answer = OpenFrame<lobbydatagram::LbyGame>(datagram);
      return answer && answer->header && answer->data && answer->data->udpGameLost &&
             answer->header->toId == -probe;
    };
    boost::asio::io_context& io = m_servers->Io();
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (bool isAnswered = false; !isAnswered && std::chrono::steady_clock::now() < deadline;) {
      if (io.stopped()) io.restart();
      io.run_one_for(std::chrono::milliseconds(1));
      while (const std::optional<Bytes> datagram = socket.Receive()) {
        isAnswered = isAnswered || isAnswer(*datagram);
      }
    }
    Settle();
  }

  const std::string& Address() const override { return m_address; }
  std::string Control(std::string_view line) override {
    std::string answer = standin::RunCommand(*m_servers, line);
    Settle();
    return answer;
  }
  standin::Standin& Servers() { return *m_servers; }

  // A ticket of now for the account, as a game signs in again after the clock has moved past its
  // ticket's life.
  void RenewTicket() {
    standin::GameServer& game = m_servers->Get<standin::GameServer>();
    game.GetStore().Transaction([&] {
      const standin::Account account = game.AccountOf(userId);
      ticket = standin::Sessions::IssueTicket(account);
      standin::Sessions::NoteSignedIn(account);
    });
  }

 private:
  // Runs what is ready, without waiting. Bytes still on their way over the loopback are not ready:
  // what a peer sent is waited for by AwaitTaken or AwaitRead.
  void Settle() {
    boost::asio::io_context& io = m_servers->Io();
    if (io.stopped()) io.restart();
    while (io.poll() > 0) {
    }
  }

  void SignIn() {
    standin::GameServer& game = m_servers->Get<standin::GameServer>();
    game.GetStore().Transaction([&] {
      const standin::Account account = standin::Account::Create(game, "Fuzz", 1);
      // A platform member, as a device that may take a transfer code is.
      standin::Sessions::Assign(account, "9001");
      userId = account.Id();
      ticket = standin::Sessions::IssueTicket(account);
    });
  }

  void OpenRelayRoom() {
    // As the control line opens one, which takes any device of its address, so that the fuzzers'
    // joins reach the room.
    standin::RoomPlan plan{.battleId = battleId, .hostId = userId, .isByHand = true};
    for (int index = 0; index < 2; ++index) {
      plan.players.push_back(MakePtr<structure::Player>(structure::Player{
          .user = MakePtr<structure::User>(), .playerIndex = index + 1, .groupIndex = 1}));
      plan.players.back()->user->userId = userId + index;
    }
    m_servers->Get<standin::RelayServer>().Rooms().OpenRoom(plan);
  }

  TemporaryFolder m_data;
  std::string m_address;
  std::unique_ptr<standin::Standin> m_servers;
  int m_lastProbe = 0;
};

std::unique_ptr<Bed>& TheBedSlot() {
  static std::unique_ptr<Bed> bed;
  return bed;
}

Bed& TheBed() {
  std::unique_ptr<Bed>& bed = TheBedSlot();
  if (!bed) bed = std::make_unique<Bed>();
  return *bed;
}

// The session of the signed-in account over the envelope's own, so that its command is served.
template <class Envelope>
std::optional<Bytes> SignedIn(std::span<const uint8_t> plain) {
  Ptr<Envelope> envelope;
  try {
    envelope = VnxSerializer::Read<Envelope>(plain);
  } catch (const WireError&) {
    return std::nullopt;
  }
  using Session = typename decltype(envelope->session)::element_type;
  if (!envelope->session) envelope->session = MakePtr<Session>();
  envelope->session->userId = TheBed().userId;
  envelope->session->ticket = TheBed().ticket;
  envelope->session->reqestId = TheBed().nextRequestId++;
  try {
    return SealFrame(*envelope);
  } catch (const WireError&) {
    return std::nullopt;
  }
}

template <class Envelope>
void WebSocketPeer(int port, std::string_view path, std::span<const uint8_t> input) {
  if (input.empty()) return;
  Bed& bed = TheBed();
  const uint8_t mode = input[0] % 4;
  const std::span<const uint8_t> rest = input.subspan(1);
  Socket socket(SOCK_STREAM, bed.Address(), port);
  if (mode == 0) {
    socket.Send(rest);
  } else {
    socket.Send(Upgrade(path));
    bed.AwaitTaken(socket);
    if (mode == 1) socket.Send(rest);
    for (const std::span<const uint8_t> part : mode == 1 ? decltype(Parts(rest)){} : Parts(rest)) {
      const std::optional<Bytes> sealed =
          mode == 2 ? LcAes::EncryptWithIV(part) : SignedIn<Envelope>(part);
      if (sealed) socket.Send(MaskedFrame(*sealed));
      bed.AwaitTaken(socket);
    }
  }
  bed.AwaitEnd(socket);
}

void DatagramPeer(int port, std::span<const uint8_t> input) {
  if (input.empty()) return;
  Bed& bed = TheBed();
  const std::span<const uint8_t> rest = input.subspan(1);
  Socket socket(SOCK_DGRAM, bed.Address(), port);
  if (input[0] % 2 == 0) {
    socket.Send(rest);
  } else if (const std::optional<Bytes> sealed = LcAes::EncryptWithIV(rest)) {
    socket.Send(*sealed);
  }
  bed.AwaitRead(socket, port);
}

}  // namespace

StandinBed& StandinBed::Get() { return TheBed(); }

void StandinBed::End() { TheBedSlot().reset(); }

Bytes MaskedFrame(std::span<const uint8_t> payload) {
  Bytes frame{0x82};
  if (payload.size() < 126) {
    frame.push_back(static_cast<uint8_t>(0x80 | payload.size()));
  } else if (payload.size() <= 0xFFFF) {
    frame.insert(frame.end(), {0x80 | 126, static_cast<uint8_t>(payload.size() >> 8),
                               static_cast<uint8_t>(payload.size())});
  } else {
    frame.push_back(0x80 | 127);
    for (int shift = 56; shift >= 0; shift -= 8) {
      frame.push_back(static_cast<uint8_t>(uint64_t{payload.size()} >> shift));
    }
  }
  frame.insert(frame.end(), std::begin(kMask), std::end(kMask));
  for (size_t i = 0; i < payload.size(); ++i) frame.push_back(payload[i] ^ kMask[i % 4]);
  return frame;
}

void game_socket(std::span<const uint8_t> input) {
  WebSocketPeer<packet::GamePacket>(Settings::Int("game_port"), kGamePath, input);
}

void lobby_socket(std::span<const uint8_t> input) {
  WebSocketPeer<lobbypacket::LobbyPacket>(
      Settings::Int("lobby_port"),
      std::string(standin::LobbyServer::kPath) + std::to_string(standin::Lounges::kFirstServerId),
      input);
}

void relay_datagram(std::span<const uint8_t> input) {
  DatagramPeer(Settings::Int("relay_port"), input);
}

void lobby_room_datagram(std::span<const uint8_t> input) {
  DatagramPeer(Settings::Int("lobby_room_port"), input);
}

void season_status(std::span<const uint8_t> input) {
  constexpr size_t kHead = 4;
  constexpr int kSecondsAStep = 4;
  if (input.size() < kHead) return;
  Bed& bed = TheBed();
  standin::GameServer& game = bed.Servers().Get<standin::GameServer>();
  std::vector<DateTicks> starts;
  for (const SeasonRow& season : game.Tables().Rows<SeasonRow>()) starts.push_back(season.start00);
  if (starts.empty()) return;
  const TimeSpan sinceEpoch(starts[input[0] % starts.size()] -
                            standin::GameServer::DateOf(0).Ticks());
  const auto offset = static_cast<int16_t>(input[1] << 8 | input[2]);
  const auto at = static_cast<int64_t>(sinceEpoch.TotalSeconds()) + offset * kSecondsAStep;
  bed.Control(fmt::format("rank {} {}", input[3] % 16, bed.userId));
  bed.Control(fmt::format("clock hold {}", at));
  bed.RenewTicket();
  Bytes signedIn{3};
  signedIn.insert(signedIn.end(), input.begin() + kHead, input.end());
  game_socket(signedIn);
}

void content_request(std::span<const uint8_t> input) {
  Bed& bed = TheBed();
  Socket socket(SOCK_STREAM, bed.Address(), Settings::Int("content_port"));
  socket.Send(input);
  bed.AwaitEnd(socket);
}

void control_lines(std::span<const uint8_t> input) {
  Bed& bed = TheBed();
  std::string_view text = AsChars(input);
  while (!text.empty()) {
    const size_t end = std::min(text.find('\n'), text.size());
    bed.Control(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  // What one input switched on must not change how the next is served.
  for (const auto& [name, help] : standin::RegisteredFaults())
    bed.Servers().GetFaults().Clear(name);
}

}  // namespace varnex::fuzz
