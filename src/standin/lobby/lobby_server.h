#pragma once

#include <functional>
#include <map>

#include "protocol/lobbypacket/lobby_packet.h"
#include "standin/lobby/lounges.h"
#include "standin/socket/web_socket_listener.h"

namespace varnex::standin {

class GameServer;

// The lobby servers on one port, told apart by the id at the end of the path. Requests carry the
// game server's ticket; a lounge answers only on the lobby server that runs it. Each change of a
// lounge reaches each member once, as an answer or a push, counted by the room's sync counter.
class LobbyServer : public Service {
 public:
  static constexpr const char* kPath = "/varnex/proxy/";
  // The last answers kept for players whose lobby connections have closed, past which those that
  // closed first are let go: a client that comes back asks again within seconds.
  static constexpr size_t kMostKeptAnswers = 1024;

  explicit LobbyServer(Standin& standin);

  // One request being served.
  struct Call {
    LobbyServer& server;
    const lobbypacket::Session& header;
    int serverId = 0;
    int userId = 0;
  };

  Lounges& Rooms() { return m_lounges; }
  GameServer& Game() { return m_game; }

  // A member's record as others see it, from the game server's account.
  common::LobbyPlayer PlayerOf(int userId);
  // The room has changed: one push to each joined member, each counting one change.
  template <class Message>
  void PushToRoom(Lounge& lounge, Message push, int except = 0, int also = 0) {
    auto rpc = MakePtr<lobbypacket::LbyRpc>();
    rpc->Set(MakePtr<Message>(std::move(push)));
    Broadcast(lounge, rpc, except, also);
  }
  // One change told to each joined member but `except`, and to `also`, each in words of its own.
  void BroadcastEach(Lounge& lounge, const std::function<Ptr<lobbypacket::LbyRpc>(int)>& rpcFor,
                     int except, int also = 0);
  // Takes a member's seat away for that reason, and tells the room and the member.
  void SendOut(Lounge& lounge, int userId, common::LobbyPlayerStatusReason reason);
  // The owner leaves the lounge: the member who came first of those who stay owns it now.
  void HandOverOwnership(Lounge& lounge, int leaving);
  // The host that the user's lobby connection comes from, empty without one.
  std::string HostOf(int userId) const;
  // The lounge that the caller asks about, on this lobby server.
  Lounge& LoungeOf(const Call& call, int64_t roomId);
  // Keeps the line among the lounge's recent chat and tells the room.
  void PostChat(Lounge& lounge, const Ptr<common::ChatMessage>& line);
  // Tells the room of one member's status.
  void PushStatus(Lounge& lounge, int userId);
  void PushRoomStatus(Lounge& lounge);
  // The players whose last answer is kept for a repeat of its request.
  size_t KeptAnswers() const { return m_lastAnswers.size(); }

 private:
  struct Peer {
    std::weak_ptr<WebSocketPeer> socket;
    int serverId = 0;
  };
  // A repeated request is known by its id, its content and its device, so that a second
  // connection of the player that counts its ids from the start again, or another device of the
  // player, is served afresh. The answer is kept unsealed, to be stamped with the clock each time
  // it goes: the client sets its server clock from every stamp.
  struct LastAnswer {
    int reqestId = 0;
    std::string digest;
    lobbypacket::Session header;
    Ptr<lobbypacket::LbyRpc> rpc;
  };

  void Receive(const PeerPtr& peer, const Bytes& sealed);
  void Serve(const PeerPtr& peer, int serverId, const lobbypacket::LobbyPacket& request);
  // Gives the device of the ticket, as Sessions::DeviceMark tells it.
  std::string CheckTicket(const lobbypacket::Session& header);
  // An answer is kept for a repeat of its request only when given the request's digest.
  void Answer(const PeerPtr& peer, const lobbypacket::Session& request, lobbypacket::Result result,
              const Ptr<lobbypacket::LbyRpc>& rpc, std::string digest = {});
  // The frame as it goes now, its header stamped with the clock.
  Bytes Sealed(lobbypacket::Session header, const Ptr<lobbypacket::LbyRpc>& rpc) const;
  void Broadcast(Lounge& lounge, const Ptr<lobbypacket::LbyRpc>& rpc, int except, int also = 0);
  void OnClosed(const PeerPtr& peer);
  // Lets go of the last answers of the players whose connections closed first, down to half the
  // bound, once the answers kept pass it.
  void LetGoOfClosed();

  Standin& m_standin;
  Lounges& m_lounges;
  GameServer& m_game;
  std::map<int, Peer> m_peers;
  std::map<int, LastAnswer> m_lastAnswers;
  // When each player without a connection lost its last one, counted in closings.
  std::map<int, int64_t> m_closedAt;
  int64_t m_closings = 0;
  // Changes of a member's lounge told to the others but not to it: its next answer counts them.
  std::map<int, int> m_untoldChanges;
};

// Makes a function the one handler of its lobby request:
//   void SendChat(const LobbyServer::Call& call, const ReqSendChat& request, ResSendChat& answer);
//   const bool kRegistered = HandleLobby(SendChat);
using LobbyHandler =
    std::function<void(const LobbyServer::Call&, const lobbypacket::LbyRpc&, lobbypacket::LbyRpc&)>;
bool RegisterLobbyHandler(int commandId, LobbyHandler handler);

template <class Request>
bool HandleLobby(void (*handler)(const LobbyServer::Call&, const Request&,
                                 lobbypacket::LbyRpc::ResponseOf<Request>&)) {
  return RegisterLobbyHandler(
      lobbypacket::LbyRpc::kIdOf<Request>,
      [handler](const LobbyServer::Call& call, const lobbypacket::LbyRpc& request,
                lobbypacket::LbyRpc& answer) {
        const auto response = MakePtr<lobbypacket::LbyRpc::ResponseOf<Request>>();
        handler(call, *request.Get<Request>(), *response);
        answer.Set(response);
      });
}

}  // namespace varnex::standin
