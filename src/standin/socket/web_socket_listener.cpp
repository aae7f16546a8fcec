#include "standin/socket/web_socket_listener.h"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/format.h>

#include "engine/base/log.h"
#include "standin/address_shares.h"
#include "standin/socket/address_limits.h"
#include "standin/socket/fair_turns.h"
#include "standin/socket/waiting_connections.h"
#include "standin/standin.h"

namespace varnex::standin {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using boost::system::error_code;
using Tcp = asio::ip::tcp;

constexpr size_t kMaxMessageSize = 1 << 20;
// A message is read in pieces of this size at most, so that what it holds is known as it comes;
// a buffer that a larger message grew is given back once the message is delivered.
constexpr size_t kReadPiece = 64 << 10;
constexpr size_t kKeptInbox = 64 << 10;
// A client that reads nothing is dropped at this many waiting messages, or at this many bytes of
// them, counting the one being written; a message alone may be larger. Each waiting message is
// counted with what keeping it costs besides its bytes, so that many small answers count as what
// they hold.
constexpr size_t kMaxBacklog = 10000;
constexpr size_t kMaxBacklogBytes = 4 << 20;
constexpr size_t kWaitingMessageCost = 64;
// A client whose answers wait unwritten past this many bytes is read no further until they drain
// below it, so that one that asks again and again and never reads costs no more than its first
// answers; what it sends meanwhile waits in its socket.
constexpr size_t kMostWaitingToRead = 256 << 10;
// On the machine's clock, since the stand-in's may be held or jump: an upgrade must be done in
// this time, and a client that sends nothing, not even the answer to a ping, goes after this long;
// so does one that reads nothing, whose message has waited to be written for as long.
// Pings leave after half of it, and every WebSocket client answers them by itself.
constexpr auto kUpgradeTime = std::chrono::seconds(10);
constexpr auto kSilentTime = std::chrono::seconds(60);
// A message must be whole this long after its first piece came, whatever else the client sends.
constexpr auto kMessageTime = std::chrono::seconds(20);

uint64_t& MessagesWritten() {
  static uint64_t written = 0;
  return written;
}

size_t& BytesWaiting() {
  static size_t waiting = 0;
  return waiting;
}

uint64_t& BytesRead() {
  static uint64_t read = 0;
  return read;
}

size_t& HeldReads() {
  static size_t held = 0;
  return held;
}

uint64_t& MessagesTaken() {
  static uint64_t taken = 0;
  return taken;
}

class Connection;

// The connections still open, by both their ends. A port that a closed one held may come back with
// a new connection before the old one has gone, and a client's port may serve at once a
// connection to the game port and one to the lobby port, which the system gives the same port
// as they go to different places. Never destroyed: a connection takes itself off as it ends, which
// may be as late as the end of the process, when a stand-in kept for the whole process abandons
// its loop's pending reads after the process's records made since it began have gone.
std::map<std::string, const Connection*>& OpenConnections() {
  static auto* const open = new std::map<std::string, const Connection*>;
  return *open;
}

struct Endpoint {
  Standin& standin;
  std::string pathPrefix;
  WebSocketHandlers handlers;
  ServingTurns& turns;
  ConnectionsByAddress connections{true};
};

class Connection final : public WebSocketPeer,
                         public WaitingConnection,
                         public std::enable_shared_from_this<Connection> {
 public:
  Connection(Tcp::socket socket, const std::shared_ptr<Endpoint>& endpoint)
      : m_standin(endpoint->standin),
        m_turns(endpoint->turns),
        m_endpoint(endpoint),
        m_socket(std::move(socket)),
        m_upgradeTimer(m_socket.get_executor()),
        m_writeTimer(m_socket.get_executor()),
        m_messageTimer(m_socket.get_executor()),
        m_transitTimer(m_socket.get_executor()) {}

  ~Connection() override {
    if (m_isReadHeld) --HeldReads();
    Unlist();
    SetOutboxBytes(0);
    NoteConnectionGone();
  }

  void Start() {
    error_code ignored;
    m_address = m_socket.remote_endpoint(ignored).address().to_string();
    const auto endpoint = m_endpoint.lock();
    if (!endpoint) return;
    m_slot = TakePlace(*endpoint);
    if (!m_slot) return Close();
    m_outboxHeld = std::make_unique<HeldBytes>(m_address, &m_standin.Get<SignIns>());
    m_inboxHeld = std::make_unique<HeldBytes>(m_address, &m_standin.Get<SignIns>());
    const Tcp::endpoint client = m_socket.remote_endpoint(ignored);
    const Tcp::endpoint server = m_socket.local_endpoint(ignored);
    m_end = fmt::format("{}:{}>{}:{}", m_address, client.port(), server.address().to_string(),
                        server.port());
    OpenConnections()[m_end] = this;
    m_socket.set_option(Tcp::no_delay(true), ignored);
    m_socket.set_option(asio::socket_base::send_buffer_size(kSendBufferBytes), ignored);
    NoteWaiting(weak_from_this());
    // One on trial, past its address's places, shows whose it is in as long, or goes.
    m_upgradeTimer.expires_after(kUpgradeTime);
    m_upgradeTimer.async_wait([weak = weak_from_this()](error_code error) {
      const auto self = weak.lock();
      if (!error && self && (!self->m_isUpgraded || self->m_slot.IsOnTrial())) self->Close();
    });
    // The upgrade is read at its address's turn, once its pace lets it, and answered at its next.
    m_turns.QueueOpening(m_address, [self = shared_from_this()] { self->ReadUpgrade(); });
  }

  // One on trial has not said whose it is.
  bool IsWaiting() const override { return !m_isUpgraded || m_slot.IsOnTrial(); }

  const std::string& Address() const override { return m_address; }
  const std::string& Target() const override { return m_target; }
  uint64_t Written() const { return m_messagesWritten; }

  // The messages that wait for the clock to reach their time, from the first whose time has not
  // come: those behind it wait for it, whatever their own.
  size_t HeldBack() const {
    const double now = m_standin.GetClock().Seconds();
    const auto waiting = m_outbox.begin() + (m_isWriting ? 1 : 0);
    const auto first = std::find_if(waiting, m_outbox.end(),
                                    [now](const Outgoing& out) { return out.dueAt > now; });
    return static_cast<size_t>(m_outbox.end() - first);
  }

  void Send(Bytes message) override {
    const Faults& faults = m_standin.GetFaults();
    if (faults.IsOn("silence") || m_isClosed) return;
    const size_t bytes = m_outboxBytes + Cost(message);
    if (!m_outbox.empty() && (m_outbox.size() >= kMaxBacklog || bytes > kMaxBacklogBytes)) {
      return Close();
    }
    if (!SetOutboxBytes(bytes)) return Close();
    m_outbox.push_back(
        {m_standin.GetClock().Seconds() + faults.Number("delay"), std::move(message)});
    WriteIfDue();
  }

  void Close() override {
    error_code ignored;
    m_socket.close(ignored);
    m_isClosed = true;
    Unlist();
    m_writeTimer.cancel();
    m_messageTimer.cancel();
    m_transitTimer.cancel();
    // The message being written stays until its write has ended.
    m_outbox.resize(m_isWriting ? 1 : 0);
    SetOutboxBytes(m_isWriting ? Cost(m_outbox.front().message) : 0);
    // A read of the closed socket fails at once and tells the handlers that the client went.
    if (m_isReadHeld) ReadAgain();
  }

 private:
  struct Outgoing {
    double dueAt = 0;
    Bytes message;
  };

  void ReadUpgrade() {
    http::async_read(m_socket, m_inbox, m_upgrade,
                     [self = shared_from_this()](error_code error, size_t) {
                       if (error) return;
                       self->m_turns.Queue(self->m_address, [self] { self->Accept(); });
                     });
  }

  void Accept() {
    const auto endpoint = m_endpoint.lock();
    m_target = m_upgrade.target();
    if (!endpoint || !m_target.starts_with(endpoint->pathPrefix)) return;
    m_ticks = m_standin.GetClock().OnTick([this](Clock::Due& due) {
      WriteIfDue();
      if (!m_isWriting && !m_outbox.empty()) due.At(m_outbox.front().dueAt);
    });
    // The stream's records, some 2.5 kB with its read buffer, are made only for an upgrade that
    // has come, so that a connection that waits for its pace, or sends nothing, holds none.
    m_stream.emplace(m_socket);
    m_stream->binary(true);
    // A message goes out as one frame, in one write, however long: split into frames of the
    // write buffer's size, a list of a few kilobytes took two frames and two sends.
    m_stream->auto_fragment(false);
    m_stream->read_message_max(kMaxMessageSize);
    boost::beast::websocket::stream_base::timeout timeouts{};
    timeouts.handshake_timeout = kUpgradeTime;
    timeouts.idle_timeout = kSilentTime;
    timeouts.keep_alive_pings = true;
    m_stream->set_option(timeouts);
    m_stream->async_accept(m_upgrade, [self = shared_from_this()](error_code error) {
      if (error) return;
      self->m_isUpgraded = true;
      if (!self->m_slot.IsOnTrial()) self->m_upgradeTimer.cancel();
      self->m_inbox.clear();
      self->Read();
    });
  }

  static size_t Cost(const Bytes& message) { return message.size() + kWaitingMessageCost; }

  void Read() {
    m_stream->async_read_some(m_inbox, kReadPiece,
                              [self = shared_from_this()](error_code error, size_t read) {
                                BytesRead() += read;
                                if (error) return self->Ended();
                                if (!self->m_stream->is_message_done()) return self->ReadOn();
                                self->TakeMessage();
                              });
  }

  // The message waits for its address's turn, counted for it as it waits.
  void TakeMessage() {
    const bool mayBe = MayBeAsLarge();
    EndMessage();
    if (!mayBe) {
      ++MessagesTaken();
      m_inbox.clear();
      Close();
      return Read();
    }
    const auto* first = static_cast<const uint8_t*>(m_inbox.cdata().data());
    Bytes message(first, first + m_inbox.size());
    m_inbox.clear();
    if (m_inbox.capacity() > kKeptInbox) m_inbox.shrink_to_fit();
    if (m_isClosed || !m_inboxHeld->Set(message.capacity())) {
      ++MessagesTaken();
      Close();
      return Read();
    }
    const double transit = m_standin.GetFaults().Number("transit");
    if (transit <= 0) return Queue(std::move(message));
    // The next message is read only once this one is served, so they keep their order.
    m_transitTimer.expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(transit)));
    m_transitTimer.async_wait([self = shared_from_this(), message = std::move(message)](
                                  error_code) mutable { self->Queue(std::move(message)); });
  }

  // A message closed on while it crossed is not served; its turn tells the handlers that it went.
  void Queue(Bytes message) {
    m_turns.Queue(m_address, [self = shared_from_this(), message = std::move(message)] {
      self->Serve(message);
    });
  }

  void Serve(const Bytes& message) {
    const auto endpoint = m_endpoint.lock();
    if (!endpoint) return;
    // A connection closed while its message waited is not served; the next read tells the
    // handlers that it went.
    if (!m_isClosed && !ClaimsPlace(*endpoint, message)) Close();
    if (!m_isClosed) {
      Guarded("web socket", [&] { endpoint->handlers.received(shared_from_this(), message); });
    }
    m_inboxHeld->Set(0);
    ++MessagesTaken();
    ReadUnlessBehind();
  }

  // A place of the address's, or one on trial past them, which may go to a connection of an
  // account of before (ConnectionsByAddress).
  AddressSlot TakePlace(Endpoint& endpoint) {
    return endpoint.connections.Take(m_address, m_standin.Get<SignIns>().Next(),
                                     [weak = weak_from_this()] {
                                       if (const auto self = weak.lock()) self->Close();
                                     });
  }

  // What the connection holds counts as its account's from the first message that shows it, which
  // may come after the first message of all, as a sign-up's does.
  bool ClaimsPlace(Endpoint& endpoint, const Bytes& message) {
    if (m_slot.HasShown() && m_outboxHeld->IsClaimed()) return true;
    PlaceClaim claim;
    if (endpoint.handlers.claimOf) {
      Guarded("web socket",
              [&] { claim = endpoint.handlers.claimOf(shared_from_this(), message); });
    }
    if (claim.userId > 0) {
      m_outboxHeld->Claim(claim.userId);
      m_inboxHeld->Claim(claim.userId);
    }
    return m_slot.HasShown() || endpoint.connections.Claim(m_slot, claim.userId, claim.signedIn);
  }

  void Ended() {
    EndMessage();
    const auto endpoint = m_endpoint.lock();
    if (!endpoint || !endpoint->handlers.closed) return;
    Guarded("web socket", [&] { endpoint->handlers.closed(shared_from_this()); });
  }

  // While a write is under way and what waits behind it passes its bound, the next message is
  // read once the writes have drained below it; the write keeps the connection meanwhile.
  bool IsBehind() const { return m_isWriting && m_outboxBytes > kMostWaitingToRead; }

  void ReadUnlessBehind() {
    if (m_isClosed || !IsBehind()) return Read();
    m_isReadHeld = true;
    ++HeldReads();
  }

  void ReadAgain() {
    m_isReadHeld = false;
    --HeldReads();
    Read();
  }

  // Whether the message may hold what has come of it, asked of the server once it passes a small
  // one's size.
  bool MayBeAsLarge() {
    if (m_isAskedLarge || m_inbox.size() <= kSmallMessage) return true;
    m_isAskedLarge = true;
    const auto endpoint = m_endpoint.lock();
    if (!endpoint || !endpoint->handlers.mayBeLarge) return true;
    const auto* first = static_cast<const uint8_t*>(m_inbox.cdata().data());
    bool mayBe = false;
    Guarded("web socket", [&] {
      mayBe = endpoint->handlers.mayBeLarge(shared_from_this(), {first, m_inbox.size()});
    });
    return mayBe;
  }

  // A message not yet whole counts what it holds for its address, and has its time.
  void ReadOn() {
    if (!MayBeAsLarge() || m_isClosed || !m_inboxHeld->Set(m_inbox.capacity())) {
      Close();
      return Read();
    }
    if (!m_isMidMessage) {
      m_isMidMessage = true;
      m_messageTimer.expires_after(kMessageTime);
      m_messageTimer.async_wait([weak = weak_from_this()](error_code error) {
        const auto self = weak.lock();
        if (!error && self && self->m_isMidMessage) self->Close();
      });
    }
    m_turns.Queue(m_address, [self = shared_from_this()] { self->Read(); });
  }

  void EndMessage() {
    m_isMidMessage = false;
    m_isAskedLarge = false;
    m_messageTimer.cancel();
    m_inboxHeld->Set(0);
  }

  void Unlist() {
    const auto listed = OpenConnections().find(m_end);
    if (listed != OpenConnections().end() && listed->second == this) {
      OpenConnections().erase(listed);
    }
  }

  // False, changing nothing, when the address may hold no more.
  bool SetOutboxBytes(size_t bytes) {
    if (m_outboxHeld && !m_outboxHeld->Set(bytes)) return false;
    BytesWaiting() = BytesWaiting() - m_outboxBytes + bytes;
    m_outboxBytes = bytes;
    return true;
  }

  void WriteIfDue() {
    if (m_isWriting || m_isClosed || m_outbox.empty()) return;
    if (m_outbox.front().dueAt > m_standin.GetClock().Seconds()) return;
    m_isWriting = true;
    ++MessagesWritten();
    ++m_messagesWritten;
    // A peer that takes none of it for the silent time is gone, whatever it still sends.
    m_writeTimer.expires_after(kSilentTime);
    m_writeTimer.async_wait([weak = weak_from_this(), write = ++m_writes](error_code error) {
      const auto self = weak.lock();
      if (!error && self && self->m_isWriting && self->m_writes == write) self->Close();
    });
    m_stream->async_write(asio::buffer(m_outbox.front().message), [self = shared_from_this()](
                                                                      error_code error, size_t) {
      self->m_isWriting = false;
      self->m_writeTimer.cancel();
      self->SetOutboxBytes(self->m_outboxBytes - Cost(self->m_outbox.front().message));
      self->m_outbox.pop_front();
      if (error) return self->Close();
      self->WriteIfDue();
      if (self->m_isReadHeld && !self->IsBehind()) self->ReadAgain();
    });
  }

  Standin& m_standin;
  ServingTurns& m_turns;
  std::weak_ptr<Endpoint> m_endpoint;
  Tcp::socket m_socket;
  // Once the upgrade has come.
  std::optional<boost::beast::websocket::stream<Tcp::socket&, false>> m_stream;
  boost::beast::flat_buffer m_inbox;
  http::request<http::empty_body> m_upgrade;
  std::string m_address;
  // Both ends, the client's address and port first, which the client knows its link by.
  std::string m_end;
  std::string m_target;
  uint64_t m_messagesWritten = 0;
  std::deque<Outgoing> m_outbox;
  size_t m_outboxBytes = 0;
  bool m_isWriting = false;
  // The writes begun, so that a timer that was due as its write ended is not taken for the next.
  uint64_t m_writes = 0;
  bool m_isClosed = false;
  // Reading waits for the writes to drain.
  bool m_isReadHeld = false;
  Subscription m_ticks;
  asio::steady_timer m_upgradeTimer;
  asio::steady_timer m_writeTimer;
  asio::steady_timer m_messageTimer;
  // A whole message's way to the server under the fault "transit".
  asio::steady_timer m_transitTimer;
  bool m_isMidMessage = false;
  // Whether the server has been asked if the message being read may be large.
  bool m_isAskedLarge = false;
  bool m_isUpgraded = false;
  AddressSlot m_slot;
  // Null until the connection is counted under its address.
  std::unique_ptr<HeldBytes> m_outboxHeld;
  std::unique_ptr<HeldBytes> m_inboxHeld;
};

}  // namespace

