#include "data/time_reward_extensions.h"

#include "masterdata/text/server_date_time.h"
#include "protocol/structure/time_reward.h"

namespace varnex::TimeReward_Extensions {

using Network::WebSocket::ServerDateTime;
using structure::TimeReward;

DateTime StartDate(const TimeReward& reward) {
  const bool isWaiting = reward.state == TimeReward::State::WAITING;
  return isWaiting ? ServerDateTime::FromString(reward.startDate) : DateTime::Min();
}

DateTime EndDate(const TimeReward& reward) {
  const bool isWaiting = reward.state == TimeReward::State::WAITING;
  return isWaiting ? ServerDateTime::FromString(reward.completedDate) : DateTime::Max();
}

}  // namespace varnex::TimeReward_Extensions
