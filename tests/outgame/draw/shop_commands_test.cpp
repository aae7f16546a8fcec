#include <fmt/format.h>

#include "data/observable_user_data.h"
#include "protocol/message/account.h"
#include "protocol/message/purchase.h"
#include "protocol/message/sign_in.h"
#include "protocol/structure/purchase.h"
#include "protocol/structure/user.h"
#include "protocol/user_print.h"
#include "support/signed_in_client.h"

namespace varnex {
namespace {

using namespace message;

constexpr int kPrimeForGems = 2;  // 3 days for 100 paid gems
constexpr int kMonthOfPrime = 1;  // 30 days for 490 paid gems
constexpr int kStarterPack = 3;   // 300, once only, 600 gems and a hero ticket
constexpr int kGemBox = 6;        // 1200, 1200 gems and a card ticket the first time

// What the stand-in does with purchases: the monthly cap, the bonuses, the limits, the pass.
class ShopCommandsTest : public testing::Test {
 protected:
  Ptr<structure::User> Me() {
    return client.Ask(ReqUser{.userId = userId, .currentFlg = true})->user;
  }
  Ptr<ResDeliverStorePurchase> Deliver(int purchaseId) {
    return client.Ask(ReqDeliverStorePurchase{.purchaseId = purchaseId,
                                              .receipt = "test-" + std::to_string(++receipts)});
  }

