#include "standin/hostile/hostile_bed.h"

#include <filesystem>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/format.h>

#include "engine/base/paths.h"
#include "engine/base/settings.h"
#include "engine/io/loopback.h"
#include "protocol/battle/session.h"
#include "protocol/battle_datagram.h"
#include "protocol/datagram_body.h"
#include "protocol/lobbybattle/session.h"
#include "protocol/lobbydatagram/lby_game.h"
#include "protocol/message/sign_in.h"
#include "standin/control.h"
#include "standin/game/account.h"
#include "standin/game/sessions.h"
#include "standin/lobby/lobby_server.h"

namespace varnex::standin::hostile {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using boost::system::error_code;
using Tcp = asio::ip::tcp;
using Udp = asio::ip::udp;

constexpr std::string_view kWireKey = "hostile players!";
constexpr std::string_view kGamePath = "/Corvane";
// Larger than any frame a server should send, so that an oversized answer is seen and measured.
constexpr size_t kLargestRead = size_t{256} << 20;

}  // namespace

// Must be made by make_shared: Start() and Read() call shared_from_this(), which throws for an
// object that no shared_ptr owns. That is also why connecting is not part of the constructor.
class RawWebSocket::Stream : public std::enable_shared_from_this<Stream> {
 public:
  explicit Stream(asio::io_context& io) : m_stream(io) {}

  // Returns at once. Connecting, upgrading and the first read and write follow in a chain of
  // handlers, and the outcome shows in m_isUpgraded or m_isOpen.
  void Start(const std::string& address, int port, const std::string& path,
             const std::string& from) {
    // WebSocket text messages must be valid UTF-8, which sealed frames are not.
    m_stream.binary(true);
    // A message past the limit fails the read, so the client would look disconnected.
    m_stream.read_message_max(kLargestRead);
    const Tcp::endpoint to(asio::ip::make_address(address), static_cast<uint16_t>(port));
    if (!from.empty()) {
      // bind() needs an open socket, so it is opened by hand here, for IPv4 only. Port 0 lets the
      // system choose the port. Without `from`, async_connect opens the socket itself.
      m_stream.next_layer().open(Tcp::v4());
      m_stream.next_layer().bind(Tcp::endpoint(asio::ip::make_address(from), 0));
    }
    // The handler copies address and path, since the caller's strings may be gone by the time it
    // runs.
    m_stream.next_layer().async_connect(
        to, [self = shared_from_this(), address, path](error_code error) {
          if (error) return self->End();
          self->m_stream.async_handshake(address, path, [self](error_code error) {
            if (error) return self->End();
            // Set before WriteNext(), which does nothing while this is false. That call then sends
            // whatever Send() queued before the upgrade.
            self->m_isUpgraded = true;
            self->Read();
            self->WriteNext();
          });
        });
  }

  // Beast allows one asynchronous write at a time on a stream, so frames queue here and leave in
  // the order given.
  void Send(Bytes frame) {
    m_outbox.push_back(std::move(frame));
    WriteNext();
  }

  void Close() {
    // Drops the TCP connection without a WebSocket closing handshake. Operations still pending
    // complete with an error and reach End(). The error_code overload keeps close() from throwing,
    // as the destructor of RawWebSocket comes through here.
    error_code ignored;
    m_stream.next_layer().close(ignored);
    m_isOpen = false;
  }

  bool IsOpen() const { return m_isOpen; }
  bool IsUpgraded() const { return m_isUpgraded; }
  // Takes nothing more from the socket, as a peer that never reads.
  void StopReading() { m_isReading = false; }
  std::deque<Bytes>& Inbox() { return m_inbox; }

 private:
  void Read() {
    // Completes with one whole message, however many fragments it came in, so one inbox entry is
    // one frame. StopReading() does not cancel a read already under way; its message is dropped
    // below and no further read starts.
    m_stream.async_read(m_buffer, [self = shared_from_this()](error_code error, size_t) {
      if (error) return self->End();
      // A peer that has stopped reading keeps nothing of what it was still taking.
      if (!self->m_isReading) {
        // Assigning an empty buffer gives the memory back, where clear() would keep the capacity.
        self->m_buffer = boost::beast::flat_buffer();
        return;
      }
      const auto* first = static_cast<const uint8_t*>(self->m_buffer.cdata().data());
      self->m_inbox.emplace_back(first, first + self->m_buffer.size());
      // async_read appends to the buffer, so without this the next entry would begin with the
      // bytes of this one.
      self->m_buffer.clear();
      self->Read();
    });
  }

