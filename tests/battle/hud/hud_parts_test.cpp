/*
 * Drives the battle's stick with a simulated finger and checks what AcBattleHudParts then reports,
 * along with its switches for the stick area, self-aiming and the minimap. The fixture starts a
 * battle and adds a component that counts taps during frames, while the tests read the other
 * states between frames. Touch and Lift share one finger id, so a Touch is paired with a Lift
 * before the next one.
 */
#include "battle/hero/battle_hero_control.h"
#include "battle/hud/battle_hud_parts.h"
#include "battle/hud/controls/battle_dispatch_skill.h"
#include "battle/hud/controls/battle_stick_input.h"
#include "battle/hud/markers/battle_minimap.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "core/math/math_ex.h"
#include "engine/io/input.h"
#include "engine/ui/rect.h"
#include "support/battle/battle_fixture.h"
#include "support/engine/frames.h"

namespace varnex {
namespace {

// Writes down, in the middle of each frame, what the stick tells of its finger.
class StickWatch : public Component {
 public:
  int taps = 0;

 private:
  // Adds one for each frame that reports a tap, so a total of 1 also shows that the tap was seen
  // in a single frame.
  void OnUpdate() override { taps += AcBattleHudParts::IsTapStick() ? 1 : 0; }
};

class HudPartsTest : public BattleTest {
 protected:
  // Differs from 0 and from the -1 that means no finger, so a match cannot come from a default.
  static constexpr int kFinger = 2;

  void SetUp() override {
    BattleTest::SetUp();
    StartBattle({.allies = {{}}, .enemies = {{}}});
    FindComponent<AcBattleStickInput>()->SetEnabled(true);
    StepSeconds(1);
    // Added after the settling second, so the count covers only the test's own touches.
    m_watch = &SceneObject::Create("StickWatch").AddComponent<StickWatch>();
  }

  static Vec2 StickCentre() {
    return UiRect::Of(*Ref(SceneObject::Find("DragArea"))).ScreenRect().Center();
  }

  static void Touch() {
    InputFeed::Press(kFinger, StickCentre());
    StepFrames();
  }

  static void Lift() {
    InputFeed::Release(kFinger);
    StepFrames(2);
  }

  // Drags the stick up for a second and tells how far the own hero went.
  static float WalkUp() {
    const Vec3 start = Own().Position();
    Touch();
    InputFeed::Move(kFinger, StickCentre() + Vec2(0, 80));
    StepSeconds(1);
    Lift();
    // Straight-line distance, read after Lift's two frames, so movement during them counts too.
    return Distance(Own().Position(), start);
  }

  StickWatch* m_watch = nullptr;
};

TEST_F(HudPartsTest, TheStickTellsOfItsFingerATapAndALongPress) {
  EXPECT_EQ(AcBattleHudParts::GetStickTouchId(), -1);
  Touch();
  EXPECT_TRUE(AcBattleHudParts::IsTouchStick());
  EXPECT_EQ(AcBattleHudParts::GetStickTouchId(), kFinger);
  EXPECT_FALSE(AcBattleHudParts::IsLongPressStick());
  Lift();
  EXPECT_FALSE(AcBattleHudParts::IsTouchStick());
  EXPECT_EQ(AcBattleHudParts::GetStickTouchId(), -1);
  EXPECT_EQ(m_watch->taps, 1);

  Touch();
  StepSeconds(0.4f);
  EXPECT_TRUE(AcBattleHudParts::IsLongPressStick());
  Lift();
  EXPECT_FALSE(AcBattleHudParts::IsLongPressStick());
  // The count carries over from the first touch, so 1 means that the hold added nothing.
  EXPECT_EQ(m_watch->taps, 1) << "a long press is no tap";
}

TEST_F(HudPartsTest, TheStickAreaTakesNoTouchWhileSwitchedOff) {
  AcBattleHudParts::DisableStickInputArea();
  Touch();
  EXPECT_FALSE(AcBattleHudParts::IsTouchStick());
  // Lifted although the stick ignored it, so that the next Touch is a fresh press.
  Lift();
  EXPECT_EQ(m_watch->taps, 0);

  AcBattleHudParts::EnableStickInputArea();
  Touch();
  EXPECT_TRUE(AcBattleHudParts::IsTouchStick());
  Lift();
  EXPECT_EQ(m_watch->taps, 1);
}

TEST_F(HudPartsTest, WhileTheStickAimsByItselfADragDoesNotSteer) {
  AcBattleHudParts::SetIsActiveVarnexTargetAI(true);
  EXPECT_TRUE(AcBattleHudParts::IsActiveVarnexTargetAI());
  EXPECT_LT(WalkUp(), 0.1f);

  AcBattleHudParts::SetIsActiveVarnexTargetAI(false);
  EXPECT_FALSE(AcBattleHudParts::IsActiveVarnexTargetAI());
  // The same drag as above now has to cover more than 1 unit, which shows that the near-zero
  // distance came from the switch.
  EXPECT_GT(WalkUp(), 1);
}

TEST_F(HudPartsTest, TheStickAimsByItselfWhileTheOwnHeroPlaysOnItsOwn) {
  AcBattlePlayerManager::SetIsEnableBattleHeroAiMyself(true);
  // No frame is stepped in between, so the answer has to follow the player manager's switch at
  // once.
  EXPECT_TRUE(AcBattleHudParts::IsActiveVarnexTargetAI());
  AcBattlePlayerManager::SetIsEnableBattleHeroAiMyself(false);
  EXPECT_FALSE(AcBattleHudParts::IsActiveVarnexTargetAI());
}

// Hiding the map keeps its object, which switching it off takes out of the scene.
TEST_F(HudPartsTest, TheMinimapIsSwitchedOffAndOnApartFromItsVisibility) {
  const SceneObject& map = AcBattleHudParts::Minimap()->Object();
  AcBattleHudParts::SetMiniMapVisible(false);
  EXPECT_FALSE(AcBattleHudParts::IsVisibleMiniMap());
  EXPECT_TRUE(map.IsActive());

  AcBattleHudParts::EnableMiniMap(false);
  EXPECT_FALSE(map.IsActive());
  // The map is still set invisible here, so its object becomes active by this switch alone.
  AcBattleHudParts::EnableMiniMap(true);
  EXPECT_TRUE(map.IsActive());
  AcBattleHudParts::DisableMiniMap();
  EXPECT_FALSE(map.IsActive());
}

TEST_F(HudPartsTest, TheDispatchersOwnSkillStepAcceptsAnySkill) {
  // Null is accepted too, so a true result does not tell that there was a skill.
  EXPECT_TRUE(AcBattleDispatchSkill::_execSkill(nullptr));
  EXPECT_TRUE(AcBattleDispatchSkill::_execSkill(PlayerOf(Own()).GetSkillParamGrowth(0)));
}

}  // namespace
}  // namespace varnex
