#pragma once

#include <map>
#include <optional>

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

// The rankings are kept in the store, one board for each season and for each span of seasons that
// ends with one: everyone who has reached rank S1 and played a rank battle in those seasons, most
// points first, ties in the order of the user ids. Whatever changes a player's season results or
// best rank writes the player's lines anew with this. Needs a transaction.
void KeepStanding(const Account& account);
// The page of the ranking over those seasons that begins at `offset`. Needs a transaction.
std::vector<RankedPlayer> RankingPage(GameServer& server, const std::vector<int>& seasons,
                                      int offset, int limit);
// The player's line there, or none when unranked. Needs a transaction.
std::optional<RankedPlayer> RankedLineOf(GameServer& server, const std::vector<int>& seasons,
                                         int userId);
// The player's place in the ranking of the season in play, or 0 when unranked or between
// seasons. Needs a transaction.
int SeasonPlaceOf(GameServer& server, int userId);

// A guild's place and grade in a season's guild ranking; 0 for a guild without points there.
// Needs a transaction.
struct GuildPlace {
  int place = 0;
  int grade = 0;
};
GuildPlace GuildPlaceOf(GameServer& server, int guildId, int season);

}  // namespace varnex::standin