Subscription ListenForWebSockets(Standin& standin, int port, std::string pathPrefix,
                                 WebSocketHandlers handlers) {
  const Tcp::endpoint address(asio::ip::make_address(standin.GetOptions().listen), port);
  const auto acceptor = std::make_shared<Tcp::acceptor>(standin.Io(), address);
  auto endpoint = std::make_shared<Endpoint>(standin, std::move(pathPrefix), std::move(handlers),
                                             standin.Get<ServingTurns>());
  AcceptEach(acceptor, [weak = std::weak_ptr<Endpoint>(endpoint)](Tcp::socket socket) {
    const auto alive = weak.lock();
    if (alive) std::make_shared<Connection>(std::move(socket), alive)->Start();
    return alive != nullptr;
  });
  return Subscription([acceptor, endpoint]() mutable {
    endpoint.reset();
    acceptor->close();
  });
}

uint64_t WebSocketMessagesWritten() { return MessagesWritten(); }

std::map<std::string, uint64_t> WebSocketMessagesWrittenByConnection() {
  std::map<std::string, uint64_t> written;
  for (const auto& [end, connection] : OpenConnections()) {
    written[end] = connection->Written();
  }
  return written;
}

size_t WebSocketConnectionsFrom(const std::string& address) {
  const std::string prefix = address + ":";
  size_t open = 0;
  for (auto at = OpenConnections().lower_bound(prefix);
       at != OpenConnections().end() && at->first.starts_with(prefix); ++at) {
    ++open;
  }
  return open;
}

size_t WebSocketBytesWaiting() { return BytesWaiting(); }

uint64_t WebSocketBytesRead() { return BytesRead(); }

size_t WebSocketConnectionsNotRead() { return HeldReads(); }

uint64_t WebSocketMessagesTaken() { return MessagesTaken(); }

size_t WebSocketMessagesHeldBack() {
  size_t held = 0;
  for (const auto& [end, connection] : OpenConnections()) held += connection->HeldBack();
  return held;
}

}  // namespace varnex::standin
