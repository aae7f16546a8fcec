#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hud/controls/battle_gui_skill_info_window.h"
#include "battle/hud/controls/battle_stick_input.h"
#include "battle/players/battle_param.h"
#include "core/math/math_ex.h"
#include "engine/io/input.h"
#include "engine/ui/rect.h"
#include "support/battle/battle_fixture.h"
#include "support/engine/frames.h"

namespace varnex {
namespace {

class HeroButtonTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    StartBattle({.enemies = {{}}});
    StepSeconds(1);
  }

  static UiRect& Picture() { return UiRect::Of(*Ref(SceneObject::Find("HeroButton/CardImage"))); }

  static void Swipe(float y) {
    const Vec2 start = UiRect::Of(*Ref(SceneObject::Find("HeroButton"))).ScreenRect().Center();
    InputFeed::Press(0, start);
    StepFrames();
    InputFeed::Move(0, start + Vec2(0, y));
    StepFrames();
  }
};

// A release after a swipe down taunts and leaves the button in its taunt setup until the next
// press or cancel: the cancel at the hero's death takes the picture back once more.
TEST_F(HeroButtonTest, ATauntStaysSetUpUntilTheNextCancel) {
  Swipe(-31);
  EXPECT_TRUE(AcBattleGuiSkillInfoWindow::IsOpen());
  InputFeed::Release(0);
  EXPECT_TRUE(StepUntil([] { return Own().Hero()->IsTaunting(); }, 1));
  EXPECT_FALSE(AcBattleGuiSkillInfoWindow::IsOpen());
  StepSeconds(1);
  ASSERT_EQ(Picture().AnchoredPosition(), Vec2(0));

  Own().Warp(kUp * (AcBattleParam::Instance()->RESTRICTED_PARAM.y - 1), true);
  float lowest = 0;
  for (int frame = 0; frame < 60; ++frame) {
    StepFrames();
    lowest = std::min(lowest, Picture().AnchoredPosition().y);
  }
  EXPECT_TRUE(Own().IsDead());
  EXPECT_LT(lowest, -16) << "the way back of the taunt's picture plays at the cancel";
}

}  // namespace
}  // namespace varnex