  void WriteNext() {
    if (!m_isUpgraded || m_isWriting || m_outbox.empty() || !m_isOpen) return;
    m_isWriting = true;
    // asio::buffer only refers to the bytes, so the front frame must stay in place until the
    // handler pops it. Send() may push meanwhile: push_back on a deque does not move the elements
    // it already has.
    m_stream.async_write(asio::buffer(m_outbox.front()),
                         [self = shared_from_this()](error_code error, size_t) {
                           self->m_isWriting = false;
                           self->m_outbox.pop_front();
                           if (error) return self->End();
                           self->WriteNext();
                         });
  }

  // Only marks the end. Frames that arrived before stay in the inbox and can still be read.
  void End() { m_isOpen = false; }

  websocket::stream<Tcp::socket> m_stream;
  bool m_isReading = true;
  boost::beast::flat_buffer m_buffer;
  std::deque<Bytes> m_inbox;
  std::deque<Bytes> m_outbox;
  // True from the start, before anything is connected, so that false with m_isUpgraded unset means
  // a failed attempt and not one still in progress.
  bool m_isOpen = true;
  bool m_isUpgraded = false;
  bool m_isWriting = false;
};

RawWebSocket::RawWebSocket(HostileBed& bed, int port, const std::string& path,
                           const std::string& from)
    : m_stream(std::make_shared<Stream>(bed.Servers().Io())) {
  m_stream->Start(bed.Address(), port, path, from);
  // Until() also returns true when the attempt failed, so m_isUpgraded is checked once more to
  // tell an upgrade from a refusal.
  if (!bed.Until([&] { return m_stream->IsUpgraded() || !m_stream->IsOpen(); }) ||
      !m_stream->IsUpgraded()) {
    throw std::runtime_error("the stand-in did not take the connection at " + path);
  }
}

// The pending read holds its own reference to the Stream, so letting go of m_stream would not end
// the connection; Close() does.
RawWebSocket::~RawWebSocket() { m_stream->Close(); }

void RawWebSocket::Send(Bytes frame) { m_stream->Send(std::move(frame)); }
std::deque<Bytes>& RawWebSocket::Inbox() { return m_stream->Inbox(); }
bool RawWebSocket::IsOpen() const { return m_stream->IsOpen(); }
void RawWebSocket::Close() { m_stream->Close(); }
void RawWebSocket::StopReading() { m_stream->StopReading(); }

class RawDatagram::Socket : public std::enable_shared_from_this<Socket> {
 public:
  // Binds at once, to a port that the system chooses. The constructor throws if `from` is not an
  // address this machine can bind.
  Socket(asio::io_context& io, const std::string& from, const std::string& address, int port)
      : m_socket(io, Udp::endpoint(asio::ip::make_address(from), 0)),
        m_to(asio::ip::make_address(address), static_cast<uint16_t>(port)) {}

  void Read() {
    // m_buffer and m_from are members because they must outlive this call. Each datagram becomes
    // one inbox entry, and the first error, such as the one that Close() causes, ends the chain.
    m_socket.async_receive_from(
        asio::buffer(m_buffer), m_from, [self = shared_from_this()](error_code error, size_t size) {
          if (error) return;
          self->m_inbox.emplace_back(self->m_buffer.begin(), self->m_buffer.begin() + size);
          self->Read();
        });
  }

  void Send(const Bytes& datagram) {
    error_code ignored;
    // Sends synchronously, without the loop, so datagrams leave in the order of the calls. A
    // failed send is not reported.
    m_socket.send_to(asio::buffer(datagram), m_to, 0, ignored);
  }

  void Close() {
    error_code ignored;
    m_socket.close(ignored);
  }

  std::deque<Bytes>& Inbox() { return m_inbox; }
  int LocalPort() const { return m_socket.local_endpoint().port(); }

 private:
  Udp::socket m_socket;
  Udp::endpoint m_to;
  Udp::endpoint m_from;
  // Larger than the biggest UDP payload over IPv4, 65507 bytes, so no datagram is cut short.
  std::array<uint8_t, 65536> m_buffer{};
  std::deque<Bytes> m_inbox;
};

