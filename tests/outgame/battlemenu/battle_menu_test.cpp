#include "drive/driver.h"
#include "engine/device/device.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "masterdata/news/news_tables.h"
#include "outgame/battlemenu/banner_view.h"
#include "outgame/battlemenu/menu_list_view.h"
#include "outgame/home/footer_menu.h"
#include "outgame/home/windows_manager.h"
#include "outgame/windows/mini_game_window.h"
#include "support/home_test.h"
#include "support/master_data.h"

namespace varnex::Main::Battle {
namespace {

class BattleMenuTest : public HomeTest {
 protected:
  BattleMenuTest() { Do({"home", "tap ButtonBattle", "wait MenuListView 20"}); }

  static MenuListView& Menu() { return *FindComponent<MenuListView>(Inactive::Include); }
  static UiButton& Button(std::string_view path) {
    SceneObject* object = Menu().Object().FindChild(path);
    EXPECT_NE(object, nullptr) << path;
    return *object->GetComponent<UiButton>();
  }
};

TEST_F(BattleMenuTest, EntriesOfScreensThatTheSceneLacksAreLocked) {
  EXPECT_EQ(View(), "MenuListView");
  for (const char* path : {"Body/List/Content/Compe/Buttons/Entrance"}) {
    EXPECT_FALSE(Button(path).IsInteractable()) << path;
  }
  // A new player's best rank is below the rank that opens the enjoy arena.
  EXPECT_TRUE(
      Menu().Object().FindChild("Body/List/Content/Enjoy/Buttons/Random/Closed")->IsActiveSelf());
}

TEST_F(BattleMenuTest, TheLockedTournamentsSayWhichRankOpensThem) {
  const std::string entrance = "MenuListView/Body/List/Content/Compe/Buttons/Entrance";
  EXPECT_EQ(drive::Execute("expect " + entrance + "/Closed Opens at rank C"), "");
  Do({"tap " + entrance});
  EXPECT_EQ(Device::CurrentToast(), "Opens at rank C");
}

TEST_F(BattleMenuTest, AnUnlockPlaysOnceAndNeverForTheLowestRank) {
  FooterMenu& footer = *FooterMenu::Instance();
  // The lowest rank stands for no rise, even where it is the rank that opens an entry.
  SetTunable("ENJOY_ARENA_PARAM", {0, 2});
  footer.BattleMenuView()->JustNow = structure::BattleRank::BATTLE_RANK_F;
  Do({"tap ButtonHome", "tap ButtonBattle", "wait MenuListView 20", "seconds 1"});
  EXPECT_EQ(Blocks(), 0);

  // The rank that opens the three-on-three arena.
  SetTunable("ENJOY_ARENA_PARAM", {1, 2});
  footer.BattleMenuView()->JustNow = structure::BattleRank::BATTLE_RANK_E;
  Do({"tap ButtonHome", "tap ButtonBattle", "wait MenuListView 20"});
  EXPECT_TRUE(StepUntil([] { return Blocks() > 0; }, 5));
  EXPECT_TRUE(StepUntil([] { return Blocks() == 0; }, 5));
  EXPECT_EQ(footer.BattleMenuView()->JustNow, structure::BattleRank::BATTLE_RANK_F);
  EXPECT_NE(Menu().Object().FindDescendant("Burst"), nullptr);
}

// The banner's tap opens web addresses only, and the minigame.
TEST_F(BattleMenuTest, TheBannerFollowsItsLinkKind) {
  std::vector<std::string> opened;
  const Subscription watch =
      Device::UrlOpened().Subscribe([&](const std::string& url) { opened.push_back(url); });
  AddText(TEXT_ID_INFOMATION(71), "javascript:alert(1)");
  AddText(TEXT_ID_INFOMATION(72), "https://example.org/battle");
  const auto showBanner = [](int linkType, int url) {
    SetRows<AcMasterDataFixBanner>(fmt::format(
        "id,place,rank_max,end,link_type,url_link\n1,10,14,2199-01-01,{},{}", linkType, url));
    // The menu loads the banners of the highlight, so this one is set up in place.
    FindComponent<BannerView>(Inactive::Include)->Setup();
    return drive::RequireObject("BattleBanner/Root/Frame").GetComponent<UiButton>();
  };
  EXPECT_FALSE(showBanner(10, 0)->IsInteractable());
  showBanner(10, 71)->Clicked().Emit();
  showBanner(10, 72)->Clicked().Emit();
  EXPECT_THAT(opened, testing::ElementsAre("https://example.org/battle"));
  UiButton* minigame = showBanner(250, 0);
  EXPECT_TRUE(minigame->IsInteractable());
  Do({"tap BattleBanner/Root/Frame"});
  EXPECT_TRUE(Windows::WindowsManager::Instance()->IsActiveWindow());
}

}  // namespace
}  // namespace varnex::Main::Battle