  SignedInClient client;
  int userId = Main::CacheData::ObservableUserData::User()->userId;
  int receipts = 0;
};

TEST_F(ShopCommandsTest, AStorePackPaysItsGemsItsBonusOnceAndCountsTowardTheMonth) {
  const int before = Me()->moneyCharge;
  const auto first = Deliver(kGemBox);
  EXPECT_EQ(first->user->moneyCharge, before + 1200);
  EXPECT_EQ(first->monthlyPurchase, 1200);
  const auto benefits = client.Ask(ReqGetPurchaseBenefits{})->purchaseBenefits;
  const auto box = std::ranges::find(benefits, kGemBox, &structure::PurchaseBenefits::purchaseId);
  ASSERT_NE(box, benefits.end());
  EXPECT_EQ((*box)->last_get_date, std::stoll(client.Command("clock")));
  EXPECT_EQ(Deliver(kGemBox)->monthlyPurchase, 2400);
  // The same receipt is not delivered twice.
  EXPECT_EQ(client.RefusalOf(ReqDeliverStorePurchase{.purchaseId = kGemBox, .receipt = "test-1"}),
            packet::Result::ERROR_ALREADY_RECIEVED);
  // 2400 + 1200 * 2 = 4800 fits the cap of 5000; one more box does not.
  Deliver(kGemBox);
  Deliver(kGemBox);
  const auto check = client.Ask(ReqCheckPurchase{.purchaseId = kGemBox});
  EXPECT_FALSE(check->isSuccess);
  EXPECT_EQ(check->monthlyPurchase, 4800);
  EXPECT_TRUE(client.Ask(ReqCheckPurchase{.purchaseId = 4})->isSuccess);
}

// A month's purchases are capped at 5000 under 15 and 20000 under 20, and not above; a new month
// starts from nothing.
TEST_F(ShopCommandsTest, EachAgeBracketHasItsMonthlyCap) {
  struct Case {
    int age;
    std::vector<int> bought;
    int fits;
    int overflows;  // 0: nothing does
  };
  const Case cases[] = {
      {0, {7, 6, 5}, 4, 5},     // 4800: 120 fits, 600 does not
      {1, {8, 8, 8}, 6, 7},     // 18000: 1200 fits, 3000 does not
      {2, {8, 8, 8, 8}, 8, 0},  // 24000
  };
  for (const Case& c : cases) {
    client.Ask(ReqChangeUserAge{.age = c.age});
    for (const int item : c.bought) Deliver(item);
    const auto fits = client.Ask(ReqCheckPurchase{.purchaseId = c.fits});
    EXPECT_TRUE(fits->isSuccess) << c.age;
    EXPECT_EQ(fits->age, c.age);
    if (c.overflows != 0) {
      EXPECT_FALSE(client.Ask(ReqCheckPurchase{.purchaseId = c.overflows})->isSuccess) << c.age;
    }
    client.Command(fmt::format("clock {}", std::stoll(client.Command("clock")) + 31 * 86'400));
  }
  client.Ask(ReqChangeUserAge{.age = 0});
  EXPECT_FALSE(client.Ask(ReqCheckPurchase{.purchaseId = 8})->isSuccess) << "6000 over 5000";
  EXPECT_EQ(client.Ask(ReqCheckPurchase{.purchaseId = 7})->monthlyPurchase, 0);
}

TEST_F(ShopCommandsTest, TheOnceOnlyPackIsRefusedAfterItsPurchaseAndListedInTheUser) {
  EXPECT_EQ(client.Ask(ReqCheckLimitedPurchase{.purchaseId = kStarterPack})->resultId, 0);
  const auto bought = Deliver(kStarterPack);
  ASSERT_EQ(bought->user->limitedPurchaseList.size(), 1);
  EXPECT_EQ(bought->user->limitedPurchaseList[0]->count, 1);
  EXPECT_EQ(client.RefusalOf(ReqCheckLimitedPurchase{.purchaseId = kStarterPack}),
            packet::Result::ERROR_PURCHASE_LIMITED_COUNT_OVER);
  EXPECT_EQ(client.RefusalOf(ReqDeliverStorePurchase{.purchaseId = kStarterPack, .receipt = "x"}),
            packet::Result::ERROR_PURCHASE_LIMITED_COUNT_OVER);
}

TEST_F(ShopCommandsTest, ThePassForPaidGemsChecksThePrintAndTheDaysLeft) {
  Deliver(4);
  const Ptr<structure::User> user = Me();
  EXPECT_EQ(
      client.RefusalOf(ReqBuyPrimeByZudOzori{.purchaseId = kPrimeForGems, .userPrint = Bytes{1}}),
      packet::Result::ERROR_MONEY_INSUFFICIENT);
  EXPECT_EQ(client.Ask(ReqCheckPrime{.sno = user->sno, .itemId = "varnex.prime01"})->resultId, 0);
  const auto bought = client.Ask(ReqBuyPrimeByZudOzori{
      .purchaseId = kPrimeForGems, .userPrint = UserEx::UserPrintForZudOzori(*user)});
  EXPECT_EQ(bought->errorCode, 0);
  EXPECT_EQ(bought->user->moneyCharge, user->moneyCharge - 100);
  EXPECT_EQ(bought->user->primeDays, 3);
  // Three days from now, on the held clock.
  const int64_t now = std::stoll(client.Command("clock"));
  EXPECT_EQ(bought->user->primeEndDate, now + 3 * 86'400);
}

// Another pass is sold only while fewer than 7 whole days ("PRIME_LOGIN_REWARD" param3) are left
// of the one running: at 7 days left the check and the purchase refuse it, a second later both
// take it.
TEST_F(ShopCommandsTest, APassIsSoldOnlyWhileFewerThanSevenDaysAreLeft) {
  constexpr int64_t kWindow = 7 * 86'400;
  Deliver(5);
  Deliver(4);
  const auto buy = [this](int purchaseId) {
    return client.Ask(ReqBuyPrimeByZudOzori{.purchaseId = purchaseId,
                                            .userPrint = UserEx::UserPrintForZudOzori(*Me())});
  };
  const auto check = [this] {
    return client.Ask(ReqCheckPrime{.sno = Me()->sno, .itemId = "varnex.prime01"})->resultId;
  };
  const int64_t end = buy(kMonthOfPrime)->user->primeEndDate;
  const int money = Me()->moneyCharge;
  client.Command(fmt::format("clock {}", end - kWindow));
  constexpr auto kOverDays = static_cast<int>(packet::Result::ERROR_PURCHASE_OVER_LIMITED_DAYS);
  EXPECT_EQ(check(), kOverDays);
  const auto refused = buy(kPrimeForGems);
  EXPECT_EQ(refused->errorCode, kOverDays);
  EXPECT_EQ(refused->user->primeEndDate, end);
  EXPECT_EQ(refused->user->moneyCharge, money);
  client.Command(fmt::format("clock {}", end - kWindow + 1));
  EXPECT_EQ(check(), 0);
  const auto bought = buy(kPrimeForGems);
  EXPECT_EQ(bought->errorCode, 0);
  EXPECT_EQ(bought->user->primeEndDate, end + 3 * 86'400);
  EXPECT_EQ(bought->user->moneyCharge, money - 100);
}

}  // namespace
}  // namespace varnex