RawDatagram::RawDatagram(HostileBed& bed, const std::string& portName, const std::string& from)
    : m_bed(bed),
      m_portName(portName),
      m_socket(std::make_shared<Socket>(bed.Servers().Io(), from.empty() ? bed.Address() : from,
                                        bed.Address(), Settings::Int(portName))) {
  // Cannot be part of the Socket's constructor, as Read() needs the shared_ptr to exist.
  m_socket->Read();
}

RawDatagram::~RawDatagram() { m_socket->Close(); }

void RawDatagram::Send(Bytes datagram) { m_socket->Send(datagram); }

// Seals the bytes first, whereas Send() puts them on the wire exactly as given.
void RawDatagram::SendSealed(std::span<const uint8_t> plain) {
  const std::optional<Bytes> sealed = LcAes::EncryptWithIV(plain);
  if (!sealed) throw std::runtime_error("cannot seal a datagram");
  m_socket->Send(*sealed);
}

// The relay answers a ping for no battle with its sequence; a lounge's relay tells the sender of a
// datagram for no lounge that the game is lost, addressed to the sender's number.
void RawDatagram::Sync() {
  // Each call has its own number, so a late answer to an earlier probe does not match. The first
  // is 1: the relay must echo sequence 1, and the lounge's relay must address its answer to -1.
  const int probe = ++m_lastSync;
  std::function<bool(const Bytes&)> isAnswer;
  if (m_portName == "relay_port") {
    m_socket->Send(SealFrame(
        datagram::GameData{.header = MakePtr<datagram::Header>(),
                           .data = datagram::MakeData(battle::ReqPing{.sequence = probe})}));
    isAnswer = [probe](const Bytes& frame) {
      const auto answer = OpenFrame<datagram::GameData>(frame);
      return answer && answer->data && answer->data->resPing &&
             answer->data->resPing->sequence == probe;
    };
  } else if (m_portName == "lobby_room_port") {
    m_socket->Send(SealFrame(lobbydatagram::LbyGame{
        .header = MakePtr<lobbydatagram::Header>(lobbydatagram::Header{.senderId = -probe}),
        .data = MakeBody<lobbydatagram::LbyData>(lobbybattle::UdpHeartbeat{})}));
    isAnswer = [probe](const Bytes& frame) {
      const auto answer = OpenFrame<lobbydatagram::LbyGame>(frame);
      return answer && answer->header && answer->data && answer->data->udpGameLost &&
             answer->header->toId == -probe;
    };
  } else {
    throw std::logic_error("no answer tells that " + m_portName + " has read a datagram");
  }
  // The answer comes after the probe, so each frame that arrives meanwhile is looked at once, and
  // none of those that came before, as many as a battle's pushes may be.
  std::deque<Bytes>& inbox = m_socket->Inbox();
  // Taken before the loop runs again, so the answer to the probe cannot be among the frames
  // skipped. With 3 frames waiting, the search starts at index 3, and `looked` keeps its place
  // between calls of `answered`.
  size_t looked = inbox.size();
  const auto answered = [&] {
    for (; looked < inbox.size(); ++looked) {
      if (!isAnswer(inbox[looked])) continue;
      // Only the answer is removed; the other frames keep their order for the test to read.
      inbox.erase(inbox.begin() + static_cast<std::ptrdiff_t>(looked));
      return true;
    }
    return false;
  };
  if (!m_bed.Until(answered)) ADD_FAILURE() << m_portName << " did not answer a datagram";
}

std::deque<Bytes>& RawDatagram::Inbox() { return m_socket->Inbox(); }
int RawDatagram::LocalPort() const { return m_socket->LocalPort(); }

HostileBed::HostileBed(double start, Path content, const Path& data)
    : m_address(PrivateLoopbackAddress()) {
  if (!data.empty()) {
    // Copied before the servers are made, so they start on the copy and the given folder stays as
    // it was.
    std::filesystem::copy(data, m_data.Location(), std::filesystem::copy_options::recursive);
  }
  // Overridden before the Standin is built, so whatever it reads of these settings while being
  // built is the bed's value.
  Settings::Override("host", m_address);
  Settings::Override("wire_key", std::string(kWireKey));
  m_servers = std::make_unique<Standin>(
      Options{.listen = m_address,
              .data = m_data.Location(),
              .content = content.empty() ? Paths::PackedContent() : std::move(content),
              .heldClock = start});
  m_servers->StartServices();
}

HostileBed::~HostileBed() { CloseClients(); }

