#pragma once

#include <map>
#include <set>

#include "standin/game/game_server.h"
#include "standin/game/tournaments/tournament_document.h"

namespace varnex::standin {

// What the tournaments keep in memory: who follows each room's pushes, and who waits in its
// queues. A restart forgets it, and the clients ask again.
class Tournaments : public Service {
 public:
  explicit Tournaments(Standin& standin);

  void Follow(int roomId, int userId);
  void Unfollow(int userId);
  std::set<int> Followers(int roomId) const;

  // To every follower of the room; `onlyTeam` other than TEAM_NONE keeps it to that team's
  // members and to an owner who does not play.
  template <class Message>
  void PushToRoom(const TournamentDocument& tournament, const Message& push,
                  common::CompetitionTeam onlyTeam = common::CompetitionTeam::TEAM_NONE) {
    for (const int userId : Hearers(tournament, onlyTeam)) m_server.Push(userId, push);
  }
  // Followers, members and the owner: those who hear of a tournament's changes.
  std::set<int> Hearers(
      const TournamentDocument& tournament,
      common::CompetitionTeam onlyTeam = common::CompetitionTeam::TEAM_NONE) const;

 private:
  GameServer& m_server;
  // By room id.
  std::map<int, std::set<int>> m_followers;
};

}  // namespace varnex::standin
