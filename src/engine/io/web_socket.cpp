#include "engine/io/web_socket.h"

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <regex>
#include <thread>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <fmt/format.h>

#include "engine/base/jobs.h"
#include "engine/base/log.h"

namespace varnex {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;

// Written by the link threads, read by the driver between frames.
std::atomic<uint64_t>& MessagesReceived() {
  static std::atomic<uint64_t> received = 0;
  return received;
}

// Written on the main thread: how many messages the links were given to send, and how many links
// wait for their peer, to open or to answer a ping.
std::atomic<uint64_t>& MessagesSent() {
  static std::atomic<uint64_t> sent = 0;
  return sent;
}
std::atomic<int>& LinksAwaitingPeer() {
  static std::atomic<int> awaiting = 0;
  return awaiting;
}

// Written by the link threads: how many have ended, their connection or their owner.
std::atomic<uint64_t>& LinksClosed() {
  static std::atomic<uint64_t> closed = 0;
  return closed;
}

// Written by the link threads: how many are open to each host, and what each open link has
// received, by both its ends.
struct OpenLinks {
  std::mutex mutex;
  std::map<std::string, int> byHost;
  std::map<std::string, uint64_t> receivedByEnd;

  static OpenLinks& Get() {
    static OpenLinks links;
    return links;
  }
  void Open(const std::string& host, const std::string& end) {
    const std::scoped_lock lock(mutex);
    ++byHost[host];
    receivedByEnd[end] = 0;
  }
  void Close(const std::string& host, const std::string& end) {
    const std::scoped_lock lock(mutex);
    if (--byHost[host] == 0) byHost.erase(host);
    receivedByEnd.erase(end);
  }
  // A link that its owner closed while its thread took in a message is counted no more.
  void Received(const std::string& end) {
    const std::scoped_lock lock(mutex);
    if (const auto found = receivedByEnd.find(end); found != receivedByEnd.end()) ++found->second;
  }
};
using boost::system::error_code;
using Tcp = asio::ip::tcp;
using TlsSocket = asio::ssl::stream<Tcp::socket>;

struct Address {
  bool isSecure = false;
  std::string host;
  std::string port;
  std::string path;
};

// The host is empty for a text that is no such address.
Address ParseUrl(const std::string& url) {
  static const std::regex kForm(R"(ws(s?)://([\w.-]+)(?::(\d+))?(/\S*)?)");
  std::smatch parts;
  if (!std::regex_match(url, parts, kForm)) return {};
  const bool isSecure = parts.length(1) > 0;
  const char* usualPort = isSecure ? "443" : "80";
  return {isSecure, parts[2], parts[3].matched ? parts.str(3) : usualPort,
          parts[4].matched ? parts.str(4) : "/"};
}

// The callbacks of a link. They stay on the main thread, which alone keeps them alive.
struct Listener {
  explicit Listener(WebSocketLink::Handlers handlers) : handlers(std::move(handlers)) {
    ++LinksAwaitingPeer();
  }
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  ~Listener() {
    Opened();
    Answered();
  }

  // The peer is awaited from the start until the link opens or ends, and while a ping is out.
  void Opened() {
    if (std::exchange(isOpening, false)) --LinksAwaitingPeer();
  }
  void Pinged() {
    if (!std::exchange(isPinging, true)) ++LinksAwaitingPeer();
  }
  void Answered() {
    if (std::exchange(isPinging, false)) --LinksAwaitingPeer();
  }

  WebSocketLink::Handlers handlers;
  std::deque<std::function<void(bool)>> sends;
  std::function<void()> pinged;
  bool hasEnded = false;
  bool isOpening = true;
  bool isPinging = false;
};

// One connection, served by a thread of its own until Stop.
class Session {
 public:
  explicit Session(std::weak_ptr<Listener> listener) : m_listener(std::move(listener)) {}
  virtual ~Session() = default;

  void Run() {
    const auto keepRunning = asio::make_work_guard(m_io);
    m_io.run();
  }
  void Stop() { m_io.stop(); }
  // Counts it no more among the open links; once is enough.
  void Close() {
    if (!m_isOpen.exchange(false)) return;
    OpenLinks::Get().Close(m_host, m_end);
    ++LinksClosed();
  }
  bool IsLookingUpName() const { return m_isLookingUpName; }
  void Post(std::function<void()> action) { asio::post(m_io, std::move(action)); }