// The clients go first, while the loop that serves their sockets still runs.
void HostileBed::CloseClients() {
  m_datagrams.clear();
  m_lobbyClients.clear();
  m_gameClients.clear();
  // Destroying the clients only cancels their operations. This runs the cancelled handlers that
  // are ready, which lets go of their references to the streams.
  Settle();
}

void HostileBed::Restart() {
  CloseClients();
  // A copy, since the Standin that holds the options is destroyed below.
  Options options = m_servers->GetOptions();
  // The clock gives milliseconds and the option takes seconds: 1'781'496'005'250 becomes
  // 1'781'496'005.25.
  options.heldClock = static_cast<double>(m_servers->GetClock().UnixMilliseconds()) / 1000;
  // Destroyed before the new one is made. Assigning alone would build the second Standin while the
  // first still held its ports and data folder.
  m_servers.reset();
  m_servers = std::make_unique<Standin>(std::move(options));
  m_servers->StartServices();
}

GameClient& HostileBed::SignIn(int userId) {
  std::string ticket;
  // The ticket is issued in a transaction that ends before the connection is made, because
  // GameClient's constructor runs the loop, and with it the servers' handlers.
  Game().GetStore().Transaction([&] { ticket = Sessions::IssueTicket(Game().AccountOf(userId)); });
  return *m_gameClients.emplace_back(std::make_unique<GameClient>(
      *this, Settings::Int("game_port"), std::string(kGamePath), userId, ticket));
}

// Issues no new ticket. The client gets its own copy of the player's, so a later SetTicket() on
// one does not reach the other. The reference returned stays valid as m_gameClients grows, since
// the vector holds pointers.
GameClient& HostileBed::Connect(const GameClient& player, const std::string& from) {
  return *m_gameClients.emplace_back(
      std::make_unique<GameClient>(*this, Settings::Int("game_port"), std::string(kGamePath),
                                   player.UserId(), player.Ticket(), from));
}

GameServer& HostileBed::Game() { return m_servers->Get<GameServer>(); }

GameClient& HostileBed::SignUp(const std::string& name, const std::string& from) {
  int userId = 0;
  std::string ticket;
  // Creates the account straight in the store, without a request; the account and its ticket are
  // written in the same transaction. SignUpAsGuest() goes over the wire instead.
  Game().GetStore().Transaction([&] {
    const Account account = Account::Create(Game(), name, 1);
    userId = account.Id();
    ticket = Sessions::IssueTicket(account);
  });
  return *m_gameClients.emplace_back(std::make_unique<GameClient>(
      *this, Settings::Int("game_port"), std::string(kGamePath), userId, ticket, from));
}

// Headers from this client carry user id 0, and go on doing so after SignUpAsGuest() succeeds, as
// nothing there changes the client's own id.
GameClient& HostileBed::Guest(const std::string& from) {
  return *m_gameClients.emplace_back(std::make_unique<GameClient>(
      *this, Settings::Int("game_port"), std::string(kGamePath), 0, "", from));
}

packet::Result HostileBed::SignUpAsGuest(GameClient& guest, const std::string& member,
                                         const std::string& name) {
  // A developer's client, which signs in without the platform's ticket.
  const auto ask = [&guest](auto request) {
    packet::GamePacket envelope{.session = MakePtr<packet::Session>(guest.NextSession()),
                                .rpc = MakePtr<packet::Rpc>()};
    envelope.session->useQLM = false;
    envelope.rpc->Set(MakePtr<decltype(request)>(std::move(request)));
    guest.SendPacket(envelope);
    return guest.AnswerTo<decltype(request)>(envelope.session->reqestId).result;
  };
  const packet::Result auth = ask(message::ReqAuth{
      .sno = member, .protoVer = static_cast<int>(message::ReqAuth::ProtocolVersion::VERSION)});
  // A refused ReqAuth ends the sign-up, and its result is returned in place of the one for
  // ReqCreateUser.
  if (auth != packet::Result::SUCCESS) return auth;
  return ask(message::ReqCreateUser{
      .sno = member, .onetiemPass = Settings::Text("sign_up_pass"), .name = name});
}

void HostileBed::RenewTicket(GameClient& player) {
  // Only this client object gets the new ticket; others made from it by Connect() keep the old
  // one.
  Game().GetStore().Transaction(
      [&] { player.SetTicket(Sessions::IssueTicket(Game().AccountOf(player.UserId()))); });
}

