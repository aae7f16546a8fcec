// The stand-in's missions that count a deed other than a battle, through the real wire.

#include "data/observable_user_data.h"
#include "protocol/message/account.h"
#include "protocol/message/follow.h"
#include "protocol/message/friend.h"
#include "protocol/message/gacha.h"
#include "protocol/message/mission.h"
#include "protocol/message/profile.h"
#include "protocol/message/sign_in.h"
#include "protocol/message/timeline.h"
#include "protocol/structure/card.h"
#include "protocol/structure/mission.h"
#include "protocol/structure/user.h"
#include "protocol/user_print.h"
#include "support/signed_in_client.h"

namespace varnex {
namespace {

using namespace message;
using packet::Result;
using structure::Mission;

// Rows of the mission tables, each to be done once, and the gems of their reward rows.
constexpr int kDrawMission = 1;     // TYPE_GACHA, reward 3: 50 gems
constexpr int kFollowMission = 2;   // TYPE_FOLLOW, reward 2: 30 gems
constexpr int kWriteMission = 3;    // TYPE_WRITE, reward 2: 30 gems
constexpr int kInviteMission = 41;  // TYPE_SNS_INVITE, reward 4: 100 gems
constexpr int kFreeCardGacha = 1;
constexpr int kStandardCardGacha = 2;  // 1 for 30, 10 for 270
constexpr int kHeroTicketGacha = 2;
constexpr int kHeroTicketReward = 21;

class MissionDeedTest : public testing::Test {
 protected:
  // The signed-in player's mission of that row while it is listed, not yet taken.
  Ptr<Mission> MissionOf(int missionId) {
    for (const Ptr<Mission>& mission : client.Ask(ReqGetMissionList{})->mission) {
      if (mission->missionType == Mission::Type::PERSONAL && mission->missionId == missionId) {
        return mission;
      }
    }
    return nullptr;
  }

  int Money() {
    const auto user = client.Ask(ReqUser{.userId = me, .currentFlg = true})->user;
    return user->moneyFree + user->moneyCharge;
  }

  Ptr<structure::User> User() {
    return client.Ask(ReqUser{.userId = me, .currentFlg = true})->user;
  }

  // The mission is open, a refused try moves it not at all, the deed completes it, and its reward
  // is paid on the first claim only. The deed leaves the client signed in as the player whose
  // mission it is.
  void ExpectCompletedOnceBy(int missionId, int gems, const std::function<Result()>& refused,
                             const std::function<void()>& deed) {
    const Ptr<Mission> open = MissionOf(missionId);
    ASSERT_TRUE(open);
    EXPECT_EQ(open->total, 0);
    EXPECT_FALSE(open->isCompleted);
    EXPECT_NE(refused(), Result::SUCCESS);
    EXPECT_EQ(MissionOf(missionId)->total, 0);
    EXPECT_EQ(MissionOf(missionId)->state, Mission::State::ACCEPT);

    deed();
    const Ptr<Mission> done = MissionOf(missionId);
    ASSERT_TRUE(done);
    EXPECT_TRUE(done->isCompleted);
    EXPECT_EQ(done->total, 1);
    EXPECT_EQ(done->state, Mission::State::RECV_WAIT);
    const int money = Money();
    EXPECT_EQ(client.Ask(ReqTakeMissionReward{.mission = done})->mission.size(), 1);
    EXPECT_EQ(Money(), money + gems);
    EXPECT_TRUE(client.Ask(ReqTakeMissionReward{.mission = done})->mission.empty());
    EXPECT_EQ(Money(), money + gems);
    EXPECT_FALSE(MissionOf(missionId));
  }

  ReqPlayCardGacha CardDraw(int gachaId, int playNum, int cost) {
    return {.gachaId = gachaId,
            .pattern = 1,
            .playNum = playNum,
            .cost = cost,
            .userPrint = UserEx::UserPrintForZudOzori(*User())};
  }

