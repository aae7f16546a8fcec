#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "outgame/battlemenu/menu_list_view.h"
#include "outgame/home/footer_menu.h"
#include "support/home_test.h"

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
  for (const char* path : {"Body/List/Content/Rank/Buttons/Rooms/Join",
                           "Body/List/Content/Custom/Buttons/Rooms/Create",
                           "Body/List/Content/Compe/Buttons/Entrance"}) {
    EXPECT_FALSE(Button(path).IsInteractable()) << path;
  }
  // A new player's best rank is below the rank that opens the enjoy arena.
  EXPECT_TRUE(
      Menu().Object().FindChild("Body/List/Content/Enjoy/Buttons/Random/Closed")->IsActiveSelf());
}

TEST_F(BattleMenuTest, AnUnlockPlaysOnceAndNeverForTheLowestRank) {
  FooterMenu& footer = *FooterMenu::Instance();
  footer.BattleMenuView()->JustNow = structure::BattleRank::BATTLE_RANK_F;
  Do({"tap ButtonHome", "tap ButtonBattle", "wait MenuListView 20", "seconds 1"});
  EXPECT_EQ(Blocks(), 0);

  // The rank that opens the three-on-three arena.
  footer.BattleMenuView()->JustNow = structure::BattleRank::BATTLE_RANK_E;
  Do({"tap ButtonHome", "tap ButtonBattle", "wait MenuListView 20"});
  EXPECT_TRUE(StepUntil([] { return Blocks() > 0; }, 5));
  EXPECT_TRUE(StepUntil([] { return Blocks() == 0; }, 5));
  EXPECT_EQ(footer.BattleMenuView()->JustNow, structure::BattleRank::BATTLE_RANK_F);
  EXPECT_NE(Menu().Object().FindDescendant("Burst"), nullptr);
}

}  // namespace
}  // namespace varnex::Main::Battle
