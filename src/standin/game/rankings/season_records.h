#pragma once

#include <map>

#include "protocol/common/ranking.h"
#include "standin/game/account.h"

namespace varnex::standin {

// A player's results in each season of rank battles.
struct SeasonRecords {
  static constexpr const char* kKind = "season records";
  auto Fields() { return std::tie(points, battles, wins); }

  // By season id.
  std::map<int, int> points;
  std::map<int, int> battles;
  std::map<int, int> wins;
};

// A player's line in a ranking over some seasons.
struct RankedPlayer {
  int userId = 0;
  int points = 0;
  // 1 and up; players with equal points share one.
  int place = 0;
  // 0 and up, the position in the order of the ranking.
  int position = 0;
};

// The seasons that a span covers, the season in force last. Needs a transaction.
std::vector<int> SeasonsOf(GameServer& server, int seasonId, common::RankingParamType span);
// Everyone who has reached rank S1 and played a rank battle in those seasons, most points first;
// ties keep the order of the user ids.
std::vector<RankedPlayer> RankingOf(GameServer& server, const std::vector<int>& seasons);
// The player's place in the ranking of the season in play, or 0 when unranked or between
// seasons. Needs a transaction.
int SeasonPlaceOf(GameServer& server, int userId);

}  // namespace varnex::standin
