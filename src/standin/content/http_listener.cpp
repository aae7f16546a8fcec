#include "standin/content/http_listener.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <set>
#include <sstream>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>

#include "engine/base/log.h"
#include "standin/address_shares.h"
#include "standin/clock.h"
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
using Handler = std::function<HttpAnswer(const HttpTarget&)>;

// On the machine's clock: a request's head must be in within the first, and its answer out within
// the second.
constexpr std::chrono::seconds kHeadTime(10);
constexpr std::chrono::seconds kConnectionLife(60);
// What one write takes of an answer.
constexpr size_t kPartBytes = 64 << 10;
constexpr int kNotFound = 404;
constexpr int kMethodNotAllowed = 405;
constexpr int kServerError = 500;

HttpTarget TargetOf(std::string_view target) {
  const size_t mark = target.find('?');
  return {.path = PercentDecoded(target.substr(0, mark)),
          .query = mark == std::string_view::npos ? "" : std::string(target.substr(mark + 1))};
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
  ServingTurns& turns;
  SignIns& signIns;
  Pacing pacing;
  ConnectionsByAddress connections;
};

// One request and its answer. The answer's head and body are written a part at a time, each read
// as the one before it has been taken, so that a client that reads nothing holds one part.
class Exchange final : public WaitingConnection, public std::enable_shared_from_this<Exchange> {
 public:
  Exchange(Tcp::socket socket, std::weak_ptr<Listener> listener)
      : m_stream(std::move(socket)), m_listener(std::move(listener)) {}
  ~Exchange() override { NoteConnectionGone(); }

  void Start() {
    error_code ignored;
    m_address = m_stream.socket().remote_endpoint(ignored).address().to_string();
    const auto listener = m_listener.lock();
    if (!listener) return;
    m_slot = listener->connections.Take(m_address);
    if (!m_slot) return Close();
    m_held = std::make_unique<HeldBytes>(m_address, &listener->signIns);
    m_stream.socket().set_option(asio::socket_base::send_buffer_size(kSendBufferBytes), ignored);
    NoteWaiting(weak_from_this());
    m_stream.expires_after(kHeadTime);
    // The head is read at the address's turn, once its pace lets it, and answered at its next.
    listener->turns.QueueOpening(m_address, [self = shared_from_this()] { self->ReadHead(); });
  }

