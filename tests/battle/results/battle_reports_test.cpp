#include <gtest/gtest.h>

#include "protocol/message/battle_finish.h"
#include "protocol/message/follow.h"
#include "support/signed_in_client.h"

namespace varnex {
namespace {

using namespace message;
using enum common::BattleResult;
using structure::BattleRank;

ReqFinishBattle Report(std::string room, common::BattleResult result) {
  return {.roomId = std::move(room),
          .result = result,
          .score = MakePtr<common::BattleScore>(),
          .teamRank = 2};
}

TEST(BattleReportsTest, RankedBattlesMoveAlongTheSeasonTable) {
  SignedInClient client;
  const auto first = client.Ask(Report("a", BATTLE_RESULT_WIN));
  EXPECT_EQ(first->addBattlePoint, 60);
  EXPECT_EQ(first->newTimeReward.size(), 1u);
  EXPECT_EQ(first->user->battleExp, first->rewardCardEnergy);

  const auto second = client.Ask(Report("b", BATTLE_RESULT_WIN));
  EXPECT_EQ(second->rankResult, ResFinishBattle::RankResult::Up);
  EXPECT_TRUE(second->isMostRankUp);
  EXPECT_EQ(second->newTimeReward.at(0)->index, 1);

  // The first defeat stops at the foot of rank E.
  EXPECT_EQ(client.Ask(Report("c", BATTLE_RESULT_LOSE))->user->battlePoint, 100);
  const auto fallen = client.Ask(Report("d", BATTLE_RESULT_LOSE));
  EXPECT_EQ(fallen->rankResult, ResFinishBattle::RankResult::Down);
  EXPECT_EQ(fallen->user->battleRank, BattleRank::BATTLE_RANK_F);
  EXPECT_EQ(fallen->user->mostBattleRank, BattleRank::BATTLE_RANK_E);
  EXPECT_EQ(client.RefusalOf(Report("a", BATTLE_RESULT_WIN)), packet::Result::ERROR_GAME_ROOM_LOST);
}

TEST(BattleReportsTest, CustomBattlesAndSpectatorsEarnNothing) {
  SignedInClient client;
  ReqFinishBattle custom = Report("a", BATTLE_RESULT_WIN);
  custom.isCustomBattle = true;
  for (const ReqFinishBattle& report :
       {custom, ReqFinishBattle{.roomId = "b", .isAudience = true}}) {
    const auto answer = client.Ask(report);
    EXPECT_EQ(answer->user->battlePoint + answer->user->battleExp, 0);
    EXPECT_TRUE(answer->newTimeReward.empty());
  }
}

TEST(BattleReportsTest, AClearedChallengeStaysClearedAndTheLessonPaysOnce) {
  SignedInClient client;
  const auto isClearAfter = [&](bool isSuccess) {
    const ReqFinishSingleBattle report{.result = BATTLE_RESULT_WIN,
                                       .heroId = 40,
                                       .challengeNo = 1,
                                       .isChallengeSuccess = isSuccess};
    return client.Ask(report)->newSingleBoard->challengeList.at(1)->isClear;
  };
  EXPECT_FALSE(isClearAfter(false));
  EXPECT_TRUE(isClearAfter(true));
  EXPECT_TRUE(isClearAfter(false));

  const ReqFinishTutorialBattle lesson{.tutorialId = {100, 1000}};
  EXPECT_EQ(client.Ask(lesson)->newTimeReward.size(), 1u);
  EXPECT_TRUE(client.Ask(lesson)->newTimeReward.empty());
}

TEST(BattleReportsTest, HonoursStoreFollowsOfRealPlayers) {
  SignedInClient client;
  const int bob = client.SignUp("Bob");
  const int ann = client.SignIn("Ann");
  client.Ask(ReqRegistHonor{.followUserId = {bob, ann, 7}, .goodUserId = {bob}});
  EXPECT_EQ(client.Ask(ReqGetFollowIdList{})->followUserId, std::vector{bob});
}

}  // namespace
}  // namespace varnex
