#include <gtest/gtest.h>

#include "app/game_status.h"
#include "protocol/message/battle_finish.h"
#include "protocol/message/follow.h"
#include "protocol/message/reward.h"
#include "protocol/message/sign_in.h"
#include "protocol/message/time_reward.h"
#include "protocol/structure/player.h"
#include "protocol/structure/time_reward.h"
#include "protocol/structure/user.h"
#include "support/battle/relay_end.h"
#include "support/signed_in_client.h"

namespace varnex {
namespace {

using namespace message;
using enum common::BattleResult;
using structure::BattleRank;

size_t Chips(SignedInClient& client) {
  const auto slots = client.Ask(ReqGetTimeReward{})->timeReward;
  return std::ranges::count_if(
      slots, [](const auto& slot) { return slot->state != structure::TimeReward::State::NONE; });
}

ReqFinishBattle Report(std::string room, common::BattleResult result) {
  return {.roomId = std::move(room),
          .result = result,
          .score = MakePtr<common::BattleScore>(),
          .teamRank = 2};
}

// A room that this player leads, which the relay has seen end.
void PlayRoom(SignedInClient& client, const std::string& room, int winner,
              const std::string& mode = "ranking") {
  client.OpenRoom(room, mode);
  EndRelayBattle(room, AcGameStatus::Instance()->userId, {.winner = winner});
}

TEST(BattleReportsTest, RankedBattlesMoveAlongTheSeasonTable) {
  SignedInClient client;
  for (const char* room : {"a", "b"}) PlayRoom(client, room, 1);
  for (const char* room : {"c", "d"}) PlayRoom(client, room, 2);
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

// At the foot of a rank the result screen warns that the rank is at stake, except on S1, which a
// defeat never leaves, as F has nothing below. By the season table S1 starts at 1,400 points and S2
// at 1,900; a defeat costs 30.
TEST(BattleReportsTest, ADefeatAtTheFootOfARankLeavesItSaveForS1AndF) {
  struct Case {
    BattleRank rank;
    int points;
    BattleRank after;
    ResFinishBattle::RankResult change;
  };
  const Case cases[] = {
      {BattleRank::BATTLE_RANK_F, 0, BattleRank::BATTLE_RANK_F, ResFinishBattle::RankResult::None},
      {BattleRank::BATTLE_RANK_S1, 1400, BattleRank::BATTLE_RANK_S1,
       ResFinishBattle::RankResult::None},
      {BattleRank::BATTLE_RANK_S2, 1870, BattleRank::BATTLE_RANK_S1,
       ResFinishBattle::RankResult::Down},
  };
  SignedInClient client;
  int room = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.rank));
    client.Command(fmt::format("rank {}", static_cast<int>(c.rank)));
    // A second defeat shows that the first did not merely stop at the foot.
    for (int defeat = 0; defeat < (c.rank == c.after ? 2 : 1); ++defeat) {
      const std::string id = fmt::format("f{}", ++room);
      PlayRoom(client, id, 2);
      const auto answer = client.Ask(Report(id, BATTLE_RESULT_LOSE));
      EXPECT_EQ(answer->user->battlePoint, c.points);
      EXPECT_EQ(answer->user->battleRank, c.after);
      EXPECT_EQ(answer->rankResult, c.change);
    }
  }
}

