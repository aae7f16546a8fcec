// Following, favourites and blocking. Each link is changed at both of its ends.

#include "masterdata/records/tunable_rules.h"
#include "masterdata/records/vocabulary/mission_ids.h"
#include "protocol/message/follow.h"
#include "protocol/structure/follow.h"
#include "standin/game/commands.h"
#include "standin/game/missions/missions.h"

namespace varnex::standin {
namespace {

using namespace message;

// Another player who exists; never the caller.
Account Other(const Call& call, int userId) {
  Require(userId != call.userId && call.server.HasAccount(userId));
  return call.server.AccountOf(userId);
}

// The limit is worked out from how many players follow this one, so it can change between two
// requests.
int FollowLimitOf(const Call& call, const Relations& relations) {
  PackedTables& tables = call.server.Tables();
  return FollowLimit(tables.Reader(), ToInt(relations.followers.size()));
}

// A block in either direction refuses the follow. Following someone again is no error: the limit,
// the links and the mission are passed over, and just the favourite mark and the answer are dealt
// with.
void Follow(const Call& call, const ReqFollow& request, ResFollow& answer) {
  const Account other = Other(call, request.userId);
  Relations& mine = call.Me().State<Relations>();
  Require(!mine.blocks.contains(other.Id()) && !mine.blockedBy.contains(other.Id()));
  if (!mine.follows.contains(other.Id())) {
    Require(std::ssize(mine.follows) < FollowLimitOf(call, mine));
    mine.follows.insert(other.Id());
    other.State<Relations>().followers.insert(call.userId);
    CountMissionDeed(call.Me(), MASTER_MISSION_ID::TYPE_FOLLOW);
  }
  // Without the flag an earlier favourite stays; ChangeFavourite or RemoveFollow takes it away.
  if (request.favoriteFlg) mine.favourites.insert(other.Id());
  answer.user = other.PublicUserRecord();
  answer.userFollowProfile =
      MakePtr<structure::UserFollowProfile>(other.Profile(), mine.favourites.contains(other.Id()));
}

// The favourite goes with the follow, since `favourites` holds followed players only. Erasing what
// is not there does nothing, so the request may be repeated.
void RemoveFollow(const Call& call, const ReqRemoveFollow& request, ResRemoveFollow&) {
  const Account other = Other(call, request.userId);
  Relations& mine = call.Me().State<Relations>();
  mine.follows.erase(other.Id());
  mine.favourites.erase(other.Id());
  other.State<Relations>().followers.erase(call.userId);
}

// A favourite is noted with the player who chose it and nowhere else, so there is no second end to
// change.
void ChangeFavourite(const Call& call, const ReqChangeFavoriteFollow& request,
                     ResChangeFavoriteFollow&) {
  Relations& mine = call.Me().State<Relations>();
  Require(mine.follows.contains(request.userId));
  if (request.favoriteFlg) {
    mine.favourites.insert(request.userId);
  } else {
    mine.favourites.erase(request.userId);
  }
}

void Block(const Call& call, const ReqBlock& request, ResBlock&) {
  const Account other = Other(call, request.userId);
  Relations& mine = call.Me().State<Relations>();
  // Tested before the limit, so that blocking someone again succeeds even with a full list.
  if (mine.blocks.contains(other.Id())) return;
  const int limit = ToInt(call.server.Tables().Figure({"ACCOUNT_BLOCK_PARAM", 1}));
  Require(std::ssize(mine.blocks) < limit);
  mine.blocks.insert(other.Id());
  other.State<Relations>().blockedBy.insert(call.userId);
}

void RemoveBlock(const Call& call, const ReqRemoveBlock& request, ResRemoveBlock&) {
  const Account other = Other(call, request.userId);
  call.Me().State<Relations>().blocks.erase(other.Id());
  other.State<Relations>().blockedBy.erase(call.userId);
}

// Serves any answer with a `profile` list. With 25 ids, an offset of 20 and a limit of 10 it gives
// the last five; an offset past the end gives none.
template <class Answer>
void ProfilesPage(const Call& call, const std::set<int>& ids, int offset, int limit,
                  Answer& answer) {
  // A negative offset would become a huge size_t in the loop.
  Require(offset >= 0 && limit >= 0);
  const std::vector<int> userIds = ListOf(ids);
  for (size_t i = offset; i < userIds.size() && std::ssize(answer.profile) < limit; ++i) {
    answer.profile.push_back(call.server.AccountOf(userIds[i]).Profile());
  }
}

void GetFollowers(const Call& call, const ReqGetFollowerList& request, ResGetFollowerList& answer) {
  ProfilesPage(call, call.Me().State<Relations>().followers, request.offset, request.limit, answer);
}

void GetBlocks(const Call& call, const ReqGetBlockList& request, ResGetBlockList& answer) {
  ProfilesPage(call, call.Me().State<Relations>().blocks, request.offset, request.limit, answer);
}

// && stops at the first false, so each registration depends on the ones before it.
const bool kRegistered = Handle(Follow) && Handle(RemoveFollow) && Handle(ChangeFavourite) &&
                         Handle(Block) && Handle(RemoveBlock) && Handle(GetFollowers) &&
                         Handle(GetBlocks);

}  // namespace
}  // namespace varnex::standin