packet::Result HostileBed::AuthenticateAgain(GameClient& device, const std::string& member) {
  // The member is assigned in a finished transaction before the request goes out, so the server
  // can find the account by it.
  Game().GetStore().Transaction(
      [&] { Sessions::Assign(Game().AccountOf(device.UserId()), member); });
  packet::GamePacket envelope{.session = MakePtr<packet::Session>(device.NextSession()),
                              .rpc = MakePtr<packet::Rpc>()};
  // NextSession() filled in the client's ticket, so it is taken out again; the user id stays.
  envelope.session->ticket.clear();
  envelope.session->useQLM = false;
  envelope.rpc->Set(MakePtr<message::ReqAuth>(message::ReqAuth{
      .sno = member, .protoVer = static_cast<int>(message::ReqAuth::ProtocolVersion::VERSION)}));
  device.SendPacket(envelope);
  const auto answer = device.AnswerTo<message::ReqAuth>(envelope.session->reqestId);
  // The message is null unless the result is SUCCESS, so a refusal leaves the old ticket in place.
  if (answer.message) device.SetTicket(answer.message->ticket);
  return answer.result;
}

LobbyClient& HostileBed::JoinLobby(const GameClient& player, int serverId,
                                   const std::string& from) {
  // The server is chosen by the path: serverId 3 gives kPath with "3" after it.
  return *m_lobbyClients.emplace_back(
      std::make_unique<LobbyClient>(*this, Settings::Int("lobby_port"),
                                    std::string(LobbyServer::kPath) + std::to_string(serverId),
                                    player.UserId(), player.Ticket(), from));
}

RawDatagram& HostileBed::OpenDatagram(const std::string& portName, const std::string& from) {
  return *m_datagrams.emplace_back(std::make_unique<RawDatagram>(*this, portName, from));
}

std::string HostileBed::Control(const std::string& line) {
  std::string answer = RunCommand(*m_servers, line);
  // Runs what the command made ready, so its effects within the servers show when this returns.
  // What was sent to clients may still be on its way and needs their Sync().
  Settle();
  return answer;
}

// The condition is checked before anything runs, so one that already holds returns without a step
// of the loop. It is also checked once more after the last step before the deadline counts.
bool HostileBed::Until(const std::function<bool()>& condition) {
  asio::io_context& io = m_servers->Io();
  // Measured on the machine's steady clock, as the servers' clock is held and would never reach a
  // deadline.
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    // An io_context that ran out of work stays stopped, and run_one_for() would then return at
    // once without running anything.
    if (io.stopped()) io.restart();
    // Runs at most one handler, so the condition is looked at after each one. The 20 ms bound
    // brings the loop back to the deadline check when nothing arrives.
    io.run_one_for(std::chrono::milliseconds(20));
  }
  return true;
}

void HostileBed::Settle() {
  asio::io_context& io = m_servers->Io();
  if (io.stopped()) io.restart();
  // A handler may make others ready, so this goes on until a pass runs none.
  while (io.poll() > 0) {
  }
}

void HostileBed::ExpectServing(GameClient& honest) {
  const auto answer = honest.Ask(message::ReqUser{.userId = honest.UserId()});
  EXPECT_EQ(answer.result, packet::Result::SUCCESS) << "the stand-in no longer serves";
  // Catches an answer that succeeds but describes another account. The check on the message avoids
  // reading a null one after a failure.
  if (answer.message) EXPECT_EQ(answer.message->user->userId, honest.UserId());
}

// Every name in `piled` must be in `fresh`, as at() throws otherwise; a name only in `fresh` is
// not compared.
void ExpectAtMostTwiceTheBytes(const Costs& fresh, const Costs& piled) {
  for (const auto& [what, cost] : piled) {
    const Cost& before = fresh.at(what);
    const std::string figures =
        fmt::format("{} bytes and {:.2f} ms, then {} bytes and {:.2f} ms", before.bytes,
                    before.milliseconds, cost.bytes, cost.milliseconds);
    testing::Test::RecordProperty(what, figures);
    fmt::print("{}: {}\n", what, figures);
    // Only bytes are held to the limit, as times vary with the machine. With 1000 bytes before,
    // 2000 passes and 2001 fails; with 0 before, only 0 passes.
    EXPECT_LE(cost.bytes, 2 * before.bytes) << what;
  }
}

}  // namespace varnex::standin::hostile
