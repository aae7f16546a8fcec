/*
 * Serves scripted replies over plain sockets, on threads of its own. The acceptor thread gives
 * each connection a thread, which reads the request's head, notes its path under the mutex, asks
 * the answer function for a reply and writes it out. That function can therefore run on several
 * threads at once. Waits poll in short turns, so that the threads notice the stop flag.
 */
#include "support/engine/scripted_http_server.h"

#include <stdexcept>
#include <string_view>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace varnex {
namespace {

constexpr int kPollMilliseconds = 50;
constexpr size_t kLongestHead = 64 << 10;
constexpr size_t kEndlessChunk = 64 << 10;

// Waits for the socket to be ready, and false once the server stops.
bool Await(int socket, short events, const std::atomic<bool>& stopping) {
  pollfd ready{.fd = socket, .events = events};
  while (!stopping) {
    const int count = poll(&ready, 1, kPollMilliseconds);
    if (count > 0) return true;
    if (count < 0) return false;
  }
  return false;
}

// False once the client has hung up or the server stops.
bool SendAll(int socket, std::string_view bytes, const std::atomic<bool>& stopping) {
  while (!bytes.empty()) {
    if (!Await(socket, POLLOUT, stopping)) return false;
    // MSG_NOSIGNAL makes a client that hung up an error here, not a SIGPIPE that ends the process.
    // A send may take only part of the bytes, hence the loop.
    const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
  return true;
}

// The path of "GET /path?query HTTP/1.1", without its query.
std::string PathOf(std::string_view head) {
  // For "GET /a/b?c=1 HTTP/1.1", start is 3 and end is 8, which gives "/a/b".
  const size_t start = head.find(' ');
  const size_t end = head.find_first_of(" ?", start + 1);
  if (start == std::string_view::npos || end == std::string_view::npos) return "";
  return std::string(head.substr(start + 1, end - start - 1));
}

}  // namespace

ScriptedHttpServer::ScriptedHttpServer(Answer answer)
    : m_answer(std::move(answer)), m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // Port 0 lets the system pick a free port, which getsockname then writes back into place.
  sockaddr_in place{.sin_family = AF_INET, .sin_port = 0};
  inet_pton(AF_INET, "127.0.0.1", &place.sin_addr);
  socklen_t length = sizeof place;
  if (bind(m_socket, reinterpret_cast<const sockaddr*>(&place), sizeof place) != 0 ||
      listen(m_socket, 16) != 0 ||
      getsockname(m_socket, reinterpret_cast<sockaddr*>(&place), &length) != 0) {
    // The destructor does not run for a constructor that throws, so the socket is closed here.
    close(m_socket);
    throw std::runtime_error("the scripted HTTP server cannot listen");
  }
  m_port = ntohs(place.sin_port);
  m_acceptor = std::jthread([this] { Accept(); });
}

ScriptedHttpServer::~ScriptedHttpServer() {
  // The order matters: once the acceptor is joined, no other thread touches m_connections, and
  // clearing it joins the connections' threads while the members they use still exist.
  m_stopping = true;
  m_acceptor.join();
  m_connections.clear();
  close(m_socket);
}

std::string ScriptedHttpServer::Url() const { return fmt::format("http://127.0.0.1:{}", m_port); }

std::vector<std::string> ScriptedHttpServer::TakeRequests() {
  const std::scoped_lock lock(m_mutex);
  return std::exchange(m_requests, {});
}

void ScriptedHttpServer::Accept() {
  while (Await(m_socket, POLLIN, m_stopping)) {
    const int connection = accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    m_connections.emplace_back([this, connection] {
      Serve(connection);
      close(connection);
    });
  }
}

void ScriptedHttpServer::Serve(int connection) {
  std::string head;
  while (head.find("\r\n\r\n") == std::string::npos) {
    char bytes[4096];
    if (head.size() > kLongestHead || !Await(connection, POLLIN, m_stopping)) return;
    const ssize_t read = recv(connection, bytes, sizeof bytes, 0);
    if (read <= 0) return;
    head.append(bytes, static_cast<size_t>(read));
  }
  const std::string path = PathOf(head);
  {
    // Noted before the reply is made, so a client that has its reply finds its path in
    // TakeRequests.
    const std::scoped_lock lock(m_mutex);
    m_requests.push_back(path);
  }
  const Reply reply = m_answer(path);
  const bool isChunked = reply.isEndless || !reply.length;
  std::string answer = fmt::format("HTTP/1.1 {} Scripted\r\nConnection: close\r\n", reply.status);
  answer += isChunked ? "Transfer-Encoding: chunked\r\n\r\n"
                      : fmt::format("Content-Length: {}\r\n\r\n", *reply.length);
  if (!SendAll(connection, answer, m_stopping)) return;
  if (!isChunked) {
    SendAll(connection, reply.body, m_stopping);
    return;
  }
  // An endless reply without a body repeats 64 KiB of filler, 65,536 chunks for the 4 GiB of
  // kMostSent. An empty body that is not endless skips the loop, since a chunk of size zero would
  // itself end the reply.
  const bool isFilled = reply.isEndless && reply.body.empty();
  const std::string piece = isFilled ? std::string(kEndlessChunk, 'x') : reply.body;
  const std::string chunk = fmt::format("{:x}\r\n{}\r\n", piece.size(), piece);
  for (uint64_t sent = 0; !piece.empty() && sent < kMostSent; sent += piece.size()) {
    if (!SendAll(connection, chunk, m_stopping)) return;
    if (!reply.isEndless) break;
  }
  SendAll(connection, "0\r\n\r\n", m_stopping);
}

}  // namespace varnex
