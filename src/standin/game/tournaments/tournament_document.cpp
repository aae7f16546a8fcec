/*
 * Works out what a stored tournament is at a given moment, and builds the copies of it that
 * players are shown. The phase is not stored: PhaseOf derives it from the clock, the room's start
 * and term, the two end flags, the team sizes and the battles still awaited. Tournaments are found
 * through an index in the store, built by one pass on first use, which holds the ids not over and,
 * for each player, the ids that they own or play in. After that pass only the Note and Forget
 * functions change the index, so whoever changes a tournament has to tell them.
 */
#include "standin/game/tournaments/tournament_document.h"

#include <algorithm>
#include <ranges>

#include "masterdata/records/packed_tables.h"
#include "masterdata/records/rows/general_rows.h"
#include "masterdata/records/tunable_rules.h"
#include "protocol/codec/record_pool.h"
#include "protocol/public_fields.h"
#include "protocol/structure/profile.h"
#include "protocol/structure/user.h"
#include "standin/game/account.h"
#include "standin/game/commands.h"
#include "standin/game/tournaments/listed_rooms.h"
#include "standin/game/tournaments/tournaments.h"

namespace varnex::standin {

using common::CompetitionState;
using common::CompetitionTeam;

namespace {

constexpr int kSecondsPerMinute = 60;

// Fills both halves of the index in one pass. It relies on TournamentIds giving the oldest first,
// since NoteTournamentOf appends and takes the end of a list for the latest.
void BuildIndex(GameServer& server, TournamentIndex& index) {
  index.isBuilt = true;
  for (const int roomId : TournamentIds(server)) {
    const TournamentDocument& tournament = server.GetStore().Read<TournamentDocument>(roomId);
    // Without a room there is no owner and no start time, which the lines below read.
    if (!tournament.room) continue;
    if (!IsOver(server, tournament)) index.live.insert(roomId);
    // NoteTournamentOf would drop a dissolved one from the player's list again at once.
    if (tournament.isDissolved) continue;
    // The owner is noted apart from the members because an owner need not play. One who does both
    // is noted twice, and the second time changes nothing.
    NoteTournamentOf(server, tournament.room->createUserId, roomId);
    for (const TournamentMember& member : tournament.members)
      NoteTournamentOf(server, member.userId, roomId);
  }
}

// Goes through every stored tournament once, for a store that had no index.
TournamentIndex& IndexOf(GameServer& server) {
  TournamentIndex& index = server.GetStore().Get<TournamentIndex>();
  if (index.isBuilt) return index;
  BuildIndex(server, index);
  return index;
}

// The same, only to read once it is built.
const TournamentIndex& ReadIndexOf(GameServer& server) {
  const TournamentIndex& index = server.GetStore().Read<TournamentIndex>();
  return index.isBuilt ? index : IndexOf(server);
}

// Each list copies every room that it shows, so a copy takes one block, object and count together,
// from the lists that records read from the wire take theirs from.
Ptr<common::CompetitionRoom> CopyOf(const common::CompetitionRoom& room) {
  // Either way the copy is shallow: the rewards in the room's list are pointers, still shared with
  // the stored room. Changing a plain field of the copy is fine, but changing a reward through it
  // would change the stored tournament.
  if constexpr (VARNEX_POOLS_RECORDS) {
    return std::allocate_shared<common::CompetitionRoom>(
        wire::PoolAllocator<common::CompetitionRoom>(), room);
  } else {
    return MakePtr<common::CompetitionRoom>(room);
  }
}

}  // namespace

// One short team is enough: with a minimum of 3, five blue and two red are short.
bool IsShortOfPlayers(GameServer& server, const TournamentDocument& tournament) {
  const int fewest = static_cast<int>(server.Tables().Figure({"COMPE_PARAM1", 2}));
  return CountOnTeam(tournament, CompetitionTeam::TEAM_BLUE) < fewest ||
         CountOnTeam(tournament, CompetitionTeam::TEAM_RED) < fewest;
}

int ResultTime(GameServer& server, const common::CompetitionRoom& room) {
  return TournamentResultTime(server.Tables().Reader(), room.competitionStartTime,
                              room.competitionTermMinutes);
}

// The order of the checks decides: a dissolution outranks the clock, and the start is tested
// before the team sizes, so a tournament still recruiting is not finished for being half empty.
// Unless it is dissolved, the tournament must have a room.
CompetitionState PhaseOf(GameServer& server, const TournamentDocument& tournament, int now) {
  if (tournament.isDissolved) return CompetitionState::STATE_CANCEL;
  const common::CompetitionRoom& room = *tournament.room;
  if (now < room.competitionStartTime) return CompetitionState::STATE_RECRUIT;
  // One that could not begin, for want of players, is over as soon as it starts, settled or not:
  // its members are fixed by then.
  if (tournament.isSettled || IsShortOfPlayers(server, tournament))
    return CompetitionState::STATE_FINISH;
  // The end itself is no longer battle time: with a start at 1000 and a term of 30 minutes, the
  // battle phase runs from 1000 to 2799 and counting begins at 2800.
  const int end = room.competitionStartTime + room.competitionTermMinutes * kSecondsPerMinute;
  if (now < end) return CompetitionState::STATE_BATTLE;
  if (now < ResultTime(server, room)) return CompetitionState::STATE_AGGREGATE;
  // A battle formed in the battle phase counts, so the results wait for its reports.
  if (server.Host().Get<Tournaments>().HoldsResult(room.roomId))
    return CompetitionState::STATE_AGGREGATE;
  return CompetitionState::STATE_FINISH;
}

// The comparison is strict, so a time that has just come is passed over: with a start at 1000 and
// an end at 2800, asking at 1000 gives 2800.
int NextPhaseTime(GameServer& server, const TournamentDocument& tournament, int now) {
  if (tournament.isDissolved || !tournament.room) return 0;
  const common::CompetitionRoom& room = *tournament.room;
  const int start = room.competitionStartTime;
  const int end = start + room.competitionTermMinutes * kSecondsPerMinute;
  for (const int time : {start, end, ResultTime(server, room)}) {
    if (time > now) return time;
  }
  // Settled once, at the first tick past the end.
  return tournament.isSettled ? 0 : now + 1;
}

// Null for anyone who is not a member, an owner who does not play included. The pointer leads into
// the members vector, so adding or removing a member makes it invalid.
TournamentMember* MemberOf(TournamentDocument& tournament, int userId) {
  const auto found = std::ranges::find(tournament.members, userId, &TournamentMember::userId);
  return found == tournament.members.end() ? nullptr : &*found;
}

const TournamentMember* MemberOf(const TournamentDocument& tournament, int userId) {
  // The cast only lets both overloads share one search; nothing is written, and the result is
  // const again.
  return MemberOf(const_cast<TournamentDocument&>(tournament), userId);
}

int CountOnTeam(const TournamentDocument& tournament, CompetitionTeam team) {
  if (team == CompetitionTeam::TEAM_ALL) return static_cast<int>(tournament.members.size());
  return static_cast<int>(std::ranges::count(tournament.members, team, &TournamentMember::team));
}

Ptr<common::CompetitionRoom> RoomFor(GameServer& server, const TournamentDocument& tournament,
                                     int viewerId) {
  // Everything below is written to this copy, so one viewer's status or a cleared password never
  // reaches the stored room.
  auto room = CopyOf(*tournament.room);
  // The organiser as now named.
  room->sponsorUserName = server.AccountOf(room->createUserId).StoredUser().name;
  room->competitionState = PhaseOf(server, tournament, server.Now());
  room->joinedUserNum = static_cast<int>(tournament.members.size());
  const TournamentMember* member = MemberOf(tournament, viewerId);
  room->isJoined = member != nullptr;
  const bool isOwner = room->createUserId == viewerId;
  if (member) {
    room->userStatus = tournament.rewardTaken.contains(viewerId)
                           ? common::CompeUserStatus::STATUS_REWARD_RECEIVED
                           : common::CompeUserStatus::STATUS_JOINED;
  } else if (const auto left = tournament.left.find(viewerId); left != tournament.left.end()) {
    room->userStatus = left->second;
  } else {
    room->userStatus = common::CompeUserStatus::STATUS_NONE;
  }
  // An owner who does not play is no member, but follows the tournament as one.
  if (isOwner && !member && !tournament.isDissolved) {
    room->isJoined = true;
    room->userStatus = tournament.rewardTaken.contains(viewerId)
                           ? common::CompeUserStatus::STATUS_REWARD_RECEIVED
                           : common::CompeUserStatus::STATUS_JOINED;
  }
  if (!isOwner && !member && !tournament.passedPassword.contains(viewerId)) room->password.clear();
  return room;
}

// The player's own fields are read from the profile at the time of the call, and the team, joining
// time and count from the tournament. A stored result, as in the list of winners, therefore stays
// as it was when it was made.
Ptr<common::CompeMemberProfile> MemberProfile(GameServer& server, const TournamentMember& member) {
  const Ptr<structure::Profile> profile = server.AccountOf(member.userId).Profile();
  auto record = MakePtr<common::CompeMemberProfile>();
  CopyPublicFields(*record, *profile);
  record->isPrime = profile->isPrime;
  record->bestPlayerCount = member.bestPlayerCount;
  record->compeJoinDate = member.joinedAt;
  record->team = member.team;
  return record;
}

// Callers can use the room of the returned tournament without checking it, as a document without
// one is refused just like an unknown id.
TournamentDocument& TournamentOf(GameServer& server, int roomId) {
  Require(roomId > 0 && server.GetStore().Has<TournamentDocument>(roomId),
          packet::Result::ERROR_COMPE_ROOM_NOT_FOUND);
  TournamentDocument& tournament = server.GetStore().Get<TournamentDocument>(roomId);
  Require(tournament.room != nullptr, packet::Result::ERROR_COMPE_ROOM_NOT_FOUND);
  return tournament;
}

std::vector<int> TournamentIds(GameServer& server) {
  std::vector<int> ids;
  for (const int64_t id : server.GetStore().Ids<TournamentDocument>())
    ids.push_back(static_cast<int>(id));
  return ids;
}

bool IsOver(GameServer& server, const TournamentDocument& tournament) {
  if (tournament.isDissolved || !tournament.room) return true;
  // The phase alone is not enough: a tournament can be finished by the clock while Settle has yet
  // to refund the owner or give the prizes, and until then it must stay among the live ones.
  return tournament.isSettled &&
         PhaseOf(server, tournament, server.Now()) == CompetitionState::STATE_FINISH;
}

std::vector<int> LiveTournamentIds(GameServer& server) {
  const std::set<int>& live = ReadIndexOf(server).live;
  // A copy, so the caller may end tournaments while going through the ids, although NoteOver
  // erases them from the set.
  return {live.begin(), live.end()};
}

std::vector<int> PlayerTournamentIds(GameServer& server, int userId) {
  // Called only for its effect: the first call in a store builds the players' lists, and without
  // it the list read below could lack older tournaments.
  ReadIndexOf(server);
  return server.GetStore().Read<PlayerTournaments>(userId).roomIds;
}

void NoteTournamentOf(GameServer& server, int userId, int roomId) {
  if (userId <= 0) return;
  std::vector<int>& ids = server.GetStore().Get<PlayerTournaments>(userId).roomIds;
  // A repeat leaves the list as it is, without trimming it either.
  if (std::ranges::count(ids, roomId) > 0) return;
  ids.push_back(roomId);
  // The latest of those that are over stay; the player's older ones, and dissolved ones, go.
  std::vector<int> kept;
  size_t over = 0;
  // Going from the latest back makes the oldest fall out: of 22 that are over, the last 20 stay
  // and the first two go. Those not over stay wherever they stand and do not count.
  for (const int id : ids | std::views::reverse) {
    const TournamentDocument& tournament = server.GetStore().Read<TournamentDocument>(id);
    // The order matters here: a dissolved one is dropped before the counter is raised, so it takes
    // no place from a finished one.
    if (IsOver(server, tournament) && (tournament.isDissolved || ++over > kKeptOverTournaments))
      continue;
    kept.push_back(id);
  }
  // The kept ids were gathered latest first, so they are read backwards to have the oldest first
  // again.
  ids.assign(kept.rbegin(), kept.rend());
}

void ForgetTournamentOf(GameServer& server, int userId, int roomId) {
  std::erase(server.GetStore().Get<PlayerTournaments>(userId).roomIds, roomId);
}

// If this call is the one that builds the index, the pass may have found the id already; inserting
// it again into the set does nothing.
void NoteLive(GameServer& server, int roomId) { IndexOf(server).live.insert(roomId); }

// The rooms kept for listing are dropped along with the index entry, so that no list goes on
// showing the old state. An id that is not in the index does no harm.
void NoteOver(GameServer& server, int roomId) {
  IndexOf(server).live.erase(roomId);
  server.Host().Get<ListedRooms>().Forget(roomId);
}

}  // namespace varnex::standin
