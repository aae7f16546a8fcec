#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/ui/text/text.h"
#include "masterdata/gacha/card_gacha_tables.h"
#include "support/home_test.h"

namespace varnex {
namespace {

using testing::HasSubstr;

// The starter gacha: ten cards a draw, for a limited number of draws.
constexpr int kStarter = 4;
constexpr const char* kWallet = "Header/NotificationBar/Wallet/Money/Label";

class GachaAgainTest : public HomeTest {
 protected:
  static int Wallet() {
    return std::stoi(drive::ShownText(*drive::RequireObject(kWallet).GetComponent<UiText>()));
  }
  // Accepts the price, pulls the cards out and skips to the tiles of the result.
  std::string PayAndReveal() {
    const std::string asked = Do({"wait ConfirmDialog 5", "tree ConfirmDialog"});
    Do({"tap ConfirmDialog/Ok", "wait MultipleGachaStartRoot/CardButtonRoot/CardButton00 15",
        "seconds 2", "press 540 360", "move 540 450", "move 540 650", "move 540 950", "release",
        "wait GachaCardViewRoot/Bottom/SkipButton 15", "seconds 1",
        "tap GachaCardViewRoot/Bottom/SkipButton", "wait MultipleGachaResultRoot 10", "seconds 1"});
    return asked;
  }
};

// The result of a draw of a gacha with few draws offers another at the same price while draws are
// left, and not after the last one.
TEST_F(GachaAgainTest, DrawingAgainCostsThePriceAgainUntilTheGachasDrawsAreUsedUp) {
  Do({"home", "standin charge 500", "tap ButtonBattle", "wait NetworkError 10",
      "tap NetworkError/Frame/Body/Object/Close", "wait ButtonBattle 30", "tap ButtonGacha",
      fmt::format("wait MenuGacha/CardGachaList/Content/GachaList/{{gacha {}}}/Buttons/Button1 10",
                  kStarter)});
  const int draws = AcMasterDataCardGacha::GetRecordById(kStarter)->type_param1;
  const int price = AcMasterDataCardGachaPrice::GetRecord(kStarter, 0)->button1_price;
  ASSERT_GT(draws, 1);
  ASSERT_GT(price, 0);
  int wallet = Wallet();
  ASSERT_GE(wallet, draws * price);
  Do({fmt::format("tap MenuGacha/CardGachaList/Content/GachaList/{{gacha {}}}/Buttons/Button1",
                  kStarter)});
  for (int draw = 1; draw <= draws; ++draw) {
    SCOPED_TRACE(draw);
    EXPECT_THAT(PayAndReveal(), HasSubstr(fmt::format("Draw for {} gems?", price)));
    wallet -= price;
    EXPECT_EQ(Wallet(), wallet);
    const bool offered = drive::FindObject("MultipleGachaResultRoot/Again") != nullptr;
    EXPECT_EQ(offered, draw < draws);
    if (offered) Do({"tap MultipleGachaResultRoot/Again"});
  }
}

}  // namespace
}  // namespace varnex
