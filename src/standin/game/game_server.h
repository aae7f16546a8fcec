#pragma once

#include <deque>

#include "engine/base/date_time.h"
#include "engine/base/random.h"
#include "protocol/packet/game_packet.h"
#include "protocol/packet/rpc.h"
#include "standin/socket/web_socket_listener.h"
#include "standin/store/store.h"

namespace varnex {
class PackedTables;
}  // namespace varnex

namespace varnex::standin {

class Account;
struct CommandEntry;

// The game server's endpoint. It checks each request's ticket, runs its command (commands.h) in one
// transaction, and gives a repeated request the answer it gave before.
class GameServer : public Service {
 public:
  explicit GameServer(Standin& standin);
  ~GameServer() override;

  Standin& Host() const { return m_standin; }
  Store& GetStore() const { return m_store; }
  PackedTables& Tables();
  RandomStream& Dice() { return m_dice; }

  // The wall clock that tables and date texts use runs this far ahead of UTC.
  static constexpr int kZoneHours = 8;

  // Unix seconds, and the same moment on the wall clock that tables and date texts use.
  int Now() const;
  DateTime Date() const { return DateOf(Now()); }
  static DateTime DateOf(int64_t unixSeconds);

  // These need a transaction. AccountOf refuses the request if there is no such user.
  Account AccountOf(int userId);
  bool HasAccount(int userId);
  std::vector<int> UserIds();
  // The accounts by their listings, which the store keeps indexed: the last signed in first, or
  // those whose name, in lower case, holds the words; until `visit` answers false. An account
  // that `visit` reads or changes is read after the visit, not during it.
  void VisitUsersBySignIn(const std::function<bool(int userId)>& visit);
  void VisitUsersNamed(const std::string& loweredWords,
                       const std::function<bool(int userId)>& visit);

  // Sent after the answer to the running command, unless that fails. Lost if the user is offline.
  template <class Message>
  void Push(int userId, Message push) {
    const auto rpc = MakePtr<packet::Rpc>();
    rpc->Set(MakePtr<Message>(std::move(push)));
    PushRpc(userId, rpc);
  }
  bool IsOnline(int userId) const { return m_peers.contains(userId); }
  std::vector<int> OnlineUserIds() const;
  // The address, without the port, of the user's connection; empty while the user is offline.
  std::string HostOf(int userId) const;
  // Whether this connection was the last that the user's ticket was refused on as run out, or told
  // that the user's data had changed, and `session` (Sessions::SessionMark) is still the one that
  // it was told of: the authentication that follows there is the same device's
  // (Sessions::IssueTicket), unless another has signed in meanwhile.
  bool WasToldToSignInAgain(const WebSocketPeer& peer, int userId,
                            const std::string& session) const;
  // With the id of a user whose connection has ended. It is raised inside a transaction.
  Event<int>& Disconnected() { return m_disconnected; }

  // A postponed request is answered within this many seconds of the stand-in's clock, well inside
  // the client's own wait for an answer.
  static constexpr double kMostWaitSeconds = 5;
  // What the postponed requests may hold in all, as their frames came; one that would take them
  // past it is served at once, as one that has waited as long as it may.
  static constexpr size_t kMostPostponedBytes = 4 << 20;
  // Serves the postponed requests again, as something that they wait for may have happened.
  void Wake();

  // "ID NAME RESULT" lines for the latest requests, each given out once.
  std::string TakeCommandLog();

 private:
  void Receive(const PeerPtr& peer, const Bytes& sealed);
  // Kept as its frame came, and read again when it is served: read, its records may take many
  // times the frame's bytes.
  struct Postponed {
    std::weak_ptr<WebSocketPeer> peer;
    int userId = 0;
    Bytes sealed;
    double until = 0;
  };

  // False when the command postponed it.
  bool Carry(const PeerPtr& peer, const packet::GamePacket& request, bool mayWait);
  void Serve(const PeerPtr& peer, const packet::GamePacket& request, bool mayWait);
  // The answer as written.
  std::string Run(const CommandEntry& command, const PeerPtr& peer,
                  const packet::GamePacket& request, bool mayWait);
  void ServePostponed(bool isOverdueOnly);
  // With the rpc as written, empty for none.
  void Answer(WebSocketPeer& peer, const packet::GamePacket& request, packet::Result result,
              std::string_view rpc);
  void Send(WebSocketPeer& peer, packet::Session header, std::string_view rpc) const;
  void PushRpc(int userId, const Ptr<packet::Rpc>& rpc);
  void OnClosed(const PeerPtr& peer);
  void NoteToldToSignInAgain(const PeerPtr& peer, const packet::Session& header);

  Standin& m_standin;
  Store& m_store;
  std::unique_ptr<PackedTables> m_tables;
  RandomStream m_dice;
  std::map<int, std::weak_ptr<WebSocketPeer>> m_peers;
  // The user whose ticket each open connection was last told had run out, or whose data it was
  // told had changed; the connection kept weakly, so that another one at the same place is not
  // taken for it.
  struct ToldToSignInAgain {
    std::weak_ptr<WebSocketPeer> peer;
    int userId = 0;
    // The digest of the ticket that was refused.
    std::string session;
  };
  std::map<const WebSocketPeer*, ToldToSignInAgain> m_toldToSignIn;
  Event<int> m_disconnected;
  std::deque<std::string> m_log;
  std::vector<Postponed> m_postponed;
};

}  // namespace varnex::standin
