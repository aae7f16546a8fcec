// The home hub's summary, and the login bonuses of a new server day that it carries.

#include "masterdata/records/rows/news_rows.h"
#include "masterdata/records/rows/reward_rows.h"
#include "masterdata/records/schedule.h"
#include "masterdata/records/vocabulary/reward_ids.h"
#include "standin/game/account/maintenance.h"
#include "standin/game/commands.h"
#include "standin/game/ledger.h"
#include "standin/game/missions/missions.h"
#include "standin/game/rewards/highlight.h"
#include "standin/game/rewards/login_streak.h"

namespace varnex::standin {
namespace {

using message::ResGetHighlight;

constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr int kZoneSeconds = GameServer::kZoneHours * 60 * 60;
// Matches the seven day columns that SerialReward reads; a larger number would let an index past
// its array.
constexpr int kSerialDays = 7;
// Away this long, a player is welcomed back.
constexpr int kComebackDays = 14;
// The news always goes out whole, so one stamp serves.
constexpr int kNewsStamp = 1;

// The list is a local static so that it exists as soon as another file registers a filler during
// static initialization, whichever file is initialized first.
std::vector<void (*)(const Account&, ResGetHighlight&)>& Fillers() {
  static std::vector<void (*)(const Account&, ResGetHighlight&)> fillers;
  return fillers;
}

// The time of day of the daily reset on the servers' wall clock, from the consecutive-login rows.
int ResetSecondOfDay(GameServer& server) {
  // The first row's start sets the reset for the whole server: a start at 04:00 gives 14400, and
  // an empty table gives midnight. The day numbers kept in LoginStreak rest on it, so moving that
  // time shifts their boundaries.
  const auto& rows = server.Tables().Rows<RewardLoginStraightRow>();
  if (rows.empty()) return 0;
  return static_cast<int>(rows.front().start % TimeSpan::kTicksPerDay / TimeSpan::kTicksPerSecond);
}

DateTicks TicksOf(int unixSeconds) { return GameServer::DateOf(unixSeconds).Ticks(); }

// Apart from TO_ALL, a row is for one side only: a prime player gets the two prime kinds, and any
// other value goes to players without prime.
bool IsFor(const Account& me, int toWhom) {
  using namespace MASTER_REWARD_ID;
  if (toWhom == TO_ALL) return true;
  return me.IsPrime() == (toWhom == TO_PRIME || toWhom == TO_PRIME_30DAY);
}

void GrantEventBonuses(const Account& me, ResGetHighlight& answer) {
  const DateTicks now = TicksOf(me.Server().Now());
  for (const RewardLoginRow& bonus : me.Server().Tables().Rows<RewardLoginRow>()) {
    if (!IsFor(me, bonus.to_whom) || !Schedule::Window{bonus.start, bonus.end}.Holds(now)) continue;
    if (!Schedule::IsCycleDay(bonus.start, bonus.every, now)) continue;
    Ledger(me).Grant(bonus.reward_id);
    const bool isPrimeBonus = bonus.to_whom == MASTER_REWARD_ID::TO_PRIME;
    // The answer has room for one prime bonus, told by its reward id. A further one joins the
    // ordinary bonuses, which are told by the id of their row instead.
    if (isPrimeBonus && answer.loginRewardId == 0) {
      answer.loginRewardId = bonus.reward_id;
    } else {
      answer.rewardLoginIdList.push_back(bonus.id);
    }
  }
}

// Grants what was reserved, and reserves the first reward of the row that follows.
void GrantStreak(const Account& me, LoginStreak& streak, ResGetHighlight& answer) {
  GameServer& server = me.Server();
  const auto& rows = server.Tables().Rows<RewardLoginStraightRow>();
  if (rows.empty()) return;
  // On a player's first login nothing is reserved yet, so the first row is paid at once.
  if (!streak.reservation) {
    streak.reservation = MakePtr<structure::RewardLoginStraight>(rows.front().id);
    streak.reservation->reserveRewardId = rows.front().reward_id00;
  }
  const auto* day =
      server.Tables().Find(&RewardLoginStraightRow::id, streak.reservation->rewardLoginStraightId);
  // A reservation whose row has left the table still pays its reserved reward; the rows then go on
  // from the first one.
  if (!day) day = &rows.front();
  const auto today = MakePtr<structure::RewardLoginStraight>(*streak.reservation);
  // Pays the reward held in the reservation, not the row's, since the player may have changed it
  // after it was made.
  Ledger(me).Grant(today->reserveRewardId);
  today->isToday = true;
  today->lastDate = server.Now();
  today->count = streak.streakDays;
  answer.rewardLoginStraightList.push_back(today);

  const auto* next = server.Tables().Find(&RewardLoginStraightRow::id, day->reservation_id);
  // Without a row to follow, the same row is reserved again, so the last one repeats.
  if (!next) next = day;
  streak.reservation = MakePtr<structure::RewardLoginStraight>(next->id);
  streak.reservation->reserveRewardId = next->reward_id00;
  streak.reservation->reserveDate = server.Now();
}

// The index counts from 0, the rewards already received; at() throws outside 0 to 6.
int SerialReward(const RewardSerialRow& campaign, int index) {
  const std::array rewards{campaign.reward_id_day1, campaign.reward_id_day2,
                           campaign.reward_id_day3, campaign.reward_id_day4,
                           campaign.reward_id_day5, campaign.reward_id_day6,
                           campaign.reward_id_day7};
  return rewards.at(static_cast<size_t>(index));
}

// A welcome runs from the first day, a comeback from the day of return; each gives seven days.
bool StartsToday(const RewardSerialRow& campaign, const LoginStreak& streak, int today,
                 int dayBefore) {
  using namespace MASTER_REWARD_ID;
  if (campaign.type == SERIAL_FIRST00) return streak.firstDay == today;
  // A dayBefore of 0 means no earlier login, which is no comeback. Last seen on day 100, a player
  // starts on day 114 but not on day 113.
  if (campaign.type == SERIAL_COMEBACK00)
    return dayBefore != 0 && today - dayBefore >= kComebackDays;
  return campaign.type == SERIAL_EVENT00 || campaign.type == SERIAL_LOGIN00;
}

void GrantSerials(const Account& me, LoginStreak& streak, int today, int dayBefore,
                  ResGetHighlight& answer) {
  GameServer& server = me.Server();
  const DateTicks now = TicksOf(server.Now());
  for (const RewardSerialRow& campaign : server.Tables().Rows<RewardSerialRow>()) {
    if (!IsFor(me, campaign.to_whom) ||
        !Schedule::Window{campaign.start, campaign.end}.Holds(now)) {
      continue;
    }
    // A campaign with an entry does not start over, even after its seven rewards are paid, as long
    // as the entry stays.
    const bool isRunning = streak.serialFirstDays.contains(campaign.id);
    if (StartsToday(campaign, streak, today, dayBefore) && !isRunning) {
      streak.serialFirstDays[campaign.id] = today;
      streak.serialDays[campaign.id] = 0;
    }
    if (!streak.serialFirstDays.contains(campaign.id)) continue;
    int& received = streak.serialDays[campaign.id];
    const int firstDay = streak.serialFirstDays[campaign.id];
    // Rewards follow logins, not calendar days: logins on days 100 and 103 pay the first and
    // second reward. With a period of 10 begun on day 100, day 109 still pays and day 110 does
    // not; a period below seven counts as seven.
    if (received >= kSerialDays || today - firstDay >= std::max(campaign.period, kSerialDays)) {
      if (campaign.type == MASTER_REWARD_ID::SERIAL_COMEBACK00) {
        // Dropping the entry lets a later return start the comeback campaign again.
        streak.serialFirstDays.erase(campaign.id);
        streak.serialDays.erase(campaign.id);
      }
      continue;
    }
    Ledger(me).Grant(SerialReward(campaign, received));
    // The first day is told as the unix time of the reset that began it, the reverse of
    // ServerDayOf, and the index as it was before this reward.
    answer.rewardLoginSerial.push_back(MakePtr<ResGetHighlight::RewardLoginSerial>(
        campaign.id, int64_t{firstDay} * kSecondsPerDay + ResetSecondOfDay(server) - kZoneSeconds,
        received));
    ++received;
  }
}

// Runs its grants at most once per server day; a later summary that day stops at the lastDay
// check. Setting lastDay also ends the absence that UrlSchemeStart measures.
void GrantNewDay(const Account& me, ResGetHighlight& answer) {
  GameServer& server = me.Server();
  LoginStreak& streak = me.State<LoginStreak>();
  const int today = ServerDayOf(server, server.Now());
  if (streak.lastDay >= today) return;
  const int dayBefore = std::exchange(streak.lastDay, today);
  if (streak.firstDay == 0) streak.firstDay = today;
  // Last seen on day 100 with a streak of 4, a player has 5 on day 101 but 1 on day 102. This and
  // firstDay are set before the grants, which read them.
  streak.streakDays = dayBefore == today - 1 ? streak.streakDays + 1 : 1;
  GrantEventBonuses(me, answer);
  GrantStreak(me, streak, answer);
  GrantSerials(me, streak, today, dayBefore, answer);
}

Ptr<ResGetHighlight::InfomationJson> News(GameServer& server) {
  PackedTables& tables = server.Tables();
  return MakePtr<ResGetHighlight::InfomationJson>(ResGetHighlight::InfomationJson{
      .lastUpdate = kNewsStamp,
      .infomation = RowsToJson(tables.Rows<InformationRow>()),
      .rotationBanner = RowsToJson(tables.Rows<RotationBannerRow>()),
      .fixedBanner = RowsToJson(tables.Rows<FixBannerRow>()),
      .textInfomation = RowsToJson(tables.Texts(TEXT_GROUP_INDEX::INFOMATION))});
}

void GetHighlight(const Call& call, const message::ReqGetHighlight&, ResGetHighlight& answer) {
  const Account me = call.Me();
  // Comes before the reservation is read, so that today's line precedes tomorrow's in the list and
  // the reservation told is the new one.
  GrantNewDay(me, answer);
  // Tomorrow's reservation, which the player may still change.
  if (const auto& reserved = me.State<LoginStreak>().reservation) {
    answer.rewardLoginStraightList.push_back(MakePtr<structure::RewardLoginStraight>(*reserved));
  }
  // Despite its name this field gets a unix time, that of the next reset.
  if (me.IsPrime()) answer.loginRewardNextCnt = NextResetAfter(call.server, call.server.Now());
  answer.infomation = News(call.server);
  answer.maxFollowerNum = static_cast<int>(me.State<Relations>().followers.size());
  answer.followerNum = answer.maxFollowerNum;
  answer.isMaintenance = IsUnderMaintenance(call.server);
  RefreshMissions(me);
  const MissionCounts missions = CountMissions(me);
  answer.newMissionCnt = missions.fresh;
  answer.achievedMissionCnt = missions.achieved;
  // Fillers from different files run in no order to rely on, so one must not depend on what
  // another has put in the answer.
  for (const auto fill : Fillers()) fill(me, answer);
}

const bool kRegistered = Handle(GetHighlight);

}  // namespace

// Returns true so that a namespace-scope constant can make the call at start-up. Nothing checks
// for duplicates: a filler added twice runs twice.
bool OnHighlight(void (*fill)(const Account&, ResGetHighlight&)) {
  Fillers().push_back(fill);
  return true;
}

// Days are counted on the wall clock, from one reset to the next.
int ServerDayOf(GameServer& server, int unixSeconds) {
  const int64_t shifted = int64_t{unixSeconds} + kZoneSeconds - ResetSecondOfDay(server);
  // Division truncates toward zero, so negative times are shifted to round down: -1 gives day -1,
  // not 0.
  return static_cast<int>(shifted >= 0 ? shifted / kSecondsPerDay
                                       : (shifted - kSecondsPerDay + 1) / kSecondsPerDay);
}

// Undoes the shift of ServerDayOf for the following day. With a zone of 9 hours and a reset at
// 04:00, second 68399 is in day 0 and gives 86400 + 14400 - 32400 = 68400, the first second of day
// 1.
int NextResetAfter(GameServer& server, int unixSeconds) {
  return (ServerDayOf(server, unixSeconds) + 1) * kSecondsPerDay + ResetSecondOfDay(server) -
         kZoneSeconds;
}

}  // namespace varnex::standin
