// Battle rankings by season and over spans of seasons, and each player's finished seasons.
#include <filesystem>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/base/packed_content.h"
#include "engine/base/strings.h"
#include "masterdata/records/rows/season_rows.h"
#include "protocol/message/ranking.h"
#include "protocol/structure/battle_rank.h"
#include "protocol/structure/profile.h"
#include "protocol/structure/ranking.h"
#include "protocol/structure/user.h"
#include "standin/control.h"
#include "standin/game/account/guild_document.h"
#include "standin/game/battles/battle_reports.h"
#include "standin/game/commands.h"
#include "standin/game/rankings/season_records.h"
#include "standin/game/rankings/seasons.h"

namespace varnex::standin {
namespace {

using namespace message;
using common::RankingParamType;

// The number of seasons in a span, counting the one it ends with. INT_MAX stands for all of them,
// which works because SeasonsOf cuts it down to the seasons there are.
int SpanLength(RankingParamType span) {
  switch (span) {
    case RankingParamType::RANKING_PARAM_TYPE_SEASON_LAST3: return 3;
    case RankingParamType::RANKING_PARAM_TYPE_SEASON_LAST6: return 6;
    case RankingParamType::RANKING_PARAM_TYPE_SEASON_LAST12: return 12;
    case RankingParamType::RANKING_PARAM_TYPE_SEASON_ALL: return INT_MAX;
    default: return 1;
  }
}

// Each season alone, and each span that ends with one.
std::vector<std::vector<int>> RankedSpans(GameServer& server) {
  std::vector<std::vector<int>> spans;
  for (const SeasonRow& season : server.Tables().Rows<SeasonRow>()) {
    for (const RankingParamType span : {RankingParamType::RANKING_PARAM_TYPE_NONE,
                                        RankingParamType::RANKING_PARAM_TYPE_SEASON_ALL,
                                        RankingParamType::RANKING_PARAM_TYPE_SEASON_LAST3,
                                        RankingParamType::RANKING_PARAM_TYPE_SEASON_LAST6,
                                        RankingParamType::RANKING_PARAM_TYPE_SEASON_LAST12}) {
      std::vector<int> seasons = SeasonsOf(server, season.id, span);
      // Early seasons give the same list for several spans: with seasons 1 and 2, both the last
      // three and all of them are {2, 1} for season 2. Keeping one copy means that KeepStanding
      // scores each board once.
      if (!seasons.empty() && std::ranges::find(spans, seasons) == spans.end())
        spans.push_back(std::move(seasons));
    }
  }
  return spans;
}

// Names the board after its seasons in the order given, so {3, 2, 1} becomes "ranking 3 2 1".
// Callers must pass the newest first, as SeasonsOf returns them, or they name a different board.
std::string BoardOf(const std::vector<int>& seasons) {
  return fmt::format("ranking {}", fmt::join(seasons, " "));
}

// The place is shared by equal points, while rankValue is the 0-based position, which differs for
// each line: two players tied at the top both have ranking 1, with rankValue 0 and 1.
Ptr<structure::RankingInfo> LineOf(GameServer& server, const RankedLine& ranked) {
  return MakePtr<structure::RankingInfo>(
      structure::RankingInfo{.ranking = ranked.place,
                             .point = ranked.points,
                             .profile = server.AccountOf(ranked.id).Profile(),
                             .rankValue = ranked.position});
}

void GetBattleRanking(const Call& call, const ReqGetBattleRanking& request,
                      ResGetBattleRanking& answer) {
  const auto own = RankedLineOf(
      call.server, SeasonsOf(call.server, request.season_id, request.rankParamType), call.userId);
  // A season not in the table gives an empty span and so no line, just as for a player who is not
  // ranked; both get the profile alone.
  answer.rankingInfo =
      own ? LineOf(call.server, *own)
          : MakePtr<structure::RankingInfo>(structure::RankingInfo{.profile = call.Me().Profile()});
}

void GetBattleRankingList(const Call& call, const ReqGetBattleRankingList& request,
                          ResGetBattleRankingList& answer) {
  Require(request.offset >= 0 && request.limit >= 0);
  const std::vector<int> seasons = SeasonsOf(call.server, request.season_id, request.rankParamType);
  for (const RankedLine& ranked :
       RankingPage(call.server, seasons, request.offset, request.limit)) {
    answer.rankingInfo.push_back(LineOf(call.server, ranked));
  }
}

// The players followed, or the followers, each with a place or with 0 for none.
void GetFriendBattleRankingList(const Call& call, const ReqGetFriendBattleRankingList& request,
                                ResGetFriendBattleRankingList& answer) {
  const std::vector<int> seasons = SeasonsOf(call.server, request.season_id, request.rankParamType);
  const Relations& relations = call.Me().State<Relations>();
  const std::set<int>& others = request.is_follower ? relations.followers : relations.follows;
  // The set is walked by ascending user id, so the answer is not in order of place.
  for (const int userId : others) {
    if (!call.server.HasAccount(userId)) continue;
    const auto ranked = RankedLineOf(call.server, seasons, userId);
    answer.rankingInfo.push_back(ranked ? LineOf(call.server, *ranked)
                                        : MakePtr<structure::RankingInfo>(structure::RankingInfo{
                                              .profile = call.server.AccountOf(userId).Profile()}));
  }
}

// Seasons whose results are final, newest first.
void GetSeasonHistory(const Call& call, const ReqGetSeasonHistory& request,
                      ResGetSeasonHistory& answer) {
  // A negative offset or limit is refused; a limit of 0 passes and gives an empty list.
  Require(request.offset >= 0 && request.limit >= 0);
  // An id of 0 asks for the caller's own history.
  const int userId = request.user_id == 0 ? call.userId : request.user_id;
  Require(call.server.HasAccount(userId));
  const SeasonRecords& own = call.server.GetStore().Read<SeasonRecords>(userId);
  std::vector<SeasonRow> seasons = call.server.Tables().Rows<SeasonRow>();
  std::ranges::stable_sort(seasons, std::ranges::greater{}, &SeasonRow::end02);
  const DateTicks now = call.server.Date().Ticks();
  int skipped = 0;
  for (const SeasonRow& season : seasons) {
    // Besides being over, a season must have a points entry for this player, which is also what
    // lets points.at below succeed.
    if (season.end01 > now || !own.points.contains(season.id)) continue;
    // The offset counts only seasons that passed the check above. With five of them, an offset of
    // 2 and a limit of 2, the first two are skipped, the third and fourth are listed and the fifth
    // ends the loop.
    if (skipped++ < request.offset) continue;
    if (std::ssize(answer.list) >= request.limit) break;
    // The place comes from the board of this season alone, and is 0 for a player with points who
    // is not on it.
    const auto ranked = RankedLineOf(call.server, {season.id}, userId);
    answer.list.push_back(
        MakePtr<ResGetSeasonHistory::SeasonHistory>(ResGetSeasonHistory::SeasonHistory{
            .seasonId = season.id,
            .rank = ranked ? ranked->place : 0,
            .point = own.points.at(season.id),
            .battle_count = own.battles.contains(season.id) ? own.battles.at(season.id) : 0,
            .win_count = own.wins.contains(season.id) ? own.wins.at(season.id) : 0}));
  }
}

// A rank battle counts towards the season in play, with the points that the player has after it.
void CountRankBattle(const Account& player, const ReqFinishBattle& report, ResFinishBattle&) {
  if (report.isAudience || report.battleType != common::BattleType::BATTLE_TYPE_RANKING) return;
  const int season = OpenSeasonId(player.Server());
  // With no season open, the battle leaves records and boards as they were.
  if (season == 0) return;
  SeasonRecords& records = player.State<SeasonRecords>();
  // The points are replaced, because battlePoint is already a running total, while battles and
  // wins are counted up by one.
  records.points[season] = player.User().battlePoint;
  ++records.battles[season];
  records.wins[season] += report.result == common::BattleResult::BATTLE_RESULT_WIN;
  // Both calls read the season records back to work out the boards, so they must come after the
  // changes above.
  KeepStanding(player);
  KeepGuildStandings(player, season);
}

// Reads one argument as a whole number; a missing one and one that does not parse both end in the
// same usage message.
int Number(const Arguments& arguments, size_t index) {
  const std::optional<int> number =
      index < arguments.size() ? ParseInt(arguments[index]) : std::nullopt;
  if (!number) throw std::invalid_argument("say USER_ID SEASON_ID POINTS BATTLES WINS");
  return *number;
}

// What a result set at the console brings the player: its place in the season's ranking, or why it
// has none, and whether the season has paid the player already, so that a line that can pay
// nothing says so.
std::string StandingText(const Account& player, int season) {
  const auto ranked = RankedLineOf(player.Server(), {season}, player.Id());
  std::string text =
      ranked ? fmt::format("{}: place {} in season {}\n", player.Id(), ranked->place, season)
             : fmt::format("{}: no place in season {}: the rankings take players from rank S1\n",
                           player.Id(), season);
  if (HasPaidSeason(player, season)) {
    text += fmt::format("season {} has paid {} already and pays it nothing more\n", season,
                        player.Id());
  }
  return text;
}

// Writes a player's result in a season, as battles there would have.
std::string SetSeasonRecord(Standin& standin, const Arguments& arguments) {
  GameServer& server = standin.Get<GameServer>();
  std::string told;
  server.GetStore().Transaction([&] {
    const int season = Number(arguments, 1);
    // Without this check a mistyped season would leave a record that belongs to no board.
    if (!server.Tables().Find(&SeasonRow::id, season))
      throw std::invalid_argument(fmt::format("no season {}", season));
    const Account player = server.AccountOf(Number(arguments, 0));
    SeasonRecords& records = player.State<SeasonRecords>();
    records.points[season] = Number(arguments, 2);
    records.battles[season] = Number(arguments, 3);
    records.wins[season] = Number(arguments, 4);
    KeepStanding(player);
    KeepGuildStandings(player, season);
    // Asked for last, once the boards hold the new result, so that the place told is the new one.
    told = StandingText(player, season);
  });
  return told;
}

// The rankings that the season table makes, and which the store keeps; a store that kept others,
// or none, as one from before the kept rankings, has them written anew from every account as the
// stand-in starts.
struct KeptRankings {
  static constexpr const char* kKind = "kept rankings";
  auto Fields() { return std::tie(boards); }

