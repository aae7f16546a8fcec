#pragma once

#include <chrono>
#include <optional>

#include "engine/base/event.h"
#include "engine/base/jobs.h"
#include "net/datagram/datagram_link.h"
#include "net/datagram/duplicate_filter.h"
#include "net/datagram/packet_counters.h"
#include "net/datagram/resend_cache.h"
#include "protocol/datagram_body.h"
#include "protocol/lobbydatagram/lby_game.h"

namespace varnex {

// The client of the lobby-room server: the datagrams of one lounge, numbered, filtered for
// repeats and acknowledged. The server relays them to the other members. Until Begin, and after
// Close, nothing is sent.
class LobbyRoomTransport {
 public:
  enum class Mode { WAIT, CLIENT, HOST, SERVER };
  enum class State { OFFLINE, ONLINE };
  enum class ReloginState { YET, PREPARE, REQUEST };

  static constexpr float ADDRESS_RETRY_SECONDS = 1.0f;

  LobbyRoomTransport();

  // Each datagram that passed the filters, in arrival order, from inside Update.
  Event<const lobbydatagram::LbyGame&>& Received() { return m_received; }

  // Joins the room's channel. The socket opens once the server's address is known, which is
  // asked for again every second meanwhile.
  void Begin(const std::string& roomId, int hostId, int userId, int chatServerId);
  // True from Begin until a socket is open.
  bool IsJoining() const { return IsOnline() && !m_link.IsOpen(); }
  void Close();
  void Update(float unscaledDeltaTime);
  // A join sent meanwhile awaits the server's answer (a seat, or that there is none): until it
  // comes, and for no longer than `realSeconds` of real time, a stepped run's clock holds still,
  // as it does for a request, so that frames faster than real time do not give the join up before
  // a busy server could read it.
  void AwaitJoinAnswer(float realSeconds);

  // `toId` 0 is the whole room, and `userId` 0 the own user.
  void SendPacket(const Ptr<lobbydatagram::LbyData>& packet, bool isGuarantee, int toId = 0,
                  int userId = 0);
  // To that end point rather than the server's, numbered for the whole room; the cache keeps
  // `toId`. Only a datagram to the server's end point (HostPoint) counts for the heartbeat.
  void SendPacket(const Ptr<lobbydatagram::LbyData>& packet, const DatagramLink::EndPoint& point,
                  bool isGuarantee, int toId = 0, int userId = 0);
  // The server's end point, known once the socket is open.
  const DatagramLink::EndPoint& HostPoint() const { return m_link.ServerPoint(); }
  template <class Message>
  void Send(Message message, int userId = 0, bool isGuarantee = false) {
    SendPacket(MakeBody<lobbydatagram::LbyData>(std::move(message)), isGuarantee, 0, userId);
  }

  void InitSendPacketCount(int sendPacketCount, int sendGuaranteePacketCount);
  int SendPacketCount() const { return m_counters.plain; }
  int SendGuaranteePacketCount() const { return m_counters.guaranteed; }
  void SetPacketResendTimesLimit(int limit) { m_sendCache.SetLimit(limit); }
  void ResetResendPacketCache() { m_sendCache.Clear(); }
  void RemoveSendPacketCacheWithFromId(int fromUserId) { m_sendCache.RemoveFrom(fromUserId); }
  size_t CachedPacketCount() const { return m_sendCache.Size(); }

  void ChangeHostUser(int newHostUserId) { m_hostUserId = newHostUserId; }
  int HostUserId() const { return m_hostUserId; }
  bool IsHostUser() const { return IsHostUser(m_playerUserId); }
  bool IsHostUser(int hostId) const { return hostId == m_hostUserId; }
  const std::string& RoomId() const { return m_header.roomId; }
  const lobbydatagram::Header& Header() const { return m_header; }