// A ranked win pays 60 points and 15 more to the team's best; a defeat costs 30, stopping once at
// the foot of a rank (E from 100). Card energy is 60 for a win, half for any other end, on the
// first ten battles of a day; account experience is 20 a battle and 20 more for a win.
TEST(BattleReportsTest, EachEndPaysItsPointsEnergyAndExperience) {
  struct Case {
    common::BattleResult result;
    int teamRank;
    int points;
    int energy;
    int energyCount;
    int exp;
  };
  const Case cases[] = {
      {BATTLE_RESULT_WIN, 1, 75, 60, 1, 40},   {BATTLE_RESULT_WIN, 2, 60, 60, 2, 40},
      {BATTLE_RESULT_LOSE, 1, -30, 30, 3, 20}, {BATTLE_RESULT_LOSE, 1, -5, 30, 4, 20},
      {BATTLE_RESULT_LOSE, 1, -30, 30, 5, 20}, {BATTLE_RESULT_DRAW, 1, 0, 30, 6, 20},
      {BATTLE_RESULT_WIN, 3, 60, 60, 7, 40},   {BATTLE_RESULT_WIN, 3, 60, 60, 8, 40},
      {BATTLE_RESULT_WIN, 3, 60, 60, 9, 40},   {BATTLE_RESULT_LOSE, 3, -30, 30, 10, 20},
      {BATTLE_RESULT_WIN, 3, 60, 0, 10, 40},   {BATTLE_RESULT_LOSE, 3, -30, 0, 10, 20},
  };
  SignedInClient client;
  int exp = client.Ask(ReqUser{.userId = AcGameStatus::Instance()->userId})->user->exp;
  int room = 0;
  const auto play = [&](common::BattleResult result, int teamRank) {
    const std::string id = fmt::format("r{}", ++room);
    PlayRoom(client, id, result == BATTLE_RESULT_WIN ? 1 : result == BATTLE_RESULT_LOSE ? 2 : 0);
    ReqFinishBattle report = Report(id, result);
    report.teamRank = teamRank;
    return client.Ask(report);
  };
  for (const Case& c : cases) {
    const auto answer = play(c.result, c.teamRank);
    EXPECT_EQ(answer->addBattlePoint, c.points) << room;
    EXPECT_EQ(answer->rewardCardEnergy, c.energy) << room;
    EXPECT_EQ(answer->rewardCardEnergyCount, c.energyCount) << room;
    EXPECT_EQ(answer->user->exp - std::exchange(exp, answer->user->exp), c.exp) << room;
  }
  client.Command(fmt::format("clock {}", std::stoll(client.Command("clock")) + 24 * 3600));
  const auto nextDay = play(BATTLE_RESULT_LOSE, 1);
  EXPECT_EQ(nextDay->rewardCardEnergy, 30);
  EXPECT_EQ(nextDay->rewardCardEnergyCount, 1);
}

// The Prime pass multiplies the card experience of a battle and of a chip by its level's factor
// (1.1 at level 1); account experience stays what everyone earns.
TEST(BattleReportsTest, APrimePassRaisesCardExperienceByItsLevelsFactor) {
  SignedInClient client;
  const int ann = AcGameStatus::Instance()->userId;
  client.Command("grant 41");
  const int exp = client.Ask(ReqUser{.userId = ann})->user->exp;
  PlayRoom(client, "a", 1);
  const auto won = client.Ask(Report("a", BATTLE_RESULT_WIN));
  EXPECT_EQ(won->rewardCardEnergy, 66);
  EXPECT_EQ(won->user->battleExp, 66);
  EXPECT_EQ(won->user->exp - exp, 40);

  client.Command("grant 31");
  client.Command(fmt::format("clock {}", std::stoll(client.Command("clock")) + 301));
  const auto opened =
      client.Ask(ReqOpenTimeReward{.index = 1, .useMoney = 0, .startDate = -2147483647 - 1});
  EXPECT_EQ(opened->addBattleExp, 50);
  EXPECT_EQ(opened->addBattleExpPrime, 5);
  EXPECT_EQ(opened->totalBattleExp, 66 + 55);
}

// Account experience from battles reaches levels too, and each level reached leaves its reward in
// the box, with the Prime pass's own reward beside it.
TEST(BattleReportsTest, ALevelReachedInBattlePaysItsRewards) {
  SignedInClient client;
  const int ann = AcGameStatus::Instance()->userId;
  client.Command("grant 41");
  const auto boxSize = [&] { return client.Ask(ReqGetRewardBox{})->rewardBoxList.size(); };
  const size_t before = boxSize();
  int level = client.Ask(ReqUser{.userId = ann})->user->level;
  ASSERT_EQ(level, 1);
  for (int battle = 0; level == 1; ++battle) {
    ASSERT_LT(battle, 10);
    const std::string room = fmt::format("l{}", battle);
    PlayRoom(client, room, 1);
    level = client.Ask(Report(room, BATTLE_RESULT_WIN))->user->level;
  }
  EXPECT_EQ(level, 2);
  EXPECT_EQ(boxSize(), before + 2);
}

