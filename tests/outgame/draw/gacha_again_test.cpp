#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/gacha/card_gacha_tables.h"
#include "outgame/draw/card_views.h"
#include "outgame/home/home_transition_effect.h"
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
  // From a new home with gems to the starter gacha's list.
  void ToTheStarter() {
    Do({"home", "standin charge 500", "tap ButtonBattle", "wait NetworkError 10",
        "tap NetworkError/Frame/Body/Object/Close", "wait ButtonBattle 30", "tap ButtonGacha",
        "wait " + Button1() + " 10"});
  }
  static std::string Button1() {
    return fmt::format("MenuGacha/CardGachaList/Content/GachaList/{{gacha {}}}/Buttons/Button1",
                       kStarter);
  }
  // Accepts the price and pulls the cards out, up to the first card.
  std::string PayAndPull() {
    const std::string asked = Do({"wait ConfirmDialog 5", "tree ConfirmDialog"});
    Do({"tap ConfirmDialog/Ok", "wait MultipleGachaStartRoot/CardButtonRoot/CardButton00 15",
        "seconds 2", "press 540 360", "move 540 450", "move 540 650", "move 540 950", "release",
        "wait GachaCardViewRoot/Bottom/SkipButton 15", "seconds 1"});
    return asked;
  }
  // The same, and skips to the tiles of the result.
  std::string PayAndReveal() {
    const std::string asked = PayAndPull();
    Do({"tap GachaCardViewRoot/Bottom/SkipButton", "wait MultipleGachaResultRoot 10", "seconds 1"});
    return asked;
  }
};

// The result of a draw of a gacha with few draws offers another at the same price while draws are
// left, and not after the last one.
TEST_F(GachaAgainTest, DrawingAgainCostsThePriceAgainUntilTheGachasDrawsAreUsedUp) {
  ToTheStarter();
  const int draws = AcMasterDataCardGacha::GetRecordById(kStarter)->type_param1;
  const int price = AcMasterDataCardGachaPrice::GetRecord(kStarter, 0)->button1_price;
  ASSERT_GT(draws, 1);
  ASSERT_GT(price, 0);
  int wallet = Wallet();
  ASSERT_GE(wallet, draws * price);
  Do({"tap " + Button1()});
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

// A ten-card draw's tiles have their pictures when the flash over them starts to fall: none shows
// as an empty outline under the fading white.
TEST_F(GachaAgainTest, TheTilesOfATenCardDrawHaveTheirPicturesAsTheFlashFalls) {
  ToTheStarter();
  Do({"tap " + Button1()});
  PayAndPull();
  drive::Execute("tap GachaCardViewRoot/Bottom/SkipButton");
  const auto falling = [] {
    const SceneObject* tiles = drive::FindObject("MultipleGachaResultRoot/Tiles");
    return tiles && tiles->IsActive() && !HomeTransitionEffect::Instance()->IsCovering();
  };
  ASSERT_TRUE(StepUntil([] { return HomeTransitionEffect::Instance()->IsCovering(); }));
  ASSERT_TRUE(StepUntil(falling));
  int shown = 0;
  for (const auto* tile : FindComponents<Main::Vavuze::CardGacha::MultipleGachaCardComponent>()) {
    const SceneObject* picture = tile->Object().FindChild("Button")->FindChild("Picture");
    const UiImage& image = picture->RequireComponent<UiImage>();
    EXPECT_TRUE(image.IsEnabled() && image.Sprite()) << tile->Object().Name();
    ++shown;
  }
  EXPECT_GE(shown, 8);
}

}  // namespace
}  // namespace varnex
