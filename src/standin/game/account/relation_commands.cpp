// The lists of whom a player follows and blocks.

#include "protocol/message/follow.h"
#include "protocol/structure/follow.h"
#include "standin/game/commands.h"

namespace varnex::standin {
namespace {

using namespace message;

void GetFollowIds(const Call& call, const ReqGetFollowIdList&, ResGetFollowIdList& answer) {
  answer.followUserId = ListOf(call.Me().State<Relations>().follows);
}

// Read from the caller's own record, not gathered from other accounts' follows, so code that
// changes a follow must update both players.
void GetFollowerIds(const Call& call, const ReqGetFollowerIdList&, ResGetFollowerIdList& answer) {
  answer.followerUserId = ListOf(call.Me().State<Relations>().followers);
}

void GetBlockIds(const Call& call, const ReqGetBlockIdList&, ResGetBlockIdList& answer) {
  answer.blockUserId = ListOf(call.Me().State<Relations>().blocks);
}

void GetBlockedIds(const Call& call, const ReqGetBlockedIdList&, ResGetBlockedIdList& answer) {
  answer.blockedUserId = ListOf(call.Me().State<Relations>().blockedBy);
}

void GetFollows(const Call& call, const ReqGetFollowList& request, ResGetFollowList& answer) {
  // The offset becomes an unsigned index below, where a negative one would wrap to a huge number.
  Require(request.offset >= 0 && request.limit >= 0);
  const Relations& relations = call.Me().State<Relations>();
  const std::vector<int> userIds = ListOf(relations.follows);
  // With 5 follows, offset 3 and limit 10, indexes 3 and 4 are taken and the page has two entries.
  // An offset past the end or a limit of 0 gives an empty page.
  for (size_t i = request.offset;
       i < userIds.size() && std::ssize(answer.userFollowProfile) < request.limit; ++i) {
    // Only accounts on the page are looked up; the favourite mark is the caller's own.
    answer.userFollowProfile.push_back(MakePtr<structure::UserFollowProfile>(
        call.server.AccountOf(userIds[i]).Profile(), relations.favourites.contains(userIds[i])));
  }
}

const bool kRegistered = Handle(GetFollowIds) && Handle(GetFollowerIds) && Handle(GetBlockIds) &&
                         Handle(GetBlockedIds) && Handle(GetFollows);

}  // namespace
}  // namespace varnex::standin
