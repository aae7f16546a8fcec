// The follows and marks that players give each other after a battle.
#include "masterdata/records/tunable_rules.h"
#include "protocol/message/battle_finish.h"
#include "protocol/structure/player.h"
#include "protocol/structure/user.h"
#include "standin/game/battles/admissions.h"
#include "standin/game/battles/battle_reports.h"
#include "standin/game/battles/honours.h"
#include "standin/game/commands.h"

namespace varnex::standin {
namespace {

constexpr size_t kOtherPlayers = 5;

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

// Each settled report opens the marks of its battle's other players, which the result window
// sends once it closes.
void OpenRound(const Account& player, const message::ReqFinishBattle& report,
               message::ResFinishBattle&) {
  HonourRound& round = player.State<HonourRound>();
  round = {.battleId = report.roomId};
  const Admissions::Battle* battle = player.Server().Host().Get<Admissions>().Find(report.roomId);
  if (!battle || battle->plan.battleType == common::BattleType::BATTLE_TYPE_CUSTOM) return;
  for (const Ptr<structure::Player>& other : battle->plan.players) {
    const bool isHuman = !other->isBot && other->user && other->user->userId != player.Id();
    if (isHuman) round.others.insert(other->user->userId);
  }
}

// A player marks each other player of its last reported battle once, good or bad, and that
// battle's players only: a mark of anyone else, a second request for the same battle, or one
// player marked both ways, gives none.
void GiveMarks(const Call& call, const message::ReqRegistHonor& request) {
  HonourRound& round = call.Me().State<HonourRound>();
  if (std::exchange(round.isGiven, true)) return;
  const std::vector<Account> good = OthersAmong(call, request.goodUserId);
  const std::vector<Account> bad = OthersAmong(call, request.badUserId);
  const auto isMarkable = [&](const Account& other, const std::vector<Account>& otherWay) {
    return round.others.contains(other.Id()) &&
           std::ranges::none_of(otherWay,
                                [&](const Account& each) { return each.Id() == other.Id(); });
  };
  for (const Account& other : good) {
    if (isMarkable(other, bad)) ++other.State<Honors>().good;
  }
  for (const Account& other : bad) {
    if (isMarkable(other, good)) ++other.State<Honors>().bad;
  }
}

void RegistHonor(const Call& call, const message::ReqRegistHonor& request,
                 message::ResRegistHonor&) {
  for (const Account& other : OthersAmong(call, request.followUserId)) {
    FollowIfAllowed(call.Me(), other);
  }
  if (!request.isCustom) GiveMarks(call, request);
}

const bool kRegistered = Handle(RegistHonor) && OnBattleReported(OpenRound);

}  // namespace
}  // namespace varnex::standin
