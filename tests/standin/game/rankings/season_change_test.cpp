// What a season's start does to the players' battle points, and how the home hub is told of it.
#include <gtest/gtest.h>

#include "protocol/message/highlight.h"
#include "protocol/message/ranking.h"
#include "protocol/message/sign_in.h"
#include "protocol/structure/user.h"
#include "standin/hostile/hostile_bed.h"
#include "support/sample_seasons.h"

namespace varnex::standin::hostile {
namespace {

using packet::Result;
using structure::BattleRank;

using sample_seasons::kFifthStart;
using sample_seasons::kFourthStart;
// The sample's reset keeps half of the points above the foot of rank S1, 1,400.
constexpr int kFootOfS1 = 1'400;

struct Standing {
  int points = 0;
  BattleRank rank = BattleRank::BATTLE_RANK_F;
  bool isChanged = false;
  int before = 0;
};

// The player's points and rank as its own record gives them, and the home's reset question.
Standing AskStanding(GameClient& player) {
  const auto user = player.Ask(message::ReqUser{.userId = player.UserId(), .currentFlg = true});
  EXPECT_EQ(user.result, Result::SUCCESS);
  const auto reset = player.Ask(message::ReqGetRankResetInfo{});
  EXPECT_EQ(reset.result, Result::SUCCESS);
  if (!user.message || !reset.message) return {};
  return {user.message->user->battlePoint, user.message->user->battleRank,
          reset.message->isChangedBattlePoint, reset.message->battlePointBeforeReset};
}

// At the fourth season's start a player's points from S1 up keep half of what lies above S1's
// foot, once: a second before, nothing; at the start and a second after, the reset and its tell.
// Rank A and a player at S1's foot keep theirs, and are told that nothing changed.
TEST(SeasonChange, TheSeasonsStartResetsEachRankFromS1UpOnceAndTellsIt) {
  HostileBed bed(kFourthStart - 60);
  struct Case {
    int rank;
    int pointsAtTheStart;
    int pointsAfter;
    BattleRank rankAfter;
  };
  const Case cases[] = {
      // Rank S5 stands at 4,000: 1,400 + 2,600 / 2 is 2,700, rank S3.
      {10, 4'000, 2'700, BattleRank::BATTLE_RANK_S3},
      {6, kFootOfS1, kFootOfS1, BattleRank::BATTLE_RANK_S1},
      {5, 1'000, 1'000, BattleRank::BATTLE_RANK_A},
  };
  std::vector<GameClient*> players;
  for (const Case& each : cases) {
    GameClient& player = bed.SignUp(fmt::format("Rank{}", each.rank));
    bed.Control(fmt::format("rank {} {}", each.rank, player.UserId()));
    players.push_back(&player);
  }
  bed.Control(fmt::format("clock hold {}", kFourthStart - 1));
  for (size_t index = 0; index < std::size(cases); ++index) {
    const Standing before = AskStanding(*players[index]);
    EXPECT_EQ(before.points, cases[index].pointsAtTheStart);
    EXPECT_FALSE(before.isChanged);
    EXPECT_EQ(before.before, cases[index].pointsAtTheStart);
  }
  for (const int64_t at : {kFourthStart, kFourthStart + 1}) {
    bed.Control(fmt::format("clock hold {}", at));
    for (size_t index = 0; index < std::size(cases); ++index) {
      const Case& each = cases[index];
      SCOPED_TRACE(fmt::format("rank {} at {}", each.rank, at));
      const Standing after = AskStanding(*players[index]);
      EXPECT_EQ(after.points, each.pointsAfter);
      EXPECT_EQ(after.rank, each.rankAfter);
      EXPECT_EQ(after.isChanged, each.pointsAfter != each.pointsAtTheStart);
      EXPECT_EQ(after.before, each.pointsAtTheStart);
    }
  }
}

// A player last seen in the third season and back in the fifth has been through two starts, each
// of which resets: 4,000 → 2,700 → 2,050, rank S2, told against the 4,000 from before both.
TEST(SeasonChange, APlayerBackAfterAWholeSeasonIsResetAtEachStartThatItMissed) {
  HostileBed bed(kFourthStart - 60);
  GameClient& ann = bed.SignUp("Ann");
  bed.Control(fmt::format("rank 10 {}", ann.UserId()));
  EXPECT_FALSE(AskStanding(ann).isChanged);
  bed.Control(fmt::format("clock hold {}", kFifthStart));
  bed.RenewTicket(ann);
  const Standing back = AskStanding(ann);
  EXPECT_EQ(back.points, 2'050);
  EXPECT_EQ(back.rank, BattleRank::BATTLE_RANK_S2);
  EXPECT_TRUE(back.isChanged);
  EXPECT_EQ(back.before, 4'000);
}

// The console's clock set back before the start and on past it again goes through no start twice.
TEST(SeasonChange, AClockSetBackAndOnAgainResetsOnce) {
  HostileBed bed(kFourthStart - 60);
  GameClient& ann = bed.SignUp("Ann");
  bed.Control(fmt::format("rank 10 {}", ann.UserId()));
  EXPECT_EQ(AskStanding(ann).points, 4'000);
  for (const int64_t at : {kFourthStart, kFourthStart - 60, kFourthStart + 60}) {
    bed.Control(fmt::format("clock hold {}", at));
    EXPECT_EQ(AskStanding(ann).points, 2'700) << at;
  }
}

// Two devices of one account at the season's start: the first was signed in before it, the second
// signs in at it and takes the ticket. The device that goes on is told of the reset, which was
// made once, and the first one's session is over.
TEST(SeasonChange, TheResetIsToldToTheDeviceThatGoesOnAndMadeOnce) {
  HostileBed bed(kFourthStart - 60);
  GameClient& first = bed.SignUp("Ann");
  bed.Control(fmt::format("rank 10 {}", first.UserId()));
  ASSERT_EQ(first.Ask(message::ReqGetHighlight{}).result, Result::SUCCESS);
  bed.Control(fmt::format("clock hold {}", kFourthStart));

  GameClient& second = bed.SignIn(first.UserId());
  EXPECT_EQ(first.Ask(message::ReqGetRankResetInfo{}).result, Result::ERROR_INVALID_TICKET);
  ASSERT_EQ(second.Ask(message::ReqGetHighlight{}).result, Result::SUCCESS);
  const Standing told = AskStanding(second);
  EXPECT_TRUE(told.isChanged);
  EXPECT_EQ(told.before, 4'000);
  EXPECT_EQ(told.points, 2'700);
  EXPECT_EQ(AskStanding(second).points, 2'700);
}

}  // namespace
}  // namespace varnex::standin::hostile

namespace varnex::standin::hostile {
namespace {

// Ann's game, signed in before the fourth season's start, holds her rank of before: the first
// screen that asks after the start whether its data is current is told to load it again, and a
// game signed in after it is not.
TEST(SeasonChange, AGameSignedInBeforeTheResetIsToldThatItsDataHasChanged) {
  HostileBed bed(kFourthStart - 60);
  GameClient& before = bed.SignUp("Ann");
  bed.Control(fmt::format("rank 10 {}", before.UserId()));
  GameClient& ann = bed.SignIn(before.UserId());
  ASSERT_EQ(ann.Ask(message::ReqLogin{.userId = ann.UserId()}).result, Result::SUCCESS);
  EXPECT_EQ(ann.Ask(message::ReqGetServerStatus{}).result, Result::SUCCESS);
  bed.Control(fmt::format("clock hold {}", kFourthStart));
  EXPECT_EQ(ann.Ask(message::ReqGetServerStatus{}).result, Result::ERROR_DATA_RELOAD);
  GameClient& again = bed.SignIn(ann.UserId());
  ASSERT_EQ(again.Ask(message::ReqLogin{.userId = again.UserId()}).result, Result::SUCCESS);
  EXPECT_EQ(again.Ask(message::ReqGetServerStatus{}).result, Result::SUCCESS);
  EXPECT_EQ(AskStanding(again).points, 2'700);
}

}  // namespace
}  // namespace varnex::standin::hostile
