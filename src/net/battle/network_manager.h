#pragma once

#include "engine/base/event.h"
#include "net/battle/real_players.h"
#include "net/battle/replay_feeder.h"
#include "net/battle/spectator_watch.h"
#include "net/datagram/datagram_link.h"
#include "net/datagram/duplicate_filter.h"
#include "net/datagram/packet_counters.h"
#include "net/datagram/resend_cache.h"
#include "protocol/battle_datagram.h"

namespace varnex {

// The client of the battle relay. The game reaches the process's one through AcNetworkController;
// tests run several side by side. Until a Begin call, and after Reset, sends do nothing.
class AcNetworkManager {
 public:
  enum class Mode { WAIT, CLIENT, HOST, SERVER, REPLAY };
  enum class ReloginState { YET, PREPARE, REQUEST };

  struct Room {
    std::string battleId;
    int hostId = 0;
    int serverId = 0;
    common::BattleType battleType{};
  };

  // Each datagram that passed the filters, in arrival order, from inside Update.
  Event<const datagram::GameData&>& Received() { return m_received; }
  // The room has been joined again; gives its host.
  Event<int>& Rejoined() { return m_rejoined; }
  // Each message that the battle sends, as it goes to the link, with the user that speaks it.
  Event<const datagram::Data&, int>& Sent() { return m_sent; }

  void BeginBattle(const Room& room, const Ptr<structure::Player>& player,
                   std::vector<Ptr<structure::Player>> bots);
  void BeginAudience(const Room& room, structure::BattleRoomAudience watcher);
  void BeginReplay(const std::string& battleId, common::BattleType battleType);
  void SetBattleType(common::BattleType battleType);
  void Reset();

  void Update(float unscaledDeltaTime);
  void OnApplicationPause(bool isPaused);

  // `toId` 0 is the whole room, and `userId` 0 the own user.
  template <class Message>
  void Send(Message message, int userId = 0, int toId = 0) {
    if (CanSend()) SendPacket(datagram::MakeData(std::move(message)), userId, toId);
  }
  void SendReqAltPlayer(int userId);
  void SendResPlayerReturn(int userId);
  void SelfTimeOut();

  Mode GetMode() const { return m_session.mode; }
  bool IsOnline() const { return GetMode() == Mode::SERVER; }
  // The fields that every outgoing header shares.
  const datagram::Header& Header() const { return m_session.header; }
  void SetPlayerState(structure::HeaderPlayerState state) { m_session.header.playerState = state; }
  int UserId() const { return Header().senderId; }
  int HostUserId() const { return Header().localHostId; }
  void ChangeHostUser(int userId) { m_session.header.localHostId = userId; }
  bool IsHostUser() const { return IsOnline() && HostUserId() == UserId(); }
  bool HasGameEnded() const { return m_session.hasGameEnded; }
  int SuspendCount() const { return m_suspendCount; }

  bool IsGameRoomLost() const { return m_session.isGameRoomLost; }
  void SetGameRoomLost(bool isLost) { m_session.isGameRoomLost = isLost; }
  bool IsConnectionLost() const { return m_session.isConnectionLost; }
  void SetConnectionLost();
  void OnPrepareRelogin();
  void OnStartRelogin();
  bool IsDuringRelogin() const { return m_session.reloginState != ReloginState::YET; }

  float HeartbeatTimer() const { return m_link.Silence(); }
  bool IsHeartbeatOver() const { return HeartbeatTimer() > m_session.heartbeatTimeAlive; }
  void SetHeartbeatTimeAlive(float seconds) { m_session.heartbeatTimeAlive = seconds; }
  void ResetHeartbeatTimer();
  void StopSendHeartbeat();

  void RegistRealPlayer(int userId);
  void UnregistRealPlayer(int userId);
  RealPlayers& Peers() { return m_session.peers; }
  ResendCache<Ptr<datagram::Data>>& SendCache() { return m_session.sendCache; }
  ReplayFeeder& Replay() { return m_replay; }

  // Datagrams sent, bytes sent, datagrams received, bytes received.
  std::array<int64_t, 4> UdpInfo() const { return m_link.UdpInfo(); }

 private:
  // A host that drives five bots can send hundreds of actions while one is still being resent.
  static constexpr size_t kRememberedActions = 1024;

  // All that Reset forgets.
  struct Session {
    Mode mode = Mode::WAIT;
    datagram::Header header;
    PacketCounters counters;
    DuplicateFilter filter{kRememberedActions};
    ResendCache<Ptr<datagram::Data>> sendCache;
    RealPlayers peers;
    std::optional<SpectatorWatch> spectator;
    float heartbeatTimeAlive = DatagramLink::HEARTBEAT_TIME_ALIVE;
    bool sendsHeartbeat = false;
    bool isGameRoomLost = false;
    bool hasGameEnded = false;
    // The relay has said that every player heard the end, or that it heard this device's receipt.
    bool isEndHeard = false;

    Ptr<datagram::Data> joinRequest;
    bool isJoinPending = false;
    bool hasJoined = false;
    float untilJoinRequest = 0;
    int unansweredJoins = 0;
    bool isConnectionLost = false;
    ReloginState reloginState = ReloginState::YET;
    bool isReturnFromSuspend = false;
    float freshJoinTime = 0;
  };

  // network_manager_join.cpp
  void Begin(const Room& room, int userId, Ptr<datagram::Data> joinRequest);
  void UpdateConnection(float deltaTime);
  void RequestJoin();
  void CompleteJoin(const datagram::GameData& answer);

  bool CanSend() const { return m_link.IsOpen() && !IsGameRoomLost(); }
  void SendPacket(const Ptr<datagram::Data>& data, int userId = 0, int toId = 0);
  void Transmit(const Ptr<datagram::Data>& data, int userId, int toId, int packetId);
  PacketCounters CountersOf(int userId) const;

  void Receive(const datagram::GameData& datagram);
  bool IsNew(const datagram::GameData& datagram);
  void Observe(const datagram::Data& data);
  void KeepAlive(float deltaTime);

  Session m_session;
  // Rises with every Reset, so that a drain notices when a handler has closed the transport.
  int m_sessionNumber = 0;
  int m_suspendCount = 0;
  DatagramLink m_link;
  ReplayFeeder m_replay;
  Event<const datagram::GameData&> m_received;
  Event<const datagram::Data&, int> m_sent;
  Event<int> m_rejoined;
};

}  // namespace varnex
