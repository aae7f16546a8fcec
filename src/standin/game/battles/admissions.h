#pragma once

#include <deque>
#include <map>
#include <optional>

#include "standin/game/game_server.h"
#include "standin/relay/relay_types.h"

namespace varnex::standin {

// The battles that the relay has lately opened, which is how the game server learns who played
// them, in which mode and on which team, and how they ended. Matched battles, the rooms' battles
// and rooms opened from the control channel all come through here, so that a report is believed
// only of a battle that was played. A report that comes before the end waits for it.
class Admissions : public Service {
 public:
  // How the relay saw a battle end.
  struct End {
    // The winning group, 0 for a draw.
    int winner = 0;
    double seconds = 0;
    int blueLands = 0;
    int redLands = 0;
    // How often a land changed to each team's hands in the host's snapshots and captures.
    int blueCaptures = 0;
    int redCaptures = 0;
    // What the relay saw of each hero, for as long as it held the room.
    std::shared_ptr<const SeenPlay> seen;
  };
  struct Battle {
    RoomPlan plan;
    // Once the relay has seen the end.
    std::optional<End> end;
    // Of each player's captures, those counted towards a mission of all players, by the mission's
    // row and the player's user id.
    std::map<std::pair<int, int>, int> sharedCaptures;
  };

  // Every battle is kept while the relay holds its room, which the relay's bounds bound, so that
  // no other battles push it out: reports come within seconds of the end, while the room waits for
  // its devices to leave. A room that closes without an end leaves no battle to report; of those
  // that ended, the latest are kept after, many rounds of every player. Past them the oldest of
  // the player who keeps the most goes, so that one player's battles, however fast they end and
  // whoever shares its address, push out another's only while that one keeps more; of players who
  // keep as many, one of the address that keeps the most goes, and the one who has waited longest
  // goes last.
  static constexpr size_t kRememberedBattles = 256;

  explicit Admissions(Standin& standin);

  // Null for a battle that it does not know.
  const Battle* Find(const std::string& battleId) const;
  // The player's group in that battle, or 0 for one who did not play it.
  static int GroupOf(const Battle& battle, int userId);
  static bool IsAudience(const Battle& battle, int userId);
  // The player's captures in the battle that have counted towards that mission of all players.
  static int CountedCaptures(const Battle& battle, int missionId, int userId);
  // Of the captures that the relay saw the group make in the ended battle, those that have not
  // counted towards that mission of all players yet.
  static int UncountedCaptures(const Battle& battle, int group, int missionId);
  // Counts more of the player's, once the transaction of the report that counted them is saved.
  void CountSharedCaptures(const std::string& battleId, int missionId, int userId, int count);

 private:
  Battle* FindOpen(const std::string& battleId);
  void ForgetOneClosed();
  // The battle's human players, by user id.
  static std::vector<int> HumansOf(const Battle& battle);

  // By battle id, those whose rooms the relay holds, whose ids are their own.
  std::map<std::string, Battle> m_open;
  // Oldest first.
  std::deque<Battle> m_closed;
};

}  // namespace varnex::standin
