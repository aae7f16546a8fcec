// The comeback campaign: a player shares a code, and one who has been away comes back with it.

#include "engine/base/strings.h"
#include "masterdata/records/tunable.h"
#include "masterdata/records/tunable_rules.h"
#include "masterdata/records/vocabulary/mission_ids.h"
#include "protocol/message/account.h"
#include "protocol/message/sign_in.h"
#include "standin/game/commands.h"
#include "standin/game/ledger.h"
#include "standin/game/missions/missions.h"
#include "standin/game/rewards/highlight.h"
#include "standin/game/rewards/login_streak.h"

namespace varnex::standin {
namespace {

using enum packet::Result;

constexpr size_t kCodeLength = 8;
// Away this many server days, a player is welcomed back.
constexpr int kAwayDays = 14;

// The players' codes, by code.
struct CampaignCodes {
  static constexpr const char* kKind = "campaign codes";
  auto Fields() { return std::tie(ownerByCode); }

  std::map<std::string, int> ownerByCode;
};

// A player's own code, whether the player came back by one, and the rewards still to be told.
struct Comeback {
  static constexpr const char* kKind = "comeback";
  auto Fields() { return std::tie(code, hasReturned, untold); }

  std::string code;
  bool hasReturned = false;
  std::vector<int> untold;
};

void Reward(const Account& account, float rewardId) {
  const int id = ToInt(rewardId);
  if (id == 0) return;
  Ledger(account).Grant(id);
  account.State<Comeback>().untold.push_back(id);
}

void IssueInviteCharacterCode(const Call& call, const message::ReqIssueInviteCharacterCode&,
                              message::ResIssueInviteCharacterCode& answer) {
  Comeback& mine = call.Me().State<Comeback>();
  auto& codes = call.server.GetStore().Get<CampaignCodes>().ownerByCode;
  while (mine.code.empty() || (codes.contains(mine.code) && codes[mine.code] != call.userId)) {
    mine.code = RandomCode(kCodeLength);
  }
  codes[mine.code] = call.userId;
  answer.characterCode = mine.code;
}

// A player who has never seen the home, or not for a while, is covered. Bringing one back is what
// the code's owner's invitation missions count.
void UrlSchemeStart(const Call& call, const message::ReqUrlSchemeStart& request,
                    message::ResUrlSchemeStart&) {
  const auto& codes = call.server.GetStore().Get<CampaignCodes>().ownerByCode;
  const auto owner = codes.find(ToUpper(Trim(request.characterCode)));
  Require(owner != codes.end(), ERROR_INVITE_COMEBACK_INVLID_CODE);
  Require(owner->second != call.userId, ERROR_INVITE_COMEBACK_MY_CODE);
  const Account me = call.Me();
  Require(!me.State<Comeback>().hasReturned, ERROR_INVITE_COMEBACK_ALREADY_DISTRIBUTED);
  const int lastDay = me.State<LoginStreak>().lastDay;
  const int today = ServerDayOf(call.server, call.server.Now());
  Require(lastDay == 0 || today - lastDay >= kAwayDays, ERROR_INVITE_COMEBACK_NOT_COVERD);

  me.State<Comeback>().hasReturned = true;
  PackedTables& tables = call.server.Tables();
  Reward(me, tables.Figure({"INVITE_COMEBACK_CAMPAIGN_REWARD", 1}));
  const Account inviter = call.server.AccountOf(owner->second);
  Reward(inviter, tables.Figure({"INVITE_COMEBACK_CAMPAIGN_REWARD", 2}));
  CountMissionDeed(inviter, MASTER_MISSION_ID::TYPE_SNS_INVITE);
}

// The rewards of the campaign are told in the next summary, once.
void TellRewards(const Account& account, message::ResGetHighlight& answer) {
  std::vector<int>& untold = account.State<Comeback>().untold;
  answer.comebackRewardIdList = std::exchange(untold, {});
}

const bool kRegistered =
    Handle(IssueInviteCharacterCode) && Handle(UrlSchemeStart) && OnHighlight(TellRewards);

}  // namespace
}  // namespace varnex::standin
