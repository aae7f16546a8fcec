/*
 * Checks how ally panels are given to mates when one slot object is gone. The fixture starts a
 * battle with two mates, and the test registers both again by hand, since slots go by the order of
 * registration. The healing mark then shows whose panel a slot holds.
 */
#include "battle/hero/battle_hero_control.h"
#include "battle/hud/panels/battle_gui_ally_hero_manager.h"
#include "battle/players/battle_player.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "support/battle/battle_fixture.h"
#include "support/engine/frames.h"

namespace varnex {
namespace {

using Allies = AcBattleGuiAllyHeroManager;

class AllyHeroPanelTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    StartBattle({.allies = {{}, {}}, .enemies = {{}}});
    StepFrames();
  }

  static SceneObject& Slot(std::string_view name) {
    return *Ref(FindComponent<Allies>()->Object().FindDescendant(name));
  }

  static int OwnGroup() { return PlayerOf(Own()).GroupId(); }
};

TEST_F(AllyHeroPanelTest, ALostSlotKeepsItsTurnAndTheNextMateTakesTheSlotAfterIt) {
  // Clears the slots so that the registrations below count from the first one again.
  Allies::ResetAll();
  DestroyNow(&Slot("Ally1"));
  std::vector<std::string> warnings;
  const Subscription listening = ListenToLog([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings.emplace_back(line);
  });

  // The first mate's turn falls on the destroyed Ally1 and is used up, so the second mate gets
  // Ally2 rather than moving up.
  Allies::RegistPlayer(Ally(0).BattlePlayer(), OwnGroup());
  Allies::RegistPlayer(Ally(1).BattlePlayer(), OwnGroup());
  Allies::NotifyHeal(Ally(1).BattlePlayer());
  StepFrames();

  EXPECT_EQ(warnings.size(), 1u) << "the lost slot is told once";
  SceneObject& second = Slot("Ally2");
  EXPECT_TRUE(second.IsActiveSelf()) << "the second mate keeps the second slot";
  EXPECT_TRUE(second.FindDescendant("Heal")->IsActiveSelf()) << "and it is that mate's";
  Allies::ResetAll();
  EXPECT_FALSE(second.IsActiveSelf());
}

}  // namespace
}  // namespace varnex