  virtual void Connect(Address address) = 0;
  virtual void Write(Bytes message) = 0;
  virtual void Ping() = 0;

 protected:
  void Tell(std::function<void(Listener&)> news) const {
    PostToMainThread([weak = m_listener, news = std::move(news)] {
      const std::shared_ptr<Listener> listener = weak.lock();
      if (listener && !listener->hasEnded) news(*listener);
    });
  }

  // Ends the connection if there is an error.
  bool Failed(const error_code& error) {
    if (!error) return false;
    Tell([reason = error.message()](Listener& listener) {
      listener.hasEnded = true;
      listener.Opened();
      listener.Answered();
      listener.handlers.ended(reason);
    });
    // After the news: whoever sees the count fall finds it in the main thread's queue.
    Close();
    return true;
  }

  // `end` is this side's address and port and then the peer's, which the peer knows the link by.
  void Opened(const std::string& host, const std::string& end) {
    m_host = host;
    m_end = end;
    OpenLinks::Get().Open(m_host, m_end);
    m_isOpen = true;
  }

  // After the message's news is in the main thread's queue.
  void CountReceived() {
    ++MessagesReceived();
    OpenLinks::Get().Received(m_end);
  }

  asio::io_context m_io;
  std::atomic<bool> m_isLookingUpName = false;
  std::atomic<bool> m_isOpen = false;
  std::string m_host;
  std::string m_end;

 private:
  std::weak_ptr<Listener> m_listener;
};

template <class Socket>
class SessionOver final : public Session {
 public:
  template <class... Extra>
  explicit SessionOver(std::weak_ptr<Listener> listener, Extra&... extra)
      : Session(std::move(listener)), m_stream(m_io, extra...) {}

  void Connect(Address address) override {
    m_address = std::move(address);
    if (m_address.host.empty() && Failed(asio::error::invalid_argument)) return;
    error_code error;
    m_isLookingUpName = true;
    const auto endpoints = Tcp::resolver(m_io).resolve(m_address.host, m_address.port, error);
    m_isLookingUpName = false;
    if (m_io.stopped()) return;
    if (Failed(error)) return;
    asio::async_connect(Transport(), endpoints, [this](error_code failure, const Tcp::endpoint&) {
      if (!Failed(failure)) Secure();
    });
  }

  void Write(Bytes message) override {
    m_outbox.push_back(std::move(message));
    if (m_outbox.size() == 1) WriteOldest();
  }

  void Ping() override {
    if (std::exchange(m_isPinging, true)) return;
    m_stream.async_ping({}, [this](error_code) { m_isPinging = false; });
  }

 private:
  Tcp::socket& Transport() { return boost::beast::get_lowest_layer(m_stream); }

  void Secure() {
    error_code ignored;
    Transport().set_option(Tcp::no_delay(true), ignored);
    if constexpr (std::is_same_v<Socket, TlsSocket>) {
      TlsSocket& tls = m_stream.next_layer();
      SSL_set_tlsext_host_name(tls.native_handle(), m_address.host.c_str());
      tls.set_verify_mode(asio::ssl::verify_peer);
      tls.set_verify_callback(asio::ssl::host_name_verification(m_address.host));
      tls.async_handshake(TlsSocket::client, [this](error_code error) {
        if (!Failed(error)) Upgrade();
      });
    } else {
      Upgrade();
    }
  }

  void Upgrade() {
    m_stream.binary(true);
    m_stream.read_message_max(WebSocketLink::kLargestMessage);
    m_stream.control_callback([this](websocket::frame_type kind, boost::beast::string_view) {
      if (kind != websocket::frame_type::pong) return;
      Tell([](Listener& listener) {
        listener.Answered();
        if (const auto answered = std::exchange(listener.pinged, nullptr)) answered();
      });
    });
    const std::string host = m_address.host + ":" + m_address.port;
    m_stream.async_handshake(host, m_address.path, [this](error_code error) {
      if (Failed(error)) return;
      error_code ignored;
      const Tcp::endpoint end = Transport().local_endpoint(ignored);
      const Tcp::endpoint peer = Transport().remote_endpoint(ignored);
      Opened(m_address.host, fmt::format("{}:{}>{}:{}", end.address().to_string(), end.port(),
                                         peer.address().to_string(), peer.port()));
      Tell([](Listener& listener) {
        listener.Opened();
        listener.handlers.opened();
      });
      Read();
    });
  }

