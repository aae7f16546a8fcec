/*
 * Keeps the tournaments the player has joined and works out which one matters now. Rooms from the
 * server go through UpdateJoinCompe, which drops those called off and files the rest in the shared
 * store by result time; the queries then read that list. GetJoinCompeInfo also writes the state
 * due by the clock into the room it picks, so the state a later reader finds there depends on that
 * call. Audience answers are cached per room beside the list.
 */
#include "app/save/save.h"
#include "data/store/loading.h"
#include "masterdata/records/tunable_rules.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "protocol/message/competition.h"
#include "protocol/message/competition_battle.h"
#include "protocol/structure/user.h"

namespace varnex {

using common::CompetitionRoom;
using enum common::CompetitionState;

bool Main::Competition::CompeUtility::IsValidCompeState(common::CompetitionState state) {
  return state != STATE_CANCEL && state != STATE_CANCEL_FOR_MAINTENANCE &&
         state != STATE_COMPE_INVALID;
}

// Cancelled and invalid states count at once. A finished room counts only if it is short of
// members or its result time is still ahead: with 5 as the least per team, 9 members are too few,
// while 10 go on to the time check.
bool Main::Competition::CompeUtility::IsCalledOff(const CompetitionRoom& room, int now) {
  if (!IsValidCompeState(room.competitionState)) return true;
  if (room.competitionState != STATE_FINISH) return false;
  // Fewer members than both teams need at the least: it cannot have begun.
  const int fewest = static_cast<int>(TunableOf({"COMPE_PARAM1", 2}));
  if (room.joinedUserNum < 2 * fewest) return true;
  return now <
         TournamentResultTime(TunableOf, room.competitionStartTime, room.competitionTermMinutes);
}

bool CompetitionRoom_Extensions::IsOwner(const Ptr<CompetitionRoom>& room) {
  const Ptr<structure::User>& user = Main::CacheData::ObservableUserData::User();
  return room && user && room->createUserId == user->userId;
}

bool CompetitionRoom_Extensions::IsOwnerAndDontBattle(const Ptr<CompetitionRoom>& room) {
  return IsOwner(room) && !room->isJoinHost;
}

namespace Main::CacheData {
namespace {

using namespace message;
using Competition::CompeUtility::IsValidCompeState;
using CompetitionRoom_Extensions::IsOwnerAndDontBattle;

int UnixNow() { return DateTimeExt::ToUnixTime(ServerDateTime::Now()); }

int MinutesAfterStart(const CompetitionRoom& room, double minutes) {
  const DateTime start = ServerDateTime::FromUnixTime(room.competitionStartTime);
  return DateTimeExt::ToUnixTime(start.AddMinutes(minutes));
}

bool IsUnsettled(const CompetitionRoom& room) {
  return room.isJoined && room.userStatus != common::CompeUserStatus::STATUS_REWARD_RECEIVED;
}

// The one that ends first of those the player plays in; else the first that they only host.
Ptr<CompeJoinInfo> PickCurrent() {
  Ptr<CompeJoinInfo> played;
  Ptr<CompeJoinInfo> hosted;
  // The list is ordered by result time, so the first hosted entry has the earliest result, while
  // played entries are compared by end time. On a tie the strict comparison keeps the earlier
  // entry.
  for (const Ptr<CompeJoinInfo>& join : Store().joinCompeList) {
    const Ptr<CompetitionRoom>& room = join->CompeRoom;
    if (!IsUnsettled(*room) || !IsValidCompeState(room->competitionState)) continue;
    if (IsOwnerAndDontBattle(room)) {
      if (!hosted) hosted = join;
    } else if (!played || join->EndTime < played->EndTime) {
      played = join;
    }
  }
  return played ? played : hosted;
}

// Tests the latest boundary first, since a time past the result is past the start too. The
// comparisons are strict: with start 1000, end 4600 and result 5000, time 4600 is still battle,
// 4601 aggregate and 5001 finish.
common::CompetitionState StateNow(const CompeJoinInfo& join) {
  const int now = UnixNow();
  if (join.ResultTime < now) return STATE_FINISH;
  if (join.EndTime < now) return STATE_AGGREGATE;
  return join.CompeRoom->competitionStartTime < now ? STATE_BATTLE : STATE_RECRUIT;
}

void TakeJoinedRooms(const ResGetJoinCompetition& answer) {
  const auto& rooms = answer.joinRoomList;
  std::ranges::for_each(rooms, ObservableUserData::UpdateJoinCompe);
  const auto isUnlisted = [&rooms](const auto& entry) {
    return std::ranges::find(rooms, entry.first, &CompetitionRoom::roomId) == rooms.end();
  };
  // Drops what is kept for rooms the answer does not list; an empty answer empties these four
  // maps.
  std::erase_if(Store().compeMatchingCount, isUnlisted);
  std::erase_if(Store().compeMuteChat, isUnlisted);
  std::erase_if(Store().compeGuildInfoSet, isUnlisted);
  std::erase_if(Store().compeAudienceInfo, isUnlisted);
}

}  // namespace

Observable<> ObservableUserData::GetJoinCompeList() {
  // The saved values are loaded on subscription, before the answer arrives, so that
  // TakeJoinedRooms can prune them against the new room list.
  return Fetch(ReqGetJoinCompetition(), TakeJoinedRooms).DoOnSubscribe([] {
    CompeMatchingCount() = AcSave::LoadHomeCompeMatchingCount();
    CompeMuteChat() = AcSave::LoadHomeCompeMuteChat();
  });
}

void ObservableUserData::UpdateJoinCompe(const Ptr<CompetitionRoom>& room) {
  if (!room || !room->isJoined) return;
  // One that was called off holds the player no more: it neither counts against the tournaments
  // they may join nor leads the footer into it.
  if (Competition::CompeUtility::IsCalledOff(*room, UnixNow())) {
    RemoveJoinCompe(room->roomId);
    return;
  }
  // A room already listed keeps its first record and times, so its id occurs only once.
  if (IsJoinCompe(room->roomId)) return;
  Store().joinCompeList.push_back(MakePtr<CompeJoinInfo>(
      room, MinutesAfterStart(*room, room->competitionTermMinutes),
      TournamentResultTime(TunableOf, room->competitionStartTime, room->competitionTermMinutes)));
  std::ranges::stable_sort(Store().joinCompeList, {}, &CompeJoinInfo::ResultTime);
}

void ObservableUserData::RemoveJoinCompe(int roomId) {
  std::erase_if(Store().joinCompeList,
                [roomId](const auto& join) { return join->CompeRoom->roomId == roomId; });
}

bool ObservableUserData::IsJoinCompe(int roomId) {
  return std::ranges::any_of(Store().joinCompeList, [roomId](const auto& join) {
    return join->CompeRoom->roomId == roomId;
  });
}

int ObservableUserData::GetNumJoinedCompe() {
  return static_cast<int>(std::ranges::count_if(Store().joinCompeList, [](const auto& join) {
    return IsUnsettled(*join->CompeRoom) && !IsOwnerAndDontBattle(join->CompeRoom);
  }));
}

Ptr<CompeJoinInfo> ObservableUserData::GetJoinCompeInfo() {
  const auto disableSwitch = AcMasterDataAll::GetById("COMPE_DISABLE_SWITCH");
  // A missing switch record disables tournaments just as a value above 0 does.
  if (!disableSwitch || TunableParam(*disableSwitch, 1) > 0) return nullptr;
  const Ptr<CompeJoinInfo> current = PickCurrent();
  // The room is shared with the list, so the new state stays there. StateNow gives none of the
  // states PickCurrent rejects, so this write cannot hide the entry from a later pick.
  if (current) current->CompeRoom->competitionState = StateNow(*current);
  return current;
}

bool ObservableUserData::IsMoveDirectlyToCompe() {
  const Ptr<CompeJoinInfo> current = IsOperationAccount() ? nullptr : GetJoinCompeInfo();
  if (!current) return false;
  const common::CompetitionState state = current->CompeRoom->competitionState;
  return state == STATE_BATTLE || state == STATE_FINISH;
}

bool ObservableUserData::CanPlayCompetitionBattleOnly() {
  // The second lookup finds an entry again: IsMoveDirectlyToCompe is true only if there was one,
  // and the choice between entries does not depend on the clock.
  return IsMoveDirectlyToCompe() && !IsOwnerAndDontBattle(GetJoinCompeInfo()->CompeRoom);
}

Ptr<CompetitionRoom> ObservableUserData::GetNextJoinedCompe() {
  const int now = UnixNow();
  Ptr<CompetitionRoom> next;
  // The list is ordered by result time, not by start, so the earliest start has to be searched
  // for.
  for (const Ptr<CompeJoinInfo>& join : Store().joinCompeList) {
    const Ptr<CompetitionRoom>& room = join->CompeRoom;
    const bool isAhead = room->isJoined && room->competitionStartTime > now &&
                         IsValidCompeState(room->competitionState);
    if (isAhead && (!next || room->competitionStartTime < next->competitionStartTime)) next = room;
  }
  return next;
}

Observable<Ptr<ResGetCompeBattleAudience>> ObservableUserData::GetCompeAudienceInfo(int compeRoomId,
                                                                                    bool useCache) {
  // Looks the cache up again by id, since the entry may have been pruned while the request was
  // under way.
  const auto keep = [compeRoomId](const Ptr<ResGetCompeBattleAudience>& answer) {
    auto& cache = CompeAudienceInfo()[compeRoomId];
    Refill(cache, {answer});
    // An answer without entries is dated as far back as possible, so that the next call asks again
    // instead of reusing it.
    if (answer->entryInfoList.empty()) cache.SetLastUpdate(DateTime::Min());
  };
  return Detached(Observe::Defer([compeRoomId, useCache, keep] {
    const auto& cache = CompeAudienceInfo()[compeRoomId];
    const int lifeMinutes = ToInt(TunableOf({"COMPE_WATCH_PARAM", 1}));
    // The age is checked on subscription, not when the method is called. With a life of 5 minutes,
    // an answer exactly 5 minutes old is still used.
    if (useCache && AgeOf(cache).TotalMinutes() <= lifeMinutes)
      return Observe::Return(cache.List().at(0));
    return ObservableSocket::Request(ReqGetCompeBattleAudience{.compeRoomId = compeRoomId})
        .Do(keep);
  }));
}

}  // namespace Main::CacheData
}  // namespace varnex
