/*
 * Sends requests to a server one at a time and hands each answer to whoever made the request.
 * Request queues a packet, CheckNextMessage makes the front one current, and Send acquires a
 * connection on which Write stamps, seals and sends it. Receive splits pushes from answers, and
 * Match passes the fitting answer to the subclass's Settle, which finishes, fails or repeats the
 * request. While m_current is set it is the front of m_requests; it stays there during an error
 * dialog so that Retry can send it again. m_responses holds the callers' streams by request id.
 */
#include "net/server/pipeline/request_pipeline.h"

#include "app/game_status.h"
#include "app/scene_manager.h"
#include "engine/base/log.h"
#include "masterdata/text/server_date_time.h"
#include "net/server/pipeline/pipeline_user_hooks.h"
#include "net/server/result_exception.h"
#include "protocol/lobbypacket/lobby_packet.h"
#include "protocol/packet/game_packet.h"
#include "protocol/packet/rpc.h"
#include "protocol/wire_frame.h"

namespace varnex::Network::WebSocket {
namespace {

constexpr float kTimeoutSeconds = 10;
constexpr size_t LOG_SIZE = 10;

template <class Rpc>
Ptr<Rpc> MakeRpc(int commandId, std::shared_ptr<void> request) {
  const auto rpc = MakePtr<Rpc>();
  rpc->Store(commandId, std::move(request));
  return rpc;
}

}  // namespace

template <class Packet>
RequestPipeline<Packet>::RequestPipeline(SOCKET_TYPE type)
    : log(MyLogManager::Logger(type == SOCKET_TYPE::GAME ? "ObservableSocket"
                                                         : "ObservableLobbySocket")),
      connection(*log, [this] { return GetUrl(); }),
      m_type(type) {
  connection.opened.Subscribe(this, [this] { onConnect.SetValue(true); });
  connection.received.Subscribe(this, [this](const Bytes& sealed) { Receive(sealed); });
  connection.closed.Subscribe(this, [this] { OnClosed(); });
}

// The queue

template <class Packet>
auto RequestPipeline<Packet>::Request(int commandId, std::shared_ptr<void> request)
    -> Observable<Ptr<Rpc>> {
  const Frame frame = MakePacket(commandId, std::move(request));
  const Subject<Ptr<Rpc>> response;
  // Registered before CheckNextMessage, which may start the request at once.
  m_responses.insert_or_assign(frame->session->reqestId, response);
  m_requests.push_back(frame);
  CheckNextMessage();
  return response;
}

template <class Packet>
auto RequestPipeline<Packet>::MakePacket(int commandId, std::shared_ptr<void> request) -> Frame {
  const auto header = MakePtr<Session>();
  // Raised before use, so a counter of 0 gives the id 1. An answer with id 0 is taken for a push.
  header->reqestId = ++m_session.reqestId;
  Prepare(*header);
  return MakePtr<Packet>(
      Packet{.session = header, .rpc = MakeRpc<Rpc>(commandId, std::move(request))});
}

// Puts a sign-in or a join ahead of everything else. The request in flight loses only its place:
// with 5 in flight and a new id of 6 the queue becomes 6, 5, and 5 goes out again after 6 is
// finished. No stream is registered for the new request, so its answer must be handled under
// m_auth and not by Deliver.
template <class Packet>
void RequestPipeline<Packet>::SendFirst(int commandId, std::shared_ptr<void> request) {
  m_requests.push_front(MakePacket(commandId, std::move(request)));
  m_session.ticket.clear();
  m_current = nullptr;
  m_auth = true;
  CheckNextMessage();
}

// Does nothing while a request is current, so it may be called after any change to the queue.
template <class Packet>
void RequestPipeline<Packet>::CheckNextMessage() {
  if (m_requests.empty()) {
    connecting.SetValue(false);
  } else if (!m_current) {
    m_current = m_requests.front();
    Send();
  }
}

// The request stays current while `tell` runs. A request made from the caller's handler is
// therefore only queued, and starts after the pop below.
template <class Packet>
void RequestPipeline<Packet>::Finish(const std::function<void()>& tell) {
  const Frame finished = m_current;
  if (tell) tell();
  // Whoever was told may have cleared the queue, and filled it again.
  if (m_current != finished) return;
  m_requests.pop_front();
  m_current = nullptr;
  CheckNextMessage();
}

template <class Packet>
void RequestPipeline<Packet>::Deliver(const Packet& answer) {
  // Taken out of the map first, so that a handler that clears the queue does not dispose the
  // stream that is calling it.
  const auto entry = m_responses.extract(answer.session->reqestId);
  if (!entry) {
    log->Debug("reqestId is bad.: requestId={}", answer.session->reqestId);
    return Reject(Result::ERROR_BAD_REQUEST_ID, "Bad Request Id Error!!!");
  }
  Finish([&] {
    if (answer.rpc) {
      entry.mapped().Finish(answer.rpc);
    } else {
      entry.mapped().OnError(WireError("the answer carries no command"));
    }
  });
}

// Ends only the current request and goes on with the next. A missing stream is no error here,
// unlike in Deliver.
template <class Packet>
void RequestPipeline<Packet>::Fail(const StreamError& error) {
  const auto entry = m_responses.extract(m_current->session->reqestId);
  Finish([&] {
    if (entry) entry.mapped().OnError(error);
  });
}

// Giving up

template <class Packet>
void RequestPipeline<Packet>::Retry() {
  // An ended session has left nothing to send again.
  if (m_forceReloadMainScene) return CancelRetry();
  if (m_current) {
    log->Debug("Retry current Message");
    Send();
  } else if (!m_requests.empty()) {
    log->Debug("Retry next Message");
    CheckNextMessage();
  }
}

template <class Packet>
void RequestPipeline<Packet>::CancelRetry() {
  // The flag holds for one use: after EndSession the way out is the Main scene, otherwise the
  // waiting requests are given up.
  if (!std::exchange(m_forceReloadMainScene, false)) return FailAndClear("Timeout Error!!!");
  ClearRequest();
  AcSceneManager::Instance()->ChangeSceneWithCloseTransitionBlack(AcSceneNameDefine::Main);
}

// Only the first stream in the map gets the error; the others are disposed by ClearRequest.
template <class Packet>
void RequestPipeline<Packet>::FailAndClear(const char* message) {
  const auto oldest = m_responses.empty() ? typename decltype(m_responses)::node_type()
                                          : m_responses.extract(m_responses.begin());
  // First, so that a request made by the caller's error handler survives.
  ClearRequest();
  if (oldest) oldest.mapped().OnError(std::runtime_error(message));
}

template <class Packet>
void RequestPipeline<Packet>::ClearRequest() {
  // Gives back the numbers of requests that never became current. With 5, 6 and 7 queued and 5 in
  // flight, two were not sent, so the counter falls from 7 to 5 and the next request is 6 again.
  const int neverSent = static_cast<int>(m_requests.size()) - (m_current ? 1 : 0);
  m_session.reqestId = std::max(0, m_session.reqestId - neverSent);
  m_current = nullptr;
  m_auth = false;
  m_requests.clear();
  StopWaiting();
  connection.CancelAcquire();
  // The map is emptied before the loop, so code run by Dispose cannot change what is being walked.
  for (const auto& [id, response] : std::exchange(m_responses, {})) response.Dispose();
  connecting.SetValue(false);
  cleared.Emit();
}

template <class Packet>
void RequestPipeline<Packet>::Destroy() {
  ClearRequest();
  push.Dispose();
  connection.Close();
  m_messageLogs.clear();
}

template <class Packet>
void RequestPipeline<Packet>::EndSession(const Packet& answer) {
  AcGameStatus& status = *AcGameStatus::Instance();
  status.user = nullptr;
  // The home that the game signs in to anew is no return from a battle: the screen that the last
  // battle led back to, which the player may have left long since, is not opened again.
  status.menuDestination = AcGameStatus::EMenuDestination::Top;
  if (const auto& clear = Global<PipelineUserHooks>().clear) clear();
  ClearRequest();
  // From here on both Retry and CancelRetry lead to the Main scene.
  m_forceReloadMainScene = true;
  ShowErrorDialog(answer.session->result, answer.session, ButtonMode::CLOSE);
}

template <class Packet>
void RequestPipeline<Packet>::Reject(Result code, const char* message) {
  FailAndClear(message);
  ShowErrorDialog(code, nullptr, ButtonMode::CLOSE);
}

// Needs a current request with a command. Unless the request is a silent one, which fails at once,
// it stays current until Retry or CancelRetry is called.
template <class Packet>
void RequestPipeline<Packet>::AskPlayer(Result code, const StreamError& ifSilent,
                                        const Ptr<Session>& header) {
  if (IsSilentPacket(*m_current)) return Fail(ifSilent);
  const bool isRetryOnly = IsRetryOnlyRequest(*m_current->rpc);
  ShowErrorDialog(code, header, isRetryOnly ? ButtonMode::RETRY : ButtonMode::CLOSE_RETRY);
}

template <class Packet>
void RequestPipeline<Packet>::ShowErrorDialog(Result code, const Ptr<Session>& header,
                                              ButtonMode buttons) const {
  Global<ServerHooks>().failed.Emit({.socketType = m_type,
                                     .code = static_cast<int>(code),
                                     .name = EnumName(code),
                                     .serverAddr = header ? header->serverAddr : "",
                                     .buttons = buttons});
}

// Sending

template <class Packet>
void RequestPipeline<Packet>::Send() {
  StopWaiting();
  connection.Acquire([this](bool isAlive) { isAlive ? Write() : OnConnectFailed(); });
  connecting.SetValue(true);
}

template <class Packet>
void RequestPipeline<Packet>::Write() {
  Bytes sealed;
  try {
    // Stamped at each write and not when queued, so a repeated request carries the present
    // credentials.
    Stamp(*m_current->session);
    sealed = SealFrame(*m_current);
  } catch (const WireError& error) {
    LogError("A request cannot be written: {}", error.what());
    // A request from SendFirst has no stream to fail, and those behind it depend on its success,
    // so all are given up.
    if (m_auth) return FailAndClear(error.what());
    return Fail(error);
  }
  // Armed now, so that a send which fails or never ends is a time-out too.
  m_timeout = AfterRealSeconds(kTimeoutSeconds, [this] { OnTimeout(); });
  m_busy.emplace();
  // Taken before the bytes are moved away.
  const auto size = static_cast<int64_t>(sealed.size());
  // The frame is held by the callback, since m_current may be another request by the time the send
  // ends.
  connection.Send(std::move(sealed), [this, size, frame = m_current](bool isSent) {
    if (!isSent) {
      log->Debug("Send error ReqestId={}", frame->session->reqestId);
      // Only closes; the running time-out then reports the failure.
      return connection.Close();
    }
    ++sndCnt;
    sndSize += size;
    AddMessageLog(frame);
  });
}

// Sends without queue, stream or time-out, and leaves the send counters and the message log alone.
template <class Packet>
void RequestPipeline<Packet>::SendBeside(Session header, int commandId,
                                         std::shared_ptr<void> request) {
  connection.Send(SealFrame(Packet{.session = MakePtr<Session>(std::move(header)),
                                   .rpc = MakeRpc<Rpc>(commandId, std::move(request))}));
}

template <class Packet>
void RequestPipeline<Packet>::OnConnectFailed() {
  connecting.SetValue(false);
  AskPlayer(Result::ERROR_CONNECTTING, std::runtime_error("Connecting Error!!!"));
}

// The timer runs only while a request is current, because Match and ClearRequest both stop it.
template <class Packet>
void RequestPipeline<Packet>::OnTimeout() {
  log->Error("Timeout error ReqestId={}", m_current->session->reqestId);
  StopWaiting();
  connection.Close();
  connecting.SetValue(false);
  AskPlayer(Result::ERROR_TIMEOUT, ResultError<Result>(Result::ERROR_TIMEOUT));
}

template <class Packet>
void RequestPipeline<Packet>::OnClosed() {
  // No answer can come any more, so a stepped run may go on to the time-out.
  m_busy.reset();
  // With requests still queued, onConnect keeps its value although the connection is gone.
  if (m_requests.empty()) onConnect.SetValue(false);
}

template <class Packet>
void RequestPipeline<Packet>::StopWaiting() {
  m_timeout.Dispose();
  m_busy.reset();
}

// Receiving

template <class Packet>
void RequestPipeline<Packet>::Receive(const Bytes& sealed) {
  ++rcvCnt;
  rcvSize += static_cast<int64_t>(sealed.size());
  const Frame frame = OpenFrame<Packet>(sealed);
  if (!frame || !frame->session) return log->Error("Dropped an unreadable frame.");
  // Done before Inspect, so heartbeat answers set the clock too. A stamp of 0 leaves it alone.
  if (const int stamp = frame->session->unixTimeStamp) ServerDateTime::SetServerUnixTime(stamp);
  if (Inspect(*frame)) return;
  AddMessageLog(frame);
  if (frame->session->reqestId == 0) {
    push.OnNext(frame);
  } else {
    Match(frame);
  }
}

// One request is in flight at a time, so an answer must carry exactly its id. Any other answer
// clears the whole queue, as the two sides no longer agree on what was asked.
template <class Packet>
void RequestPipeline<Packet>::Match(const Frame& answer) {
  const Session& header = *answer->session;
  StopWaiting();
  // A pending Acquire would otherwise go on to write a request that this answer may already have
  // settled.
  connection.CancelAcquire();
  m_session.l4Address = header.l4Address;
  m_session.serverAddr = header.serverAddr;
  log->Debug("requestId = {}, result = {}", header.reqestId, EnumName(header.result));
  if (!m_current) {
    log->Debug("multiple response.: sv={}", header.reqestId);
    return Reject(Result::ERROR_MULTIPLE_RESPONSE, "Bad Request Error!!!");
  }
  if (header.reqestId != m_current->session->reqestId) {
    log->Debug("reqestId mismatching.: cl={}, sv={}", m_current->session->reqestId,
               header.reqestId);
    return Reject(Result::ERROR_REQUEST_ID_MISMATCHING, "Bad Request Error!!!");
  }
  Settle(answer);
}

// Newest first; the eleventh frame pushes out the oldest.
template <class Packet>
void RequestPipeline<Packet>::AddMessageLog(const Frame& frame) {
  if (!frame->rpc || !IsLogged(*frame->rpc)) return;
  m_messageLogs.push_front(frame);
  if (m_messageLogs.size() > LOG_SIZE) m_messageLogs.pop_back();
}

// Returns one line of time for each logged frame that carries a stamp, newest first.
template <class Packet>
std::string RequestPipeline<Packet>::CopyClipBoard() const {
  std::string text;
  for (const Frame& frame : m_messageLogs) {
    const int stamp = frame->session->unixTimeStamp;
    if (stamp != 0) text += DateTimeExt::Format07(ServerDateTime::FromUnixTime(stamp)) + "\n";
  }
  return text;
}

// The member bodies are in this source file, so each packet type needs its instantiation here to
// link.
template class RequestPipeline<packet::GamePacket>;
template class RequestPipeline<lobbypacket::LobbyPacket>;

}  // namespace varnex::Network::WebSocket
