#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "masterdata/reward/purchase_table.h"
#include "support/home_test.h"

namespace varnex {
namespace {

using testing::HasSubstr;

// Gem packs of the catalogue: the title that the shop shows and the row's id.
struct Pack {
  const char* title;
  int purchaseId;
};
constexpr Pack kPouch{"550 gems", 5};
constexpr Pack kBox{"1200 gems", 6};
constexpr Pack kChest{"3200 gems", 7};
constexpr Pack kVault{"6800 gems", 8};

// The player's purchases in the shop under the monthly limit of its age bracket.
class ShopMonthlyLimitTest : public HomeTest {
 protected:
  // Presses a pack's buy button; the first time, the bracket is asked for.
  std::string Buy(const Pack& pack) {
    return Do({fmt::format("tap MenuShop/List/Content/Gems/{{{}}}/Row/Buy", pack.title)});
  }
  static int Price(const Pack& pack) {
    return AcMasterDataPurchase::GetRecordById(pack.purchaseId)->price;
  }
};

// A bracket's limit is shown when it is chosen; packs are sold while this month's spending and the
// price stay within it, and the one that would pass it is refused with the limit and the spending.
TEST_F(ShopMonthlyLimitTest, EachBracketSellsUpToItsLimitAndRefusesThePackThatPassesIt) {
  struct Case {
    const char* bracket;
    int limit;
    std::vector<Pack> sold;
    Pack refused;
  };
  const Case cases[] = {
      {"Age15", 5000, {kChest, kBox, kPouch}, kPouch},
      {"Age20", 20000, {kVault, kVault, kVault, kBox}, kBox},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bracket);
    Do({"home", "tap ButtonGacha", "wait MenuGacha/Money/Shop 10", "tap MenuGacha/Money/Shop",
        "wait MenuShop/List/Content/Gems 10"});
    int spent = 0;
    for (size_t at = 0; at < c.sold.size(); ++at) {
      Buy(c.sold[at]);
      if (at == 0) {
        Do({fmt::format("tap AgeCheckDialog/Frame/Body/{}", c.bracket),
            "wait ChargeCheckDialog 10"});
        EXPECT_THAT(Do({"tree ChargeCheckDialog/Frame/Body/Limit"}),
                    HasSubstr(std::to_string(c.limit)));
        Do({"tap ChargeCheckDialog/Frame/Body/Buttons/Submit"});
      }
      ASSERT_THAT(Do({"wait ConfirmDialog 10", "tree ConfirmDialog"}), HasSubstr("Pay"))
          << "spent " << spent << ", then " << c.sold[at].title;
      Do({"tap ConfirmDialog/Ok", "wait InformationDialog 10", "tap InformationDialog/Ok"});
      spent += Price(c.sold[at]);
      ASSERT_LE(spent, c.limit);
    }
    ASSERT_GT(spent + Price(c.refused), c.limit);
    Buy(c.refused);
    const std::string refusal = Do({"wait InformationDialog 10", "tree InformationDialog"});
    EXPECT_THAT(refusal, HasSubstr(fmt::format("monthly limit of {}.", c.limit)));
    EXPECT_THAT(refusal, HasSubstr(fmt::format("you have spent {}.", spent)));
    EXPECT_EQ(Do({"tree Dialogs"}).find("ConfirmDialog"), std::string::npos) << "nothing to pay";
    Quit();
  }
}

}  // namespace
}  // namespace varnex
