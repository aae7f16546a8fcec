#include "standin/relay/relay_room.h"

namespace varnex::standin {
namespace {

using structure::HeaderPlayerState;

// All in seconds.
constexpr double kRepeatInterval = 0.5;
// Well within the second of silence after which a client's HUD shows a stalled line.
constexpr double kKeepAliveInterval = kRepeatInterval;
constexpr double kSilenceLimit = 5;
// Loading stalls a device, and a spectator speaks only every five seconds.
constexpr double kLongSilenceLimit = 30;
constexpr double kDesertedAfter = 60;
// How long after the room opens its players may first join, as a player's seat is held for the
// one that has not come while others have.
constexpr double kJoinWindow = kLongSilenceLimit;
// How long a room stays after its end, spoken in or not: each device sends its last scores within
// three seconds of it and repeats the end's handshake each second, and one that stalled while
// loading is heard again within this.
constexpr double kStaysAfterEnd = kLongSilenceLimit;
// A device in play sends several datagrams a second; one that has left its battle from the settings
// menu says nothing more.
constexpr double kStillPlaying = 1;

}  // namespace

void RelayRoom::Tick(double now) {
  m_now = now;
  if (!m_openedAt) m_openedAt = now;
  RunClock();
  if (now - m_repeatedAt < kRepeatInterval) return;
  m_repeatedAt = now;

  if (m_firstJoinAt) {
    TimeOutSilentPlayers();
    ReplaceLostHost();
    WatchClock();
    WatchStart();
  }
  for (Peer* peer : m_roster.Peers()) {
    if (peer->address && !IsSilent(*peer)) RepeatUnconfirmed(*peer);
  }
  NoteEndSettled();
  CloseWhenDeserted();
}

// A host's device that has not begun the battle by the time its rules begin it at the latest
// gives it to another device that can take it, which has as long again from then; alone, the
// battle ends by its rules once the longest that they let it take has passed, rather than being
// lost to all.
void RelayRoom::WatchStart() {
  if (!m_plan.clock || m_winner || m_clock.startedAt) return;
  if (!m_startDueAt) m_startDueAt = *m_firstJoinAt + kJoinWindow + StartAllowance();
  if (m_now > *m_startDueAt && HandOverHost()) m_startDueAt = m_now + StartAllowance();
  if (HasOutlived()) End(LandLeader(), false);
}

// The players' loading as long as the host waits for it, the stage and the teams' shots, the
// countdown, and the slack of the host's clock.
double RelayRoom::StartAllowance() const {
  const BattleClock& rules = *m_plan.clock;
  return rules.loadingSeconds + (kStartShowSeconds + rules.countdownSeconds) / rules.speed +
         kClockSlack;
}

void RelayRoom::TimeOut(Peer& player) {
  player.status = Peer::Status::TimedOut;
  player.isTakeoverPending = true;
}

void RelayRoom::CompleteReturn(int userId) {
  Peer* player = m_roster.FindPlayer(userId);
  if (!player || player->status != Peer::Status::Returning) return;
  player->status = Peer::Status::Live;
  player->isTakeoverPending = false;
  // A stalled host gives up all the heroes it drives. If it was kept, it must take them again.
  if (userId == m_roster.HostId()) player->isHostChangePending = true;
}

void RelayRoom::TimeOutSilentPlayers() {
  const bool hasWaitedEnough =
      m_phase >= HeaderPlayerState::BEFORE_BATTLE || m_now - *m_firstJoinAt > kLongSilenceLimit;
  for (Peer* player : m_roster.Players()) {
    const bool neverCame = player->status == Peer::Status::NotJoined && hasWaitedEnough;
    if (neverCame || (player->IsPresent() && IsSilent(*player))) TimeOut(*player);
  }
}

void RelayRoom::ReplaceLostHost() {
  if (m_winner || m_roster.Host().status != Peer::Status::TimedOut) return;
  const std::vector<Peer*> players = m_roster.Players();
  auto successor = std::ranges::find(players, Peer::Status::Live, &Peer::status);
  if (successor == players.end()) successor = std::ranges::find_if(players, &Peer::IsPresent);
  if (successor == players.end()) return;

  m_roster.SetHost((*successor)->userId);
  for (Peer* player : players) player->isHostChangePending = true;
}

void RelayRoom::RepeatUnconfirmed(Peer& peer) {
  if (m_winner) {
    if (!peer.hasSeenEnd) Push(peer, battle::PshGameEnd{.winner = *m_winner});
  } else if (peer.status == Peer::Status::TimedOut) {
    // While it is loading, the client has no hero to ask back.
    if (peer.state >= HeaderPlayerState::WAIT_START) {
      Push(peer, battle::PshTimeOut{.hostId = m_roster.HostId()});
    }
  } else if (peer.isHostChangePending) {
    Push(peer,
         battle::PshChangeHost{.hostId = m_roster.HostId(), .cpuUserIds = m_roster.CpuUserIds()});
  } else if (peer.userId == m_roster.HostId()) {
    for (const Peer* player : m_roster.Players()) {
      if (player != &peer && player->isTakeoverPending) {
        Push(peer, battle::PshPlayerTimeOut{.userId = player->userId});
      }
    }
  }
  // A lone human is too busy sending snapshots to send a heartbeat, and has nobody else to hear.
  if (m_now - peer.sentAt >= kKeepAliveInterval) Push(peer, battle::MltHeartbeat{});
}

// A room goes once its players have all gone on to other battles, or when none of them came within
// the join window, as nobody is left to play it; and once it has lasted longer than the rules let
// its battle last, or stayed its while after the end, whoever speaks in it. One that goes without
// an end is lost to all, as a deserted one is.
void RelayRoom::CloseWhenDeserted() {
  const std::vector<Peer*> players = m_roster.Players();
  const bool isLeft = !players.empty() && std::ranges::all_of(players, &Peer::hasLeft);
  m_isExpired =
      isLeft || HasOutlived() ||
      (m_firstJoinAt ? RoomSilence() > kDesertedAfter : m_now - *m_openedAt > kJoinWindow);
  if (!m_isExpired || m_winner) return;
  for (Peer* peer : m_roster.Peers()) Push(*peer, battle::PshGameLost{});
}

bool RelayRoom::HasOutlived() const {
  if (m_winner) return m_now - m_endedAt > kStaysAfterEnd;
  return m_now - *m_openedAt > kJoinWindow + m_longestBattle;
}

bool RelayRoom::Holds(int userId) {
  const Peer* player = m_roster.FindPlayer(userId);
  if (!player || player->hasLeft || m_winner || m_isExpired) return false;
  const bool mayStillCome = player->status == Peer::Status::NotJoined &&
                            (!m_openedAt || m_now - *m_openedAt <= kJoinWindow);
  const bool plays = player->IsPresent() && m_now - player->heardAt <= kStillPlaying;
  return plays || mayStillCome;
}

void RelayRoom::Unseat(int userId) {
  Peer* player = m_roster.FindPlayer(userId);
  if (!player || player->hasLeft || m_winner) return;
  player->hasLeft = true;
  player->address.reset();
  if (player->status != Peer::Status::TimedOut) TimeOut(*player);
}

bool RelayRoom::IsSilent(const Peer& peer) const {
  const bool isLoaded = !peer.isSpectator && peer.state >= HeaderPlayerState::WAIT_START;
  return m_now - peer.heardAt > (isLoaded ? kSilenceLimit : kLongSilenceLimit);
}

double RelayRoom::RoomSilence() {
  double heardAt = m_firstJoinAt.value_or(m_now);
  for (const Peer* player : m_roster.Players()) {
    if (player->address) heardAt = std::max(heardAt, player->heardAt);
  }
  return m_now - heardAt;
}

RelayRoom::AliveStatus RelayRoom::Status() {
  if (m_winner) return AliveStatus::ROOM_FINISH;
  if (RoomSilence() > kDesertedAfter) return AliveStatus::ROOM_LOST;
  return RoomSilence() > kSilenceLimit ? AliveStatus::ROOM_TIMEOUT : AliveStatus::ROOM_ALIVE;
}

}  // namespace varnex::standin
