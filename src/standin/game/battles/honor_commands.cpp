// The follows and marks that players give each other after a battle.
#include "masterdata/records/tunable_rules.h"
#include "protocol/message/battle_finish.h"
#include "standin/game/commands.h"

namespace varnex::standin {
namespace {

constexpr size_t kOtherPlayers = 5;

// The marks that a player has been given.
struct Honors {
  static constexpr const char* kKind = "honors";
  auto Fields() { return std::tie(good, bad); }

  int good = 0;
  int bad = 0;
};

// Bots have no account, and are passed over.
std::vector<Account> OthersAmong(const Call& call, const std::vector<int>& userIds) {
  Require(userIds.size() <= kOtherPlayers);
  std::vector<Account> others;
  for (const int id : std::set(userIds.begin(), userIds.end())) {
    if (id != call.userId && call.server.HasAccount(id))
      others.push_back(call.server.AccountOf(id));
  }
  return others;
}

void FollowIfAllowed(const Account& me, const Account& other) {
  Relations& mine = me.State<Relations>();
  PackedTables& tables = me.Server().Tables();
  const int limit = FollowLimit(tables.Reader(), ToInt(mine.followers.size()));
  const bool isBlocked = mine.blocks.contains(other.Id()) || mine.blockedBy.contains(other.Id());
  if (isBlocked || std::ssize(mine.follows) >= limit) return;
  mine.follows.insert(other.Id());
  other.State<Relations>().followers.insert(me.Id());
}

void RegistHonor(const Call& call, const message::ReqRegistHonor& request,
                 message::ResRegistHonor&) {
  for (const Account& other : OthersAmong(call, request.followUserId)) {
    FollowIfAllowed(call.Me(), other);
  }
  if (request.isCustom) return;
  for (const Account& other : OthersAmong(call, request.goodUserId)) ++other.State<Honors>().good;
  for (const Account& other : OthersAmong(call, request.badUserId)) ++other.State<Honors>().bad;
}

const bool kRegistered = Handle(RegistHonor);

}  // namespace
}  // namespace varnex::standin
