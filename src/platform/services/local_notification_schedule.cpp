/*
 * Turns cached user data into phone notifications timed from now, and takes them back later.
 * Registering finds the soonest date ahead for three of the kinds and uses six tunable delays for
 * the comeback kind, leaving out kinds that are off. The flags sit in one global Schedule, loaded
 * from the save when it is built and written back by SetEnable. Cancelling walks the ids that
 * registering uses, so the two must agree on how a Type maps to ids.
 */
#include "platform/services/local_notification_schedule.h"

#include "app/local_notification.h"
#include "app/save/save.h"
#include "data/observable_user_data.h"
#include "data/time_reward_extensions.h"
#include "engine/base/time.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "protocol/common/competition.h"
#include "protocol/structure/time_reward.h"

namespace varnex::AcLocalNotification {
namespace {

using Main::CacheData::ObservableUserData;
using Network::WebSocket::ServerDateTime;

constexpr int kKinds = static_cast<int>(Type::Max);
constexpr int kFirstComeback = static_cast<int>(Type::Comeback);

// A saved list shorter than kKinds, an empty one included, is filled up with false, so at() finds
// a flag for each kind. std::max keeps a longer list from being cut.
struct Schedule {
  Schedule() { m_IsEnable.resize(std::max<size_t>(m_IsEnable.size(), kKinds)); }

  std::vector<bool> m_IsEnable = AcSave::LoadHomeValues<bool>(ESaveId::LocalNotification);
  int LastRegisterTime = 0;
};

void Remind(int id, TextKey title, TextKey body, int seconds) {
  LocalNotification::SetLocalNotification(id, AcMasterDataText::GetText(title),
                                          AcMasterDataText::GetText(body), seconds);
}

// Reduces the dates to one reminder, since the kind has a single id here. With dates 90, -5 and 40
// seconds away, 90 is taken first, -5 is dropped as past and 40 replaces 90. Without a date ahead
// nothing is scheduled.
void RemindOfNext(Type type, const std::vector<DateTime>& dates, TextKey title, TextKey body) {
  std::optional<int> soonest;
  for (const DateTime date : dates) {
    const int seconds = ToInt((date - ServerDateTime::Now()).TotalSeconds());
    if (seconds > 0) soonest = std::min(seconds, soonest.value_or(seconds));
  }
  if (IsEnable(type) && soonest) Remind(static_cast<int>(type), title, body, *soonest);
}

std::vector<DateTime> ChipEnds() {
  std::vector<DateTime> ends;
  for (const Ptr<structure::TimeReward>& chip : ObservableUserData::TimeReward().List()) {
    if (chip->state == structure::TimeReward::State::WAITING)
      ends.push_back(TimeReward_Extensions::EndDate(*chip));
  }
  return ends;
}

std::vector<DateTime> TournamentWarnings() {
  const Ptr<common::CompetitionRoom> next = ObservableUserData::GetNextJoinedCompe();
  if (!next) return {};
  const float minutesBefore = TunableOf({"COMPE_NOTIFICATION_BEFORE_TIME", 1});
  // A start at 12:00 with 10 minutes gives 11:50. If that moment has passed, RemindOfNext drops
  // it.
  return {ServerDateTime::FromUnixTime(next->competitionStartTime).AddMinutes(-minutesBefore)};
}

void RemindToComeBack() {
  // The delays take the ids 4 to 9 in order, the last ones below Max. A seventh would get id 10,
  // which the cancelling loop does not reach.
  int id = kFirstComeback;
  for (const float delay : {TunableOf({"COMEBACK_LOCAL_NOTIFICATION_TIME", 1}),
                            TunableOf({"COMEBACK_LOCAL_NOTIFICATION_TIME", 2}),
                            TunableOf({"COMEBACK_LOCAL_NOTIFICATION_TIME", 3}),
                            TunableOf({"COMEBACK_LOCAL_NOTIFICATION_TIME", 4}),
                            TunableOf({"COMEBACK_LOCAL_NOTIFICATION_TIME", 5}),
                            TunableOf({"COMEBACK_LOCAL_NOTIFICATION_TIME", 6})}) {
    Remind(id++, TEXT_ID_COMMON("TX_COMMON_LOCAL_NOTIFICATION_COMEBACK_TITLE"),
           TEXT_ID_COMMON("TX_COMMON_LOCAL_NOTIFICATION_COMEBACK_BODY"), ToInt(delay));
  }
}

}  // namespace

bool IsEnable(Type type) { return Global<Schedule>().m_IsEnable.at(static_cast<size_t>(type)); }

void SetEnable(Type type, bool enable) {
  std::vector<bool>& flags = Global<Schedule>().m_IsEnable;
  flags.at(static_cast<size_t>(type)) = enable;
  AcSave::SaveHomeValues(ESaveId::LocalNotification, flags);
  if (enable) LocalNotification::RegisterForNotifications();
}

void RegisterSystemLocalNotification() {
  // exchange stores this frame and returns the frame of the previous call, so a second call in the
  // same frame stops here.
  if (std::exchange(Global<Schedule>().LastRegisterTime, Time::FrameCount()) == Time::FrameCount())
    return;
  RemindOfNext(Type::TimeReward, ChipEnds(),
               TEXT_ID_COMMON("TX_COMMON_LOCAL_NOTIFICATION_TIME_REWARD_TITLE"),
               TEXT_ID_COMMON("TX_COMMON_LOCAL_NOTIFICATION_TIME_REWARD_BODY"));
  RemindOfNext(Type::FreeCardGacha, ObservableUserData::NextFreeCardGachaPlayableDates(),
               TEXT_ID_COMMON("TX_COMMON_LOCAL_NOTIFICATION_FREE_CARD_GACHA_TITLE"),
               TEXT_ID_COMMON("TX_COMMON_LOCAL_NOTIFICATION_FREE_CARD_GACHA_BODY"));
  RemindOfNext(Type::Competition, TournamentWarnings(),
               TEXT_ID_COMMON("TX_COMMON_LOCAL_NOTIFICATION_COMPETITION_TITLE"),
               TEXT_ID_COMMON("TX_COMMON_LOCAL_NOTIFICATION_COMPETITION_BODY"));
  if (IsEnable(Type::Comeback)) RemindToComeBack();
}

void UnregisterSystemLocalNotification() {
  IconBadgeCleaner::Clean();
  for (int id = 0; id < kKinds; ++id) {
    // Ids above kFirstComeback share its flag: id 7 becomes min(7, 4) = 4, which is Comeback.
    if (IsEnable(Type{std::min(id, kFirstComeback)}))
      LocalNotification::CancelLocalNotification(id);
  }
}

}  // namespace varnex::AcLocalNotification
