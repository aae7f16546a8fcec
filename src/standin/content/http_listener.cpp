#include "standin/content/http_listener.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>

#include "engine/base/log.h"
#include "standin/standin.h"

namespace varnex::standin {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using boost::system::error_code;
using Tcp = asio::ip::tcp;
using Handler = std::function<HttpAnswer(const std::string&)>;

constexpr std::chrono::seconds kConnectionLife(60);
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

// One request and its answer.
class Exchange : public std::enable_shared_from_this<Exchange> {
 public:
  Exchange(Tcp::socket socket, std::weak_ptr<Handler> handler)
      : m_stream(std::move(socket)), m_handler(std::move(handler)) {}

  void Start() {
    m_stream.expires_after(kConnectionLife);
    http::async_read(m_stream, m_buffer, m_request,
                     [self = shared_from_this()](error_code error, size_t) {
                       if (!error) self->Send(self->Answer());
                     });
  }

 private:
  HttpAnswer Answer() const {
    if (m_request.method() != http::verb::get) return {kMethodNotAllowed};
    HttpAnswer answer{kServerError};
    if (const auto handler = m_handler.lock()) {
      Guarded("content server", [&] { answer = (*handler)(DecodedPath(m_request.target())); });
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
    http::async_write(m_stream, m_response, [self = shared_from_this()](error_code, size_t) {});
  }

  boost::beast::tcp_stream m_stream;
  std::weak_ptr<Handler> m_handler;
  boost::beast::flat_buffer m_buffer;
  http::request<http::empty_body> m_request;
  http::response<http::string_body> m_response;
};

void Accept(const std::shared_ptr<Tcp::acceptor>& acceptor, const std::weak_ptr<Handler>& handler) {
  acceptor->async_accept([acceptor, handler](error_code error, Tcp::socket socket) {
    if (!acceptor->is_open()) return;
    if (!error) std::make_shared<Exchange>(std::move(socket), handler)->Start();
    Accept(acceptor, handler);
  });
}

}  // namespace

Subscription ListenForHttp(Standin& standin, int port, Handler handler) {
  const Tcp::endpoint endpoint(asio::ip::make_address(standin.GetOptions().listen), port);
  const auto acceptor = std::make_shared<Tcp::acceptor>(standin.Io(), endpoint);
  auto shared = std::make_shared<Handler>(std::move(handler));
  Accept(acceptor, shared);
  return Subscription([acceptor, shared]() mutable {
    shared.reset();
    acceptor->close();
  });
}

}  // namespace varnex::standin
