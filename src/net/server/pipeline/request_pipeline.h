#pragma once

#include <array>
#include <deque>
#include <map>

#include "engine/base/global.h"
#include "engine/base/ptr.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/subject.h"
#include "net/server/pipeline/my_log.h"
#include "net/server/pipeline/socket_connection.h"
#include "net/server/server_hooks.h"

namespace varnex::Network::WebSocket {

// What the clients of the game server and the lobby server share: a queue with one request in
// flight, its time-out, and the matching of answers. A subclass says what each answer means.
template <class Packet>
class RequestPipeline : protected Owner {
 public:
  using Frame = Ptr<Packet>;
  using Session = typename decltype(Packet::session)::element_type;
  using Rpc = typename decltype(Packet::rpc)::element_type;
  using Result = decltype(Session::result);

  explicit RequestPipeline(SOCKET_TYPE type);
  virtual ~RequestPipeline() = default;

  Observable<Ptr<Rpc>> Request(int commandId, std::shared_ptr<void> request);
  void Retry();
  void CancelRetry();
  void ClearRequest();
  void Destroy();

  virtual std::string GetUrl() const = 0;
  const std::string& HostName() const { return m_session.serverAddr; }
  bool IsWaitResponse() const { return !m_responses.empty(); }
  // A request of the client's own, put before the others, waits for its answer.
  bool IsOwnRequestPending() const { return m_auth; }
  std::string CopyClipBoard() const;
  std::array<int64_t, 4> PacketInfo() const { return {sndCnt, sndSize, rcvCnt, rcvSize}; }

  std::unique_ptr<MyLog> log;
  SocketConnection connection;
  ReactiveProperty<bool> connecting;
  ReactiveProperty<bool> onConnect;
  Subject<Frame> push;
  // The queue was dropped, and its callers will never hear.
  Event<> cleared;

 protected:
  // Fills in the header: once when the frame is made, and each time it is written.
  virtual void Prepare(Session& header) const {}
  virtual void Stamp(Session& header) const = 0;
  // Sees every frame first. True for a heartbeat's answer, which goes no further.
  virtual bool Inspect(const Packet& frame) = 0;
  // The frame answers the request in flight.
  virtual void Settle(const Frame& answer) = 0;
  virtual bool IsRetryOnlyRequest(const Rpc& rpc) const = 0;
  virtual bool IsSilentPacket(const Packet& frame) const { return false; }
  virtual bool IsLogged(const Rpc& rpc) const { return true; }

  // These end the request in flight, and go on to the next.
  void Deliver(const Packet& answer);
  void Fail(const StreamError& error);
  void Finish(const std::function<void()>& tell = {});

  // Puts a request of the client's own before all others; m_auth is set until it is answered.
  void SendFirst(int commandId, std::shared_ptr<void> request);
  void CheckNextMessage();
  void SendBeside(Session header, int commandId, std::shared_ptr<void> request);
  void FailAndClear(const char* message);

  // The request in flight waits for the player, unless it is a silent one, which fails.
  void AskPlayer(Result code, const StreamError& ifSilent, const Ptr<Session>& header = nullptr);
  void ShowErrorDialog(Result code, const Ptr<Session>& header, ButtonMode buttons) const;
  // Forgets the user, and lets the dialog lead to the start.
  void EndSession(const Packet& answer);

  Session m_session;
  Frame m_current;
  bool m_auth = false;

 private:
  Frame MakePacket(int commandId, std::shared_ptr<void> request);
  void Send();
  void Write();
  void OnConnectFailed();
  void OnTimeout();
  void OnClosed();
  void StopWaiting();
  void Receive(const Bytes& sealed);
  void Match(const Frame& answer);
  void Reject(Result code, const char* message);
  void AddMessageLog(const Frame& frame);

  SOCKET_TYPE m_type;
  std::deque<Frame> m_requests;
  std::map<int, Subject<Ptr<Rpc>>> m_responses;
  Subscription m_timeout;
  std::optional<BusyToken> m_busy;
  bool m_forceReloadMainScene = false;

  std::deque<Frame> m_messageLogs;
  int64_t sndCnt = 0;
  int64_t sndSize = 0;
  int64_t rcvCnt = 0;
  int64_t rcvSize = 0;
};

}  // namespace varnex::Network::WebSocket
