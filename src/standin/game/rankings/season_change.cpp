// A season's start: the reset of the players' battle points, and its tell to the home hub.

#include <algorithm>
#include <cmath>

#include "masterdata/records/rows/season_rows.h"
#include "masterdata/records/schedule.h"
#include "protocol/message/ranking.h"
#include "standin/game/commands.h"
#include "standin/game/rankings/seasons.h"
#include "standin/game/sessions.h"

namespace varnex::standin {
namespace {

using structure::BattleRank;

// The last season whose start an account's battle points were brought through, and what that
// start did to them.
struct SeasonStart {
  static constexpr const char* kKind = "season start";
  auto Fields() { return std::tie(season, pointsBefore, isChanged); }

  // 0: never brought up.
  int season = 0;
  // The points before the first reset of the last catch-up.
  int pointsBefore = 0;
  bool isChanged = false;
};

// The seasons in the order of their starts, as the client's table sorts them.
std::vector<const SeasonRow*> SeasonsByStart(GameServer& server) {
  std::vector<const SeasonRow*> seasons;
  for (const SeasonRow& season : server.Tables().Rows<SeasonRow>()) seasons.push_back(&season);
  std::ranges::stable_sort(seasons, {}, &SeasonRow::start00);
  return seasons;
}

// The last season to have started by then, or null.
const SeasonRow* LastStartedBy(const std::vector<const SeasonRow*>& seasons, DateTicks at) {
  const SeasonRow* started = nullptr;
  for (const SeasonRow* season : seasons) {
    if (season->start00 <= at) started = season;
  }
  return started;
}

int ResetPoints(PackedTables& tables, int points) {
  const int fromRank = ToInt(tables.Figure({"SEASON_RANK_RESET", 1}));
  const float kept = tables.Figure({"SEASON_RANK_RESET", 2});
  const int foot = FootOfRank(tables, fromRank);
  if (points <= foot) return points;
  return foot + static_cast<int>(std::floor(static_cast<float>(points - foot) * kept));
}

// Told for the season in force: whether its start changed the points, and what they were.
void GetRankResetInfo(const Call& call, const message::ReqGetRankResetInfo&,
                      message::ResGetRankResetInfo& answer) {
  const Account me = call.Me();
  const SeasonStart& start = call.server.GetStore().Read<SeasonStart>(me.Id());
  const SeasonRow* current = SeasonInForce(call.server);
  answer.isChangedBattlePoint = current && start.season == current->id && start.isChanged;
  answer.battlePointBeforeReset =
      answer.isChangedBattlePoint ? start.pointsBefore : me.User().battlePoint;
}

const bool kRegistered = Handle(GetRankResetInfo);

}  // namespace

int OpenSeasonId(GameServer& server) {
  for (const SeasonRow& season : server.Tables().Rows<SeasonRow>()) {
    const std::optional<SeasonPhase> phase = Schedule::PhaseOf(season, server.Date().Ticks());
    if (phase == SeasonPhase::OPEN || phase == SeasonPhase::OPEN_BOOST) return season.id;
  }
  return 0;
}

const SeasonRow* SeasonInForce(GameServer& server) {
  const DateTicks now = server.Date().Ticks();
  for (const SeasonRow* season : SeasonsByStart(server)) {
    if (Schedule::PhaseOf(*season, now)) return season;
  }
  return nullptr;
}

const SeasonRow* LatestSeason(GameServer& server) {
  return LastStartedBy(SeasonsByStart(server), server.Date().Ticks());
}

BattleRank RankOfPoints(PackedTables& tables, int points) {
  int rank = 0;
  for (const SeasonPointRow& row : tables.Rows<SeasonPointRow>()) {
    if (points >= row.rank_up) rank = std::max(rank, row.id + 1);
  }
  return std::min(static_cast<BattleRank>(rank), BattleRank::BATTLE_RANK_S9);
}

int FootOfRank(PackedTables& tables, int rank) {
  const SeasonPointRow* below = tables.Find(&SeasonPointRow::id, rank - 1);
  return below ? below->rank_up : 0;
}

void BringToSeason(const Account& account) {
  GameServer& server = account.Server();
  const std::vector<const SeasonRow*> seasons = SeasonsByStart(server);
  const SeasonRow* latest = LastStartedBy(seasons, server.Date().Ticks());
  const SeasonStart& kept = server.GetStore().Read<SeasonStart>(account.Id());
  if (!latest || kept.season == latest->id) return;

  const auto reached = std::ranges::find(seasons, kept.season, &SeasonRow::id);
  // A clock set back goes through no start a second time.
  if (reached != seasons.end() && (*reached)->start00 >= latest->start00) return;
  const structure::User& stored = account.User();
  const SeasonRow* from =
      reached != seasons.end()
          ? *reached
          : LastStartedBy(seasons, stored.lastLogin == 0
                                       ? server.Date().Ticks()
                                       : GameServer::DateOf(stored.lastLogin).Ticks());
  SeasonStart start{.season = latest->id, .pointsBefore = stored.battlePoint};
  int points = stored.battlePoint;
  for (const SeasonRow* season : seasons) {
    const bool isPassed = from && season->start00 <= from->start00;
    if (isPassed || season->start00 > latest->start00) continue;
    if (season->start_rank_reset_image_url != 0) points = ResetPoints(server.Tables(), points);
  }
  start.isChanged = points != start.pointsBefore;
  account.State<SeasonStart>() = start;
  if (!start.isChanged) return;
  structure::User& user = account.User();
  user.battlePoint = points;
  user.battleRank = RankOfPoints(server.Tables(), points);
  // A game signed in before the start holds the rank of before: the next screen that asks
  // whether its data is current is told to load it again. A sign-in clears this with the rest.
  Sessions::AskToReload(account);
}

}  // namespace varnex::standin
