#include "app/game_status.h"
#include "app/text/text_utility.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_player.h"
#include "data/user_ex.h"
#include "protocol/structure/player.h"
#include "support/battle/battle_fixture.h"

namespace varnex {
namespace {

class TextTagsTest : public BattleTest {};

// The tags name a battle's players by their accounts: a bot without one, or an id that is not in
// the battle, names nobody.
TEST_F(TextTagsTest, APlayerTagNamesTheAccountAndTheIconFollowsTheLocalSide) {
  StartBattle({.enemies = {{}}});
  const auto nameOf = [](const AcBattleHeroControl& hero) {
    return AcTextUtility::ConvertText("<%PLNM%>", 0, 0, 0, hero.Hero()->Id());
  };
  EXPECT_EQ(nameOf(Own()), "<" + UserEx::Name(AcGameStatus::Instance()->user) + ">");
  EXPECT_EQ(nameOf(Enemy()), "<" + UserEx::Name(PlayerOf(Enemy()).PlayerInfoLink()->user) + ">");
  // As the bots that fill an empty seat, which have no account.
  PlayerOf(Enemy()).PlayerInfoLink()->user = nullptr;
  EXPECT_EQ(nameOf(Enemy()), "<>");

  const int heroId = PlayerOf(Own()).GetHeroId();
  const std::string file = PlayerOf(Own()).GetHeroShortcutName();
  EXPECT_EQ(AcTextUtility::GetHeroIconName(heroId, PlayerOf(Own()).GroupId()),
            "Varnex/ui_game_vnx_friend_" + file + "_f");
  EXPECT_EQ(AcTextUtility::GetHeroIconName(heroId, PlayerOf(Enemy()).GroupId()),
            "Varnex/ui_game_vnx_" + file + "_e");
}

}  // namespace
}  // namespace varnex
