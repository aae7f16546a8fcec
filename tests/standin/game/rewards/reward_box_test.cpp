// The reward box at the latest clock that the control line takes.
#include <gtest/gtest.h>

#include "protocol/message/reward.h"
#include "standin/hostile/hostile_bed.h"

namespace varnex::standin::hostile {
namespace {

// Each deadline still lies ahead of the day the entry was sent, the welcome present's too.
TEST(RewardBoxDates, EveryDeadlineAtTheLatestClockLiesAhead) {
  HostileBed bed(static_cast<double>(Clock::kLatestUnixSeconds));
  GameClient& ann = bed.SignUp("Ann");
  const auto answer = ann.Ask(message::ReqGetRewardBox{});
  ASSERT_EQ(answer.result, packet::Result::SUCCESS);
  ASSERT_FALSE(answer.message->rewardBoxList.empty());
  for (const auto* list : {&answer.message->rewardBoxList, &answer.message->rewardBoxGpsList}) {
    for (const Ptr<structure::RewardBox>& entry : *list) {
      EXPECT_EQ(entry->sentDate, Clock::kLatestUnixSeconds);
      EXPECT_GT(entry->limitDate, entry->sentDate) << "reward " << entry->rewardId;
    }
  }
}

}  // namespace
}  // namespace varnex::standin::hostile
