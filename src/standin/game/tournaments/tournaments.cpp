#include "standin/game/tournaments/tournaments.h"

namespace varnex::standin {

Tournaments::Tournaments(Standin& standin) : m_server(standin.Get<GameServer>()) {
  m_server.Disconnected().Subscribe(this, [this](int userId) { Unfollow(userId); });
}

void Tournaments::Follow(int roomId, int userId) {
  Unfollow(userId);
  m_followers[roomId].insert(userId);
}

void Tournaments::Unfollow(int userId) {
  for (auto& [roomId, followers] : m_followers) followers.erase(userId);
}

std::set<int> Tournaments::Followers(int roomId) const {
  const auto found = m_followers.find(roomId);
  return found == m_followers.end() ? std::set<int>{} : found->second;
}

std::set<int> Tournaments::Hearers(const TournamentDocument& tournament,
                                   common::CompetitionTeam onlyTeam) const {
  const common::CompetitionRoom& room = *tournament.room;
  std::set<int> hearers = Followers(room.roomId);
  if (onlyTeam == common::CompetitionTeam::TEAM_NONE) return hearers;
  std::erase_if(hearers, [&](int userId) {
    const TournamentMember* member = MemberOf(tournament, userId);
    if (member) return member->team != onlyTeam;
    return userId != room.createUserId;
  });
  return hearers;
}

}  // namespace varnex::standin
