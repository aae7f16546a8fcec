/*
 * Moves battle messages between the game and either the relay link or a recorded replay, and keeps
 * what the session learns from them. Each frame, Update drains the arrivals into Receive, which
 * acknowledges them, drops repeats, updates the session through Observe and then raises the
 * received event. Outgoing messages get their number in SendPacket and their header in Transmit;
 * resends enter at Transmit. Both directions share m_session, which a handler may replace in the
 * middle of a drain.
 */
#include "net/battle/network_manager.h"

namespace varnex {
namespace {

// SendPacket chooses counter and caching by this, and Transmit the header flag, so one message
// must get the same answer each time, resends included. Scores are plain until the one marked
// final.
bool IsGuaranteed(const datagram::Data& data) {
  const bool isFinalScore = data.mltSyncBattleScore && data.mltSyncBattleScore->isFinal;
  return data.mltAction || data.mltDead || data.mltCaptureLand || data.mltLandAction ||
         isFinalScore;
}

// pshGameEnd itself is not guaranteed; where it is lost, a later synced state with isEnded set
// still tells of the end.
bool EndsGame(const datagram::Data& data) {
  return data.pshGameEnd ||
         (data.pshSyncGame && data.pshSyncGame->syncGame && data.pshSyncGame->syncGame->isEnded);
}

}  // namespace

void AcNetworkManager::Reset() {
  m_link.Close();
  m_session = {};
  m_replay = {};
  ++m_sessionNumber;
}

void AcNetworkManager::Update(float unscaledDeltaTime) {
  if (GetMode() == Mode::WAIT) return;
  if (IsOnline()) {
    m_link.AdvanceTimers(unscaledDeltaTime);
    m_session.peers.Advance(unscaledDeltaTime);
  }
  const auto arrived = IsOnline() ? m_link.Receive<datagram::GameData>()
                                  : m_replay.Advance(unscaledDeltaTime, Header());
  const int sessionNumber = m_sessionNumber;
  for (const auto& datagram : arrived) {
    Receive(*datagram);
    // Reset, Begin and BeginReplay raise the number: if it was 3 and a handler makes it 4, the
    // remaining datagrams belong to a session that is gone.
    if (m_sessionNumber != sessionNumber) return;
  }
  if (!IsOnline()) return;
  UpdateConnection(unscaledDeltaTime);
  KeepAlive(unscaledDeltaTime);
  // A resend keeps its first number, by which receivers recognise a repeat, and bypasses
  // SendPacket, which would number, cache and report it again.
  m_session.sendCache.Update(unscaledDeltaTime, [this](const auto& entry, int toId) {
    if (CanSend()) Transmit(entry.packet, entry.userId, toId, entry.packetIndex);
  });
}

void AcNetworkManager::OnApplicationPause(bool isPaused) {
  if (isPaused && IsOnline()) ++m_suspendCount;
  if (!isPaused && GetMode() == Mode::REPLAY) m_replay.SkipNextFrame();
}

void AcNetworkManager::SendReqAltPlayer(int userId) {
  m_session.counters.RaiseTo(CountersOf(userId));
  Send(battle::ReqAltPlayer{.userId = userId}, 0, HostUserId());
}

void AcNetworkManager::SendResPlayerReturn(int userId) {
  // A copy, so the own counters stay put. With 120 plain packets heard from the user and 150
  // counted here, the answer says 150, and Observe on that user's device raises its counters to
  // it.
  PacketCounters counters = CountersOf(userId);
  counters.RaiseTo(m_session.counters);
  Send(battle::ResPlayerReturn{.userId = userId,
                               .packetIndex = counters.plain,
                               .guaranteePacketIndex = counters.guaranteed},
       0, userId);
}

void AcNetworkManager::SelfTimeOut() {
  if (!IsOnline()) return;
  if (IsHostUser()) {
    Send(battle::PshHostTimeOut{.userId = UserId()});
  } else {
    Send(battle::PshPlayerTimeOut{.userId = UserId()});
  }
  m_session.isReturnFromSuspend = true;
}

void AcNetworkManager::ResetHeartbeatTimer() {
  m_link.ResetSilence();
  m_session.peers.ResetRefusalTimer();
}

void AcNetworkManager::StopSendHeartbeat() {
  m_session.sendsHeartbeat = false;
  m_session.peers.SetRefusalTime(0);
}

void AcNetworkManager::RegistRealPlayer(int userId) {
  // Guaranteed room messages are cached for each peer until acknowledged, so the own user must not
  // be one.
  if (userId != UserId()) m_session.peers.Add(userId);
}

void AcNetworkManager::UnregistRealPlayer(int userId) {
  m_session.peers.Remove(userId);
  m_session.sendCache.RemoveRecipient(userId);
}

void AcNetworkManager::SendPacket(const Ptr<datagram::Data>& data, int userId, int toId) {
  if (!CanSend()) return;
  const int speaker = userId != 0 ? userId : UserId();
  const int packetId = m_session.counters.Next(IsGuaranteed(*data));
  // For the whole room, the recipients are those known now; a peer added later is not among them.
  if (IsGuaranteed(*data)) {
    // The caller may go on editing the sub-records that the message shares with it.
    m_session.sendCache.Add(VnxSerializer::DeepCopy(*data), speaker, packetId,
                            toId != 0 ? std::vector{toId} : m_session.peers.Ids());
  }
  m_session.hasGameEnded = m_session.hasGameEnded || EndsGame(*data);
  Transmit(data, speaker, toId, packetId);
  m_sent.Emit(*data, speaker);
}

void AcNetworkManager::Transmit(const Ptr<datagram::Data>& data, int userId, int toId,
                                int packetId) {
  const auto header = MakePtr<datagram::Header>(Header());
  header->userId = userId;
  header->toId = toId;
  header->packetId = packetId;
  header->isGuarantee = IsGuaranteed(*data);
  m_link.Send(datagram::GameData{.header = header, .data = data});
}

PacketCounters AcNetworkManager::CountersOf(int userId) const {
  return {m_session.filter.GetUserPacketCount(userId),
          m_session.filter.GetUserGuaranteePacketCount(userId)};
}

void AcNetworkManager::Receive(const datagram::GameData& datagram) {
  if (!datagram.header || !datagram.data || datagram.header->battleId != Header().battleId) return;
  const datagram::Header& header = *datagram.header;
  datagram::Data& data = *datagram.data;
  m_link.ResetSilence();
  m_session.peers.NoteHeard(header.senderId);

  // Ahead of the filter, which would drop an acknowledgement that a later one has overtaken.
  if (data.mltReceived)
    return m_session.sendCache.Acknowledge(data.mltReceived->packetId, header.userId);
  // Comes ahead of the repeat check: a repeat may mean that the first acknowledgement was lost,
  // and silence would keep the sender resending. A replay also lets through messages addressed to
  // others.
  if (header.isGuarantee && !m_session.spectator) {
    if (IsOnline() && header.toId != 0 && header.toId != UserId()) return;
    Send(battle::MltReceived{.packetId = header.packetId}, 0, header.senderId);
  }
  if (!IsNew(datagram) || !datagram::Sanitize(data) || data.mltHeartbeat) return;
  if (data.resJoinGame || data.resJoinGameAudience) return CompleteJoin(datagram);
  // Handlers must find the session up to date and may reset it, so nothing follows the emit.
  Observe(data);
  m_received.Emit(datagram);
}

bool AcNetworkManager::IsNew(const datagram::GameData& datagram) {
  const datagram::Header& header = *datagram.header;
  // Numbers run per sending device, not per hero: a host 7 that speaks for bot 12 numbers both
  // from one counter.
  const int sender = header.senderId != 0 ? header.senderId : header.userId;
  return header.isGuarantee
             ? m_session.filter.AcceptGuaranteed(sender, header.packetId)
             : m_session.filter.AcceptPlain(sender, datagram.data->protocolId, header.packetId);
}

void AcNetworkManager::Observe(const datagram::Data& data) {
  if (m_session.spectator) m_session.spectator->Observe(data);
  m_session.hasGameEnded = m_session.hasGameEnded || EndsGame(data);
  m_session.isEndHeard =
      m_session.isEndHeard || data.pshAllReceivedGameEnd || data.resReceivedGameEnd;
  // A room lost after a player's end was decided but before the relay confirmed it takes the end
  // with it: nobody can confirm it any more, and the player would wait for that for ever. A
  // spectator has its end once it knows it.
  const bool isEndSettled = m_session.spectator ? HasGameEnded() : m_session.isEndHeard;
  if (data.pshGameLost && IsOnline() && !isEndSettled) SetGameRoomLost(true);
  if (const auto& answer = data.resPlayerReturn; answer && answer->userId == UserId()) {
    m_session.counters.RaiseTo({answer->packetIndex, answer->guaranteePacketIndex});
  }
}

void AcNetworkManager::KeepAlive(float deltaTime) {
  if (!m_session.sendsHeartbeat) return;
  if (m_session.spectator) {
    for (const auto& request : m_session.spectator->Advance(deltaTime))
      SendPacket(request, 0, HostUserId());
    return;
  }
  if (IsHostUser() && !IsDuringRelogin() && m_session.peers.IsRefused()) {
    // Restarted first, so that the same refusal does not time the host out again on the next
    // frame.
    m_session.peers.ResetRefusalTimer();
    SelfTimeOut();
  }
  if (m_link.IsHeartbeatDue()) Send(battle::MltHeartbeat{});
}

}  // namespace varnex
