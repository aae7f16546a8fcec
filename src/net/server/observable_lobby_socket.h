#pragma once

#include <array>

#include "engine/reactive/observable.h"
#include "net/server/result_exception.h"
#include "protocol/lobbypacket/lobby_packet.h"

namespace varnex::Network::WebSocket {

// The client of the lobby server. It works like ObservableSocket, but stamps a room on every
// request, and joins that room again when it has missed updates or has been dropped from it.
class ObservableLobbySocket {
 public:
  using Rpc = lobbypacket::LbyRpc;
  template <class Message>
  using Answer = Observable<Ptr<Rpc::ResponseOf<Message>>>;

  // A game-rule code ends it with a LobbyResultException.
  template <wire::RequestOf<Rpc> Message>
  static Answer<Message> Request(const Ptr<Message>& request) {
    return Request(Rpc::kIdOf<Message>, request).Select([](const Ptr<Rpc>& rpc) {
      return rpc->Get<Rpc::ResponseOf<Message>>();
    });
  }
  template <wire::RequestOf<Rpc> Message>
  static Answer<Message> Request(Message request) {
    return Request(MakePtr<Message>(std::move(request)));
  }

  static void Retry();
  static void CancelRetry();
  static bool IsWaitResponse();
  // The socket's own rejoin of the room, after missed updates, waits for its answer.
  static bool IsReJoining();

  static int64_t RoomId();
  static void SetSessionRoomId(int64_t roomId);
  static bool EnableAutoReJoin();
  static void SetEnableAutoReJoin(bool enable);
  // The answers that tell of a rejoin (result 0), a failed rejoin or a lost room.
  static Observable<Ptr<lobbypacket::LobbyPacket>> NotifySync();

  static Observable<bool> Connecting();
  static bool IsConnecting();
  static Observable<bool> OnConnect();
  static Observable<Ptr<lobbypacket::LobbyPacket>> Push();

  // False, and nothing is sent, without a connection, a room or a user.
  static bool SendHeartbeat();

  static void Close();
  static void Destroy();
  // Where the next connection goes, and where the current one went; empty without one.
  static std::string GetUrl();
  static std::string Url();
  static std::string HostName();

  static bool IsOpenedModalDialog();
  static void CloseModalDialog();

  static std::array<int64_t, 4> PacketInfo();
  static std::string CopyClipBoard();

 private:
  static Observable<Ptr<Rpc>> Request(int commandId, std::shared_ptr<void> request);
};

}  // namespace varnex::Network::WebSocket
