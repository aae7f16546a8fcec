/*
 * Runs the client side of one lounge's datagram channel. Begin fills the header that outgoing
 * datagrams are copied from and opens the socket, or leaves that to Update, which retries. Once it
 * is open, Update drains arrivals through Receive and IsNew to the subscribers, then renews a lost
 * connection, sends a due heartbeat and repeats cached datagrams. A send takes its number and, if
 * guaranteed, a place in the resend cache before Transmit. Handlers run inside the drain and may
 * call Close there, which the session number reveals.
 */
#include "net/lobby/lobby_room_transport.h"

#include "app/game_status.h"
#include "engine/base/global.h"
#include "engine/base/settings.h"
#include "net/battle/battle_network_context.h"
#include "protocol/lobbybattle/session.h"

namespace varnex {
namespace {

using lobbydatagram::LbyData;
using lobbydatagram::LbyGame;

// The server's answers to a join.
bool IsJoinAnswer(const LbyData& data) {
  return data.udpResJoinChatRoom || data.udpNotJoined || data.udpGameLost;
}

int LobbyRoomPort() {
  return AcGameStatus::IsValid() ? AcGameStatus::Instance()->ChatServerPort
                                 : Settings::Int("lobby_room_port");
}

}  // namespace

LobbyRoomTransport::LobbyRoomTransport() { m_sendCache.SetInterval(1.0f); }

void LobbyRoomTransport::Begin(const std::string& roomId, int hostId, int userId,
                               int chatServerId) {
  m_header.roomId = roomId;
  m_header.serverId = chatServerId;
  m_header.senderId = userId;
  m_header.userId = userId;
  m_playerUserId = userId;
  m_hostUserId = hostId;
  m_mode = Mode::SERVER;
  m_state = State::ONLINE;
  m_isGameRoomLost = false;
  m_link.ResetSilence();
  m_sendsHeartbeat = true;
  m_isPause = false;
  m_port = LobbyRoomPort();
  // Zero makes the TryOpen below try at once rather than wait out the rest of an earlier
  // countdown.
  m_untilAddressRetry = 0;
  if (m_link.IsOpen()) return MoveTo(Global<BattleNetworkContext>().serverAddress());
  TryOpen(0);
}

// An open socket stays in use while the server's end point does. A socket hears only the server
// that it was opened for, so a new end point takes a new socket, and the counters go on.
void LobbyRoomTransport::MoveTo(const std::string& address) {
  if (address.empty() || m_link.ServerPoint() == DatagramLink::EndPoint{address, m_port}) return;
  m_link.Open(address, m_port);
}

void LobbyRoomTransport::TryOpen(float deltaTime) {
  m_untilAddressRetry -= deltaTime;
  if (m_untilAddressRetry > 0) return;
  // Set before the attempt, so that a failed open waits as long as a missing address. From 1.0,
  // frames of 0.4 s leave 0.6, 0.2 and -0.2, and the third tries again.
  m_untilAddressRetry = ADDRESS_RETRY_SECONDS;
  const std::string address = Global<BattleNetworkContext>().serverAddress();
  if (address.empty() || !m_link.Open(address, m_port)) return;
  m_isConnectionLost = false;
  m_reloginState = ReloginState::YET;
}

void LobbyRoomTransport::Close() {
  m_link.Close();
  m_filter.Clear();
  m_mode = Mode::WAIT;
  m_state = State::OFFLINE;
  m_isGameRoomLost = false;
  m_realPlayerUserIds.clear();
  m_isCountUserHeartbeat = false;
  m_counters = {};
  m_playerUserId = 0;
  m_hostUserId = 0;
  m_sendCache.Clear();
  m_sendsHeartbeat = false;
  m_isPause = false;
  // These two ids outlive the session; the rest of the header returns to its defaults.
  const int serverId = m_header.serverId;
  const int localHostId = m_header.localHostId;
  m_header = {};
  m_header.serverId = serverId;
  m_header.localHostId = localHostId;
  m_isConnectionLost = false;
  m_reloginState = ReloginState::YET;
  m_awaitsJoinAnswer = false;
  // With the flag cleared this drops the busy token, so that closing during an awaited join does
  // not leave the clock held.
  HoldWhileJoinAwaited();
  ++m_sessionNumber;
}

void LobbyRoomTransport::OnStartRelogin() {
  // IsDuringRelogin now stays true until TryOpen opens a socket or Close resets the state; a
  // successful Renew does not clear it.
  m_reloginState = ReloginState::REQUEST;
  m_link.RestartRenewal();
}

void LobbyRoomTransport::InitSendPacketCount(int sendPacketCount, int sendGuaranteePacketCount) {
  m_counters.plain = sendPacketCount;
  m_counters.guaranteed = sendGuaranteePacketCount;
}

int LobbyRoomTransport::Number(const Ptr<LbyData>& packet, bool isGuarantee, int toId,
                               int speaker) {
  const int packetId = m_counters.Next(isGuarantee);
  if (isGuarantee) {
    std::vector<int> recipients = toId != 0 ? std::vector{toId} : m_realPlayerUserIds;
    // The cache gets its own copy, so that later changes to the caller's body do not reach the
    // repeats. The recipients are fixed here too: a member registered afterwards is not added to
    // them.
    m_sendCache.Add(VnxSerializer::DeepCopy(*packet), speaker, packetId, std::move(recipients));
  }
  return packetId;
}

void LobbyRoomTransport::SendPacket(const Ptr<LbyData>& packet, bool isGuarantee, int toId,
                                    int userId) {
  if (!CanSend()) return;
  const int speaker = userId != 0 ? userId : m_playerUserId;
  const int packetId = Number(packet, isGuarantee, toId, speaker);
  Transmit(packet, isGuarantee, toId, speaker, m_header.senderId, packetId);
}

// The datagram itself names nobody in particular; the end point decides where it goes.
void LobbyRoomTransport::SendPacket(const Ptr<LbyData>& packet, const DatagramLink::EndPoint& point,
                                    bool isGuarantee, int toId, int userId) {
  if (!CanSend()) return;
  const int speaker = userId != 0 ? userId : m_playerUserId;
  const int packetId = Number(packet, isGuarantee, toId, speaker);
  Transmit(packet, isGuarantee, 0, speaker, m_header.senderId, packetId, &point);
}

void LobbyRoomTransport::Transmit(const Ptr<LbyData>& packet, bool isGuarantee, int toId,
                                  int userId, int senderId, int packetId,
                                  const DatagramLink::EndPoint* point) {
  const auto header = MakePtr<lobbydatagram::Header>(m_header);
  header->packetId = packetId;
  header->toId = toId;
  header->isGuarantee = isGuarantee;
  header->localHostId = m_hostUserId;
  header->userId = userId;
  header->senderId = senderId;
  const LbyGame datagram{.header = header, .data = packet};
  if (point) return m_link.SendTo(*point, datagram);
  // Without an explicit end point the datagram leaves only in SERVER mode, though by now its
  // number is taken and a guaranteed one is cached.
  if (IsServer()) m_link.Send(datagram);
}

void LobbyRoomTransport::Update(float unscaledDeltaTime) {
  if (!IsOnline()) return;
  if (!m_link.IsOpen()) return TryOpen(unscaledDeltaTime);
  m_link.AdvanceTimers(unscaledDeltaTime);
  // A handler may close the transport and even begin anew in mid-drain. IsOnline would then be
  // true again, so the number is compared instead, and the rest of the old session's batch is
  // dropped.
  const int sessionNumber = m_sessionNumber;
  for (const Ptr<LbyGame>& datagram : m_link.Receive<LbyGame>(DatagramLink::Undecodable::Log)) {
    Receive(datagram);
    if (m_sessionNumber != sessionNumber) return;
  }
  Renew(unscaledDeltaTime);
  if (m_sendsHeartbeat && !IsReplayOrSpectate() && m_link.IsHeartbeatDue()) {
    SendPacket(MakeBody<LbyData>(lobbybattle::UdpHeartbeat{}), HostPoint(), false);
  }
  // A repeat keeps the packet id and speaker of the first sending, so that a receiver's filter can
  // recognise it, but it is addressed to a single recipient.
  m_sendCache.Update(unscaledDeltaTime, [this](const auto& entry, int toId) {
    if (CanSend()) {
      Transmit(entry.packet, true, toId, entry.userId, m_header.senderId, entry.packetIndex);
    }
  });
  HoldWhileJoinAwaited();
}

void LobbyRoomTransport::AwaitJoinAnswer(float realSeconds) {
  if (!CanSend()) return;
  m_awaitsJoinAnswer = true;
  m_joinHoldEnd = std::chrono::steady_clock::now() +
                  std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                      std::chrono::duration<float>(realSeconds));
  HoldWhileJoinAwaited();
}

