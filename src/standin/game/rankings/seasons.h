#pragma once

#include "standin/game/account.h"

namespace varnex {
struct SeasonRow;
}  // namespace varnex

// The seasons of rank battles as the game server keeps them: which one is in force, and what a
// season's start does to a player's battle points.
namespace varnex::standin {

// The season whose rank battles are open, or 0 between two seasons.
int OpenSeasonId(GameServer& server);
// The season in force, as the client's season table answers it: the earliest-starting one that has
// not reached its end02. Null before the first and after the last.
const SeasonRow* SeasonInForce(GameServer& server);
// The season that has begun last, in play or not; null before the first.
const SeasonRow* LatestSeason(GameServer& server);
// The rank that the ladder of the season point rows gives a total of battle points.
structure::BattleRank RankOfPoints(PackedTables& tables, int points);
// The battle points at which the ladder begins the rank: those at which the rank below is left, 0
// for the lowest.
int FootOfRank(PackedTables& tables, int rank);

// Brings the account's battle points through the start of each season that has begun since they
// were last brought up, before any request of the account is served. A season whose row names a
// rank-reset picture resets them at its start by "SEASON_RANK_RESET": from rank param1 up, the
// points above the foot of that rank keep the share param2. A season without one keeps them.
// An account that was never brought up is taken as it stood at its last login.
void BringToSeason(const Account& account);

}  // namespace varnex::standin
