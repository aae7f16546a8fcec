#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace varnex {

// An HTTP server on 127.0.0.1 that the test writes: each GET is answered as `answer` says for its
// path, the query left out, on a connection of its own that closes after it.
class ScriptedHttpServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    // The Content-Length sent, which need not be the body's; without one the body goes chunked.
    std::optional<uint64_t> length;
    // The body is sent again and again, chunked, until the client hangs up or kMostSent is out.
    bool isEndless = false;
  };
  using Answer = std::function<Reply(const std::string& path)>;

  // What one endless answer sends at most, so that a client that reads on still sees an end.
  static constexpr uint64_t kMostSent = uint64_t{4} << 30;

  explicit ScriptedHttpServer(Answer answer);
  ~ScriptedHttpServer();
  ScriptedHttpServer(const ScriptedHttpServer&) = delete;
  ScriptedHttpServer& operator=(const ScriptedHttpServer&) = delete;

  // "http://127.0.0.1:PORT".
  std::string Url() const;
  // The paths asked for since the last call.
  std::vector<std::string> TakeRequests();

 private:
  void Accept();
  void Serve(int connection);

  Answer m_answer;
  int m_socket = -1;
  int m_port = 0;
  std::atomic<bool> m_stopping = false;
  std::mutex m_mutex;
  std::vector<std::string> m_requests;
  std::vector<std::jthread> m_connections;
  std::jthread m_acceptor;
};

}  // namespace varnex
