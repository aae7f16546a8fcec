// The stand-in's choice of hero and costume and its medal draws, through the real wire.

#include <gtest/gtest.h>

#include "data/observable_user_data.h"
#include "protocol/message/hero.h"
#include "protocol/message/sign_in.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/user.h"
#include "support/signed_in_client.h"

namespace varnex {
namespace {

using namespace message;
using packet::Result;

// Asks over the wire on each call, so a test that calls it after a command sees what the server
// holds then. Null means the hero is not in the answer.
Ptr<structure::HeroInfo> HeroOf(SignedInClient& client, int heroId) {
  for (const auto& hero : client.Ask(ReqGetHeroList{})->hero) {
    if (hero->heroId == heroId) return hero;
  }
  return nullptr;
}

// A medal type with no entry counts as 0, the same as an entry whose count has reached 0.
int StockOf(SignedInClient& client, int medalType) {
  for (const auto& medal : client.Ask(ReqGetUserMedal{})->userMedalList) {
    if (medal->medalType == medalType) return medal->count;
  }
  return 0;
}

TEST(HeroCommandTest, KeepsTheMainHeroAndCostumeThatThePlayerOwns) {
  SignedInClient client;
  const int kaze = Main::CacheData::ObservableUserData::User()->mainHeroId;
  const auto withCostume = [kaze](int costume) {
    return ReqSetHeroList{.mainHeroId = kaze,
                          .variationlist = {MakePtr<ReqSetHeroList::Variation>(kaze, costume)}};
  };
  // The same request is refused here and accepted after the grant below, so only the ownership of
  // costume 1 can make the difference.
  EXPECT_EQ(client.RefusalOf(withCostume(1)), Result::ERROR_BAD_PARAMERTER);
  EXPECT_EQ(client.RefusalOf(ReqSetHeroList{.mainHeroId = 9999}), Result::ERROR_BAD_PARAMERTER);
  client.Command("grant 201");
  client.Ask(withCostume(1));
  EXPECT_EQ(HeroOf(client, kaze)->costumeNo, 1);
}

TEST(HeroCommandTest, AMedalIsDrawnIntoASlotForOneFromTheStock) {
  SignedInClient client;
  const int kaze = Main::CacheData::ObservableUserData::User()->mainHeroId;
  // One request serves for the refusal with an empty stock and for both draws, so the draws share
  // slot 2.
  const ReqSetHeroMedal request{
      .heroId = kaze, .costumeNo = 0, .userMedalType = kaze, .heroMedalIndex = 2};
  EXPECT_EQ(client.RefusalOf(request), Result::ERROR_MONEY_INSUFFICIENT);
  client.Command("grant 1040");
  const int stock = StockOf(client, kaze);
  // Two draws follow at one medal each, so a stock of 1 would not do.
  ASSERT_GT(stock, 1);
  for (int draw = 0; draw < 2; ++draw) {
    const auto drawn = client.Ask(request)->setHeroMedalInfo;
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->medalIndex, 2);
    EXPECT_GE(static_cast<int>(drawn->medalColor), 1);
    EXPECT_LE(static_cast<int>(drawn->medalColor), 4);
    EXPECT_NE(drawn->medalId, 0);
  }
  EXPECT_EQ(StockOf(client, kaze), stock - 2);
  // The second draw took the first one's place.
  EXPECT_EQ(HeroOf(client, kaze)->medalList.size(), 1u);
  // Each of these breaks one rule: slot 3 lies past the slots, costume 1 was not granted in this
  // test, and kaze + 1 is not the hero's own medal type.
  for (const ReqSetHeroMedal& refused :
       {ReqSetHeroMedal{.heroId = kaze, .userMedalType = kaze, .heroMedalIndex = 3},
        ReqSetHeroMedal{.heroId = kaze, .costumeNo = 1, .userMedalType = kaze},
        ReqSetHeroMedal{.heroId = kaze, .userMedalType = kaze + 1}}) {
    EXPECT_EQ(client.RefusalOf(refused), Result::ERROR_BAD_PARAMERTER);
  }
}

}  // namespace
}  // namespace varnex
