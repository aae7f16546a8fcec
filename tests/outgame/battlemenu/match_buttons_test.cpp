/*
 * Drives the two match buttons of the battle menu through SetupProperty and reads the result from
 * the scene objects under them. The rank button switches on one animation object according to the
 * rank, and the enjoy button fills itself from an arena row and locks when the arena is closed.
 * One test uses the real button asset instead of a small hand-written tree, because it is the
 * asset's own glow that it examines.
 */
#include "outgame/battlemenu/match_buttons.h"

#include <gtest/gtest.h>

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/text/text.h"
#include "masterdata/arena/arena_match_tables.h"
#include "protocol/structure/battle_rank.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"
#include "support/master_data.h"

namespace varnex::Main::Battle {
namespace {

using structure::BattleRank;

class MatchButtonsTest : public testing::Test {
 protected:
  void SetUp() override {
    LoadMasterData();
    Spawn("components: [WebTextureCache]");
  }
};

TEST_F(MatchButtonsTest, TheRankButtonPlaysTheAnimationOfItsRankGroup) {
  SceneObject& button = Spawn(R"(
components:
  - UiButton
  - {RankMatchButtonController: {button: ., banner: Banner, animationObjects: [Low, Mid, Top]}}
children:
  - {name: Banner, box: well}
  - {name: Low}
  - {name: Mid}
  - {name: Top}
)");
  auto& controller = *button.GetComponent<RankMatchButtonController>();
  // Both ends of the low and top groups are tried, F with B and S1 with S9, with A alone in the
  // middle. The order in animationObjects matters: rank A must pick the second entry, Mid.
  const std::pair<BattleRank, const char*> cases[] = {
      {BattleRank::BATTLE_RANK_F, "Low"},  {BattleRank::BATTLE_RANK_B, "Low"},
      {BattleRank::BATTLE_RANK_A, "Mid"},  {BattleRank::BATTLE_RANK_S1, "Top"},
      {BattleRank::BATTLE_RANK_S9, "Top"},
  };
  for (const auto& [rank, shown] : cases) {
    controller.SetupProperty(rank);
    StepFrames(2);
    // All three are checked each time, so an object left on from the previous rank fails the test
    // too.
    for (const char* name : {"Low", "Mid", "Top"}) {
      EXPECT_EQ(button.FindChild(name)->IsActiveSelf(), std::string(name) == shown)
          << EnumName(rank) << " " << name;
    }
  }
}

// A rank's glow pulses its lines only: the fill under them stays clear, so that the banner shows
// whole all the while.
TEST_F(MatchButtonsTest, TheRankGlowNeverDarkensTheBanner) {
  SceneObject& button = Spawn("use: Main/battle/rank_button");
  auto& controller = *button.GetComponent<RankMatchButtonController>();
  for (const BattleRank rank :
       {BattleRank::BATTLE_RANK_F, BattleRank::BATTLE_RANK_A, BattleRank::BATTLE_RANK_S9}) {
    controller.SetupProperty(rank);
    // Thirty steps of 0.05 seconds follow 1.5 seconds of the animation for each rank, since a
    // single look could miss the moment when the fill appears.
    for (int step = 0; step < 30; ++step) {
      StepSeconds(0.05f);
      for (const char* name : {"Shine0", "Shine1", "Shine2"}) {
        const SceneObject& shine = *button.FindChild(name);
        // Shines of the other rank groups are switched off and draw nothing, so their alpha does
        // not matter.
        if (shine.IsActiveSelf()) {
          EXPECT_EQ(shine.GetComponent<UiGraphic>()->Alpha(), 0) << EnumName(rank) << " " << name;
        }
      }
    }
  }
}

TEST_F(MatchButtonsTest, TheEnjoyButtonLoadsAnArenaOnceAndLocksWhenClosed) {
  SceneObject& button = Spawn(R"(
components:
  - UiButton
  - EnjoyMatchButtonController:
      {button: ., banner: Banner/Picture, layoutElement: Banner, title: Title, information: Info,
       closedObject: Closed}
children:
  - {name: Banner, size: [400, 200], children: [{name: Picture, box: white}]}
  - {name: Title, text: " "}
  - {name: Info, text: " "}
  - {name: Closed}
)");
  auto& controller = *button.GetComponent<EnjoyMatchButtonController>();
  const auto arena = AcMasterDataArenaEnjoyMatch::GetById(1);
  ASSERT_TRUE(arena);
  controller.SetupProperty(arena, true);
  auto& title = *button.FindChild("Title")->GetComponent<UiText>();
  EXPECT_EQ(title.Text(), arena->Title());
  EXPECT_EQ(controller.ArenaId(), 1);
  EXPECT_TRUE(button.GetComponent<UiButton>()->IsInteractable());
  EXPECT_FALSE(button.FindChild("Closed")->IsActiveSelf());

  // A marker text: if the same arena were loaded a second time, its title would overwrite it. The
  // lock must still follow the second argument, though the arena is unchanged.
  title.SetText("kept");
  controller.SetupProperty(arena, false);
  EXPECT_EQ(title.Text(), "kept");
  EXPECT_FALSE(button.GetComponent<UiButton>()->IsInteractable());
  EXPECT_TRUE(button.FindChild("Closed")->IsActiveSelf());

  // Without an arena the id goes back to 0, but the title keeps its last text.
  controller.SetupProperty(nullptr, true);
  EXPECT_EQ(controller.ArenaId(), 0);
  EXPECT_EQ(title.Text(), "kept");
}

}  // namespace
}  // namespace varnex::Main::Battle
