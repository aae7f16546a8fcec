// The login bonuses that the home hub's summary grants on each new server day.
#include <gmock/gmock.h>

#include "protocol/message/highlight.h"
#include "standin/hostile/hostile_bed.h"

namespace varnex::standin::hostile {
namespace {

using message::ResGetHighlight;

constexpr int kHour = 60 * 60;
constexpr int kDay = 24 * kHour;
// From the bed's noon to the next day's reset at five in the morning.
constexpr int kToNextReset = 17 * kHour;

class LoginBonusTest : public testing::Test {
 protected:
  // The summary that the player sees once the clock has gone on by that much.
  Ptr<ResGetHighlight> SummaryAfter(GameClient& player, int seconds) {
    if (seconds > 0) bed.Control("step " + std::to_string(seconds));
    bed.RenewTicket(player);
    const auto answer = player.Ask(message::ReqGetHighlight{});
    EXPECT_EQ(answer.result, packet::Result::SUCCESS);
    return answer.message ? answer.message : MakePtr<ResGetHighlight>();
  }

  // Today's days in a row, or 0 when the summary grants no bonus of a new day.
  static int StreakOf(const ResGetHighlight& summary) {
    for (const auto& bonus : summary.rewardLoginStraightList) {
      if (bonus->isToday) return bonus->count;
    }
    return 0;
  }

  // The day of each campaign that the summary grants, by campaign id.
  static std::map<int, int> SerialDaysOf(const ResGetHighlight& summary) {
    std::map<int, int> days;
    for (const auto& day : summary.rewardLoginSerial) days[day->id] = day->reward_index;
    return days;
  }

  HostileBed bed;
};

TEST_F(LoginBonusTest, DaysInARowTurnAtFiveInTheMorningAndAMissedDayStartsAgain) {
  GameClient& ann = bed.SignUp("Ann");
  const std::pair<int, int> cases[] = {
      {0, 1},                 // the first login
      {kToNextReset - 1, 0},  // 04:59:59 the next morning is still the first day
      {1, 2},                 // 05:00
      {kDay - 1, 0},          // 04:59:59 the morning after
      {1, 3},                 // 05:00
      {2 * kDay, 1},          // a day missed
  };
  int after = 0;
  for (const auto& [seconds, streak] : cases) {
    after += seconds;
    EXPECT_EQ(StreakOf(*SummaryAfter(ann, seconds)), streak) << after << " s on";
  }
}

// The welcome campaign (1) gives its seven days to a new player; the comeback campaign (2) starts
// for one who was away fourteen days or more.
TEST_F(LoginBonusTest, TheWelcomeGivesSevenDaysAndTheComebackNeedsFourteenAway) {
  GameClient& ann = bed.SignUp("Ann");
  GameClient& bob = bed.SignUp("Bob");
  EXPECT_THAT(SerialDaysOf(*SummaryAfter(ann, 0)), testing::ElementsAre(testing::Pair(1, 0)));
  SummaryAfter(bob, 0);
  for (int day = 1; day < 7; ++day) {
    EXPECT_THAT(SerialDaysOf(*SummaryAfter(ann, kDay)),
                testing::ElementsAre(testing::Pair(1, day)));
  }
  EXPECT_THAT(SerialDaysOf(*SummaryAfter(ann, kDay)), testing::IsEmpty());

  // Bob last came on the first day, Ann on the seventh.
  EXPECT_THAT(SerialDaysOf(*SummaryAfter(bob, 7 * kDay)),
              testing::ElementsAre(testing::Pair(2, 0)));
  EXPECT_THAT(SerialDaysOf(*SummaryAfter(ann, 6 * kDay)), testing::IsEmpty());
}

}  // namespace
}  // namespace varnex::standin::hostile
