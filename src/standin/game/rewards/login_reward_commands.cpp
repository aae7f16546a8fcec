/*
 * Lets a player choose one of the three rewards of a login table row and keeps the choice as the
 * single reservation in that player's LoginStreak state, which the answer sends back.
 */
#include "masterdata/records/rows/reward_rows.h"
#include "protocol/message/reward.h"
#include "standin/game/commands.h"
#include "standin/game/rewards/login_streak.h"

namespace varnex::standin {
namespace {

void ReserveLoginReward(const Call& call, const message::ReqReserveLoginReward& request,
                        message::ResReserveLoginReward& answer) {
  const auto* day =
      call.server.Tables().Find(&RewardLoginStraightRow::id, request.rewardLoginStraightId);
  Require(day != nullptr);
  const std::array rewards{day->reward_id00, day->reward_id01, day->reward_id02};
  Require(request.rewardIndex >= 0 && request.rewardIndex < std::ssize(rewards));

  Ptr<structure::RewardLoginStraight>& reservation = call.Me().State<LoginStreak>().reservation;
  if (!reservation) reservation = MakePtr<structure::RewardLoginStraight>(day->id);
  // The first choice fixes the row: a later request for the same row replaces the reward and the
  // date, and one for another row is refused.
  Require(reservation->rewardLoginStraightId == day->id);
  reservation->reserveRewardId = rewards[request.rewardIndex];
  reservation->reserveDate = call.server.Now();
  answer.rewardLoginStraightList = {reservation};
}

const bool kRegistered = Handle(ReserveLoginReward);

}  // namespace
}  // namespace varnex::standin
