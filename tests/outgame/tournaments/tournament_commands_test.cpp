// Tournaments on the stand-in: what creating one costs, who may see and join it, and its end.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "protocol/message/competition.h"
#include "protocol/message/competition_chat.h"
#include "protocol/message/purchase.h"
#include "protocol/packet/game_packet.h"
#include "protocol/structure/user.h"
#include "support/signed_in_client.h"

namespace varnex {
namespace {

using namespace message;
using enum packet::Result;
using common::CompetitionState;
using common::CompetitionTeam;

// The paid currency of one purchase in the sample catalogue.
constexpr int kPurchaseWithPaidMoney = 3;
constexpr int kPaidMoneyOfPurchase = 600;

class TournamentCommandsTest : public testing::Test {
 protected:
  TournamentCommandsTest() {
    ann = client.SignIn("Ann");
    client.Command("rank 5");
  }

  // A new player, of a rank that may join.
  int NewPlayer(const std::string& name) {
    const int userId = client.SignUp(name);
    client.Command(fmt::format("rank 5 {}", userId));
    return userId;
  }

  int BuyPaidMoney(const std::string& receipt) {
    return client
        .Ask(ReqDeliverStorePurchase{.purchaseId = kPurchaseWithPaidMoney, .receipt = receipt})
        ->user->moneyCharge;
  }

  // Two prizes: each win's second reward (300) and first place's first (100).
  ReqCreateCompetition Locked() {
    auto room = MakePtr<common::CompetitionRoom>();
    room->name = "Spring cup";
    room->password = "1234";
    room->isNeedPassword = true;
    room->distType = common::TeamDistributeType::DIST_RANDOM;
    room->capacity = 4;
    room->isJoinHost = true;
    room->competitionTermMinutes = 3;
    room->rankLimitLower = 3;
    room->rankLimitUpper = 14;
    room->rewardList = {
        MakePtr<common::CompetitionReward>(common::CompetitionReward{.id = 2, .rewardIndex = 1}),
        MakePtr<common::CompetitionReward>(common::CompetitionReward{.id = 3, .rewardIndex = 0})};
    // The price that the client claims is never believed.
    room->createUserId = 999;
    return ReqCreateCompetition{.room = room, .startAfterMinutes = 2};
  }

