#include "standin/content/http_listener.h"

#include <atomic>
#include <map>
#include <set>
#include <sstream>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>

#include "engine/base/log.h"
#include "standin/clock.h"
#include "standin/socket/waiting_connections.h"
#include "standin/standin.h"

namespace varnex::standin {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using boost::system::error_code;
using Tcp = asio::ip::tcp;
using Handler = std::function<HttpAnswer(const std::string&)>;

// On the machine's clock: a request's head must be in within the first, and its answer out within
// the second.
constexpr std::chrono::seconds kHeadTime(10);
constexpr std::chrono::seconds kConnectionLife(60);
// Connections from one address at a time.
constexpr int kMostPerAddress = 64;
// How long the listener waits before it accepts again after a failure with nothing to shed.
constexpr auto kAcceptPause = std::chrono::milliseconds(100);
constexpr int kMethodNotAllowed = 405;
constexpr int kServerError = 500;

std::string DecodedPath(std::string_view target) {
  target = target.substr(0, target.find('?'));
  std::string path;
  for (size_t i = 0; i < target.size(); ++i) {
    const char* digits = target.data() + i + 1;
    uint8_t code = 0;
    const bool escaped = target[i] == '%' && i + 2 < target.size() &&
                         std::from_chars(digits, digits + 2, code, 16).ptr == digits + 2;
    path += escaped ? static_cast<char>(code) : target[i];
    if (escaped) i += 2;
  }
  return path;
}

std::atomic<uint64_t>& PacedBytes() {
  static std::atomic<uint64_t> bytes = 0;
  return bytes;
}

std::atomic<uint64_t>& RequestsRead() {
  static std::atomic<uint64_t> requests = 0;
  return requests;
}

class Exchange;
// The answers that go out at a pace, which the listener ends with itself.
using Pacing = std::set<std::shared_ptr<Exchange>>;

struct Listener {
  Handler handler;
  Clock& clock;
  Pacing pacing;
  std::map<std::string, int> connectionsFrom;
};

// One request and its answer.
class Exchange final : public WaitingConnection, public std::enable_shared_from_this<Exchange> {
 public:
  Exchange(Tcp::socket socket, std::weak_ptr<Listener> listener)
      : m_stream(std::move(socket)), m_listener(std::move(listener)) {}

  ~Exchange() override {
    const auto listener = m_listener.lock();
    if (!m_isCounted || !listener) return;
    const auto counted = listener->connectionsFrom.find(m_address);
    if (counted != listener->connectionsFrom.end() && --counted->second <= 0) {
      listener->connectionsFrom.erase(counted);
    }
  }

  void Start() {
    error_code ignored;
    m_address = m_stream.socket().remote_endpoint(ignored).address().to_string();
    const auto listener = m_listener.lock();
    if (!listener) return;
    int& fromHere = listener->connectionsFrom[m_address];
    if (fromHere >= kMostPerAddress) return Close();
    ++fromHere;
    m_isCounted = true;
    NoteWaiting(weak_from_this());
    m_stream.expires_after(kHeadTime);
    http::async_read(m_stream, m_buffer, m_request,
                     [self = shared_from_this()](error_code error, size_t) {
                       self->m_hasHead = true;
                       if (error) return;
                       ++RequestsRead();
                       self->m_stream.expires_after(kConnectionLife);
                       self->Send(self->Answer());
                     });
  }

  bool IsWaiting() const override { return !m_hasHead; }
  void Close() override {
    error_code ignored;
    m_stream.socket().close(ignored);
  }

 private:
  HttpAnswer Answer() const {
    if (m_request.method() != http::verb::get) return {kMethodNotAllowed};
    HttpAnswer answer{kServerError};
    if (const auto listener = m_listener.lock()) {
      Guarded("content server",
              [&] { answer = listener->handler(DecodedPath(m_request.target())); });
    }
    return answer;
  }

