#include "net/server/pipeline/socket_connection.h"

#include "engine/base/global.h"
#include "engine/reactive/observe.h"
#include "net/server/pipeline/my_log.h"

namespace varnex::Network::WebSocket {
namespace {

constexpr int kMaxAttempts = 2;
constexpr float kRetrySeconds = 1;
// Between opening and the first use.
constexpr float kSettleSeconds = 1;
// For the opening handshake, and for the answer to a ping.
constexpr float kWaitSeconds = 10;

}  // namespace

Subscription AfterRealSeconds(float seconds, std::function<void()> action) {
  return Observe::Timer(seconds, Scheduler::Unscaled()).Subscribe(std::move(action));
}

void SocketConnection::Acquire(std::function<void(bool)> done) {
  const bool isUnderWay = m_acquired != nullptr;
  m_acquired = std::move(done);
  if (isUnderWay) return;
  m_attempts = 0;
  if (m_isOpen) {
    CheckAlive();
  } else {
    Attempt();
  }
}

void SocketConnection::CancelAcquire() {
  m_acquired = nullptr;
  StopWaiting();
  if (!m_isOpen) m_link.reset();
}

void SocketConnection::Send(Bytes frame, std::function<void(bool)> done) {
  if (m_isOpen) m_link->Send(std::move(frame), std::move(done));
}

void SocketConnection::Close() {
  if (m_link) Drop("Close");
}

void SocketConnection::Attempt() {
  ++m_attempts;
  m_url = m_nextUrl();
  m_log.Debug("Starting connect. url = {}", m_url);
  AwaitPeer("the peer does not answer");
  m_link = Global<WebSocketNetwork>().open(
      m_url, {.opened = [this] { OnOpened(); },
              .received = [this](const Bytes& frame) { received.Emit(frame); },
              .ended = [this](const std::string& reason) { Drop(reason); }});
}

void SocketConnection::OnOpened() {
  m_isOpen = true;
  m_closeNotice.Dispose();
  StopWaiting();
  m_timer = AfterRealSeconds(kSettleSeconds, [this] { CheckAlive(); });
  opened.Emit();
}

void SocketConnection::CheckAlive() {
  AwaitPeer("sokcet is invalid juste before send.");
  m_link->Ping([this] { Finish(true); });
}

void SocketConnection::AwaitPeer(const char* reason) {
  m_busy.emplace();
  m_timer = AfterRealSeconds(kWaitSeconds, [this, reason] {
    m_log.Error("{}", reason);
    Drop(reason);
  });
}

void SocketConnection::StopWaiting() {
  m_timer.Dispose();
  m_busy.reset();
}

void SocketConnection::Drop(const std::string& reason) {
  m_log.Debug("OnClose.: reason={}", reason);
  m_link.reset();
  StopWaiting();
  if (std::exchange(m_isOpen, false)) {
    // Later, so that whoever closed it has finished with its request by then.
    m_closeNotice = Observe::Return().ObserveOnMainThread().Subscribe([this] { closed.Emit(); });
  }
  if (m_acquired) FailAttempt();
}

void SocketConnection::FailAttempt() {
  if (m_attempts == 0) {
    // It was an old connection that had died unnoticed.
    Attempt();
  } else if (m_attempts < kMaxAttempts) {
    m_timer = AfterRealSeconds(kRetrySeconds, [this] { Attempt(); });
  } else {
    Finish(false);
  }
}

void SocketConnection::Finish(bool isAlive) {
  StopWaiting();
  if (const auto done = std::exchange(m_acquired, nullptr)) done(isAlive);
}

}  // namespace varnex::Network::WebSocket
