// The guilds' season ranking: a guild's points are its members' season points, each member's at
// the rate of the band that the member's place in the guild falls in.
#include "masterdata/records/rows/season_rows.h"
#include "masterdata/records/schedule.h"
#include "protocol/message/guild_ranking.h"
#include "protocol/structure/guild_ranking.h"
#include "protocol/structure/user.h"
#include "standin/game/account/guild_document.h"
#include "standin/game/commands.h"
#include "standin/game/limits.h"
#include "standin/game/rankings/season_records.h"

namespace varnex::standin {
namespace {

using namespace message;

struct MemberPoints {
  int userId = 0;
  int points = 0;
};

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
    if (!server.HasAccount(userId)) continue;
    const SeasonRecords& records = server.AccountOf(userId).State<SeasonRecords>();
    const auto points = records.points.find(season);
    members.push_back({userId, points == records.points.end() ? 0 : points->second});
  }
  std::ranges::stable_sort(members, std::ranges::greater{}, &MemberPoints::points);
  return members;
}

int GuildPointsOf(GameServer& server, const GuildDocument& guild, int season) {
  const std::vector<MemberPoints> members = MembersOf(server, guild, season);
  float total = 0;
  for (const SeasonGuildScoreRow& band : server.Tables().Rows<SeasonGuildScoreRow>()) {
    for (int place = band.rank_start; place <= band.rank_end && place <= std::ssize(members);
         ++place) {
      total += static_cast<float>(members[place - 1].points) * band.rate;
    }
  }
  return static_cast<int>(total);
}

int GradeOf(GameServer& server, int place) {
  for (const SeasonGuildGradeRow& row : server.Tables().Rows<SeasonGuildGradeRow>()) {
    if (row.rank_start <= place && place <= row.rank_end) return row.rank_grade;
  }
  return 0;
}

// Every guild with points in the season, most first; dissolved guilds keep their line.
std::vector<GuildStanding> StandingsOf(GameServer& server, int season) {
  std::vector<GuildStanding> standings;
  for (const int64_t id : server.GetStore().Ids<GuildDocument>()) {
    const GuildDocument& guild = server.GetStore().Get<GuildDocument>(id);
    const int points = GuildPointsOf(server, guild, season);
    if (points > 0) standings.push_back({.guildId = static_cast<int>(id), .points = points});
  }
  std::ranges::stable_sort(standings, std::ranges::greater{}, &GuildStanding::points);
  for (int at = 0; at < std::ssize(standings); ++at) {
    const bool tied = at > 0 && standings[at].points == standings[at - 1].points;
    standings[at].place = tied ? standings[at - 1].place : at + 1;
    standings[at].grade = GradeOf(server, standings[at].place);
  }
  return standings;
}

GuildStanding StandingOf(GameServer& server, int guildId, int season) {
  for (const GuildStanding& standing : StandingsOf(server, season)) {
    if (standing.guildId == guildId) return standing;
  }
  return {.guildId = guildId};
}

// The season in play, or the last one that has begun.
int CurrentSeasonId(GameServer& server) {
  int current = 0;
  for (const SeasonRow& season : server.Tables().Rows<SeasonRow>()) {
    if (season.start00 <= server.Date().Ticks()) current = season.id;
  }
  return current;
}

const GuildDocument& GuildAt(const Call& call, int guildId) {
  Require(guildId > 0 && call.server.GetStore().Has<GuildDocument>(guildId),
          packet::Result::ERROR_GUILD_DISSOLVED);
  return call.server.GetStore().Get<GuildDocument>(guildId);
}

// Without a guild, the top; with one, the page around it.
void GetGuildRankingList(const Call& call, const ReqGetGuildRankingList& request,
                         ResGetGuildRankingList& answer) {
  Require(request.offset >= 0 && request.limit >= 0);
  const std::vector<GuildStanding> standings =
      StandingsOf(call.server, CurrentSeasonId(call.server));
  int first = request.offset;
  if (request.guildId != 0) {
    const auto own = std::ranges::find(standings, request.guildId, &GuildStanding::guildId);
    const int position = own == standings.end() ? 0 : static_cast<int>(own - standings.begin());
    first = std::max(0, position - request.limit / 2);
  }
  for (int at = first; at < std::ssize(standings) && at < first + request.limit; ++at) {
    const GuildStanding& standing = standings[at];
    const GuildDocument& guild = call.server.GetStore().Get<GuildDocument>(standing.guildId);
    answer.guildRankingInfos.push_back(MakePtr<structure::GuildRankingInfo>(
        structure::GuildRankingInfo{.ranking = standing.place,
                                    .rankGrade = standing.grade,
                                    .guildId = standing.guildId,
                                    .guildName = ShownText(guild.name),
                                    .guildIconId = guild.iconId,
                                    .guildPoint = standing.points,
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
  answer.isHideMember = guild.isHideMember && !guild.members.contains(call.userId);
  if (answer.isHideMember) return;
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
  const GuildStanding now = StandingOf(call.server, request.guildId, current);
  answer.guildIconId = guild.iconId;
  answer.guildName = ShownText(guild.name);
  answer.guildRankGrade = now.grade;
  std::vector<SeasonRow> seasons = call.server.Tables().Rows<SeasonRow>();
  std::ranges::stable_sort(seasons, std::ranges::greater{}, &SeasonRow::start00);
  for (const SeasonRow& season : seasons) {
    if (season.start00 > call.server.Date().Ticks()) continue;
    const GuildStanding standing = StandingOf(call.server, request.guildId, season.id);
    answer.historyInfos.push_back(MakePtr<structure::GuildRankingHistoryInfo>(
        structure::GuildRankingHistoryInfo{.seasonId = season.id,
                                           .ranking = standing.place,
                                           .iconId = guild.iconId,
                                           .point = standing.points,
                                           .rankGrade = standing.grade}));
  }
}

const bool kRegistered = Handle(GetGuildRankingList) && Handle(GetGuildPersonalRankingList) &&
                         Handle(GetGuildRankingHistoryList);

}  // namespace

GuildPlace GuildPlaceOf(GameServer& server, int guildId, int season) {
  const GuildStanding standing = StandingOf(server, guildId, season);
  return {.place = standing.place, .grade = standing.grade};
}

bool IsRanked(GameServer& server, const GuildDocument& guild) {
  for (const SeasonRow& season : server.Tables().Rows<SeasonRow>()) {
    if (season.start00 <= server.Date().Ticks() && GuildPointsOf(server, guild, season.id) > 0)
      return true;
  }
  return false;
}

}  // namespace varnex::standin
