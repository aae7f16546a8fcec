/*
 * Reads the start and end of a waiting reward from its date texts. In any other state, or where a
 * text is empty, it falls back to the extreme dates, so that a comparison with the current time
 * finds the reward started and not yet ended.
 */
#include "data/time_reward_extensions.h"

#include "masterdata/text/server_date_time.h"
#include "protocol/structure/time_reward.h"

namespace varnex::TimeReward_Extensions {

using Network::WebSocket::ServerDateTime;
using structure::TimeReward;

namespace {

// A date is read only from a waiting chip that gives one.
bool IsWaitingWith(const TimeReward& reward, const std::string& date) {
  return reward.state == TimeReward::State::WAITING && !date.empty();
}

}  // namespace

DateTime StartDate(const TimeReward& reward) {
  return IsWaitingWith(reward, reward.startDate) ? ServerDateTime::FromString(reward.startDate)
                                                 : DateTime::Min();
}

DateTime EndDate(const TimeReward& reward) {
  return IsWaitingWith(reward, reward.completedDate)
             ? ServerDateTime::FromString(reward.completedDate)
             : DateTime::Max();
}

}  // namespace varnex::TimeReward_Extensions