  void ReadHead() {
    http::async_read(
        m_stream, m_buffer, m_request, [self = shared_from_this()](error_code error, size_t) {
          self->m_hasHead = true;
          if (error) return;
          ++RequestsRead();
          self->m_stream.expires_after(kConnectionLife);
          // Answered at its address's turn.
          const auto listener = self->m_listener.lock();
          if (!listener) return;
          listener->turns.Queue(self->m_address, [self] { self->Send(self->Answer()); });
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
      Guarded("content server", [&] { answer = listener->handler(TargetOf(m_request.target())); });
    }
    return answer;
  }

  void Send(HttpAnswer answer) {
    size_t bodySize = answer.body.size();
    if (!answer.file.empty()) {
      m_file.open(answer.file, std::ios::binary | std::ios::ate);
      if (m_file) bodySize = static_cast<size_t>(m_file.tellg());
      if (!m_file) answer = {kNotFound};
    }
    http::response<http::empty_body> head;
    head.result(answer.status);
    head.keep_alive(false);
    head.set(http::field::content_type, answer.contentType);
    head.content_length(bodySize);
    std::ostringstream text;
    text << head;
    m_head = std::move(text).str();
    m_body = std::move(answer.body);
    m_end = m_head.size() + (answer.cutOff ? bodySize / 2 : bodySize);
    if (answer.isCorrupt && bodySize > 0) m_corruptAt = m_head.size() + bodySize - 1;
    if (answer.bytesPerSecond > 0) return SendSlowly(answer.bytesPerSecond);
    m_released = m_end;
    WriteNext();
  }

  // Lets go at each tick of the clock, which a driver may hold and step, what the pace allows.
  void SendSlowly(double bytesPerSecond) {
    const auto listener = m_listener.lock();
    if (!listener) return;
    m_bytesPerSecond = bytesPerSecond;
    m_clock = &listener->clock;
    m_startedAt = m_clock->Seconds();
    listener->pacing.insert(shared_from_this());
    m_ticks = m_clock->OnTick([this](Clock::Due& due) {
      ReleaseDue();
      due.Next();
    });
  }

  // Nothing more goes while what went last is still on its way, as a slow link would have it.
  void ReleaseDue() {
    const double allowed = (m_clock->Seconds() - m_startedAt) * m_bytesPerSecond;
    const size_t due = std::min(m_end, static_cast<size_t>(allowed));
    if (m_sent < m_released || due <= m_released) return;
    PacedBytes() += due - m_released;
    m_released = due;
    m_stream.expires_after(kConnectionLife);
    WriteNext();
  }

  // Writes the next part of what has been let go; the last one ends the exchange.
  void WriteNext() {
    if (m_isWriting || m_sent >= m_released) return;
    const size_t size = std::min(kPartBytes, m_released - m_sent);
    if (!m_held->Set(size)) return Close();
    m_part.resize(size);
    if (!ReadPart()) return Close();
    m_isWriting = true;
    asio::async_write(m_stream, asio::buffer(m_part),
                      [self = shared_from_this()](error_code error, size_t written) {
                        self->m_isWriting = false;
                        self->m_sent += written;
                        if (!error && self->m_sent < self->m_end) return self->WriteNext();
                        self->m_part = {};
                        self->m_held->Set(0);
                        self->EndPacing();
                      });
  }

  // The bytes from m_sent on, out of the head and then the body or file.
  bool ReadPart() {
    size_t at = m_sent;
    size_t filled = 0;
    if (at < m_head.size()) {
      filled = std::min(m_part.size(), m_head.size() - at);
      std::copy_n(m_head.begin() + static_cast<std::ptrdiff_t>(at), filled, m_part.begin());
      at += filled;
    }
    const size_t rest = m_part.size() - filled;
    const size_t offset = at - m_head.size();
    if (rest > 0 && m_file.is_open()) {
      m_file.seekg(static_cast<std::streamoff>(offset));
      m_file.read(m_part.data() + filled, static_cast<std::streamsize>(rest));
      if (static_cast<size_t>(m_file.gcount()) != rest) return false;
    } else if (rest > 0) {
      std::copy_n(m_body.begin() + static_cast<std::ptrdiff_t>(offset), rest,
                  m_part.begin() + static_cast<std::ptrdiff_t>(filled));
    }
    if (m_corruptAt >= m_sent && m_corruptAt < m_sent + m_part.size()) {
      m_part[m_corruptAt - m_sent] ^= 1;
    }
    return true;
  }

  void EndPacing() {
    m_ticks = {};
    if (const auto listener = m_listener.lock()) listener->pacing.erase(shared_from_this());
  }

  boost::beast::tcp_stream m_stream;
  std::weak_ptr<Listener> m_listener;
  boost::beast::flat_buffer m_buffer;
  http::request<http::empty_body> m_request;
  std::string m_head;
  std::string m_body;
  std::ifstream m_file;
  // Where the answer ends (a cut one half-way through its body), and the byte that a fault
  // changes, both counted from the head's start.
  size_t m_end = 0;
  size_t m_corruptAt = std::string::npos;
  std::string m_part;
  size_t m_sent = 0;
  // What may go out so far: all of it, or what the pace has let go.
  size_t m_released = 0;
  bool m_isWriting = false;
  Clock* m_clock = nullptr;
  double m_bytesPerSecond = 0;
  double m_startedAt = 0;
  Subscription m_ticks;
  std::string m_address;
  AddressSlot m_slot;
  // Null until the connection is counted under its address.
  std::unique_ptr<HeldBytes> m_held;
  bool m_hasHead = false;
};

}  // namespace

uint64_t PacedBytesReleased() { return PacedBytes(); }
uint64_t HttpRequestsRead() { return RequestsRead(); }

std::string PercentDecoded(std::string_view text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    const char* digits = text.data() + i + 1;
    uint8_t code = 0;
    const bool escaped = text[i] == '%' && i + 2 < text.size() &&
                         std::from_chars(digits, digits + 2, code, 16).ptr == digits + 2;
    decoded += escaped ? static_cast<char>(code) : text[i];
    if (escaped) i += 2;
  }
  return decoded;
}

Subscription ListenForHttp(Standin& standin, int port, Handler handler) {
  const Tcp::endpoint endpoint(asio::ip::make_address(standin.GetOptions().listen), port);
  const auto acceptor = std::make_shared<Tcp::acceptor>(standin.Io(), endpoint);
  auto listener = std::make_shared<Listener>(std::move(handler), standin.GetClock(),
                                             standin.Get<ServingTurns>(), standin.Get<SignIns>());
  AcceptEach(acceptor, [weak = std::weak_ptr<Listener>(listener)](Tcp::socket socket) {
    std::make_shared<Exchange>(std::move(socket), weak)->Start();
    return true;
  });
  return Subscription([acceptor, listener]() mutable {
    // What is still under way ends here, while the clock and the sockets' loop are still there.
    std::exchange(listener, nullptr)->pacing.clear();
    acceptor->close();
  });
}

}  // namespace varnex::standin
