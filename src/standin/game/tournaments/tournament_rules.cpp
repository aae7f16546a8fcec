/*
 * Carries a tournament from joining to its prizes: it puts players on teams, keeps the chat, fills
 * the info answer and ends the tournament. The functions change the TournamentDocument that the
 * caller hands in, and ask PhaseOf for the phase whenever they need it. AddMember fills the member
 * list, on which the team counts, the chat that a viewer may read and the prizes all rest. The end
 * comes through Dissolve or Settle; a refund clears the amount paid and settling sets a flag, so
 * neither money nor prizes go out twice. Settle does nothing while it is too early, so it has to
 * be called again as time passes.
 */
#include "standin/game/tournaments/tournament_rules.h"

#include <algorithm>

#include "masterdata/records/packed_tables.h"
#include "masterdata/records/rows/arena_rows.h"
#include "masterdata/records/rows/general_rows.h"
#include "masterdata/records/rows/hero_rows.h"
#include "protocol/structure/matching.h"
#include "protocol/structure/user.h"
#include "standin/game/account/guild_document.h"
#include "standin/game/account/invitations.h"
#include "standin/game/commands.h"
#include "standin/game/limits.h"
#include "standin/game/rewards/reward_box.h"
#include "standin/game/tournaments/tournaments.h"

