#include <gmock/gmock.h>

#include "app/entry_point.h"
#include "battle/ai/battle_hero_ai_bt.h"
#include "battle/flow/battle_manager_base.h"
#include "battle/flow/offline/debug_battle_panel.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/players/battle_player.h"
#include "battle/rules/battle_controller.h"
#include "engine/base/global.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/text/text.h"
#include "protocol/structure/battle_game.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/player.h"
#include "support/battle/battle_fixture.h"
#include "support/master_data.h"

namespace varnex {
namespace {

using testing::ElementsAre;
using testing::Field;
using Fighter = OfflineBattle::Fighter;

// The panel's own choice fields two friends and three enemies of the chosen bot hero; the chosen
// tree goes to the bots of the team that it is chosen for.
TEST(DebugBattleOf, TheChosenBotHeroFillsEverySeatAndTheTreeGoesToItsTeam) {
  LoadMasterData();
  AcBattleParam::Debug debug{.STAGE_SELECT = 2,
                             .HERO_SELECT = 50,
                             .COSTUME_SELECT = 0,
                             .AI_HERO_SELECT = 40,
                             .AI_COS_SELECT = 3,
                             .AI_SELECT = "roles/gunner",
                             .GROUP_ID = 1};
  const OfflineBattle battle = DebugBattleOf(debug, 0);
  EXPECT_EQ(battle.stageId, 2);
  EXPECT_EQ(battle.own.heroId, 50);
  const auto isBot = [](const std::string& tree) {
    return testing::AllOf(Field(&Fighter::heroId, 40), Field(&Fighter::costumeNo, 3),
                          Field(&Fighter::aiFile, tree));
  };
  EXPECT_THAT(battle.allies, ElementsAre(isBot("roles/gunner"), isBot("roles/gunner")));
  EXPECT_THAT(battle.enemies, ElementsAre(isBot(""), isBot(""), isBot("")));

  debug.GROUP_ID = 0;
  EXPECT_THAT(DebugBattleOf(debug, 0).enemies, testing::Each(isBot("roles/gunner")));
}

// A preset's seat is played by the bot of the single battles' table that it names, with that
// bot's level, deck and tree, in the preset's hero and costume.
TEST(DebugBattleOf, APresetSeatTakesItsBotsLevelAndDeck) {
  LoadMasterData();
  AcBattleParam::Debug debug;
  debug.preset3.friendBotId1 = 9007;
  const Fighter ally = DebugBattleOf(debug, 3).allies.at(0);
  EXPECT_EQ(ally.heroId, 50);
  EXPECT_EQ(ally.aiLevel, 3);
  EXPECT_EQ(ally.cardLevel, 15);
  EXPECT_EQ(ally.cards, (AcCardUtility::CardIds{100001, 100002, 120001, 120002}));
  EXPECT_EQ(ally.aiFile, "");
}

class DebugBattleTest : public BattleTest {
 protected:
  void SetUp() override {
    Global<EntryPoint::Options>().boot = true;
    BattleTest::SetUp();
    StepFrames();
  }

  static AcDebugBattlePanel& Panel() { return *FindComponent<AcDebugBattlePanel>(); }
  // The first object of that name in the panel, or its child.
  static SceneObject& Control(std::string_view name, std::string_view child = {}) {
    SceneObject& found = *Panel().Object().FindDescendant(name);
    return child.empty() ? found : *found.FindChild(child);
  }
  static const AcBattleHeroAIBt& Bot(const AcBattleHeroControl& hero) {
    return *hero.Object().GetComponent<AcBattleHeroAIBt>();
  }
  static int CostumeOf(const AcBattleHeroControl& hero) {
    return PlayerOf(hero).PlayerInfoLink()->heroInfo->costumeNo;
  }
};

// The road of the developer menu's entry: the panel opens on its lists, a preset's button starts
// the battle that it names, on the stage of the panel's list, and the tree typed for the red team
// plays its bots while the friends play their own.
TEST_F(DebugBattleTest, APresetStartsTheBattleItNames) {
  Panel().SetVisible();
  ASSERT_TRUE(
      StepUntil([] { return Control("Preset2", "Text").GetComponent<UiText>()->Text() != " "; }));
  EXPECT_EQ(Control("StageChoice").GetComponent<UiDropdown>()->Options().size(), 4);

  AcBattleParam::Preset& preset = Panel().Record().preset2;
  preset = {.manualHeroId = 40,
            .manualCostumeId = 2,
            .friendHeroId1 = 70,
            .friendHeroId2 = 90,
            .enemyHeroId1 = 50,
            .enemyHeroId2 = 60,
            .enemyHeroId3 = 120,
            .friendBotId1 = 9004,
            .friendBotId2 = 9007,
            .enemyBotId1 = 9001,
            .enemyBotId2 = 2,
            .enemyBotId3 = 0};
  Control("StageChoice").GetComponent<UiDropdown>()->SetValue(2);
  Control("BotTeamChoice").GetComponent<UiDropdown>()->SetValue(2);
  Control("BotTreeChoice").GetComponent<UiComboBox>()->Field().SetText("roles/tank");
  Control("Preset2", "Go").RequireComponent<UiButton>().Clicked().Emit();
  AwaitStart();

  EXPECT_EQ(Manager().GameRule()->stageId, 3);
  EXPECT_EQ(Own().HeroId(), 40);
  EXPECT_EQ(CostumeOf(Own()), 2);
  const auto team = [](EGroupId group) {
    return Manager().GetPlayersByGroupId(static_cast<int>(group)).size();
  };
  ASSERT_EQ(team(EGroupId::Blue), 3);
  ASSERT_EQ(team(EGroupId::Red), 2);
  EXPECT_EQ(Ally(0).HeroId(), 70);
  EXPECT_EQ(Ally(1).HeroId(), 90);
  ASSERT_TRUE(StepUntil([] { return Bot(Ally(1)).IsReady(); }));
  EXPECT_EQ(Bot(Ally(0)).TreeName(), "bt_cg00_cpt");
  EXPECT_EQ(*Bot(Ally(1)).Tree()->Variables().Cell<int>("I_AI_LEVEL"), 3);
  for (const int index : {0, 1}) {
    EXPECT_EQ(Enemy(index).HeroId(), index == 0 ? 50 : 60);
    EXPECT_EQ(Bot(Enemy(index)).TreeName(), "roles/tank");
    EXPECT_TRUE(Bot(Enemy(index)).IsReady());
  }
  EXPECT_FALSE(Control("Panel").IsActiveSelf());
}

}  // namespace
}  // namespace varnex
