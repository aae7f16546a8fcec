#include "data/observable_user_data.h"
#include "drive/driver.h"
#include "engine/device/device.h"
#include "engine/io/input.h"
#include "engine/io/screen.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/input/pointer.h"
#include "masterdata/news/news_tables.h"
#include "outgame/battlemenu/banner_view.h"
#include "outgame/battlemenu/menu_list_view.h"
#include "outgame/home/footer_menu.h"
#include "outgame/home/windows_manager.h"
#include "outgame/windows/mini_game_window.h"
#include "protocol/structure/user.h"
#include "support/engine/frames.h"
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

// The enjoy arenas open at ranks E and D, the tournaments at C: each lock says its rank, and so
// does a tap on it.
TEST_F(BattleMenuTest, TheLockedEntriesSayWhichRankOpensThem) {
  const struct {
    const char* entry;
    const char* opening;
  } kLocked[] = {
      {"Enjoy/Buttons/Random", "Opens at rank E"},
      {"Enjoy2on2/Buttons/Random", "Opens at rank D"},
      {"Compe/Buttons/Entrance", "Opens at rank C"},
  };
  for (const auto& locked : kLocked) {
    const std::string entry = std::string("MenuListView/Body/List/Content/") + locked.entry;
    EXPECT_EQ(drive::Execute(fmt::format("expect {}/Closed {}", entry, locked.opening)), "");
    Do({"tap " + entry});
    EXPECT_EQ(Device::CurrentToast(), locked.opening) << locked.entry;
  }
}

// The enjoy arena opens by the best rank the player has reached, not the rank held: one who fell
// from E back to F still finds it open.
TEST_F(BattleMenuTest, TheEnjoyArenaStaysOpenAfterTheRankFallsBelowIt) {
  for (const char* rank : {"1", "0"}) {
    Do({std::string("standin rank ") + rank, "tap ButtonHome", "tap ButtonBattle",
        "wait NetworkError 20", "tap NetworkError/Frame/Body/Object/Close", "home",
        "tap ButtonBattle", "wait MenuListView 20"});
  }
  const auto& user = CacheData::ObservableUserData::User();
  ASSERT_TRUE(user);
  EXPECT_EQ(user->battleRank, structure::BattleRank::BATTLE_RANK_F);
  EXPECT_EQ(user->mostBattleRank, structure::BattleRank::BATTLE_RANK_E);
  EXPECT_FALSE(
      Menu().Object().FindChild("Body/List/Content/Enjoy/Buttons/Random/Closed")->IsActiveSelf());
  for (const char* path : {"Random", "Rooms/Join", "Rooms/Create"}) {
    EXPECT_TRUE(Button(std::string("Body/List/Content/Enjoy/Buttons/") + path).IsInteractable())
        << path;
  }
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

// Opened as the hero list slides off, the minigames window takes every touch on the screen: a tap
// at the place of any control beneath it, of the views or of the footer, changes nothing there.
// Places that fall on the window's own close button, once it has come in, are left out.
TEST_F(BattleMenuTest, TheMinigamesWindowTakesTheTapsOverTheViewsBeneath) {
  Do({"tap ButtonHero", "wait MenuHero 20"});
  drive::Execute("tap ButtonBattle");
  drive::Execute("tap BattleBanner/Root/Frame");
  const auto* window = Windows::WindowsManager::Instance()->Get<Windows::MiniGameWindow>();
  ASSERT_TRUE(window->IsOpen());
  const std::string view = View();
  const SceneObject& home = *drive::FindObject("MainUIRoot/Centor");
  const SceneObject& close = *drive::FindObject("MiniGameWindow/Close");
  const SceneObject& heroes = *drive::FindObject("MenuHero");
  const Rect screen = Rect::FromMinMax(Vec2(0), Screen::Size());
  std::vector<Vec2> beneath;
  int ofTheHeroes = 0;
  for (const UiControl* control : FindComponents<UiControl>()) {
    const Vec2 centre = control->OwnRect().ScreenRect().Center();
    if (!control->CanOperate() || !screen.Contains(centre) || !control->Object().IsWithin(home) ||
        control->Object().IsWithin(window->Object())) {
      continue;
    }
    beneath.push_back(centre);
    if (control->Object().IsWithin(heroes)) ++ofTheHeroes;
  }
  ASSERT_GT(ofTheHeroes, 0) << "the hero list is still on the screen";
  for (const Vec2& centre : beneath) {
    const auto hit = Pointer::HitTest(centre);
    if (hit && hit->IsWithin(close)) continue;
    InputFeed::Press(0, centre);
    StepFrames();
    InputFeed::Release(0);
    StepFrames(2);
  }
  StepSeconds(1);
  EXPECT_TRUE(window->IsOpen());
  EXPECT_EQ(View(), view);
}

}  // namespace
}  // namespace varnex::Main::Battle
