#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "standin/clock.h"
#include "standin/game/game_server.h"
#include "standin/game/tournaments/tournament_document.h"

namespace varnex::standin {

// What the tournaments keep in memory: who follows each room's pushes, who waits in its queues and
// which relay battles are its. A restart forgets it, and the clients ask again. Each tick, queued
// players of the two teams make a battle, with bots in the seats left after a wait.
//
// Battles are formed only in the battle phase, and every battle formed then counts: its results
// wait for it. Past the result time the tournament stays in its aggregation while one of its
// battles is still played, for as long as its room on the relay lives (the relay closes a room
// once it has lasted as long as the rules let its battle take), or has ended less than
// kReportSeconds ago with a player's report still to come.
class Tournaments : public Service {
 public:
  // A player queued for a tournament's battles, with what the player brings.
  struct Entry {
    int userId = 0;
    int heroId = 0;
    int costumeId = 0;
    int deckNo = 0;
    double queuedAt = 0;
  };

  // Seconds that the first in a queue waits for others before bots fill the empty seats.
  static constexpr double kBotWaitSeconds = 10;
  // Of the stand-in's clock: how long the results wait for a battle's players to report after the
  // relay saw its end, as long as the relay keeps an ended room.
  static constexpr double kReportSeconds = 30;

  explicit Tournaments(Standin& standin);

  void Follow(int roomId, int userId);
  void Unfollow(int userId);
  std::set<int> Followers(int roomId) const;

  // A repeated entry keeps its place. Either queue leaves the other. A battle takes in no more
  // watchers than its tournament's limit, those who came first; the others wait for the next.
  void EnterBattle(int roomId, Entry entry);
  void EnterWatch(int roomId, int userId, int targetUserId);
  // False when the player was in no such queue.
  bool LeaveBattle(int userId);
  bool LeaveWatch(int userId);
  bool IsQueued(int userId) const;
  // Those watching each member, by the member's user id.
  std::map<int, int> WatchersByTarget(int roomId) const;
  // The tournament of a battle that it opened; 0 for any other.
  int RoomOfBattle(const std::string& battleId) const;
  // True the first time that it is asked about a battle.
  bool ClaimBattleLog(const std::string& battleId) {
    return m_loggedBattles.insert(battleId).second;
  }
  // A player of that battle has reported it.
  void TakeReportOf(const std::string& battleId, int userId);
  // Whether a battle of the tournament, formed in its battle phase, may still be reported.
  bool HoldsResult(int roomId) const;

  // To every follower of the room; `onlyTeam` other than TEAM_NONE keeps it to that team's
  // members and to an owner who does not play.
  template <class Message>
  void PushToRoom(const TournamentDocument& tournament, const Message& push,
                  common::CompetitionTeam onlyTeam = common::CompetitionTeam::TEAM_NONE) {
    for (const int userId : Hearers(tournament, onlyTeam)) m_server.Push(userId, push);
  }
  std::set<int> Hearers(
      const TournamentDocument& tournament,
      common::CompetitionTeam onlyTeam = common::CompetitionTeam::TEAM_NONE) const;
  std::string Describe() const;
  // A tournament's times have changed: the next tick looks at every tournament again.
  void Touch() { m_nextDue = 0; }

 private:
  struct Watcher {
    int roomId = 0;
    int targetUserId = 0;
    double enteredAt = 0;
  };
  // A battle that its players may still report.
  struct Playing {
    int roomId = 0;
    std::optional<double> endedAt;
    std::set<int> toReport;
  };

  void OnTick();
  // Gives the next time at which something is due for it, or 0 for never.
  int StepTournament(TournamentDocument& tournament);
  bool HasQueues() const;
  // Forgets the battles that no longer hold a result.
  void DropPlayed();
  bool IsHolding(const std::string& battleId, const Playing& battle) const;
  // What it kept of a tournament that is over.
  void ForgetRoom(int roomId);
  void TellDue(Clock::Due& due) const;
  void MakeBattles(TournamentDocument& tournament);
  void OpenBattle(TournamentDocument& tournament, std::vector<Entry> blue, std::vector<Entry> red,
                  int teamSize);

  Standin& m_standin;
  GameServer& m_server;
  // By room id.
  std::map<int, std::set<int>> m_followers;
  // By room id, then user id.
  std::map<int, std::map<int, Entry>> m_battleQueues;
  // By user id.
  std::map<int, Watcher> m_watchers;
  std::map<std::string, int> m_battleRooms;
  // By battle id.
  std::map<std::string, Playing> m_playing;
  std::set<std::string> m_loggedBattles;
  // The phase last seen of each tournament, which tells when its battles begin.
  std::map<int, common::CompetitionState> m_phases;
  // The clock's time at which a phase next changes; till then a tick with empty queues does
  // nothing.
  int m_nextDue = 0;
};

}  // namespace varnex::standin