  void Send(HttpAnswer answer) {
    m_response.result(answer.status);
    m_response.keep_alive(false);
    m_response.set(http::field::content_type, answer.contentType);
    m_response.content_length(answer.body.size());
    if (answer.cutOff) answer.body.resize(answer.body.size() / 2);
    m_response.body() = std::move(answer.body);
    if (answer.bytesPerSecond > 0) return SendSlowly(answer.bytesPerSecond);
    http::async_write(m_stream, m_response, [self = shared_from_this()](error_code, size_t) {});
  }

  // Writes what the pace allows at each tick of the clock, which a driver may hold and step.
  void SendSlowly(double bytesPerSecond) {
    const auto listener = m_listener.lock();
    if (!listener) return;
    std::ostringstream text;
    text << m_response;
    m_pending = std::move(text).str();
    m_bytesPerSecond = bytesPerSecond;
    m_clock = &listener->clock;
    m_startedAt = m_clock->Seconds();
    listener->pacing.insert(shared_from_this());
    m_ticks = m_clock->OnTick([this](Clock::Due& due) {
      WriteDue();
      due.Next();
    });
  }

  void WriteDue() {
    const double allowed = (m_clock->Seconds() - m_startedAt) * m_bytesPerSecond;
    const size_t due = std::min(m_pending.size(), static_cast<size_t>(allowed));
    if (m_isWriting || due <= m_sent) return;
    m_isWriting = true;
    PacedBytes() += due - m_sent;
    m_stream.expires_after(kConnectionLife);
    asio::async_write(m_stream, asio::buffer(m_pending.data() + m_sent, due - m_sent),
                      [self = shared_from_this()](error_code error, size_t written) {
                        self->m_isWriting = false;
                        self->m_sent += written;
                        if (error || self->m_sent == self->m_pending.size()) self->EndPacing();
                      });
  }

  void EndPacing() {
    m_ticks = {};
    if (const auto listener = m_listener.lock()) listener->pacing.erase(shared_from_this());
  }

  boost::beast::tcp_stream m_stream;
  std::weak_ptr<Listener> m_listener;
  boost::beast::flat_buffer m_buffer;
  http::request<http::empty_body> m_request;
  http::response<http::string_body> m_response;
  Clock* m_clock = nullptr;
  std::string m_pending;
  size_t m_sent = 0;
  double m_bytesPerSecond = 0;
  double m_startedAt = 0;
  bool m_isWriting = false;
  Subscription m_ticks;
  std::string m_address;
  bool m_isCounted = false;
  bool m_hasHead = false;
};

void Accept(const std::shared_ptr<Tcp::acceptor>& acceptor,
            const std::weak_ptr<Listener>& listener) {
  acceptor->async_accept([acceptor, listener](error_code error, Tcp::socket socket) {
    if (!acceptor->is_open()) return;
    if (!error) {
      std::make_shared<Exchange>(std::move(socket), listener)->Start();
      return Accept(acceptor, listener);
    }
    // Out of files, the oldest connection still waiting for its head makes room; otherwise the
    // listener waits a moment rather than failing again at once, and the loop serves the rest.
    if (IsOutOfFiles(error) && ShedOldestWaiting()) return Accept(acceptor, listener);
    const auto pause = std::make_shared<asio::steady_timer>(acceptor->get_executor(), kAcceptPause);
    pause->async_wait([acceptor, listener, pause](error_code) { Accept(acceptor, listener); });
  });
}

}  // namespace

uint64_t PacedBytesReleased() { return PacedBytes(); }
uint64_t HttpRequestsRead() { return RequestsRead(); }

Subscription ListenForHttp(Standin& standin, int port, Handler handler) {
  const Tcp::endpoint endpoint(asio::ip::make_address(standin.GetOptions().listen), port);
  const auto acceptor = std::make_shared<Tcp::acceptor>(standin.Io(), endpoint);
  auto listener = std::make_shared<Listener>(std::move(handler), standin.GetClock());
  Accept(acceptor, listener);
  return Subscription([acceptor, listener]() mutable {
    // What is still under way ends here, while the clock and the sockets' loop are still there.
    std::exchange(listener, nullptr)->pacing.clear();
    acceptor->close();
  });
}

}  // namespace varnex::standin
