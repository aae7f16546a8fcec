#include "data/observable_user_data.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "masterdata/single/single_tables.h"
#include "outgame/battlemenu/single/single_battle_info_view.h"
#include "protocol/structure/user.h"
#include "support/home_test.h"
#include "support/master_data.h"

namespace varnex::Main::Battle::Single {
namespace {

class SingleInfoTest : public HomeTest {
 protected:
  SingleInfoTest() { Do({"home"}); }

  // The enemy bots that the information view of the main hero's first challenge lists.
  std::vector<int> ListedFor(std::string_view enemies) {
    AddRows<AcMasterDataSingleChallenge>(fmt::format(
        "hero_id,challenge_no,open_type,stage_id,rule_id,rule_text_id,rule_text_id_in_game,"
        "rule_param_1,rule_param_2,support_type,support_bot_id_1,support_bot_id_2,enemy_bot_id_1,"
        "enemy_bot_id_2,enemy_bot_id_3\n"
        "{},0,OPEN_NONE,1,RULE_NORMAL,TX_CHALLENGE_RULE_1,TX_BATTLE_CHALLENGE_RULE_1,180,0,"
        "SUPPORT_FREE,,,{}",
        CacheData::ObservableUserData::User()->mainHeroId, enemies));
    Do({"tap ButtonBattle", "wait MenuListView 20", "tap Challenges", "wait MenuSingle 20",
        "tap MenuSingle/Body/Heroes/Content/Row0/Tile", "wait MenuSingleBoard 20",
        "tap MenuSingleBoard/Body/Holder/Board/Cell0/Challenge", "wait MenuSingleInfo 10"});
    return FindComponent<BotTeamList>()->DataSource();
  }
};

// The battle adds no bot for an id of 0, so the view leaves its cell out too, and keeps the order
// of the others.
TEST_F(SingleInfoTest, TheEnemyTeamListsTheBotsThatTheBattleSends) {
  EXPECT_EQ(ListedFor("9003,0,9001"), (std::vector<int>{9003, 9001}));
}

// A card past its first limit break shows the count in its holder; one at level 1 hides it.
TEST_F(SingleInfoTest, OnlyALimitBrokenBotCardShowsItsLimitBreak) {
  AddRows<AcMasterDataSingleBot>(
      "bot_id,name,hero_id,ai_lv,card1_id,card1_lv,card2_id,card2_lv,card3_id,card3_lv,card4_id,"
      "card4_lv\n9003,Zed,TK_JT00,1,100001,25,100002,1,120001,1,120002,1");
  ASSERT_EQ(ListedFor("9003,9001,9002").front(), 9003);
  const SceneObject& first = *Ref(SceneObject::Find("MenuSingleInfo"))->FindDescendant("Bot0");
  const SceneObject& card0 = *first.FindDescendant("Card0")->FindDescendant("LimitBreak");
  const SceneObject& card1 = *first.FindDescendant("Card1")->FindDescendant("LimitBreak");
  EXPECT_TRUE(card0.IsActiveSelf());
  EXPECT_EQ(card0.FindDescendant("Label")->RequireComponent<UiText>().Text(), "1");
  EXPECT_FALSE(card1.IsActiveSelf());
}

}  // namespace
}  // namespace varnex::Main::Battle::Single
