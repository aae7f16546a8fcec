#include <fmt/format.h>
#include <gtest/gtest.h>

#include "data/observable_user_data.h"
#include "protocol/structure/user.h"
#include "support/home_test.h"

// Gems bought elsewhere while the Draw tab was open: its next opening, by its tab or by the way
// back to it, is told that the game's data has changed, and the reload shows them.
namespace varnex {
namespace {

using Main::CacheData::ObservableUserData;

class DrawTabDataChangeTest : public HomeTest {
 protected:
  static constexpr const char* kShop = "MenuGacha/Money/Shop";
  static constexpr const char* kNotice =
      "expect NetworkError The game's data has changed and will be loaded again.";

  static int PaidGems() { return ObservableUserData::User()->moneyCharge; }

  // The notice's Close signs in again and brings the player home with the charge.
  void CloseTheNotice() {
    Do({"tap NetworkError/Frame/Body/Object/Close", "home", "seconds 4"});
    EXPECT_EQ(PaidGems(), 2'000);
  }
};

// Left for the shop and come back by its Close, the tab shows what it showed; opened from the
// footer after a charge, it asks before it shows the gems of before.
TEST_F(DrawTabDataChangeTest, TheTabOpenedAfterAWayBackToItAsksWhetherItsDataIsCurrent) {
  Do({"home", "tap ButtonGacha", fmt::format("wait {} 10", kShop), fmt::format("tap {}", kShop),
      "wait MenuShop 10", "tap MenuCloseButtons/OneHierarchy/ButtonClose/ButtonClose",
      fmt::format("wait {} 10", kShop), "tap ButtonHome", "home", "standin charge 2000",
      "tap ButtonGacha", "wait NetworkError 10"});
  EXPECT_EQ(drive::Execute(kNotice), "");
  CloseTheNotice();
}

// The charge comes while the shop is open over the tab: the way back to the tab asks.
TEST_F(DrawTabDataChangeTest, TheWayBackToTheTabAsksWhetherItsDataIsCurrent) {
  Do({"home", "tap ButtonGacha", fmt::format("wait {} 10", kShop), fmt::format("tap {}", kShop),
      "wait MenuShop 10", "standin charge 2000",
      "tap MenuCloseButtons/OneHierarchy/ButtonClose/ButtonClose", "wait NetworkError 10"});
  EXPECT_EQ(drive::Execute(kNotice), "");
  CloseTheNotice();
}

}  // namespace
}  // namespace varnex
