/*
 * Keeps one map of peers for humans and spectators and a separate set of bot ids, with groups
 * recorded for both kinds of hero. The constructor seats humans first, checks the host, then adds
 * bots and spectators. Later questions about who drives a hero are answered from each peer's
 * current status, so a status change takes effect at once.
 */
#include "standin/relay/roster.h"

#include <stdexcept>

#include "protocol/structure/player.h"

namespace varnex::standin {
namespace {

constexpr int kTeamSize = 3;
constexpr int kRoomSize = 2 * kTeamSize;

bool IsPlayable(const Ptr<structure::Player>& player) {
  return player && player->user && player->user->userId != 0 && player->playerIndex >= 1 &&
         player->playerIndex <= kRoomSize && player->groupIndex >= 1 &&
         player->groupIndex <= kTeamSize;
}

}  // namespace

Roster::Roster(const RoomPlan& plan) : m_hostId(plan.hostId) {
  for (const auto& player : plan.players) {
    if (!IsPlayable(player)) {
      throw std::invalid_argument("a player needs a user, playerIndex 1-6 and groupIndex 1-3");
    }
    if (!player->isBot) {
      m_peers[player->user->userId].userId = player->user->userId;
      m_groups[player->user->userId] = player->groupId;
    }
  }
  // Checked before spectators are added, so an audience id cannot pass as host.
  if (!m_peers.contains(m_hostId)) throw std::invalid_argument("the host must be a human player");
  AddBots(plan.players);
  for (const int userId : plan.audienceIds) AddSpectator(userId);
}

void Roster::AddSpectator(int userId) {
  // An id already present keeps its entry, so a player also listed in the audience stays a player.
  m_peers.try_emplace(userId, Peer{.userId = userId, .isSpectator = true});
}

void Roster::AddBots(const std::vector<Ptr<structure::Player>>& bots) {
  for (const auto& bot : bots) {
    // Counted anew for each bot: with four humans, two bots fit and a third is skipped without an
    // error.
    const bool hasRoom = std::ssize(Players()) + std::ssize(m_botIds) < kRoomSize;
    if (hasRoom && IsPlayable(bot) && bot->isBot && !m_peers.contains(bot->user->userId)) {
      m_botIds.insert(bot->user->userId);
      m_groups[bot->user->userId] = bot->groupId;
    }
  }
}

Peer* Roster::Find(int userId) {
  const auto found = m_peers.find(userId);
  return found == m_peers.end() ? nullptr : &found->second;
}

Peer* Roster::FindPlayer(int userId) {
  Peer* peer = Find(userId);
  return peer && !peer->isSpectator ? peer : nullptr;
}

std::vector<Peer*> Roster::Peers() {
  std::vector<Peer*> peers;
  // Map nodes stay put, so these pointers survive later insertions.
  for (auto& [userId, peer] : m_peers) peers.push_back(&peer);
  return peers;
}

std::vector<Peer*> Roster::Players() {
  std::vector<Peer*> players = Peers();
  std::erase_if(players, [](const Peer* peer) { return peer->isSpectator; });
  return players;
}

std::vector<int> Roster::CpuUserIds() const {
  std::vector<int> userIds(m_botIds.begin(), m_botIds.end());
  for (const auto& [userId, peer] : m_peers) {
    // A timed-out host is left out, though IsCpu holds for it.
    if (userId != m_hostId && IsCpu(userId)) userIds.push_back(userId);
  }
  return userIds;
}

bool Roster::Drives(const Peer& peer, int heroUserId) const {
  // A returning player does not drive their own hero until Live, unless they are the host.
  if (IsCpu(heroUserId)) return peer.userId == m_hostId;
  return peer.userId == heroUserId && !peer.isSpectator;
}

int Roster::GroupOf(int heroUserId) const {
  const auto found = m_groups.find(heroUserId);
  return found == m_groups.end() ? 0 : found->second;
}

bool Roster::IsCpu(int userId) const {
  const auto found = m_peers.find(userId);
  if (found == m_peers.end()) return m_botIds.contains(userId);
  const Peer::Status status = found->second.status;
  return status == Peer::Status::TimedOut || status == Peer::Status::Returning;
}

}  // namespace varnex::standin
