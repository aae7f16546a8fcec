#pragma once

#include <map>
#include <optional>
#include <string>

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

// A line of a kept ranking, a player's or a guild's.
struct RankedLine {
  // The user's or the guild's.
  int id = 0;
  int points = 0;
  // 1 and up; lines with equal points share one.
  int place = 0;
  // 0 and up, the position in the order of the ranking.
  int position = 0;
};

// The page of a kept ranking that begins at `offset`, and the line of one id there, or none.
// Need a transaction.
std::vector<RankedLine> BoardPage(Store& store, const std::string& board, int offset, int limit);
std::optional<RankedLine> BoardLine(Store& store, const std::string& board, int id);

// The seasons that a span covers, the season in force last. Needs a transaction.
std::vector<int> SeasonsOf(GameServer& server, int seasonId, common::RankingParamType span);

// The rankings are kept in the store, one board for each season and for each span of seasons that
// ends with one: everyone who has reached rank S1 and played a rank battle in those seasons, most
// points first, ties in the order of the user ids. Whatever changes a player's season results or
// best rank writes the player's lines anew with this. Needs a transaction.
void KeepStanding(const Account& account);
// The page of the ranking over those seasons that begins at `offset`. Needs a transaction.
std::vector<RankedLine> RankingPage(GameServer& server, const std::vector<int>& seasons, int offset,
                                    int limit);
// The player's line there, or none when unranked. Needs a transaction.
std::optional<RankedLine> RankedLineOf(GameServer& server, const std::vector<int>& seasons,
                                       int userId);
// Whether the season has paid the player, or found nothing to pay it, at a home summary once its
// ranking was final; it is not looked at again. Needs a transaction.
bool HasPaidSeason(const Account& player, int season);
// The player's place in the ranking of the season in play, or 0 when unranked or between
// seasons. Needs a transaction.
int SeasonPlaceOf(GameServer& server, int userId);

// The guild rankings are kept likewise, a board for each season: each guild with points there,
// most first, ties in the order of the guild ids. A change of a guild's members writes its lines
// anew with KeepGuildStanding, a change of a member's points in a season the lines of the member's
// guilds there with KeepGuildStandings. Need a transaction.
void KeepGuildStanding(GameServer& server, int guildId);
void KeepGuildStandings(const Account& member, int season);
// The boards' names.
std::string GuildBoardOf(int season);

// A guild's place and grade in a season's guild ranking; 0 for a guild without points there.
// Needs a transaction.
struct GuildPlace {
  int place = 0;
  int grade = 0;
};
GuildPlace GuildPlaceOf(GameServer& server, int guildId, int season);

}  // namespace varnex::standin