// What has come is let through to the next frame, which takes it in, however early; if it was not
// the answer, the clock holds again after that frame.
void LobbyRoomTransport::HoldWhileJoinAwaited() {
  // Lets the clock go once the deadline has passed, no answer is awaited, the socket is closed or
  // something has arrived. Otherwise it takes the token once and has itself called again during
  // the wait.
  if (std::chrono::steady_clock::now() >= m_joinHoldEnd) m_awaitsJoinAnswer = false;
  if (!m_awaitsJoinAnswer || !m_link.IsOpen() || m_link.LookForArrival()) {
    m_busy.reset();
    m_looking.Dispose();
    return;
  }
  if (m_busy) return;
  m_busy.emplace();
  m_looking = WhileWaitingUntilIdle([this] { HoldWhileJoinAwaited(); });
}

void LobbyRoomTransport::Renew(float deltaTime) {
  if (m_link.IsBroken()) m_isConnectionLost = true;
  if (!m_isConnectionLost || !IsServer()) return;
  if (m_link.Renew(deltaTime)) m_isConnectionLost = false;
}

void LobbyRoomTransport::Receive(const Ptr<LbyGame>& datagram) {
  if (!datagram || !datagram->header || datagram->header->roomId != m_header.roomId) return;
  const lobbydatagram::Header& header = *datagram->header;
  // Without a senderId the userId counts: senderId 0 and userId 7 give sender 7. Only when both
  // are 0 does the datagram count as the server's own.
  const int sender = header.senderId != 0 ? header.senderId : header.userId;
  // The relay passes on each member's acknowledgement, in that member's name.
  if (datagram->data && datagram->data->udpReceived && header.senderId == 0) {
    m_sendCache.Acknowledge(datagram->data->udpReceived->packetId, header.userId);
  }
  // The server's own datagrams are not filtered for repeats, so a guaranteed one that comes twice
  // is acknowledged and emitted twice.
  if (sender != 0) {
    if (!IsNew(*datagram, sender)) return;
  } else if (header.isGuarantee) {
    SendReceivedPacket(header.packetId, header.toId != 0 ? header.toId : m_playerUserId);
  }
  // Every datagram ends the silence, but one without a body goes no further.
  m_link.ResetSilence();
  if (!datagram->data) return;
  if (sender == 0 && IsJoinAnswer(*datagram->data)) m_awaitsJoinAnswer = false;
  m_received.Emit(*datagram);
}

