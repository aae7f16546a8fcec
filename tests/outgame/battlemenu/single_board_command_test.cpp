// The stand-in's boards, line rewards and partner decks, through the real wire.

#include <gmock/gmock.h>

#include "data/observable_user_data.h"
#include "protocol/message/battle_finish.h"
#include "protocol/message/friend.h"
#include "protocol/message/replay_list.h"
#include "protocol/message/sign_in.h"
#include "protocol/message/single_board.h"
#include "protocol/structure/friend.h"
#include "protocol/structure/single_board.h"
#include "protocol/structure/user.h"
#include "support/signed_in_client.h"

namespace varnex {
namespace {

using namespace message;
using packet::Result;

class SingleBoardCommandTest : public testing::Test {
 protected:
  SingleBoardCommandTest() { heroId = Main::CacheData::ObservableUserData::User()->mainHeroId; }

  // Finishes each battle as a won challenge but doesn't report it: lines are paid only through
  // ReqFinishHeroChallenge, which the tests send themselves.
  void Win(std::initializer_list<int> challenges) {
    for (const int challengeNo : challenges) {
      client.Ask(ReqFinishSingleBattle{.result = common::BattleResult::BATTLE_RESULT_WIN,
                                       .heroId = heroId,
                                       .challengeNo = challengeNo,
                                       .isChallengeSuccess = true});
    }
  }
  // Asks the server for the balance instead of reading the cached user.
  int Money() { return client.Ask(ReqUser{.userId = userId})->user->moneyFree; }

