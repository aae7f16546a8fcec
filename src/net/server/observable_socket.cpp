/*
 * Forwards the static calls of the game server's client to one global GamePipeline, which holds
 * the requests, the connection, the log and the streams. Nothing is kept here, so every caller
 * acts on the same client. The error dialog belongs to ObservableSocketUI instead, which may not
 * exist, and both dialog calls check for that first.
 */
#include "net/server/observable_socket.h"

#include "net/server/pipeline/game_pipeline.h"
#include "net/server/ui/observable_socket_ui.h"

namespace varnex::Network::WebSocket {
namespace {

GamePipeline& Client() { return Global<GamePipeline>(); }

}  // namespace

Observable<Ptr<packet::Rpc>> ObservableSocket::Request(int commandId,
                                                       std::shared_ptr<void> request) {
  return Client().Request(commandId, std::move(request));
}

void ObservableSocket::Init() { Client().Init(); }
void ObservableSocket::Destroy() { Client().Destroy(); }
void ObservableSocket::ClearRequest() { Client().ClearRequest(); }
// Only lowers the connecting flag and makes no call on the queue; ClearRequest is the one that
// drops requests.
void ObservableSocket::RemoveCurrentRequest() { Client().connecting.SetValue(false); }
void ObservableSocket::Retry() { Client().Retry(); }
void ObservableSocket::CancelRetry() { Client().CancelRetry(); }
void ObservableSocket::Close() { Client().connection.Close(); }

Observable<bool> ObservableSocket::Connecting() { return Client().connecting.AsObservable(); }
bool ObservableSocket::IsConnecting() { return Client().connecting.Value(); }
Observable<bool> ObservableSocket::OnConnect() { return Client().onConnect.AsObservable(); }

std::string ObservableSocket::GetUrl() { return Client().GetUrl(); }
std::string ObservableSocket::HostName() { return Client().HostName(); }
std::array<int64_t, 4> ObservableSocket::PacketInfo() { return Client().PacketInfo(); }
std::string ObservableSocket::CopyClipBoard() { return Client().CopyClipBoard(); }
// Gives the log's own list, not a copy; take one to keep the lines beyond ClearLogMessage.
const std::vector<std::string>& ObservableSocket::LogMessage() { return Client().log->GetLogStr(); }
void ObservableSocket::ClearLogMessage() { Client().log->ClearLogStr(); }

Observable<Ptr<packet::GamePacket>> ObservableSocket::Push() { return Client().push; }
Observable<int> ObservableSocket::RcvHeartbeat() { return Client().rcvHeartbeat.AsObservable(); }
bool ObservableSocket::SendHeartbeat(int seqNo) { return Client().SendHeartbeat(seqNo); }

bool ObservableSocket::IsOpenedModalDialog() {
  // IsValid comes first so that Instance is not asked for when there is no UI; the answer is then
  // false.
  return ObservableSocketUI::IsValid() && ObservableSocketUI::Instance()->IsOpenedModalDialog();
}

void ObservableSocket::CloseModalDialog() {
  if (ObservableSocketUI::IsValid()) ObservableSocketUI::Instance()->CloseModalDialog();
}

}  // namespace varnex::Network::WebSocket