  bool IsOnline() const { return m_state == State::ONLINE; }
  void SetOnline() { m_state = State::ONLINE; }
  bool IsClient() const { return m_mode == Mode::CLIENT; }
  bool IsHost() const { return m_mode == Mode::HOST; }
  bool IsServer() const { return m_mode == Mode::SERVER; }
  bool IsGameRoomLost() const { return m_isGameRoomLost; }
  void SetGameRoomLost(bool isLost) { m_isGameRoomLost = isLost; }
  bool IsConnectionLost() const { return m_isConnectionLost; }
  void SetConnectionLost() { m_isConnectionLost = true; }
  void OnPrepareRelogin() { m_reloginState = ReloginState::PREPARE; }
  void OnStartRelogin();
  bool IsDuringRelogin() const { return m_reloginState != ReloginState::YET; }
  bool IsPause() const { return m_isPause; }
  void SetPause(bool isPause) { m_isPause = isPause; }
  bool IsCountUserHeartbeat() const { return m_isCountUserHeartbeat; }
  void SetCountUserHeartbeat(bool isCounted) { m_isCountUserHeartbeat = isCounted; }
  // The members whom a guaranteed datagram to everyone must reach, until each acknowledges it.
  std::vector<int>& RealPlayerIds() { return m_realPlayerUserIds; }
  void RegistRealPlayer(int userId);
  void UnregistRealPlayer(int userId);

  void SetReceivedPacketIndex(int senderId, int receivedPacketIndex,
                              int receivedGuaranteePacketIndex);
  void ClearReceivedPacketIndex(int senderId) { m_filter.ClearReceivedPacketIndex(senderId); }
  int GetUserPacketCount(int userId) const { return m_filter.GetUserPacketCount(userId); }
  int GetUserGuaranteePacketCount(int userId) const {
    return m_filter.GetUserGuaranteePacketCount(userId);
  }

  bool IsHeartbeatOver() const { return m_link.Silence() > DatagramLink::HEARTBEAT_TIME_ALIVE; }
  void ResetHeartbeatTime() { m_link.ResetSilence(); }
  void StopSendHeartbeat() { m_sendsHeartbeat = false; }
  // Asks whether a replay or a spectator battle runs. While one does no heartbeat leaves, and a
  // guaranteed datagram for another member is taken in as if it were for this one. Unset, none
  // ever runs.
  void SetReplayOrSpectateCheck(std::function<bool()> isReplayOrSpectate) {
    m_isReplayOrSpectate = std::move(isReplayOrSpectate);
  }

  // Datagrams sent, bytes sent, datagrams received, bytes received.
  std::array<int64_t, 4> UdpInfo() const { return m_link.UdpInfo(); }

 private:
  bool CanSend() const { return m_link.IsOpen() && !m_isGameRoomLost && !m_isPause; }
  bool IsReplayOrSpectate() const { return m_isReplayOrSpectate && m_isReplayOrSpectate(); }
  void TryOpen(float deltaTime);
  void MoveTo(const std::string& address);
  void Transmit(const Ptr<lobbydatagram::LbyData>& packet, bool isGuarantee, int toId, int userId,
                int senderId, int packetId, const DatagramLink::EndPoint* point = nullptr);
  // Numbers the datagram and caches a guaranteed one; gives its packet id.
  int Number(const Ptr<lobbydatagram::LbyData>& packet, bool isGuarantee, int toId, int speaker);
  void Receive(const Ptr<lobbydatagram::LbyGame>& datagram);
  bool IsNew(const lobbydatagram::LbyGame& datagram, int sender);
  void SendReceivedPacket(int packetId, int fromUserId);
  void Renew(float deltaTime);
  void HoldWhileJoinAwaited();

  DatagramLink m_link;
  Mode m_mode = Mode::WAIT;
  State m_state = State::OFFLINE;
  ReloginState m_reloginState = ReloginState::YET;
  lobbydatagram::Header m_header;
  PacketCounters m_counters;
  DuplicateFilter m_filter;
  ResendCache<Ptr<lobbydatagram::LbyData>> m_sendCache;
  std::vector<int> m_realPlayerUserIds;
  int m_playerUserId = 0;
  int m_hostUserId = 0;
  int m_port = 0;
  float m_untilAddressRetry = 0;
  bool m_isGameRoomLost = false;
  bool m_isConnectionLost = false;
  bool m_isPause = false;
  bool m_sendsHeartbeat = false;
  bool m_isCountUserHeartbeat = false;
  std::function<bool()> m_isReplayOrSpectate;
  bool m_awaitsJoinAnswer = false;
  std::chrono::steady_clock::time_point m_joinHoldEnd;
  std::optional<BusyToken> m_busy;
  Subscription m_looking;
  // Rises with every Close, so that a drain notices when a handler has closed the transport.
  int m_sessionNumber = 0;
  Event<const lobbydatagram::LbyGame&> m_received;
};

}  // namespace varnex
