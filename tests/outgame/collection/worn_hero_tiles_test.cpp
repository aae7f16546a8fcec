#include <fmt/format.h>

#include "data/observable_user_data.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/image.h"
#include "masterdata/hero/hero_table.h"
#include "outgame/battlemenu/rooms/rank_pickers.h"
#include "outgame/battlemenu/single/single_battle_view.h"
#include "outgame/battlemenu/single/single_menu_view.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/user.h"
#include "support/home_test.h"
#include "support/worn_costume.h"

namespace varnex::Main {
namespace {

using CacheData::ObservableUserData;

class WornHeroTilesTest : public HomeTest {
 protected:
  static std::string Shown(const SceneObject* image) {
    if (!image || !image->IsActive()) return "";
    const UiImage& picture = image->RequireComponent<UiImage>();
    return picture.IsEnabled() && picture.Sprite() ? picture.Sprite()->Path() : "";
  }

  // The picture of the tile of that hero among the tiles of that kind.
  template <class Tile>
  static std::string TileOf(int heroId, const char* image) {
    for (const Ref<Tile>& tile : FindComponents<Tile>()) {
      if (tile->Object().IsActive() && tile->Item.record->Id() == heroId)
        return Shown(tile->Object().FindDescendant(image));
    }
    return "no tile";
  }

  // How many tiles of heroes not owned are shown, each with its hero's own picture.
  template <class Tile>
  static int PlainTilesOfHeroesNotOwned(const char* image) {
    int plain = 0;
    for (const Ref<Tile>& tile : FindComponents<Tile>()) {
      const auto& hero = tile->Item.record;
      if (!tile->Object().IsActive() || ObservableUserData::Hero().Get(hero->Id())) continue;
      EXPECT_EQ(Shown(tile->Object().FindDescendant(image)), hero->UiManMenu()) << hero->Id();
      ++plain;
    }
    return plain;
  }
};

// Where the player picks a hero of their own to play, each hero owned shows in the costume that
// it will wear there, the one chosen for it; a hero not owned keeps its own picture.
TEST_F(WornHeroTilesTest, ThePickersOfTheOwnHeroesShowTheCostumeThatEachWears) {
  Do({"home"});
  const int kaze = ObservableUserData::User()->mainHeroId;
  WearGrantedCostume();
  const std::string worn = AcMasterDataHero::GetDeckIconFileById(kaze, kGrantedCostume);

  Do({"tap ButtonBattle", "wait MenuListView 20", "tap Challenges", "wait MenuSingle 20",
      "seconds 1"});
  EXPECT_EQ(TileOf<Battle::Single::HeroListPanelComponent>(kaze, "Picture"), worn);
  EXPECT_GT(PlainTilesOfHeroesNotOwned<Battle::Single::HeroListPanelComponent>("Picture"), 0);

  // The hero's challenge board shows it as its tile does.
  const int row = FindComponent<Battle::Single::HeroListPanel>()->DataSource().FindIndex(
      [&](const auto& item) { return item.record->Id() == kaze; });
  Do({fmt::format("tap MenuSingle/Body/Heroes/Content/Row{}/Tile", row), "wait MenuSingleBoard 20",
      "seconds 1"});
  EXPECT_EQ(Shown(drive::RequireObject("MenuSingleBoard/Board/Cell0").FindDescendant("Hero")),
            worn);

  Do({"view MenuRankHeroList", "seconds 1"});
  auto& rankHeroes = *FindComponent<Battle::Rank::HeroListPanel>();
  EXPECT_GT(PlainTilesOfHeroesNotOwned<Battle::Rank::HeroListPanelComponent>("Portrait"), 0);
  // The list opens on its first heroes; the player scrolls down to theirs.
  rankHeroes.ScrollToAnim(rankHeroes.DataSource().FindIndex(
                              [&](const auto& item) { return item.record->Id() == kaze; }),
                          false);
  StepSeconds(1);
  EXPECT_EQ(TileOf<Battle::Rank::HeroListPanelComponent>(kaze, "Portrait"), worn);
}

}  // namespace
}  // namespace varnex::Main