TEST(BattleReportsTest, CustomBattlesAndSpectatorsEarnNothing) {
  SignedInClient client;
  PlayRoom(client, "a", 1, "custom");
  const int ann = AcGameStatus::Instance()->userId;
  client.Command(fmt::format("room b 1 1:40 b2:40 {}", ann));
  ReqFinishBattle custom = Report("a", BATTLE_RESULT_WIN);
  custom.isCustomBattle = true;
  custom.battleType = common::BattleType::BATTLE_TYPE_CUSTOM;
  for (const ReqFinishBattle& report :
       {custom, ReqFinishBattle{.roomId = "b", .isAudience = true}}) {
    const auto answer = client.Ask(report);
    EXPECT_EQ(answer->user->battlePoint + answer->user->battleExp, 0);
    EXPECT_TRUE(answer->newTimeReward.empty());
  }
}

// What a report may claim, the stand-in has seen for itself: the battle, the caller in it, its mode
// and its end. A refusal leaves the account as it was.
TEST(BattleReportsTest, MadeUpReportsAreRefusedAndPayNothing) {
  SignedInClient client;
  client.SignUp("Bob");
  PlayRoom(client, "bobs", 1);
  const int ann = client.SignIn("Ann");
  PlayRoom(client, "once", 2);
  PlayRoom(client, "custom", 1, "custom");
  client.OpenRoom("unended");
  client.Ask(Report("once", BATTLE_RESULT_LOSE));
  const auto before = client.Ask(ReqUser{.userId = ann})->user;
  const size_t chipsBefore = Chips(client);
  const size_t boxBefore = client.Ask(ReqGetRewardBox{})->rewardBoxList.size();

  ReqFinishBattle foreignMode = Report("custom", BATTLE_RESULT_WIN);
  const ReqFinishBattle refused[] = {
      Report("nowhere", BATTLE_RESULT_WIN), Report("bobs", BATTLE_RESULT_WIN),
      Report("once", BATTLE_RESULT_WIN), Report("unended", BATTLE_RESULT_WIN), foreignMode};
  for (const ReqFinishBattle& report : refused) {
    EXPECT_EQ(client.RefusalOf(report), packet::Result::ERROR_GAME_ROOM_LOST) << report.roomId;
  }
  const auto after = client.Ask(ReqUser{.userId = ann})->user;
  EXPECT_EQ(
      std::tie(after->battlePoint, after->battleRank, after->exp, after->battleExp, after->win),
      std::tie(before->battlePoint, before->battleRank, before->exp, before->battleExp,
               before->win));
  EXPECT_EQ(Chips(client), chipsBefore);
  EXPECT_EQ(client.Ask(ReqGetRewardBox{})->rewardBoxList.size(), boxBefore);

  // A claimed win that the relay saw lost pays as the loss it was, and Bob's own battle is still
  // his to report.
  PlayRoom(client, "lost", 2);
  const auto lost = client.Ask(Report("lost", BATTLE_RESULT_WIN));
  EXPECT_EQ(lost->user->win, before->win);
  EXPECT_EQ(lost->user->lose, 2);
  EXPECT_TRUE(lost->newTimeReward.empty());
  client.SignIn("Bob");
  EXPECT_EQ(client.Ask(Report("bobs", BATTLE_RESULT_WIN))->user->win, 1);
}

// A single battle is played with one of the player's own heroes, on a challenge of its board.
TEST(BattleReportsTest, ASingleBattleNamesAChallengeOfAnOwnedHero) {
  SignedInClient client;
  const ReqFinishSingleBattle owned{.result = BATTLE_RESULT_WIN, .heroId = 40, .challengeNo = 1};
  ReqFinishSingleBattle unowned = owned;
  unowned.heroId = 9999;
  ReqFinishSingleBattle unknownChallenge = owned;
  unknownChallenge.challengeNo = 999;
  EXPECT_TRUE(client.Ask(owned)->newSingleBoard);
  EXPECT_EQ(client.RefusalOf(unowned), packet::Result::ERROR_GAME_ROOM_LOST);
  EXPECT_EQ(client.RefusalOf(unknownChallenge), packet::Result::ERROR_BAD_PARAMERTER);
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
