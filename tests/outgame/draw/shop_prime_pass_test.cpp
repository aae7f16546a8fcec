#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/observable_user_data.h"
#include "protocol/structure/user.h"
#include "support/home_test.h"

namespace varnex {
namespace {

using testing::HasSubstr;

// The shop's Prime passes for paid gems, bought as the player buys them.
class ShopPrimePassTest : public HomeTest {
 protected:
  // Presses the pass of 3 days: the words of the dialog that it opens.
  std::string BuyThreeDays() {
    return Do(
        {"tap MenuShop/List/Content/Prime/Offer1/Row/Buy", "wait Dialogs 10", "tree Dialogs"});
  }
  // Closes the shop and opens it again, which asks the server and so takes its clock.
  void Reopen() {
    Do({"tap MenuCloseButtons/OneHierarchy/ButtonClose/ButtonClose", "wait MenuGacha 10",
        "tap MenuGacha/Money/Shop", "wait MenuShop/List/Content/Prime/Offer1/Row/Buy 10"});
  }
};

// Another pass is sold only while fewer than 7 whole days ("PRIME_LOGIN_REWARD" param3) are left
// of the one running. Three passes of 3 days leave nine; a minute more than seven days before the
// end the shop refuses the fourth and says how many days are left, and a minute less it sells it.
TEST_F(ShopPrimePassTest, IsSoldAgainOnlyWhileFewerThanSevenDaysAreLeft) {
  constexpr int64_t kWindow = 7 * 86'400;
  Do({"home", "tap ButtonGacha", "wait MenuGacha/Money/Shop 10", "tap MenuGacha/Money/Shop",
      "wait MenuShop/List/Content/Gems/{550 gems}/Row/Buy 10",
      "tap MenuShop/List/Content/Gems/{550 gems}/Row/Buy",
      "wait AgeCheckDialog/Frame/Body/Age21 10", "tap AgeCheckDialog/Frame/Body/Age21",
      "wait ConfirmDialog 10", "tap ConfirmDialog/Ok", "wait InformationDialog 10",
      "tap InformationDialog/Ok"});
  for (int pass = 1; pass <= 3; ++pass) {
    ASSERT_THAT(BuyThreeDays(), HasSubstr("Buy this pass for 100 paid gems?")) << pass;
    Do({"tap ConfirmDialog/Ok", "wait InformationDialog 10", "tap InformationDialog/Ok"});
  }
  const int64_t end = Main::CacheData::ObservableUserData::User()->primeEndDate;

  Do({fmt::format("standin clock {}", end - kWindow - 60)});
  Reopen();
  const std::string refused = BuyThreeDays();
  EXPECT_THAT(refused, HasSubstr("Your Prime pass still runs for 7 days."));
  EXPECT_THAT(refused, testing::Not(HasSubstr("ConfirmDialog")));
  Do({"tap InformationDialog/Ok"});

  Do({fmt::format("standin clock {}", end - kWindow + 60)});
  Reopen();
  EXPECT_THAT(BuyThreeDays(), HasSubstr("Buy this pass for 100 paid gems?"));
  EXPECT_THAT(Do({"tap ConfirmDialog/Ok", "wait InformationDialog 10", "tree Dialogs"}),
              HasSubstr("Your Prime pass now runs until"));
  EXPECT_EQ(Main::CacheData::ObservableUserData::User()->primeEndDate, end + 3 * 86'400);
}

}  // namespace
}  // namespace varnex
