// The guilds' season ranking: a guild's points are its members' season points, each member's at
// the rate of the band that the member's place in the guild falls in.
#include <fmt/format.h>

#include "masterdata/records/rows/season_rows.h"
#include "masterdata/records/schedule.h"
#include "protocol/message/guild_ranking.h"
#include "protocol/structure/guild_ranking.h"
#include "protocol/structure/user.h"
#include "standin/game/account/guild_document.h"
#include "standin/game/commands.h"
#include "standin/game/limits.h"
#include "standin/game/rankings/season_records.h"
#include "standin/game/rankings/seasons.h"

namespace varnex::standin {
namespace {

using namespace message;

// A member's raw season points, before a band's rate is applied.
struct MemberPoints {
  int userId = 0;
  int points = 0;
};

// Points, place and grade all stay 0 for a guild without a line on the season's board; places on a
// board start at 1.
struct GuildStanding {
  int guildId = 0;
  int points = 0;
  int place = 0;
  int grade = 0;
};

// Most points first.
std::vector<MemberPoints> MembersOf(GameServer& server, const GuildDocument& guild, int season) {
  std::vector<MemberPoints> members;
  for (const auto& [userId, joined] : guild.members) {
    // A member without an account takes no place, so those below move up. A member with an account
    // but no result in the season stays in the list with 0 points.
    if (!server.HasAccount(userId)) continue;
    const SeasonRecords& records = server.GetStore().Read<SeasonRecords>(userId);
    const auto points = records.points.find(season);
    members.push_back({userId, points == records.points.end() ? 0 : points->second});
  }
  // Stable, so members with equal points keep the order of guild.members, which then decides the
  // band each falls in.
  std::ranges::stable_sort(members, std::ranges::greater{}, &MemberPoints::points);
  return members;
}

// Walks the places of each band, counted from 1 with both ends included, and stops at the last
// member. With points of 1000, 500 and 300, a band of places 1 to 1 at rate 1.0 and one of places
// 2 to 5 at 0.5 give 1000 + 250 + 150 = 1400. A member whose place lies in no band adds nothing.
int GuildPointsOf(GameServer& server, const GuildDocument& guild, int season) {
  const std::vector<MemberPoints> members = MembersOf(server, guild, season);
  float total = 0;
  for (const SeasonGuildScoreRow& band : server.Tables().Rows<SeasonGuildScoreRow>()) {
    for (int place = band.rank_start; place <= band.rank_end && place <= std::ssize(members);
         ++place) {
      total += static_cast<float>(members[place - 1].points) * band.rate;
    }
  }
  // The fraction is dropped once, from the sum and not from each member's share.
  return static_cast<int>(total);
}

// The first row whose range holds the place decides; without one the grade is 0.
int GradeOf(GameServer& server, int place) {
  for (const SeasonGuildGradeRow& row : server.Tables().Rows<SeasonGuildGradeRow>()) {
    if (row.rank_start <= place && place <= row.rank_end) return row.rank_grade;
  }
  return 0;
}

// The guild's line in the season's kept ranking; a dissolved guild keeps its line.
GuildStanding StandingOf(GameServer& server, int guildId, int season) {
  const auto line = BoardLine(server.GetStore(), GuildBoardOf(season), guildId);
  if (!line) return {.guildId = guildId};
  return {.guildId = guildId,
          .points = line->points,
          .place = line->place,
          .grade = GradeOf(server, line->place)};
}

// Recounts the guild from its members' records and hands the result to the season's board. The
// points stay empty when the guild has no document or its total is 0, so such a guild is passed on
// as having no score, not a score of 0.
void KeepGuildStanding(GameServer& server, int guildId, int season) {
  Store& store = server.GetStore();
  std::optional<int64_t> points;
  if (store.Has<GuildDocument>(guildId)) {
    const int total = GuildPointsOf(server, store.Read<GuildDocument>(guildId), season);
    if (total > 0) points = total;
  }
  store.Score(GuildBoardOf(season), guildId, points);
}

// The season in play, or the last one that has begun.
int CurrentSeasonId(GameServer& server) {
  const SeasonRow* latest = LatestSeason(server);
  return latest ? latest->id : 0;
}

// Looks for the guild's document and not at isDissolved, so a dissolved guild whose document is
// still kept can be opened.
const GuildDocument& GuildAt(const Call& call, int guildId) {
  Require(guildId > 0 && call.server.GetStore().Has<GuildDocument>(guildId),
          packet::Result::ERROR_GUILD_DISSOLVED);
  return call.server.GetStore().Get<GuildDocument>(guildId);
}

// Without a guild, the top; with one, the page around it.
void GetGuildRankingList(const Call& call, const ReqGetGuildRankingList& request,
                         ResGetGuildRankingList& answer) {
  Require(request.offset >= 0 && request.limit >= 0);
  Store& store = call.server.GetStore();
  const std::string board = GuildBoardOf(CurrentSeasonId(call.server));
  int first = request.offset;
  if (request.guildId != 0) {
    const auto own = BoardLine(store, board, request.guildId);
    // The request's offset is dropped here in favour of the guild's own 0-based position. At
    // position 7 with a limit of 5 the page starts at 7 - 2 = 5 and runs to 9, with the guild in
    // the middle. Near the top, or without a line, it starts at 0.
    first = std::max(0, (own ? own->position : 0) - request.limit / 2);
  }
  for (const RankedLine& line : BoardPage(store, board, first, request.limit)) {
    // A line whose guild has no document is left out, so the answer can be shorter than the limit;
    // the other lines keep their places from the board.
    if (!store.Has<GuildDocument>(line.id)) continue;
    const GuildDocument& guild = store.Read<GuildDocument>(line.id);
    answer.guildRankingInfos.push_back(MakePtr<structure::GuildRankingInfo>(
        structure::GuildRankingInfo{.ranking = line.place,
                                    .rankGrade = GradeOf(call.server, line.place),
                                    .guildId = line.id,
                                    .guildName = ShownText(guild.name),
                                    .guildIconId = guild.iconId,
                                    .guildPoint = line.points,
                                    .isCloseGuild = guild.isDissolved}));
  }
}

void GetGuildPersonalRankingList(const Call& call, const ReqGetGuildPersonalRankingList& request,
                                 ResGetGuildPersonalRankingList& answer) {
  const GuildDocument& guild = GuildAt(call, request.guildId);
  const GuildStanding standing = StandingOf(call.server, request.guildId, request.seasonId);
  answer.guildName = ShownText(guild.name);
  answer.guildIconId = guild.iconId;
  answer.guildRankGrade = standing.grade;
  answer.guildRanking = standing.place;
  answer.guildPoint = standing.points;
  // The stand-in totals as it is asked.
  answer.lastAggregateDate = call.server.Now();
  // The flag hides the list from outsiders only. The guild's heading is filled in before the
  // return, so they still get its name, place and points.
  answer.isHideMember = guild.isHideMember && !guild.members.contains(call.userId);
  if (answer.isHideMember) return;
  // Members are numbered straight through, so equal points get different places here, unlike on
  // the boards. These are the same places that GuildPointsOf matches against the bands, while the
  // points shown are without the rate.
  int place = 0;
  for (const MemberPoints& member : MembersOf(call.server, guild, request.seasonId)) {
    const Ptr<structure::User> user = call.server.AccountOf(member.userId).PublicUserRecord();
    answer.guildPersonalRankingInfos.push_back(MakePtr<structure::GuildPersonalRankingInfo>(
        structure::GuildPersonalRankingInfo{.ranking = ++place,
                                            .battlePoint = member.points,
                                            .userId = member.userId,
                                            .userName = user->name,
                                            .iconNo = user->iconNo,
                                            .battleRank = user->battleRank}));
  }
}

// The seasons that have begun, the latest first.
void GetGuildRankingHistoryList(const Call& call, const ReqGetGuildRankingHistoryList& request,
                                ResGetGuildRankingHistoryList& answer) {
  const GuildDocument& guild = GuildAt(call, request.guildId);
  const int current = CurrentSeasonId(call.server);
  // The heading shows the grade of the latest season to have begun, whatever the history below
  // holds.
  const GuildStanding now = StandingOf(call.server, request.guildId, current);
  answer.guildIconId = guild.iconId;
  answer.guildName = ShownText(guild.name);
  answer.guildRankGrade = now.grade;
  std::vector<SeasonRow> seasons = call.server.Tables().Rows<SeasonRow>();
  std::ranges::stable_sort(seasons, std::ranges::greater{}, &SeasonRow::start00);
  for (const SeasonRow& season : seasons) {
    if (season.start00 > call.server.Date().Ticks()) continue;
    // A season in which the guild has no line is still listed, with zeros for points, place and
    // grade.
    const GuildStanding standing = StandingOf(call.server, request.guildId, season.id);
    answer.historyInfos.push_back(MakePtr<structure::GuildRankingHistoryInfo>(
        structure::GuildRankingHistoryInfo{.seasonId = season.id,
                                           .ranking = standing.place,
                                           .iconId = guild.iconId,
                                           .point = standing.points,
                                           .rankGrade = standing.grade}));
  }
}

// The handlers register during static initialisation. The && stops at the first one that returns
// false, and those after it are then not registered.
const bool kRegistered = Handle(GetGuildRankingList) && Handle(GetGuildPersonalRankingList) &&
                         Handle(GetGuildRankingHistoryList);

}  // namespace

// Writers and readers meet on a board through this name alone. KeepRankings also compares it with
// the names kept in the store, so a changed format leads to all boards being rebuilt at the next
// start.
std::string GuildBoardOf(int season) { return fmt::format("guild ranking {}", season); }

// Rewrites the guild's line for every season in the table, as needed once the boards have been
// cleared.
void KeepGuildStanding(GameServer& server, int guildId) {
  for (const SeasonRow& season : server.Tables().Rows<SeasonRow>())
    KeepGuildStanding(server, guildId, season.id);
}

// Call this after the member's season record has been changed, since the guild's total is summed
// afresh from those records.
void KeepGuildStandings(const Account& member, int season) {
  Store& store = member.Server().GetStore();
  for (const int guildId : store.Read<MemberGuilds>(member.Id()).ids) {
    // An id in the member's own list is not enough: the guild must still have its document and
    // name the player among its members.
    if (store.Has<GuildDocument>(guildId) &&
        store.Read<GuildDocument>(guildId).members.contains(member.Id())) {
      KeepGuildStanding(member.Server(), guildId, season);
    }
  }
}

GuildPlace GuildPlaceOf(GameServer& server, int guildId, int season) {
  const GuildStanding standing = StandingOf(server, guildId, season);
  return {.place = standing.place, .grade = standing.grade};
}

// Counts from the members' records instead of reading the boards, so the answer does not depend on
// a line having been written. One begun season with a whole point is enough.
bool IsRanked(GameServer& server, const GuildDocument& guild) {
  for (const SeasonRow& season : server.Tables().Rows<SeasonRow>()) {
    if (season.start00 <= server.Date().Ticks() && GuildPointsOf(server, guild, season.id) > 0)
      return true;
  }
  return false;
}

}  // namespace varnex::standin