  SignedInClient client;
  int me = Main::CacheData::ObservableUserData::User()->userId;
};

TEST_F(MissionDeedTest, ACardDrawCompletesTheDrawMission) {
  ExpectCompletedOnceBy(
      kDrawMission, 50, [&] { return client.RefusalOf(CardDraw(kStandardCardGacha, 1, 30 - 1)); },
      [&] { client.Ask(CardDraw(kFreeCardGacha, 1, 0)); });
}

// Each card of a multi-draw counts, but no mission goes past its goal.
TEST_F(MissionDeedTest, ATenCardDrawCountsOnlyUpToTheGoal) {
  for (int grant = 0; grant < 3; ++grant) client.Command(fmt::format("grant 4 {}", me));
  client.Ask(CardDraw(kStandardCardGacha, 10, 270));
  const Ptr<Mission> done = MissionOf(kDrawMission);
  ASSERT_TRUE(done);
  EXPECT_EQ(done->total, 1);
  EXPECT_TRUE(done->isCompleted);
}

TEST_F(MissionDeedTest, AHeroDrawCompletesTheDrawMission) {
  ExpectCompletedOnceBy(
      kDrawMission, 50,
      [&] {
        // No ticket to pay with.
        return client.RefusalOf(
            ReqPlayHeroGacha{.gachaId = kHeroTicketGacha, .pattern = 1, .cost = 1});
      },
      [&] {
        client.Command(fmt::format("grant {} {}", kHeroTicketReward, me));
        const auto tickets = client.Ask(ReqGetTicket{})->ticketList;
        const auto held = std::ranges::find(tickets, 1, &structure::TicketInfo::id);
        ASSERT_NE(held, tickets.end());
        client.Ask(ReqPlayHeroGacha{.gachaId = kHeroTicketGacha,
                                    .pattern = 1,
                                    .cost = 1,
                                    .userPrint = UserEx::UserPrintForHeroTicket(*User(), **held)});
      });
}

TEST_F(MissionDeedTest, FollowingAnotherPlayerCompletesTheFollowMission) {
  const int bob = client.SignUp("Bob");
  me = client.SignIn("Ann");
  ExpectCompletedOnceBy(
      kFollowMission, 30, [&] { return client.RefusalOf(ReqFollow{.userId = me}); },
      [&] { client.Ask(ReqFollow{.userId = bob}); });
}

TEST_F(MissionDeedTest, AFriendCodeFollowsForTheOneWhoEntersItOnly) {
  client.SignUp("Bob");
  const std::string code = client.Ask(ReqChangeFriendCode{})->friendCode;
  ASSERT_FALSE(code.empty());
  me = client.SignIn("Ann");
  ExpectCompletedOnceBy(
      kFollowMission, 30,
      [&] {
        return client.RefusalOf(ReqFriendInvite{.friendCode = std::string(code.size(), '#')});
      },
      [&] { client.Ask(ReqFriendInvite{.friendCode = code}); });
  // Bob was followed and follows back, but did nothing himself.
  me = client.SignIn("Bob");
  EXPECT_EQ(MissionOf(kFollowMission)->total, 0);
}

TEST_F(MissionDeedTest, APostCompletesTheWriteMission) {
  ExpectCompletedOnceBy(
      kWriteMission, 30,
      [&] { return client.RefusalOf(ReqTweet{.message = "tagged", .hashTag = {999}}); },
      [&] { client.Ask(ReqTweet{.message = "Hello", .hashTag = {0}}); });
}

TEST_F(MissionDeedTest, AReplyCompletesTheWriteMission) {
  const int bob = client.SignUp("Bob");
  const int64_t post = client.Ask(ReqTweet{.message = "Who plays?", .hashTag = {0}})->tweetInfo->id;
  me = client.SignIn("Ann");
  client.Ask(ReqFollow{.userId = bob});
  ExpectCompletedOnceBy(
      kWriteMission, 30,
      [&] { return client.RefusalOf(ReqTweet{.message = "Me!", .tweetId = post + 1000}); },
      [&] { client.Ask(ReqTweet{.message = "Me!", .tweetId = post}); });
}

// The invitation is made good when one who has been away comes back with the inviter's code.
TEST_F(MissionDeedTest, APlayerBroughtBackCompletesTheInvitersMission) {
  me = client.SignUp("Bob");
  const std::string code = client.Ask(ReqIssueInviteCharacterCode{})->characterCode;
  ExpectCompletedOnceBy(
      kInviteMission, 100,
      [&] { return client.RefusalOf(ReqUrlSchemeStart{.characterCode = code}); },
      [&] {
        client.SignIn("Ann");
        client.Ask(ReqUrlSchemeStart{.characterCode = code});
        EXPECT_EQ(MissionOf(kInviteMission)->total, 0);
        me = client.SignIn("Bob");
      });
}

}  // namespace
}  // namespace varnex
