#include "data/observable_user_data.h"
#include "protocol/message/deck.h"
#include "protocol/message/highlight.h"
#include "protocol/message/mission.h"
#include "protocol/message/reward.h"
#include "protocol/message/sign_in.h"
#include "protocol/message/time_reward.h"
#include "protocol/structure/deck.h"
#include "protocol/structure/reward.h"
#include "protocol/structure/time_reward.h"
#include "support/signed_in_client.h"

namespace varnex {
namespace {

using namespace message;

// What the stand-in keeps for the hub's panels: the reward box and the missions.
class HubCommandsTest : public testing::Test {
 protected:
  std::vector<Ptr<structure::RewardBox>> Box() {
    return client.Ask(ReqGetRewardBox{})->rewardBoxList;
  }
  std::vector<int64_t> Open(std::vector<int64_t> ids) {
    return client.Ask(ReqOpenRewardBox{.rewardBoxIdList = std::move(ids)})->rewardBoxIdList;
  }

  // Without the ticks between.
  void Later(int seconds) {
    const int64_t now = std::stoll(client.Command("clock"));
    client.Command(fmt::format("clock {}", now + seconds));
  }

  int Money() {
    const auto user =
        client
            .Ask(ReqUser{.userId = Main::CacheData::ObservableUserData::User()->userId,
                         .currentFlg = true})
            ->user;
    return user->moneyFree + user->moneyCharge;
  }

  SignedInClient client;
};

TEST_F(HubCommandsTest, ABoxEntryIsTakenOnceAndGoesWhenItsTimeIsOver) {
  client.Command("box 2");
  const auto entries = Box();
  // The welcome present comes first.
  ASSERT_EQ(entries.size(), 2);
  EXPECT_TRUE(entries[0]->isNew);
  EXPECT_FALSE(Box()[0]->isNew);
  EXPECT_EQ(client.Ask(ReqGetHighlight{})->rewardCnt, 2);

  EXPECT_THAT(Open({entries[1]->id, entries[1]->id, 999}), testing::ElementsAre(entries[1]->id));
  EXPECT_TRUE(Open({entries[1]->id}).empty());
  EXPECT_EQ(Box().size(), 1);

  Later(15 * 86'400);
  EXPECT_TRUE(Box().empty());
  EXPECT_TRUE(Open({entries[0]->id}).empty());
}

TEST_F(HubCommandsTest, AChipWhoseWaitIsOverComesOpenedAndOpensForNothing) {
  client.Command("grant 31");
  Later(301);
  const auto chip = client.Ask(ReqGetTimeReward{})->timeReward.at(0);
  EXPECT_EQ(chip->state, structure::TimeReward::State::OPENED);
  // Free, with the start that the client sends for an opened chip, which has none.
  const int money = Money();
  const auto opened =
      client.Ask(ReqOpenTimeReward{.index = 0, .useMoney = 0, .startDate = -2147483647 - 1});
  EXPECT_TRUE(opened->cardInfo);
  EXPECT_EQ(opened->timeReward->state, structure::TimeReward::State::NONE);
  // A bronze chip's experience, by the chips' tables.
  EXPECT_EQ(opened->addBattleExp, 50);
  EXPECT_EQ(opened->addUserExp, 20);
  EXPECT_EQ(opened->moneyFree + opened->moneyCharge, money);
}

TEST_F(HubCommandsTest, TheLevelThatAChipReachesLeavesItsRewardInTheBox) {
  for (int i = 0; i < 3; ++i) client.Command("grant 4");
  client.Command("grant 34");
  const int money = Money();
  const auto opened =
      client.Ask(ReqOpenTimeReward{.index = 0, .useMoney = 300, .startDate = -2147483647 - 1});
  // A platinum chip opened with all its 480 minutes left: 0.2 gems a minute for the first three
  // hours and 0.1 for the five after, 66 in all; it brings 700 battle and 150 user experience.
  EXPECT_EQ(opened->moneyFree + opened->moneyCharge, money - 66);
  EXPECT_EQ(opened->addBattleExp, 700);
  EXPECT_EQ(opened->addUserExp, 150);
  EXPECT_THAT(opened->levels, testing::ElementsAre(2));
  EXPECT_EQ(opened->nowNewRewardCnt, 1);
  EXPECT_EQ(opened->timeReward->index, 0);
  EXPECT_EQ(opened->timeReward->state, structure::TimeReward::State::NONE);
  EXPECT_EQ(Box().size(), 2);
}

// The Prime pass adds its level's deck slots (2 at level 1, to the 3 of everyone) and chip slots
// (1, to the 4 of everyone).
TEST_F(HubCommandsTest, APrimePassOpensItsLevelsExtraDecksAndChipSlots) {
  const auto openDecks = [&] {
    return std::ranges::count(client.Ask(ReqGetDeckList{})->deck, false,
                              &structure::DeckInfo::isLock);
  };
  // Fills the free chip slots; the stand-in refuses a chip for which no slot is free.
  const auto chipsHeld = [&] {
    for (int i = 0; i < 6; ++i) {
      try {
        client.Command("grant 31");
      } catch (const std::exception&) {
        break;
      }
    }
    return std::ranges::count_if(client.Ask(ReqGetTimeReward{})->timeReward, [](const auto& chip) {
      return chip->state != structure::TimeReward::State::NONE;
    });
  };
  EXPECT_EQ(openDecks(), 3);
  EXPECT_EQ(chipsHeld(), 4);
  client.Command("grant 41");
  EXPECT_EQ(openDecks(), 5);
  EXPECT_EQ(chipsHeld(), 5);
}

// Experience given as a reward reaches levels as well, and they pay their rewards into the box.
TEST_F(HubCommandsTest, ExperienceGivenAsARewardPaysTheLevelsItReaches) {
  const size_t before = Box().size();
  client.Command("grant 12");
  const auto user = client
                        .Ask(ReqUser{.userId = Main::CacheData::ObservableUserData::User()->userId,
                                     .currentFlg = true})
                        ->user;
  EXPECT_EQ(user->level, 3);
  EXPECT_EQ(Box().size(), before + 2);
}

TEST_F(HubCommandsTest, AMissionPaysOnceAndTheDaysMissionsMakeWayForTheNext) {
  const auto list = client.Ask(ReqGetMissionList{})->mission;
  ASSERT_FALSE(list.empty());
  // Not achieved: nothing is taken.
  EXPECT_TRUE(client.Ask(ReqTakeMissionReward{.mission = list.front()})->mission.empty());

  const auto isRandom = [](const auto& mission) {
    return mission->missionType == structure::Mission::Type::RANDOM;
  };
  const auto random = [&] {
    const auto missions = client.Ask(ReqGetMissionList{})->mission;
    std::vector<int64_t> seqs;
    for (const auto& mission : missions) {
      if (isRandom(mission)) seqs.push_back(mission->missionSeq);
    }
    return seqs;
  };
  const auto today = random();
  EXPECT_EQ(today.size(), 3);
  Later(86'400);
  for (const int64_t seq : random()) EXPECT_EQ(std::ranges::count(today, seq), 0);
}

}  // namespace
}  // namespace varnex
