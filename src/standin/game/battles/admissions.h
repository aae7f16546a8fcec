#pragma once

#include <deque>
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
  };
  struct Battle {
    RoomPlan plan;
    // Once the relay has seen the end.
    std::optional<End> end;
  };

  // Reports come within minutes of a battle's end; this is many rounds of every player.
  static constexpr size_t kRememberedBattles = 256;

  explicit Admissions(Standin& standin);

  // Null for a battle that it does not know.
  const Battle* Find(const std::string& battleId) const;
  // The player's group in that battle, or 0 for one who did not play it.
  static int GroupOf(const Battle& battle, int userId);
  static bool IsAudience(const Battle& battle, int userId);

 private:
  Battle* FindOpen(const std::string& battleId);

  std::deque<Battle> m_battles;
};

}  // namespace varnex::standin
