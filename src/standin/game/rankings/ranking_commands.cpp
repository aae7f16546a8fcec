// Battle rankings by season and over spans of seasons, and each player's finished seasons.
#include <fmt/format.h>

#include "engine/base/strings.h"
#include "masterdata/records/rows/season_rows.h"
#include "masterdata/records/schedule.h"
#include "protocol/message/ranking.h"
#include "protocol/structure/battle_rank.h"
#include "protocol/structure/profile.h"
#include "protocol/structure/ranking.h"
#include "protocol/structure/user.h"
#include "standin/control.h"
#include "standin/game/battles/battle_reports.h"
#include "standin/game/commands.h"
#include "standin/game/rankings/season_records.h"

namespace varnex::standin {
namespace {

using namespace message;
using common::RankingParamType;

int SpanLength(RankingParamType span) {
  switch (span) {
    case RankingParamType::RANKING_PARAM_TYPE_SEASON_LAST3: return 3;
    case RankingParamType::RANKING_PARAM_TYPE_SEASON_LAST6: return 6;
    case RankingParamType::RANKING_PARAM_TYPE_SEASON_LAST12: return 12;
    case RankingParamType::RANKING_PARAM_TYPE_SEASON_ALL: return INT_MAX;
    default: return 1;
  }
}

Ptr<structure::RankingInfo> LineOf(GameServer& server, const RankedPlayer& ranked) {
  return MakePtr<structure::RankingInfo>(
      structure::RankingInfo{.ranking = ranked.place,
                             .point = ranked.points,
                             .profile = server.AccountOf(ranked.userId).Profile(),
                             .rankValue = ranked.position});
}

void GetBattleRanking(const Call& call, const ReqGetBattleRanking& request,
                      ResGetBattleRanking& answer) {
  const auto ranking =
      RankingOf(call.server, SeasonsOf(call.server, request.season_id, request.rankParamType));
  const auto own = std::ranges::find(ranking, call.userId, &RankedPlayer::userId);
  answer.rankingInfo =
      own == ranking.end()
          ? MakePtr<structure::RankingInfo>(structure::RankingInfo{.profile = call.Me().Profile()})
          : LineOf(call.server, *own);
}

void GetBattleRankingList(const Call& call, const ReqGetBattleRankingList& request,
                          ResGetBattleRankingList& answer) {
  Require(request.offset >= 0 && request.limit >= 0);
  const auto ranking =
      RankingOf(call.server, SeasonsOf(call.server, request.season_id, request.rankParamType));
  for (int at = request.offset; at < std::ssize(ranking) && at < request.offset + request.limit;
       ++at) {
    answer.rankingInfo.push_back(LineOf(call.server, ranking[at]));
  }
}

// The players followed, or the followers, each with a place or with 0 for none.
void GetFriendBattleRankingList(const Call& call, const ReqGetFriendBattleRankingList& request,
                                ResGetFriendBattleRankingList& answer) {
  const auto ranking =
      RankingOf(call.server, SeasonsOf(call.server, request.season_id, request.rankParamType));
  const Relations& relations = call.Me().State<Relations>();
  const std::set<int>& others = request.is_follower ? relations.followers : relations.follows;
  for (const int userId : others) {
    if (!call.server.HasAccount(userId)) continue;
    const auto ranked = std::ranges::find(ranking, userId, &RankedPlayer::userId);
    answer.rankingInfo.push_back(ranked == ranking.end()
                                     ? MakePtr<structure::RankingInfo>(structure::RankingInfo{
                                           .profile = call.server.AccountOf(userId).Profile()})
                                     : LineOf(call.server, *ranked));
  }
}

// Seasons whose results are final, newest first.
void GetSeasonHistory(const Call& call, const ReqGetSeasonHistory& request,
                      ResGetSeasonHistory& answer) {
  Require(request.offset >= 0 && request.limit >= 0);
  const int userId = request.user_id == 0 ? call.userId : request.user_id;
  Require(call.server.HasAccount(userId));
  const SeasonRecords& own = call.server.AccountOf(userId).State<SeasonRecords>();
  std::vector<SeasonRow> seasons = call.server.Tables().Rows<SeasonRow>();
  std::ranges::stable_sort(seasons, std::ranges::greater{}, &SeasonRow::end02);
  const DateTicks now = call.server.Date().Ticks();
  int skipped = 0;
  for (const SeasonRow& season : seasons) {
    if (season.end01 > now || !own.points.contains(season.id)) continue;
    if (skipped++ < request.offset) continue;
    if (std::ssize(answer.list) >= request.limit) break;
    const auto ranking = RankingOf(call.server, {season.id});
    const auto ranked = std::ranges::find(ranking, userId, &RankedPlayer::userId);
    answer.list.push_back(
        MakePtr<ResGetSeasonHistory::SeasonHistory>(ResGetSeasonHistory::SeasonHistory{
            .seasonId = season.id,
            .rank = ranked == ranking.end() ? 0 : ranked->place,
            .point = own.points.at(season.id),
            .battle_count = own.battles.contains(season.id) ? own.battles.at(season.id) : 0,
            .win_count = own.wins.contains(season.id) ? own.wins.at(season.id) : 0}));
  }
}

// 0 between two seasons.
int OpenSeasonId(GameServer& server) {
  for (const SeasonRow& season : server.Tables().Rows<SeasonRow>()) {
    const auto phase = Schedule::PhaseOf(season, server.Date().Ticks());
    if (phase == SeasonPhase::OPEN || phase == SeasonPhase::OPEN_BOOST) return season.id;
  }
  return 0;
}

// A rank battle counts towards the season in play, with the points that the player has after it.
void CountRankBattle(const Account& player, const ReqFinishBattle& report, ResFinishBattle&) {
  if (report.isAudience || report.battleType != common::BattleType::BATTLE_TYPE_RANKING) return;
  const int season = OpenSeasonId(player.Server());
  if (season == 0) return;
  SeasonRecords& records = player.State<SeasonRecords>();
  records.points[season] = player.User().battlePoint;
  ++records.battles[season];
  records.wins[season] += report.result == common::BattleResult::BATTLE_RESULT_WIN;
}

int Number(const Arguments& arguments, size_t index) {
  const std::optional<int> number =
      index < arguments.size() ? ParseInt(arguments[index]) : std::nullopt;
  if (!number) throw std::invalid_argument("say USER_ID SEASON_ID POINTS BATTLES WINS");
  return *number;
}

// Writes a player's result in a season, as battles there would have.
std::string SetSeasonRecord(Standin& standin, const Arguments& arguments) {
  GameServer& server = standin.Get<GameServer>();
  server.GetStore().Transaction([&] {
    const int season = Number(arguments, 1);
    SeasonRecords& records = server.AccountOf(Number(arguments, 0)).State<SeasonRecords>();
    records.points[season] = Number(arguments, 2);
    records.battles[season] = Number(arguments, 3);
    records.wins[season] = Number(arguments, 4);
  });
  return "";
}

const bool kRegistered =
    Handle(GetBattleRanking) && Handle(GetBattleRankingList) &&
    Handle(GetFriendBattleRankingList) && Handle(GetSeasonHistory) &&
    OnBattleReported(CountRankBattle) &&
    RegisterCommand("season", "USER_ID SEASON_ID POINTS BATTLES WINS: sets a season's result",
                    SetSeasonRecord);

}  // namespace

std::vector<int> SeasonsOf(GameServer& server, int seasonId, RankingParamType span) {
  std::vector<int> ids;
  for (const SeasonRow& season : server.Tables().Rows<SeasonRow>()) {
    if (season.id <= seasonId) ids.push_back(season.id);
  }
  std::ranges::sort(ids, std::ranges::greater{});
  if (ids.empty() || ids.front() != seasonId) return {};
  ids.resize(std::min<size_t>(ids.size(), static_cast<size_t>(SpanLength(span))));
  return ids;
}

std::vector<RankedPlayer> RankingOf(GameServer& server, const std::vector<int>& seasons) {
  std::vector<RankedPlayer> ranking;
  for (const int userId : server.UserIds()) {
    const Account account = server.AccountOf(userId);
    // The game tells a player below S1 that the rank opens the season ranking.
    if (account.User().mostBattleRank < structure::BattleRank::BATTLE_RANK_S1) continue;
    const SeasonRecords& records = account.State<SeasonRecords>();
    RankedPlayer player{.userId = userId};
    bool played = false;
    for (const int season : seasons) {
      if (!records.points.contains(season)) continue;
      played = true;
      player.points += records.points.at(season);
    }
    if (played) ranking.push_back(player);
  }
  std::ranges::stable_sort(ranking, std::ranges::greater{}, &RankedPlayer::points);
  for (int at = 0; at < std::ssize(ranking); ++at) {
    ranking[at].position = at;
    const bool tied = at > 0 && ranking[at].points == ranking[at - 1].points;
    ranking[at].place = tied ? ranking[at - 1].place : at + 1;
  }
  return ranking;
}

int SeasonPlaceOf(GameServer& server, int userId) {
  const int season = OpenSeasonId(server);
  if (season == 0) return 0;
  const std::vector<RankedPlayer> ranking = RankingOf(server, {season});
  const auto ranked = std::ranges::find(ranking, userId, &RankedPlayer::userId);
  return ranked == ranking.end() ? 0 : ranked->place;
}

}  // namespace varnex::standin
