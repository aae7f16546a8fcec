#pragma once

// The stand-in as a program of its own, held to few open files, and raw TCP sockets towards it
// from any address of this machine: for attacks on what the process as a whole holds.

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "engine/base/paths.h"
#include "engine/io/child_process.h"
#include "engine/io/loopback.h"

namespace varnex::standin::hostile {

using Clock = std::chrono::steady_clock;

// The stand-in opens some twenty files of its own; three addresses may hold more than it has left.
constexpr int kOpenFiles = 160;
inline double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// A TCP connection to a port of the stand-in, from the given address of this machine.
class RawSocket {
 public:
  RawSocket(const std::string& from, const std::string& to, int port)
      : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    if (!from.empty()) {
      sockaddr_in local{.sin_family = AF_INET};
      inet_pton(AF_INET, from.c_str(), &local.sin_addr);
      bind(m_socket, reinterpret_cast<const sockaddr*>(&local), sizeof local);
    }
    sockaddr_in place{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    inet_pton(AF_INET, to.c_str(), &place.sin_addr);
    m_isConnected = connect(m_socket, reinterpret_cast<const sockaddr*>(&place), sizeof place) == 0;
  }
  ~RawSocket() { close(m_socket); }
  RawSocket(const RawSocket&) = delete;
  RawSocket& operator=(const RawSocket&) = delete;

  bool IsConnected() const { return m_isConnected; }
  void Say(std::string_view text) { send(m_socket, text.data(), text.size(), MSG_NOSIGNAL); }

  // What arrives within the time, up to the end of an HTTP head.
  std::string Hear(double seconds) {
    std::string heard;
    const auto start = Clock::now();
    while (heard.find("\r\n\r\n") == std::string::npos && SecondsSince(start) < seconds) {
      pollfd ready{m_socket, POLLIN, 0};
      if (poll(&ready, 1, 20) <= 0) continue;
      std::array<char, 512> chunk;
      const ssize_t count = recv(m_socket, chunk.data(), chunk.size(), 0);
      if (count <= 0) break;
      heard.append(chunk.data(), static_cast<size_t>(count));
    }
    return heard;
  }

  // Whether the stand-in has ended the connection. What it sent before, such as a ping, is read
  // and left unanswered.
  bool IsEnded() {
    for (;;) {
      std::array<char, 512> chunk;
      const ssize_t count = recv(m_socket, chunk.data(), chunk.size(), MSG_DONTWAIT);
      if (count > 0) continue;
      return count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    }
  }

 private:
  int m_socket;
  bool m_isConnected = false;
};

// The stand-in as a program of its own, held to few open files as "ulimit -n" holds it.
class LimitedStandin {
 public:
  LimitedStandin()
      : m_address(PrivateLoopbackAddress()),
        m_process("/bin/sh",
                  {"-c",
                   fmt::format("ulimit -n {} && exec \"$0\" --listen {} --data \"$1\"", kOpenFiles,
                               m_address),
                   (Paths::Programs() / "varnex-standin").string(), m_data.Location().string()}) {
    if (m_process.ReadLine(60) != "ready") throw std::runtime_error("the stand-in did not start");
  }

  const std::string& Address() const { return m_address; }

  // The answer's lines, or nothing if it does not end in time.
  std::optional<std::vector<std::string>> Ask(const std::string& line, double seconds) {
    m_process.WriteLine(line);
    std::vector<std::string> lines;
    const auto start = Clock::now();
    while (SecondsSince(start) < seconds) {
      const std::optional<std::string> said = m_process.ReadLine(seconds - SecondsSince(start));
      if (!said) return std::nullopt;
      if (*said == "ok") return lines;
      lines.push_back(*said);
    }
    return std::nullopt;
  }

 private:
  TemporaryFolder m_data;
  std::string m_address;
  ChildProcess m_process;
};

// What a browser says to upgrade its connection to the game's WebSocket, head and all.
constexpr std::string_view kUpgradeRequest =
    "GET /Corvane HTTP/1.1\r\nHost: varnex\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
    "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";

// Connections to one port of the stand-in that each say the start of a request's head and then
// nothing: as many from each of a few addresses of this machine.
class IdleSockets {
 public:
  IdleSockets(const LimitedStandin& standin, int port, std::string_view head, int addresses,
              int perAddress) {
    for (int from = 0; from < addresses; ++from) {
      const std::string address = PrivateLoopbackAddress();
      for (int count = 0; count < perAddress; ++count) {
        auto& socket =
            m_sockets.emplace_back(std::make_unique<RawSocket>(address, standin.Address(), port));
        m_areConnected = m_areConnected && socket->IsConnected();
        socket->Say(head);
      }
    }
  }

  bool AreConnected() const { return m_areConnected; }
  int Count() const { return static_cast<int>(m_sockets.size()); }
  int Ended() const {
    return static_cast<int>(
        std::ranges::count_if(m_sockets, [](const auto& socket) { return socket->IsEnded(); }));
  }

  // Waits until `count` of them have ended or `seconds` have passed, asking the control line the
  // time meanwhile, a pause after each answer; false once a question goes unanswered for
  // `answerSeconds`.
  bool AwaitEnded(LimitedStandin& standin, int count, double seconds, double answerSeconds,
                  std::chrono::milliseconds pause = {}) const {
    const auto start = Clock::now();
    while (Ended() < count && SecondsSince(start) < seconds) {
      if (!standin.Ask("clock", answerSeconds)) return false;
      std::this_thread::sleep_for(pause);
    }
    return true;
  }

 private:
  std::vector<std::unique_ptr<RawSocket>> m_sockets;
  bool m_areConnected = true;
};

}  // namespace varnex::standin::hostile
