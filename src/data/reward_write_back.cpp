#include "data/reward_write_back.h"

#include "data/observable_user_data.h"
#include "masterdata/text/server_date_time.h"
#include "protocol/structure/reward.h"
#include "protocol/structure/user.h"

namespace varnex {
namespace {

using Main::CacheData::ObservableUserData;
using Network::WebSocket::ServerDateTime;

template <class Cache, class Records>
void PutAll(Cache& cache, const Records& records) {
  for (const auto& record : records) cache.Put(record);
}

DateTime ServerDate(int64_t unixSeconds) {
  return ServerDateTime::FromUnixTime(static_cast<int>(unixSeconds));
}

}  // namespace

void Extension::UpdateCache(const Ptr<structure::RewardOverwrite>& self) {
  if (!self) return;
  if (self->user && ObservableUserData::User()) {
    self->user->guildList = ObservableUserData::User()->guildList;
    ObservableUserData::SetUser(self->user);
  }
  PutAll(ObservableUserData::Card(), self->cardInfo);
  PutAll(ObservableUserData::Hero(), self->heroInfo);
  PutAll(ObservableUserData::Icon(), self->iconIdList);
  PutAll(ObservableUserData::ProfileLabel(), self->profileLabelIdList);
  PutAll(ObservableUserData::Phrase(), self->phraseIdList);
  PutAll(ObservableUserData::TimeReward(), self->timeReward);
  PutAll(ObservableUserData::Ticket(), self->heroGachaTicketInfo);
  PutAll(ObservableUserData::UserMedalInfos(), self->userMedalInfo);
}

bool LoginPopupInfo_Extensions::IsPopup(
    const message::ResGetHighlight::LoginPopupInfo& loginPopupInfo, int64_t lastReadTime) {
  if (lastReadTime == 0) return true;
  const int cycle = loginPopupInfo.cycle;
  if (cycle == 0) return false;
  const DateTime start = ServerDate(loginPopupInfo.start_date);
  const int wholeCycles = (ServerDateTime::Now() - start).Days() / cycle;
  const DateTime boundary = start.AddDays(wholeCycles * cycle);
  // The day of the month alone tells a read from the boundary's. A read at or after the boundary
  // has seen this cycle whatever its day, or the popup would come back at every visit until the
  // next cycle began.
  const DateTime read = ServerDate(lastReadTime);
  return read < boundary && read.Day() != boundary.Day();
}

}  // namespace varnex
