/*
 * Opens a battle, audience or replay session and holds the online user's place in the room. Begin
 * makes the first join request; UpdateConnection repeats it about once a second until CompleteJoin
 * takes an answer, and asks again once a lost link has been renewed. In a relogin,
 * OnPrepareRelogin holds that renewal back and OnStartRelogin releases it. One stored request
 * serves all attempts of a session.
 */
#include <cstring>

#include "engine/base/aes.h"
#include "engine/base/global.h"
#include "net/battle/battle_network_context.h"
#include "net/battle/network_manager.h"

namespace varnex {
namespace {

constexpr float kJoinInterval = 1.0f;
// The count is tested before it rises, so six requests pass, and the seventh, about six seconds
// after the first, finds 6 > 5 and marks the connection lost. It is still sent.
constexpr int kMaxUnansweredRepeats = 5;

// The battle answers the relogin event by starting its return, whose first step asks for a relogin.
// For this long after one, that step is already done; otherwise the two would chase each other.
constexpr float kFreshJoinTime = 1.0f;

// Drawn once for each Begin, so repeated joins and relogins carry the same token.
int64_t NewDeviceToken() {
  int64_t token = 0;
  // Copied as bytes, since the buffer need not be aligned for an int64_t; the temporary lives
  // until the statement ends.
  std::memcpy(&token, aes::RandomIv().data(), sizeof token);
  return token;
}

// What the game server told this player of its seat in that battle; 0 where it told nothing.
int64_t SeatTokenFor(const std::string& battleId) {
  const auto& seat = Global<BattleNetworkContext>().preparedSeat;
  return seat.battleId == battleId ? seat.token : 0;
}

}  // namespace

void AcNetworkManager::BeginBattle(const Room& room, const Ptr<structure::Player>& player,
                                   std::vector<Ptr<structure::Player>> bots) {
  Begin(room, player->user->userId,
        datagram::MakeData(battle::ReqJoinGame{.player = player,
                                               .botPlayers = std::move(bots),
                                               .deviceToken = NewDeviceToken(),
                                               .seatToken = SeatTokenFor(room.battleId)}));
}

void AcNetworkManager::BeginAudience(const Room& room, structure::BattleRoomAudience watcher) {
  const auto audience = MakePtr<structure::BattleRoomAudience>(std::move(watcher));
  Begin(room, audience->userId,
        datagram::MakeData(battle::ReqJoinGameAudience{.audience = audience,
                                                       .deviceToken = NewDeviceToken(),
                                                       .seatToken = SeatTokenFor(room.battleId)}));
  // Comes after Begin, whose Reset would drop it. Answers are handled in Update, so none can
  // arrive in between.
  m_session.spectator.emplace();
}

void AcNetworkManager::BeginReplay(const std::string& battleId, common::BattleType battleType) {
  m_link.Close();
  // Reset is not used here because it would also empty m_replay, which is still to be rewound. Of
  // the old session, the peers alone are kept.
  m_session = {.mode = Mode::REPLAY, .peers = m_session.peers};
  ++m_sessionNumber;
  m_session.header.battleId = battleId;
  SetBattleType(battleType);
  m_replay.Rewind();
}

void AcNetworkManager::SetBattleType(common::BattleType battleType) {
  m_session.header.battleType = battleType;
  m_session.header.isCustomBattle = battleType == common::BattleType::BATTLE_TYPE_CUSTOM;
}

void AcNetworkManager::Begin(const Room& room, int userId, Ptr<datagram::Data> joinRequest) {
  Reset();
  // Not part of the session, so Reset leaves it standing.
  m_suspendCount = 0;
  m_session.mode = Mode::SERVER;
  m_session.header.battleId = room.battleId;
  m_session.header.serverId = room.serverId;
  m_session.header.senderId = userId;
  ChangeHostUser(room.hostId);
  SetBattleType(room.battleType);
  SetPlayerState(structure::HeaderPlayerState::LOADING);
  m_session.sendsHeartbeat = true;
  m_session.joinRequest = std::move(joinRequest);
  m_session.isJoinPending = true;
  RequestJoin();
}

void AcNetworkManager::SetConnectionLost() {
  if (IsOnline() && m_session.freshJoinTime <= 0) m_session.isConnectionLost = true;
}

void AcNetworkManager::OnPrepareRelogin() {
  if (!IsOnline()) return;
  m_session.reloginState = ReloginState::PREPARE;
  // Ends the grace period of the last rejoin; otherwise the OnStartRelogin that follows could be
  // ignored.
  m_session.freshJoinTime = 0;
}

void AcNetworkManager::OnStartRelogin() {
  if (!IsOnline() || m_session.freshJoinTime > 0) return;
  m_session.reloginState = ReloginState::REQUEST;
  m_session.isConnectionLost = true;
  m_session.unansweredJoins = 0;
  m_link.RestartRenewal();
}

void AcNetworkManager::UpdateConnection(float deltaTime) {
  m_session.freshJoinTime -= deltaTime;
  m_session.untilJoinRequest -= deltaTime;
  if (m_link.IsBroken()) m_session.isConnectionLost = true;

  const bool mayReconnect = IsConnectionLost() && m_session.reloginState != ReloginState::PREPARE;
  if (mayReconnect && m_link.Renew(deltaTime)) {
    // A first join that was never answered is no relogin, so its state stays YET.
    if (m_session.hasJoined) m_session.reloginState = ReloginState::REQUEST;
    m_session.isJoinPending = true;
    m_session.untilJoinRequest = 0;
  }
  if (m_session.isJoinPending && m_session.untilJoinRequest <= 0) RequestJoin();
}

void AcNetworkManager::RequestJoin() {
  // Set before the link is opened, so that a failed attempt also waits out the interval.
  m_session.untilJoinRequest = kJoinInterval;
  if (!m_link.IsOpen()) {
    const auto& context = Global<BattleNetworkContext>();
    const std::string address = context.serverAddress();
    if (address.empty() || !m_link.Open(address, context.relayPort(Header().serverId))) return;
  }
  if (m_session.unansweredJoins++ > kMaxUnansweredRepeats) {
    m_session.unansweredJoins = 0;
    m_session.isConnectionLost = true;
  }
  // Refreshed for each attempt, as the host may have changed since the last one. An audience
  // request has no such fields to fill.
  if (const auto& request = m_session.joinRequest->reqJoinGame) {
    request->hostId = HostUserId();
    request->isRelogin = m_session.hasJoined;
    request->isReturnFromSuspend = m_session.isReturnFromSuspend;
  }
  SendPacket(m_session.joinRequest);
}

void AcNetworkManager::CompleteJoin(const datagram::GameData& answer) {
  // Two requests may both be answered; the second answer finds the flag cleared and is dropped.
  if (!std::exchange(m_session.isJoinPending, false)) return;
  m_session.isConnectionLost = false;
  m_session.unansweredJoins = 0;
  m_session.reloginState = ReloginState::YET;
  m_session.isReturnFromSuspend = false;

  const Ptr<battle::ResJoinGame>& joined = answer.data->resJoinGame;
  // Raised ahead of the events below, because their handlers may send and need numbers that follow
  // on.
  if (joined) m_session.counters.RaiseTo({joined->packetIndex, joined->guaranteePacketIndex});
  if (!std::exchange(m_session.hasJoined, true)) return m_received.Emit(answer);
  // A spectator's repeated join ends here, without a change of host or a Rejoined event.
  if (!joined) return;
  ChangeHostUser(joined->hostId);
  // Must be set before the event, since a handler may ask for a relogin at once.
  m_session.freshJoinTime = kFreshJoinTime;
  m_rejoined.Emit(joined->hostId);
}

}  // namespace varnex