namespace varnex::standin {

using namespace message;
using common::CompetitionState;
using common::CompetitionTeam;
using packet::Result;

namespace {

// Compared with the type column of the reward table, so the numbers have to match its rows. Each
// type has its own way of picking winners in WinnersOf.
enum PrizeType { kBasic = 10, kTop = 20, kPersonal = 30, kSpecial = 40, kRoleTop = 50 };
// Read for basic prizes only: a row with this condition goes to the winning team, a row with
// another to every member.
constexpr int kConditionWinningTeam = 10;

// Tells whether the tournament still takes up one of the player's places under the joining limit.
// It does from joining until the finish, or until the reward is taken; owning without playing
// takes none.
bool IsRunningFor(GameServer& server, const TournamentDocument& tournament, int userId) {
  if (tournament.isDissolved || !MemberOf(tournament, userId)) return false;
  return !tournament.rewardTaken.contains(userId) &&
         PhaseOf(server, tournament, server.Now()) != CompetitionState::STATE_FINISH;
}

int JoinedRunning(GameServer& server, int userId) {
  int count = 0;
  for (const int roomId : PlayerTournamentIds(server, userId)) {
    if (IsRunningFor(server, server.GetStore().Read<TournamentDocument>(roomId), userId)) ++count;
  }
  return count;
}

CompetitionTeam SmallerTeam(GameServer& server, const TournamentDocument& tournament) {
  const int blue = CountOnTeam(tournament, CompetitionTeam::TEAM_BLUE);
  const int red = CountOnTeam(tournament, CompetitionTeam::TEAM_RED);
  if (blue != red) return blue < red ? CompetitionTeam::TEAM_BLUE : CompetitionTeam::TEAM_RED;
  // The upper bound of Range is excluded, so the dice give 0 or 1 and a tie goes either way.
  return server.Dice().Range(0, 2) == 0 ? CompetitionTeam::TEAM_BLUE : CompetitionTeam::TEAM_RED;
}

// The first two guilds to come stand for the two teams, each team up to half the places; a player
// of neither guild, or of one whose team is full, evens the numbers.
CompetitionTeam GuildTeam(GameServer& server, TournamentDocument& tournament, int userId) {
  const int guildId = MainGuildOf(server, userId);
  // Rounded down: a capacity of 9 gives each team 4 guild places.
  const int places = tournament.room->capacity / 2;
  const auto hasPlace = [&](CompetitionTeam team) {
    // A capacity below 2 halves to 0, which is taken as no limit rather than as no places.
    return places < 1 || CountOnTeam(tournament, team) < places;
  };
  if (guildId != 0) {
    // Known guilds are looked for first. A guild whose team is full then leaves this chain for
    // SmallerTeam, and does not go on to claim the other team as well.
    if (guildId == tournament.blueGuildId || guildId == tournament.redGuildId) {
      const CompetitionTeam team = guildId == tournament.blueGuildId ? CompetitionTeam::TEAM_BLUE
                                                                     : CompetitionTeam::TEAM_RED;
      if (hasPlace(team)) return team;
    } else if (tournament.blueGuildId == 0 && hasPlace(CompetitionTeam::TEAM_BLUE)) {
      tournament.blueGuildId = guildId;
      return CompetitionTeam::TEAM_BLUE;
    } else if (tournament.redGuildId == 0 && hasPlace(CompetitionTeam::TEAM_RED)) {
      tournament.redGuildId = guildId;
      return CompetitionTeam::TEAM_RED;
    }
  }
  return SmallerTeam(server, tournament);
}

// Null when the tables have no row for the prize; the callers pass over such a prize.
const CompeRewardRow* PrizeRow(GameServer& server, const common::CompetitionReward& prize) {
  return server.Tables().Find(&CompeRewardRow::id, prize.id);
}

std::vector<Ptr<common::CompeMission>> MissionsFor(GameServer& server,
                                                   const TournamentDocument& tournament,
                                                   int viewerId) {
  std::vector<Ptr<common::CompeMission>> missions;
  const TournamentMember* member = MemberOf(tournament, viewerId);
  for (const Ptr<common::CompetitionReward>& prize : tournament.room->rewardList) {
    const CompeRewardRow* row = PrizeRow(server, *prize);
    // Only personal prizes have progress to show, and one with a goal below 1 is left out, just as
    // WinnersOf lets nobody win it.
    if (!row || row->type != kPersonal || row->param03 < 1) continue;
    missions.push_back(MakePtr<common::CompeMission>(common::CompeMission{
        .compeRewardId = prize->id,
        .current = member ? ToInt(std::min<double>(member->captures, row->param03)) : 0,
        .total = row->param03,
        .rewardIndex = prize->rewardIndex}));
  }
  return missions;
}

// Members by score, the best first; the earlier joiner first on a tie.
std::vector<const TournamentMember*> Ranked(const TournamentDocument& tournament) {
  // These point into the members vector, so the list must not gain or lose members while the
  // ranking is in use.
  std::vector<const TournamentMember*> ranked;
  for (const TournamentMember& member : tournament.members) ranked.push_back(&member);
  // The sort has to be stable: AddMember appends, so equal scores keep the order of joining.
  std::ranges::stable_sort(ranked, std::greater<>(), &TournamentMember::score);
  return ranked;
}

int RoleOf(GameServer& server, int userId) {
  // The main hero as set at the time of the call, not one used in a particular battle. A hero that
  // the tables lack gives role 0.
  const int heroId = server.AccountOf(userId).User().mainHeroId;
  const HeroRow* hero = server.Tables().Find(&HeroRow::id, heroId);
  return hero ? hero->hero_type : 0;
}

std::vector<const TournamentMember*> WinnersOf(GameServer& server,
                                               const TournamentDocument& tournament,
                                               const CompeRewardRow& row) {
  std::vector<const TournamentMember*> winners;
  const auto ranked = Ranked(tournament);
  switch (row.type) {
    case kBasic:
      for (const TournamentMember* member : ranked) {
        if (row.condition != kConditionWinningTeam || member->team == tournament.winTeam)
          winners.push_back(member);
      }
      break;
    case kTop:
      // Places count from 1, and the last is never before the first: 0 and 3 give places 1 to 3,
      // while 5 and 0 give place 5 alone.
      for (int place = std::max(row.param01, 1); place <= std::max(row.param02, row.param01);
           ++place) {
        // A place beyond the members, or held by someone without points, stays empty; its prize
        // does not pass to the next in line.
        if (place <= static_cast<int>(ranked.size()) && ranked.at(place - 1)->score > 0)
          winners.push_back(ranked.at(place - 1));
      }
      break;
    case kRoleTop: {
      // The list runs from the best score down, so the first match is the best of that role, and
      // there is one winner at most.
      const auto best = std::ranges::find_if(ranked, [&](const TournamentMember* member) {
        return member->score > 0 && RoleOf(server, member->userId) == row.param01;
      });
      if (best != ranked.end()) winners.push_back(*best);
      break;
    }
    case kPersonal:
      for (const TournamentMember* member : ranked) {
        if (row.param03 > 0 && member->captures >= row.param03) winners.push_back(member);
      }
      break;
    case kSpecial:
      // Drawn from all members alike, those with no score too. Without members there is nothing to
      // draw from, and at() would throw.
      if (!ranked.empty()) {
        winners.push_back(ranked.at(
            static_cast<size_t>(server.Dice().Range(0, static_cast<int>(ranked.size())))));
      }
      break;
    default: break;
  }
  return winners;
}

void AwardPrizes(GameServer& server, TournamentDocument& tournament) {
  for (const Ptr<common::CompetitionReward>& prize : tournament.room->rewardList) {
    const CompeRewardRow* row = PrizeRow(server, *prize);
    if (!row) continue;
    // One table row holds several rewards; the prize's index picks which, and 0 means that there
    // is none to give.
    const int rewardId = row->GetRewardIdByIndex(prize->rewardIndex);
    if (rewardId == 0) continue;
    // Winners are picked anew for each prize, so one player can win several, and every special
    // prize has a draw of its own.
    for (const TournamentMember* member : WinnersOf(server, tournament, *row)) {
      tournament.winners.push_back(MakePtr<common::CompePrizeWinner>(
          common::CompePrizeWinner{.reward = prize, .member = MemberProfile(server, *member)}));
      PutInRewardBox(server.AccountOf(member->userId), rewardId);
      // A first reward starts the player's entry from 0, so the map ends with the number put into
      // each box.
      ++tournament.rewardCounts[member->userId];
    }
  }
}

}  // namespace

bool IsInvitable(GameServer& server, int roomId, int userId) {
  if (roomId <= 0 || !server.GetStore().Has<TournamentDocument>(roomId)) return false;
  const TournamentDocument& tournament = server.GetStore().Read<TournamentDocument>(roomId);
  return tournament.room && !tournament.isDissolved && IsFollowing(tournament, userId) &&
         PhaseOf(server, tournament, server.Now()) == CompetitionState::STATE_RECRUIT;
}

bool NeedsPassword(GameServer& server, int roomId) {
  return server.GetStore().Has<TournamentDocument>(roomId) &&
         server.GetStore().Read<TournamentDocument>(roomId).room->isNeedPassword;
}

void InviteToTournament(const Call& call, int roomId, int guildId, const std::string& message) {
  // An unknown tournament, one past recruiting and an inviter who does not follow it all get the
  // same refusal.
  Require(IsInvitable(call.server, roomId, call.userId), Result::ERROR_COMPE_ROOM_NOT_FOUND);
  RememberInvitation(call,
                     {.kind = Invitation::Kind::Compe,
                      .guildId = guildId,
                      .roomId = roomId,
                      .arenaType = static_cast<int>(structure::ArenaType::ARENA_TYPE_COMPETITION),
                      .message = message});
}

Ptr<common::CompeGuildInfo> GuildInfoOf(GameServer& server, int guildId) {
  // A team that no guild has claimed has id 0, so its guild in the answer stays empty, as it does
  // for a guild no longer in the store.
  if (guildId == 0 || !server.GetStore().Has<GuildDocument>(guildId)) return nullptr;
  const GuildDocument& guild = server.GetStore().Get<GuildDocument>(guildId);
  return MakePtr<common::CompeGuildInfo>(
      common::CompeGuildInfo{.name = ShownText(guild.name),
                             .shortName = ShownText(guild.shortName),
                             .iconId = guild.iconId});
}

void CheckMayJoin(GameServer& server, const Account& account, int rankLower, int rankUpper) {
  const int rank = static_cast<int>(account.User().battleRank);
  // Both bounds are included: with 3 to 5, ranks 3, 4 and 5 may join.
  Require(rankLower <= rank && rank <= rankUpper, Result::ERROR_COMPE_NOT_ENOUGH_RANK);
  const int limit = static_cast<int>(server.Tables().Figure({"COMPE_JOIN_LIMIT", 1}));
  // The count is taken before joining, hence the strict comparison: with a limit of 3, a player in
  // two running tournaments may join and one in three may not. A limit below 1 means none.
  Require(limit < 1 || JoinedRunning(server, account.Id()) < limit,
          Result::ERROR_COMPE_JOIN_CAPACITY_OVER);
}

// Checks nothing itself: the caller must have made sure that the player may join, that there is a
// place and that they are not a member yet.
CompetitionTeam AddMember(GameServer& server, TournamentDocument& tournament, int userId) {
  const bool byGuild = tournament.room->distType == common::TeamDistributeType::DIST_POSSIBLE_GUILD;
  // Chosen before the player is added, so that they do not count in the numbers that decide their
  // own team.
  const CompetitionTeam team =
      byGuild ? GuildTeam(server, tournament, userId) : SmallerTeam(server, tournament);
  tournament.members.push_back({.userId = userId, .team = team, .joinedAt = server.Now()});
  // A player who comes back loses the status noted when they left.
  tournament.left.erase(userId);
  NoteTournamentOf(server, userId, tournament.room->roomId);
  return team;
}

bool IsFollowing(const TournamentDocument& tournament, int userId) {
  return MemberOf(tournament, userId) || tournament.room->createUserId == userId;
}

// To be called while the player is still in the member list, for a departure too, since the
// profile and team are read from there; for anyone else nothing is sent.
void PushMemberChange(GameServer& server, const TournamentDocument& tournament, int userId,
                      PshMemberListUpdate::EventType event) {
  const TournamentMember* member = MemberOf(tournament, userId);
  if (!member) return;
  const bool isLeaving = event == PshMemberListUpdate::EventType::EVENT_TYPE_MEMBEROUT;
  const auto countAfter = [&](CompetitionTeam team) {
    // Takes off the one about to leave: when a blue player leaves five blue and four red, the
    // message says 4 and 4.
    return CountOnTeam(tournament, team) - (isLeaving && member->team == team ? 1 : 0);
  };
  server.Host().Get<Tournaments>().PushToRoom(
      tournament, PshMemberListUpdate{.memberInfo = MemberProfile(server, *member),
                                      .eventType = event,
                                      .blueMemberSize = countAfter(CompetitionTeam::TEAM_BLUE),
                                      .redMemberSize = countAfter(CompetitionTeam::TEAM_RED)});
}

namespace {

// The ring of the lines of that team, or of those that all may read.
int RingOf(CompetitionTeam team) {
  // These numbers index TournamentChat::counts and go into the id of each stored line, so changing
  // them would lose the lines already kept.
  switch (team) {
    case CompetitionTeam::TEAM_BLUE: return 1;
    case CompetitionTeam::TEAM_RED: return 2;
    default: return 0;
  }
}

// The ring's lines that are kept, oldest first.
std::vector<TournamentChatLine> RingLines(GameServer& server, int roomId, int ring, size_t most) {
  const TournamentChat& chat = server.GetStore().Get<TournamentChat>(roomId);
  // The counts are empty until the first line is sent, which reads as a ring without lines.
  const int64_t count = ring < std::ssize(chat.counts) ? chat.counts.at(ring) : 0;
  // With 100 lines sent and 50 asked for, numbers 50 to 99 are read. Asking for 200 gives 36 to
  // 99, since a ring keeps 64 and older numbers have been written over.
  const int64_t first = std::max<int64_t>(
      0, count - std::min<int64_t>(static_cast<int64_t>(most), TournamentChat::kRingSize));
  std::vector<TournamentChatLine> lines;
  for (int64_t number = first; number < count; ++number) {
    lines.push_back(
        server.GetStore().Get<TournamentChatLine>(TournamentChat::LineId(roomId, ring, number)));
  }
  return lines;
}

size_t ShownChatLines(GameServer& server) {
  // At least one line is shown, whatever the table says.
  return static_cast<size_t>(
      std::max(1, static_cast<int>(server.Tables().Figure({"COMPE_LIST_LIMIT", 1}))));
}

}  // namespace

void AddChatLine(GameServer& server, TournamentDocument& tournament,
                 Ptr<common::ChatMessage> line) {
  const int roomId = tournament.room->roomId;
  // The lines of an older store go first, as many of each ring as are kept.
  std::vector<Ptr<common::ChatMessage>> older = std::exchange(tournament.chat, {});
  const size_t kept = static_cast<size_t>(TournamentChat::kRingSize) * TournamentChat::kRings;
  if (older.size() > kept) older.erase(older.begin(), older.end() - static_cast<ptrdiff_t>(kept));
  // The new line goes in last, so that it gets the highest number.
  older.push_back(std::move(line));
  TournamentChat& chat = server.GetStore().Get<TournamentChat>(roomId);
  // Makes three zero counts for a chat's first line, and changes nothing later.
  chat.counts.resize(TournamentChat::kRings);
  for (Ptr<common::ChatMessage>& next : older) {
    const int ring = RingOf(next->team);
    // The id uses the count before it is raised, wrapped at the ring's size: the 65th line of a
    // ring has number 64 and replaces the line in slot 0.
    TournamentChatLine& stored = server.GetStore().Get<TournamentChatLine>(
        TournamentChat::LineId(roomId, ring, chat.counts.at(ring)++));
    // Numbered across all rings, which lets ChatFor merge them back into the order in which they
    // were sent.
    stored.number = chat.lines++;
    stored.line = std::move(next);
  }
}

std::vector<Ptr<common::ChatMessage>> ChatFor(GameServer& server,
                                              const TournamentDocument& tournament, int viewerId) {
  const size_t most = ShownChatLines(server);
  const TournamentMember* member = MemberOf(tournament, viewerId);
  // Only an owner who does not play reads both teams' lines; one who plays sees the open lines and
  // their own team's, like any member.
  const bool readsAll = !member && tournament.room->createUserId == viewerId;
  std::vector<int> rings = {0};
  if (readsAll) rings = {0, 1, 2};
  // The test keeps the open ring from being added a second time, which would show its lines twice.
  if (member && RingOf(member->team) != 0) rings.push_back(RingOf(member->team));
  std::vector<TournamentChatLine> lines;
  for (const int ring : rings) {
    std::ranges::move(RingLines(server, tournament.room->roomId, ring, most),
                      std::back_inserter(lines));
  }
  // An older store's lines, not yet moved.
  int64_t number = -std::ssize(tournament.chat);
  for (const Ptr<common::ChatMessage>& line : tournament.chat) {
    if (std::ranges::count(rings, RingOf(line->team)) > 0) lines.push_back({number, line});
    ++number;
  }
  // Latest first, so that the limits below cut off the oldest lines.
  std::ranges::sort(lines, std::greater<>(), &TournamentChatLine::number);
  std::vector<Ptr<common::ChatMessage>> shown;
  AnswerBudget budget;
  for (const TournamentChatLine& line : lines) {
    // Stops at the first line that does not fit instead of trying older, shorter ones, so the
    // lines shown have no such gap among them.
    if (shown.size() >= most || !line.line || !budget.Take(*line.line)) break;
    shown.push_back(line.line);
  }
  // Back to oldest first for the answer.
  std::ranges::reverse(shown);
  return shown;
}

void FillInfo(GameServer& server, const TournamentDocument& tournament, int viewerId,
              bool withGuilds, ResGetCompetitionInfo& answer) {
  answer.room = RoomFor(server, tournament, viewerId);
  for (const TournamentMember& member : tournament.members)
    answer.memberList.push_back(MemberProfile(server, member));
  answer.recentChatList = ChatFor(server, tournament, viewerId);
  answer.battleLogList = tournament.battleLogs;
  answer.missionList = MissionsFor(server, tournament, viewerId);
  answer.regulationList = tournament.room->regulationList;
  const structure::User& user = server.AccountOf(viewerId).User();
  answer.moneyCharge = user.moneyCharge;
  answer.moneyFree = user.moneyFree;
  const TournamentMember* member = MemberOf(tournament, viewerId);
  // An owner or visitor who does not play gets a score of 0. The stored sum is 64 bits wide and is
  // brought down to an int for the answer.
  answer.playerScore = MakePtr<common::CompePlayerScoreInfo>(common::CompePlayerScoreInfo{
      .userId = viewerId, .score = member ? ToInt(static_cast<double>(member->score)) : 0});
  if (withGuilds) {
    answer.blueTeamGuild = GuildInfoOf(server, tournament.blueGuildId);
    answer.redTeamGuild = GuildInfoOf(server, tournament.redGuildId);
  }
}

// Clearing the amount afterwards makes a second call do nothing, so each path to an end can call
// this without asking whether another already did.
void RefundOwner(GameServer& server, TournamentDocument& tournament) {
  if (tournament.paidCharge <= 0) return;
  server.AccountOf(tournament.room->createUserId).User().moneyCharge += tournament.paidCharge;
  tournament.paidCharge = 0;
}

void Dissolve(GameServer& server, TournamentDocument& tournament) {
  RefundOwner(server, tournament);
  // Set before NoteOver, so that an index built during that call already finds the tournament
  // over.
  tournament.isDissolved = true;
  NoteOver(server, tournament.room->roomId);
  // The statuses have to be noted before the list is cleared; afterwards they are all that tells
  // RoomFor that these players took part.
  for (const TournamentMember& member : tournament.members)
    tournament.left[member.userId] = common::CompeUserStatus::STATUS_COMPE_DISSOLVED;
  tournament.members.clear();
}

// Can be called at any time and any number of times: it returns without a change when the
// tournament has ended or it is too early.
void Settle(GameServer& server, TournamentDocument& tournament) {
  if (tournament.isSettled || tournament.isDissolved) return;
  const CompetitionState phase = PhaseOf(server, tournament, server.Now());
  if (phase == CompetitionState::STATE_RECRUIT) return;
  // Decided as soon as the start has come, without waiting for the term to pass, since PhaseOf
  // already calls such a tournament finished. The owner gets the payment back and no prizes are
  // given.
  if (IsShortOfPlayers(server, tournament)) {
    RefundOwner(server, tournament);
    tournament.isSettled = true;
    return;
  }
  if (phase != CompetitionState::STATE_FINISH) return;
  tournament.isSettled = true;
  // Enough players came but no battle was counted, so this also ends with a refund and without
  // prizes.
  if (tournament.battles == 0) {
    RefundOwner(server, tournament);
    return;
  }
  // Equal sums name no winner and leave winTeam at its initial value.
  if (tournament.blueLands != tournament.redLands) {
    tournament.winTeam = tournament.blueLands > tournament.redLands ? CompetitionTeam::TEAM_BLUE
                                                                    : CompetitionTeam::TEAM_RED;
  }
  // Comes last because basic prizes can depend on the winning team set just above.
  AwardPrizes(server, tournament);
}

}  // namespace varnex::standin