  // The names of all boards, one to a line, as they were when the boards were last written anew.
  std::string boards;
};

void KeepRankings(Standin& standin) {
  // A stand-in that starts before its content is published keeps its boards at the next start
  // that has the tables; until then each player's own lines are written as results come.
  if (!std::filesystem::exists(standin.GetOptions().content / PackedContent::kEverything)) return;
  GameServer& server = standin.Get<GameServer>();
  Store& store = server.GetStore();
  store.Transaction([&] {
    std::string boards;
    // The order of the names matters as well: the whole text is compared below, so listing the
    // same boards in another order also causes a rebuild.
    for (const std::vector<int>& seasons : RankedSpans(server)) boards += BoardOf(seasons) + "\n";
    for (const SeasonRow& season : server.Tables().Rows<SeasonRow>())
      boards += GuildBoardOf(season.id) + "\n";
    std::string& kept = store.Get<KeptRankings>().boards;
    // The usual start ends here, with the boards left as they are. A season added to the table
    // brings new names and goes on to the rebuild.
    if (kept == boards) return;
    kept = boards;
    // Clearing comes first, so that boards whose names are no longer in use do not linger; every
    // account and every guild is then scored again from its records.
    store.ClearBoards();
    for (const int userId : server.UserIds()) KeepStanding(server.AccountOf(userId));
    for (const int64_t guildId : store.Ids<GuildDocument>())
      KeepGuildStanding(server, static_cast<int>(guildId));
  });
}

const bool kRegistered =
    RegisterServiceStarter(KeepRankings) && Handle(GetBattleRanking) &&
    Handle(GetBattleRankingList) && Handle(GetFriendBattleRankingList) &&
    Handle(GetSeasonHistory) && OnBattleReported(CountRankBattle) &&
    RegisterCommand("season", "USER_ID SEASON_ID POINTS BATTLES WINS: sets a season's result",
                    SetSeasonRecord);

}  // namespace

// Takes the ids up to seasonId, newest first, and cuts them to the span's length. With seasons 1,
// 2, 3 and 5, the last three ending with 5 are {5, 3, 2}: the span counts seasons that exist, not
// consecutive numbers.
std::vector<int> SeasonsOf(GameServer& server, int seasonId, RankingParamType span) {
  std::vector<int> ids;
  for (const SeasonRow& season : server.Tables().Rows<SeasonRow>()) {
    if (season.id <= seasonId) ids.push_back(season.id);
  }
  std::ranges::sort(ids, std::ranges::greater{});
  // The newest id left must be the one asked for. Asking for 4 among 1, 2, 3 and 5 leaves 3 in
  // front, so the span is empty instead of quietly ending with season 3.
  if (ids.empty() || ids.front() != seasonId) return {};
  // The min keeps resize from growing the list, which would pad it with seasons of id 0.
  ids.resize(std::min<size_t>(ids.size(), static_cast<size_t>(SpanLength(span))));
  return ids;
}

// Scores the account on every board and not just on one season's, since a season's points also
// count in the spans of later seasons that include it. It reads the season records, so these must
// be up to date before the call.
void KeepStanding(const Account& account) {
  GameServer& server = account.Server();
  // The game tells a player below S1 that the rank opens the season ranking.
  const bool isRanked =
      account.StoredUser().mostBattleRank >= structure::BattleRank::BATTLE_RANK_S1;
  const SeasonRecords& records = server.GetStore().Read<SeasonRecords>(account.Id());
  for (const std::vector<int>& seasons : RankedSpans(server)) {
    // Empty until a season of the span has a result, which keeps a player with a total of 0 apart
    // from one who has not played. With 1200 points in season 5 and 800 in season 3, the span {5,
    // 3, 2} gives 2000. An account below S1 stays empty on every board.
    std::optional<int64_t> points;
    for (const int season : seasons) {
      const auto found = records.points.find(season);
      if (isRanked && found != records.points.end()) points = points.value_or(0) + found->second;
    }
    server.GetStore().Score(BoardOf(seasons), account.Id(), points);
  }
}

// Reads lines from a 0-based offset and gives each its place, where equal points share one and the
// next lower points skip ahead. For 900, 800, 800 and 700 the places are 1, 2, 2 and 4.
std::vector<RankedLine> BoardPage(Store& store, const std::string& board, int offset, int limit) {
  std::vector<RankedLine> page;
  // The visitor adds a line before it looks at the limit, so without this a limit of 0 would
  // return one line.
  if (limit <= 0) return page;
  store.VisitBoard(board, offset, [&](int64_t id, int64_t points) {
    const int position = offset + static_cast<int>(page.size());
    int place = position + 1;
    // The first line may tie with lines before the page, so its place has to be counted on the
    // board. Starting at offset 2 in the example above, one line is above 800, which gives place 2
    // and not 3. Later lines need only the line before them.
    if (page.empty()) {
      place = static_cast<int>(store.CountAbove(board, points)) + 1;
    } else if (page.back().points == points) {
      place = page.back().place;
    }
    page.push_back({.id = static_cast<int>(id),
                    .points = static_cast<int>(points),
                    .place = place,
                    .position = position});
    return std::ssize(page) < limit;
  });
  return page;
}

// The same place and position that BoardPage would give the line, found without reading a page.
// CountAbove goes by points alone, so ties share a place; CountAhead also takes the id, so tied
// lines still have separate positions.
std::optional<RankedLine> BoardLine(Store& store, const std::string& board, int id) {
  const std::optional<int64_t> points = store.ScoreOn(board, id);
  if (!points) return std::nullopt;
  return RankedLine{.id = id,
                    .points = static_cast<int>(*points),
                    .place = static_cast<int>(store.CountAbove(board, *points)) + 1,
                    .position = static_cast<int>(store.CountAhead(board, *points, id))};
}

std::vector<RankedLine> RankingPage(GameServer& server, const std::vector<int>& seasons, int offset,
                                    int limit) {
  // An empty span would otherwise be turned into a board name with no seasons in it.
  if (seasons.empty()) return {};
  return BoardPage(server.GetStore(), BoardOf(seasons), offset, limit);
}

std::optional<RankedLine> RankedLineOf(GameServer& server, const std::vector<int>& seasons,
                                       int userId) {
  if (seasons.empty()) return std::nullopt;
  return BoardLine(server.GetStore(), BoardOf(seasons), userId);
}

// The result is 0 both when no season is open and when the player has no line in the open one.
int SeasonPlaceOf(GameServer& server, int userId) {
  const int season = OpenSeasonId(server);
  if (season == 0) return 0;
  const auto ranked = RankedLineOf(server, {season}, userId);
  return ranked ? ranked->place : 0;
}

}  // namespace varnex::standin