  void Read() {
    m_stream.async_read(m_inbox, [this](error_code error, size_t size) {
      if (error == websocket::error::message_too_big) {
        LogWarning("{} sent a message larger than the {} bytes that a link reads", m_address.host,
                   WebSocketLink::kLargestMessage);
      }
      if (Failed(error)) return;
      const auto* first = static_cast<const uint8_t*>(m_inbox.cdata().data());
      Tell([message = Bytes(first, first + size)](Listener& listener) {
        listener.handlers.received(message);
      });
      CountReceived();
      m_inbox.clear();
      Read();
    });
  }

  void WriteOldest() {
    m_stream.async_write(asio::buffer(m_outbox.front()), [this](error_code error, size_t) {
      Tell([isSent = !error](Listener& listener) {
        const std::function<void(bool)> done = std::move(listener.sends.front());
        listener.sends.pop_front();
        if (done) done(isSent);
      });
      m_outbox.pop_front();
      if (!m_outbox.empty()) WriteOldest();
    });
  }

  Address m_address;
  boost::beast::flat_buffer m_inbox;
  std::deque<Bytes> m_outbox;
  bool m_isPinging = false;
  websocket::stream<Socket, false> m_stream;
};

std::shared_ptr<Session> MakeSession(bool isSecure, const std::weak_ptr<Listener>& listener) {
  if (!isSecure) return std::make_shared<SessionOver<Tcp::socket>>(listener);
  // A connection holds its own reference to the context.
  asio::ssl::context tls(asio::ssl::context::tls_client);
  tls.set_default_verify_paths();
  return std::make_shared<SessionOver<TlsSocket>>(listener, tls);
}

class SystemWebSocket final : public WebSocketLink {
 public:
  SystemWebSocket(const Address& address, Handlers handlers)
      : m_listener(std::make_shared<Listener>(std::move(handlers))),
        m_session(MakeSession(address.isSecure, m_listener)) {
    m_session->Post([session = m_session.get(), address] { session->Connect(address); });
    m_thread = std::thread([session = m_session] { session->Run(); });
  }

  ~SystemWebSocket() override {
    m_session->Stop();
    // A name lookup cannot be interrupted, and must not hold up the game. The thread then ends
    // alone, and tells nobody.
    if (m_session->IsLookingUpName()) {
      m_thread.detach();
    } else {
      m_thread.join();
    }
    // Once its thread has ended, which could otherwise count it open again as it opens.
    m_session->Close();
  }

  void Send(Bytes message, std::function<void(bool)> done) override {
    ++MessagesSent();
    m_listener->sends.push_back(std::move(done));
    m_session->Post([session = m_session.get(), message = std::move(message)]() mutable {
      session->Write(std::move(message));
    });
  }

  void Ping(std::function<void()> answered) override {
    m_listener->pinged = std::move(answered);
    m_listener->Pinged();
    m_session->Post([session = m_session.get()] { session->Ping(); });
  }

 private:
  std::shared_ptr<Listener> m_listener;
  std::shared_ptr<Session> m_session;
  std::thread m_thread;
};

}  // namespace

uint64_t WebSocketMessagesReceived() { return MessagesReceived(); }

uint64_t WebSocketLinksClosed() { return LinksClosed(); }

uint64_t WebSocketMessagesSent() { return MessagesSent(); }

int WebSocketLinksAwaitingPeer() { return LinksAwaitingPeer(); }

std::map<std::string, uint64_t> WebSocketMessagesReceivedByLink() {
  OpenLinks& links = OpenLinks::Get();
  const std::scoped_lock lock(links.mutex);
  return links.receivedByEnd;
}

int WebSocketLinksOpen(const std::string& host) {
  OpenLinks& links = OpenLinks::Get();
  const std::scoped_lock lock(links.mutex);
  const auto found = links.byHost.find(host);
  return found == links.byHost.end() ? 0 : found->second;
}

std::unique_ptr<WebSocketLink> OpenSystemWebSocket(const std::string& url,
                                                   WebSocketLink::Handlers handlers) {
  return std::make_unique<SystemWebSocket>(ParseUrl(url), std::move(handlers));
}

}  // namespace varnex
