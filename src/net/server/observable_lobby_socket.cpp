/*
 * Forwards the static calls of the lobby client to one global LobbyPipeline, which holds the
 * connection, the room and the streams. Requests go down by command id with their type erased, and
 * the typed templates in the class pick the response out of the rpc that comes back. Only the
 * modal dialog goes elsewhere: it is asked after and closed through ObservableSocket.
 */
#include "net/server/observable_lobby_socket.h"

#include "net/server/observable_socket.h"
#include "net/server/pipeline/lobby_pipeline.h"

namespace varnex::Network::WebSocket {
namespace {

LobbyPipeline& Client() { return Global<LobbyPipeline>(); }

}  // namespace

Observable<Ptr<lobbypacket::LbyRpc>> ObservableLobbySocket::Request(int commandId,
                                                                    std::shared_ptr<void> request) {
  return Client().Request(commandId, std::move(request));
}

void ObservableLobbySocket::Destroy() {
  Client().Destroy();
  // Ends the stream behind NotifySync, so that its subscribers get a completion once the client is
  // gone.
  Client().rejoinResponse.OnCompleted();
}

bool ObservableLobbySocket::IsWaitResponse() { return Client().IsWaitResponse(); }
// True for a request that the pipeline made itself, not for one that a caller put in through
// Request.
bool ObservableLobbySocket::IsReJoining() { return Client().IsOwnRequestPending(); }
void ObservableLobbySocket::Retry() { Client().Retry(); }
void ObservableLobbySocket::CancelRetry() { Client().CancelRetry(); }
// Closes the connection only; unlike Destroy, it does not itself complete the NotifySync stream.
void ObservableLobbySocket::Close() { Client().connection.Close(); }

Observable<bool> ObservableLobbySocket::Connecting() { return Client().connecting.AsObservable(); }
bool ObservableLobbySocket::IsConnecting() { return Client().connecting.Value(); }
Observable<bool> ObservableLobbySocket::OnConnect() { return Client().onConnect.AsObservable(); }

std::string ObservableLobbySocket::GetUrl() { return Client().GetUrl(); }
std::string ObservableLobbySocket::HostName() { return Client().HostName(); }
std::array<int64_t, 4> ObservableLobbySocket::PacketInfo() { return Client().PacketInfo(); }
std::string ObservableLobbySocket::CopyClipBoard() { return Client().CopyClipBoard(); }
std::string ObservableLobbySocket::Url() { return Client().connection.Url(); }

int64_t ObservableLobbySocket::RoomId() { return Client().RoomId(); }
void ObservableLobbySocket::SetSessionRoomId(int64_t roomId) { Client().SetRoomId(roomId); }
bool ObservableLobbySocket::EnableAutoReJoin() { return Client().enableAutoReJoin; }
void ObservableLobbySocket::SetEnableAutoReJoin(bool enable) { Client().enableAutoReJoin = enable; }
bool ObservableLobbySocket::SendHeartbeat() { return Client().SendHeartbeat(); }

Observable<Ptr<lobbypacket::LobbyPacket>> ObservableLobbySocket::Push() { return Client().push; }

Observable<Ptr<lobbypacket::LobbyPacket>> ObservableLobbySocket::NotifySync() {
  return Client().rejoinResponse;
}

// Both clients share one dialog, so this is also true while it is open for the game server's
// client, and closing it from here closes it for both.
bool ObservableLobbySocket::IsOpenedModalDialog() {
  return ObservableSocket::IsOpenedModalDialog();
}
void ObservableLobbySocket::CloseModalDialog() { ObservableSocket::CloseModalDialog(); }

}  // namespace varnex::Network::WebSocket
