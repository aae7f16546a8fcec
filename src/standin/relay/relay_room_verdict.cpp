// What a battle's end may be, by its rules and what the relay saw of it. The host decides the
// end: once its clock has run out, the team that holds more lands wins, and before that only a
// team that holds every land, where the rules end the battle then. The relay runs the clock
// itself, never slower than the host's, and takes an end only as play could have made it; a room
// opened from the control line plays by no rules that the server knows, and its host's end is
// taken as told.
#include <cmath>

#include "standin/relay/relay_room.h"

namespace varnex::standin {
namespace {

using structure::HeaderPlayerState;
using Result = structure::SyncGame::BattleResult;

constexpr int kBlue = 1;
constexpr int kRed = 2;

Result ResultOf(int winner) {
  if (winner == kBlue) return Result::RESULT_BLUE_WIN;
  return winner == kRed ? Result::RESULT_RED_WIN : Result::RESULT_DRAW;
}

}  // namespace

int RelayRoom::WinnerOf(const structure::SyncGame& game) {
  constexpr int kDraw = 0;
  if (game.result == Result::RESULT_BLUE_WIN) return kBlue;
  return game.result == Result::RESULT_RED_WIN ? kRed : kDraw;
}

// False for an end that play cannot make yet, which goes no further, and the battle to another
// device if one can take it; an end that it can make goes on with the winner that play gives.
bool RelayRoom::HoldEndToPlay(datagram::Data& data) {
  structure::SyncGame* game = data.pshSyncGame ? data.pshSyncGame->syncGame.get() : nullptr;
  if (game && !game->isEnded) NoteToldClock(*game);
  const bool isEndInGame = game && game->isEnded;
  if (!data.pshGameEnd && !isEndInGame) return true;
  const std::optional<int> verdict =
      VerdictOf(data.pshGameEnd ? data.pshGameEnd->winner : WinnerOf(*game));
  if (!verdict) {
    // A device that has ended its battle hosts it no more.
    HandOverHost();
    return false;
  }
  if (data.pshGameEnd) data.pshGameEnd->winner = *verdict;
  if (isEndInGame) game->result = ResultOf(*verdict);
  return true;
}

// The winner of an end now, or none while play cannot end the battle; after the end, its winner.
std::optional<int> RelayRoom::VerdictOf(int claimed) {
  if (!m_plan.clock) return claimed;
  if (m_winner) return *m_winner;
  RunClock();
  if (!m_clock.startedAt || m_now < *m_clock.startedAt) return std::nullopt;
  const bool endsWhenConquered = m_plan.clock->afterConquest == 0;
  const int conqueror = Conqueror();
  if (endsWhenConquered && conqueror != 0 && IsTakenBy(conqueror) &&
      m_now - *m_clock.startedAt >= kShortestCaptureSeconds) {
    return conqueror;
  }
  if (m_clock.left <= kClockSlack) return LandLeader();
  return std::nullopt;
}

// The told clock goes to every device, which takes it as its own: it holds no more than the rules
// give a battle.
void RelayRoom::NoteToldClock(structure::SyncGame& game) {
  if (!m_plan.clock) return;
  const auto most = static_cast<float>(m_plan.clock->seconds);
  game.time = std::isfinite(game.time) ? std::clamp(game.time, 0.0f, most) : most;
  if (!m_clock.startedAt || !game.isStarted || game.time >= m_clock.toldLeft) return;
  m_clock.toldLeft = game.time;
  m_clock.toldRunAt = m_now;
}

void RelayRoom::RunClock() {
  if (!m_plan.clock || m_winner) return;
  const BattleClock& rules = *m_plan.clock;
  if (!m_clock.startedAt) {
    if (m_phase < HeaderPlayerState::IN_BATTLE || !m_firstJoinAt) return;
    const double startedAt = std::max(m_now, *m_firstJoinAt + rules.countdownSeconds / rules.speed);
    m_clock = {.startedAt = startedAt,
               .left = rules.seconds,
               .ranTo = startedAt,
               .toldLeft = rules.seconds,
               .toldRunAt = startedAt};
  }
  if (m_now <= m_clock.ranTo) return;
  const bool isFast = rules.afterConquest > 1 && m_clock.ranTo <= m_clock.fastUntil;
  m_clock.left -= (m_now - m_clock.ranTo) * rules.speed * (isFast ? rules.afterConquest : 1);
  m_clock.ranTo = m_now;
  constexpr double kSnapshotLag = 1;
  if (Conqueror() != 0) m_clock.fastUntil = m_now + kSnapshotLag;
}

// A host whose clock stands still longer than a skill holds it gives the battle to another device
// that can take it. Once the longest that the rules let the battle take has passed, whoever hosts
// it, the battle ends as its rules end it when the clock has run out, rather than being lost to
// all.
void RelayRoom::WatchClock() {
  if (!m_plan.clock || m_winner || !m_clock.startedAt) return;
  const bool isStalled = m_now - m_clock.toldRunAt > kLongestHold;
  if (isStalled && HandOverHost()) return;
  if (HasOutlived()) End(LandLeader(), false);
}

// To the first other player whose device is there and speaks. False when there is none.
bool RelayRoom::HandOverHost() {
  const Peer& host = m_roster.Host();
  for (Peer* player : m_roster.Players()) {
    const bool mayHost = player->status == Peer::Status::Live && player->address &&
                         !IsSilent(*player) && player->userId != host.userId;
    if (!mayHost) continue;
    m_roster.SetHost(player->userId);
    for (Peer* each : m_roster.Players()) each->isHostChangePending = true;
    m_clock.toldRunAt = m_now;
    return true;
  }
  return false;
}

// The team that holds every land of the stage, 0 for none.
int RelayRoom::Conqueror() const {
  const std::vector<int>& lands = m_plan.landIds;
  if (lands.empty()) return 0;
  const auto groupOf = [this](int landId) {
    const auto land = m_landGroups.find(landId);
    return land == m_landGroups.end() ? 0 : land->second;
  };
  const int group = groupOf(lands.front());
  if (group != kBlue && group != kRed) return 0;
  return std::ranges::all_of(lands, [&](int landId) { return groupOf(landId) == group; }) ? group
                                                                                          : 0;
}

// Whether the team took each of the stage's lands since the battle began, as the count of captures
// counts a land taken.
bool RelayRoom::IsTakenBy(int group) const {
  return std::ranges::all_of(m_plan.landIds, [&](int landId) {
    const auto held = m_heldBy.find(landId);
    return held != m_heldBy.end() && held->second.group == group && held->second.isTaken &&
           held->second.since >= *m_clock.startedAt;
  });
}

// The team that holds more lands, 0 for as many.
int RelayRoom::LandLeader() const {
  int blue = 0;
  int red = 0;
  for (const auto& [landId, group] : m_landGroups) {
    blue += group == kBlue;
    red += group == kRed;
  }
  if (blue == red) return 0;
  return blue > red ? kBlue : kRed;
}

}  // namespace varnex::standin