  // Must stay the first member: members are built in order, and userId's initialiser reads the
  // user data that the signed-in client provides. heroId gets its value later, in the
  // constructor's body.
  SignedInClient client;
  int userId = Main::CacheData::ObservableUserData::User()->userId;
  int heroId = 0;
};

TEST_F(SingleBoardCommandTest, EveryBoardHoldsItsSixteenChallengesInOrder) {
  const auto boards = client.Ask(ReqGetSingleBoardList{})->singleBoard;
  ASSERT_FALSE(boards.empty());
  for (const auto& board : boards) {
    // The size is asserted first because the loop indexes all sixteen places.
    ASSERT_EQ(board->challengeList.size(), 16u) << board->heroId;
    for (int n = 0; n < 16; ++n) EXPECT_EQ(board->challengeList[n]->challengeNo, n);
  }
}

TEST_F(SingleBoardCommandTest, ALineIsReportedAndPaidOnce) {
  // Challenge 0 has not been won yet, so reporting it is refused.
  EXPECT_EQ(client.RefusalOf(ReqFinishHeroChallenge{.heroId = heroId, .challengeNo = {0}}),
            Result::ERROR_BAD_PARAMERTER);
  Win({0, 1, 2});
  const int before = Money();
  EXPECT_TRUE(client.Ask(ReqFinishHeroChallenge{.heroId = heroId, .challengeNo = {0, 1, 2}})
                  ->challengeLineNo.empty());
  // Challenge 3 completes row 0 to 3. Reporting it alone is enough, since the server remembers 0,
  // 1 and 2 from the earlier report.
  Win({3});
  const auto row = client.Ask(ReqFinishHeroChallenge{.heroId = heroId, .challengeNo = {3}});
  EXPECT_THAT(row->challengeLineNo, testing::ElementsAre(0));
  EXPECT_TRUE(row->bingo);
  const int paid = Money();
  EXPECT_GT(paid, before);
  // Repeating reported challenges is no error, but it names no line and leaves the balance
  // unchanged.
  const auto again = client.Ask(ReqFinishHeroChallenge{.heroId = heroId, .challengeNo = {0, 3}});
  EXPECT_TRUE(again->challengeLineNo.empty());
  EXPECT_EQ(Money(), paid);
  const auto board = client.Ask(ReqGetSingleBoardList{})->singleBoard;
  // The projection reads heroId through each board's pointer, so the search compares plain ids.
  const auto mine = std::ranges::find(board, heroId, &structure::SingleBoard::heroId);
  ASSERT_NE(mine, board.end());
  EXPECT_EQ((*mine)->challengeList[3]->state, structure::SingleChallenge::State::COMPLETE);
}

// Lines 0 to 3 are the board's rows of four, lines 4 to 7 its columns: the first column holds
// challenges 0, 4, 8 and 12. Each is reported in the answer that completes it, in order.
TEST_F(SingleBoardCommandTest, RowsAndColumnsAreTheBoardsEightLines) {
  // The steps build on each other within one board. The third wins just 1 and 2, yet completes row
  // 0 because 0 and 3 came with the two columns before it. The last fills the middle and completes
  // five lines at once, which brings the total to eight.
  const struct {
    std::vector<int> won;
    std::vector<int> lines;
  } steps[] = {{{0, 4, 8, 12}, {4}},
               {{3, 7, 11, 15}, {7}},
               {{1, 2}, {0}},
               {{5, 6, 9, 10, 13, 14}, {1, 2, 3, 5, 6}}};
  for (const auto& [won, lines] : steps) {
    SCOPED_TRACE(testing::PrintToString(won));
    for (const int challengeNo : won) Win({challengeNo});
    const auto answer = client.Ask(ReqFinishHeroChallenge{.heroId = heroId, .challengeNo = won});
    EXPECT_EQ(answer->challengeLineNo, lines);
    EXPECT_TRUE(answer->bingo);
  }
}

TEST_F(SingleBoardCommandTest, PartnersAreOtherPlayersFirstAndAtLeastTwo) {
  // Ann is the sole sign-up so far, so these decks don't come from other players who signed up in
  // the test.
  const auto alone = client.Ask(ReqGetFriendDeck{})->deckList;
  ASSERT_GE(alone.size(), 2u);
  for (const auto& deck : alone) EXPECT_TRUE(deck->heroInfo && deck->deckInfo && deck->profile);

  // A member who opened data recovery but never signed up holds a nameless account.
  client.Authenticate("Cid");
  client.Ask(ReqCreateUserForSalvage{.sno = "Cid"});
  const int bob = client.SignUp("Bob");
  // Signing up Bob made him the current player. Ann has to be back for him to count as another
  // one.
  client.SignIn("Ann");
  const auto together = client.Ask(ReqGetFriendDeck{})->deckList;
  ASSERT_GE(together.size(), 2u);
  EXPECT_EQ(together.front()->user->userId, bob);
  for (const auto& deck : together) EXPECT_FALSE(deck->profile->name.empty());
  // With ids given, the answer holds just those players and is not filled up to two.
  const auto asked = client.Ask(ReqGetFriendDeck{.followUserId = {bob}})->deckList;
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked.front()->profile->name, "Bob");
}

// The players of a list of rows, one of whom has no account: the others' decks, in the order asked.
TEST_F(SingleBoardCommandTest, AskedDecksLeaveOutAPlayerWithoutAnAccount) {
  const int bob = client.SignUp("Bob");
  const int cid = client.SignUp("Cid");
  client.SignIn("Ann");
  constexpr int kNoAccount = 987'654;
  // The unknown id stands between the two known ones, which shows that skipping it neither ends
  // the list nor changes the order asked.
  std::vector<int> answered;
  for (const auto& deck :
       client.Ask(ReqGetFriendDeck{.followUserId = {cid, kNoAccount, bob}})->deckList)
    answered.push_back(deck->profile->userId);
  EXPECT_EQ(answered, (std::vector<int>{cid, bob}));
  // Asking for unknown players alone gives an empty list, not a refusal and not the usual
  // partners.
  EXPECT_TRUE(client.Ask(ReqGetFriendDeck{.followUserId = {kNoAccount}})->deckList.empty());
}

TEST_F(SingleBoardCommandTest, TheReplayListStartsEmpty) {
  const auto replays = client.Ask(ReqGetReplay{.featuredCount = 3, .latestCount = 10});
  EXPECT_TRUE(replays->featuredRankReplays.empty());
  EXPECT_TRUE(replays->latestReplays.empty());
  // A negative count is refused, whereas a positive one with nothing to list was answered with
  // empty lists.
  EXPECT_EQ(client.RefusalOf(ReqGetReplay{.featuredCount = -1}), Result::ERROR_BAD_PARAMERTER);
}

}  // namespace
}  // namespace varnex
