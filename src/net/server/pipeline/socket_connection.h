#pragma once

#include <optional>

#include "engine/base/event.h"
#include "engine/base/jobs.h"
#include "engine/io/web_socket.h"

namespace varnex::Network::WebSocket {

class MyLog;

// Calls back after that many seconds, whatever the time scale.
Subscription AfterRealSeconds(float seconds, std::function<void()> action);

// A WebSocket connection that opens when it is needed, and proves itself alive before each use.
class SocketConnection {
 public:
  SocketConnection(MyLog& log, std::function<std::string()> url)
      : m_log(log), m_nextUrl(std::move(url)) {}

  // Calls back with true once the connection is open and has answered a ping, or with false after
  // two failed attempts. It replaces an earlier call that is still waiting.
  void Acquire(std::function<void(bool isAlive)> done);
  void CancelAcquire();

  // Does nothing unless it is open.
  void Send(Bytes frame, std::function<void(bool isSent)> done = {});
  void Close();

  // Opening or open.
  bool Exists() const { return m_link != nullptr; }
  bool IsOpen() const { return m_isOpen; }
  std::string Url() const { return m_link ? m_url : ""; }

  Event<> opened;
  Event<const Bytes&> received;
  // After a connection that was open has ended, whoever ended it.
  Event<> closed;

 private:
  void Attempt();
  void OnOpened();
  void CheckAlive();
  void AwaitPeer(const char* reason);
  void StopWaiting();
  void Drop(const std::string& reason);
  void FailAttempt();
  void Finish(bool isAlive);

  MyLog& m_log;
  std::function<std::string()> m_nextUrl;
  std::string m_url;
  std::unique_ptr<WebSocketLink> m_link;
  bool m_isOpen = false;

  std::function<void(bool)> m_acquired;
  int m_attempts = 0;
  Subscription m_timer;
  Subscription m_closeNotice;
  std::optional<BusyToken> m_busy;
};

}  // namespace varnex::Network::WebSocket