  SignedInClient client;
  int ann = 0;
};

TEST_F(TournamentCommandsTest, CreatingChargesTheTablesPriceInPaidMoneyAndMakesTheCallerOwner) {
  EXPECT_EQ(client.RefusalOf(Locked()), ERROR_MONEY_INSUFFICIENT);
  BuyPaidMoney("r1");
  const auto created = client.Ask(Locked());
  EXPECT_EQ(created->moneyCharge, kPaidMoneyOfPurchase - 400);
  EXPECT_FALSE(created->searchId.empty());

  const auto info = client.Ask(ReqGetCompetitionInfo{.roomId = created->roomId});
  EXPECT_EQ(info->room->createUserId, ann);
  EXPECT_EQ(info->room->password, "1234");
  EXPECT_TRUE(info->room->isJoined);
  EXPECT_EQ(info->room->competitionState, CompetitionState::STATE_RECRUIT);
  ASSERT_EQ(info->memberList.size(), 1u);
  EXPECT_EQ(info->memberList.at(0)->userId, ann);
}

TEST_F(TournamentCommandsTest, RefusesSettingsOutsideTheOptionLists) {
  BuyPaidMoney("r1");
  const std::vector<std::function<void(ReqCreateCompetition&)>> faults = {
      [](auto& request) { request.room->competitionTermMinutes = 4; },
      [](auto& request) { request.startAfterMinutes = 7; },
      [](auto& request) { request.room->capacity = 5; },
      [](auto& request) { request.room->password = "12a4"; },
      [](auto& request) { request.room->rankLimitLower = 5, request.room->rankLimitUpper = 4; },
      [](auto& request) { request.room->name = "  "; },
      [](auto& request) { request.room->rewardList.at(0)->rewardIndex = 5; },
      [](auto& request) { request.room->rewardList.push_back(request.room->rewardList.at(0)); },
  };
  for (const auto& fault : faults) {
    ReqCreateCompetition request = Locked();
    fault(request);
    EXPECT_EQ(client.RefusalOf(request), ERROR_BAD_PARAMERTER);
  }
}

TEST_F(TournamentCommandsTest, ThePasswordAdmitsAndOnlyThoseWhoGaveItSeeIt) {
  BuyPaidMoney("r1");
  const int roomId = client.Ask(Locked())->roomId;
  const int bob = NewPlayer("Bob");
  const auto listed = client.Ask(ReqGetCompetitionList{});
  ASSERT_EQ(listed->competitionRoomList.size(), 1u);
  const auto& seen = listed->competitionRoomList.at(0);
  EXPECT_TRUE(seen->password.empty());
  EXPECT_TRUE(seen->isNeedPassword);
  EXPECT_FALSE(seen->isJoined);
  EXPECT_EQ(seen->joinedUserNum, 1);

  EXPECT_EQ(client.RefusalOf(ReqJoinCompetition{.roomId = roomId, .password = "4321"}),
            ERROR_COMPE_INCORRECT_PASSWORD);
  EXPECT_EQ(client.RefusalOf(ReqCheckCompetitionPassword{.roomId = roomId, .password = "0000"}),
            ERROR_COMPE_INCORRECT_PASSWORD);
  client.Ask(ReqCheckCompetitionPassword{.roomId = roomId, .password = "1234"});
  const auto joined = client.Ask(ReqJoinCompetition{.roomId = roomId});
  EXPECT_EQ(joined->memberList.size(), 2u);
  EXPECT_EQ(joined->memberList.at(1)->userId, bob);
  const auto info = client.Ask(ReqGetCompetitionInfo{.roomId = roomId});
  EXPECT_EQ(info->room->password, "1234");
  EXPECT_TRUE(info->room->isJoined);
  // The two players are split between the teams.
  EXPECT_NE(info->memberList.at(0)->team, info->memberList.at(1)->team);
}

TEST_F(TournamentCommandsTest, DissolvingInRecruitingRefundsTheOwnerAndEndsItForAll) {
  BuyPaidMoney("r1");
  const int roomId = client.Ask(Locked())->roomId;
  NewPlayer("Bob");
  client.Ask(ReqJoinCompetition{.roomId = roomId, .password = "1234"});
  EXPECT_EQ(client.RefusalOf(ReqDissolveCompetition{.roomId = roomId}), ERROR_BAD_PARAMERTER);

  client.SignIn("Ann");
  EXPECT_EQ(client.Ask(ReqDissolveCompetition{.roomId = roomId})->moneyCharge,
            kPaidMoneyOfPurchase);
  client.SignIn("Bob");
  EXPECT_EQ(client.RefusalOf(ReqJoinCompetition{.roomId = roomId, .password = "1234"}),
            ERROR_COMPE_ALREADY_DISSOLVE);
  EXPECT_TRUE(client.Ask(ReqGetCompetitionList{})->competitionRoomList.empty());
  EXPECT_TRUE(client.Ask(ReqGetJoinCompetition{})->joinRoomList.empty());
}

TEST_F(TournamentCommandsTest, TooFewPlayersAtTheStartEndItWithTheOwnerRefunded) {
  BuyPaidMoney("r1");
  const int roomId = client.Ask(Locked())->roomId;
  client.Command("step 121");
  const auto info = client.Ask(ReqGetCompetitionInfo{.roomId = roomId});
  EXPECT_EQ(info->room->competitionState, CompetitionState::STATE_FINISH);
  EXPECT_EQ(info->moneyCharge, kPaidMoneyOfPurchase);
}

}  // namespace
}  // namespace varnex