bool LobbyRoomTransport::IsNew(const LbyGame& datagram, int sender) {
  const lobbydatagram::Header& header = *datagram.header;
  if (!header.isGuarantee) {
    const int protocolId = datagram.data ? datagram.data->protocolId : 0;
    return m_filter.AcceptPlain(sender, protocolId, header.packetId);
  }
  // The filter is asked only about datagrams meant for this member. With own user 5 and no replay,
  // guaranteed datagram 12 for member 7 gives false, yet is acknowledged under user id 7; one with
  // toId 0 is acknowledged under 5.
  const bool isForMe = header.toId == 0 || header.toId == m_playerUserId || IsReplayOrSpectate();
  const bool isNew = isForMe && m_filter.AcceptGuaranteed(sender, header.packetId);
  // Repeats and datagrams for another member are acknowledged too, so that they stop.
  SendReceivedPacket(header.packetId, header.toId != 0 ? header.toId : m_playerUserId);
  return isNew;
}

void LobbyRoomTransport::SendReceivedPacket(int packetId, int fromUserId) {
  // Sent plain, since a guaranteed acknowledgement would itself have to be acknowledged, without
  // end.
  Send(lobbybattle::UdpReceived{.packetId = packetId}, fromUserId);
}

void LobbyRoomTransport::RegistRealPlayer(int userId) {
  // Skipping the own user and members already listed keeps a guaranteed datagram to the room from
  // waiting for this client itself, or twice for one member.
  if (userId != m_playerUserId &&
      std::ranges::find(m_realPlayerUserIds, userId) == m_realPlayerUserIds.end()) {
    m_realPlayerUserIds.push_back(userId);
  }
}

void LobbyRoomTransport::UnregistRealPlayer(int userId) {
  std::erase(m_realPlayerUserIds, userId);
  // Datagrams already cached must forget the member too, or they would still wait for an
  // acknowledgement from someone no longer registered.
  m_sendCache.RemoveRecipient(userId);
}

void LobbyRoomTransport::SetReceivedPacketIndex(int senderId, int receivedPacketIndex,
                                                int receivedGuaranteePacketIndex) {
  m_filter.SetReceivedPacketIndex(senderId, receivedPacketIndex, receivedGuaranteePacketIndex);
}

}  // namespace varnex
