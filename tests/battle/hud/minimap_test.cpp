#include "app/config_param.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hud/markers/battle_minimap.h"
#include "battle/hud/markers/minimap_icons.h"
#include "battle/rules/battle_controller.h"
#include "battle/stage/land/stage_land.h"
#include "battle/stage/minimap_info.h"
#include "battle/stage/stage_manager.h"
#include "core/time/game_timer.h"
#include "engine/ui/rect.h"
#include "support/battle/battle_fixture.h"
#include "support/engine/frames.h"

namespace varnex {
namespace {

class MinimapTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    StartBattle({.allies = {{}}, .enemies = {{}}});
    StepSeconds(1);
  }

  void TearDown() override {
    AcConfigParam::SetIsMinimapRotate(false);
    BattleTest::TearDown();
  }

  static SceneObject& At(std::string_view path) { return *Ref(SceneObject::Find(path)); }
  static AcBattleMinimap& Map() { return At("Minimap").RequireComponent<AcBattleMinimap>(); }
  static UiRect& MapRect() { return UiRect::Of(At("Minimap/Map")); }
  static float MapTurn() { return At("Minimap/Map").LocalEulerAngles().z; }

  // The stage's own record, which the map copies when it is set up.
  static MinimapInfo& Info() {
    return const_cast<MinimapInfo&>(*AcBattleController::StageManager()->GetMinimapInfo());
  }

  static SceneObject* IconOf(const AcBattleHeroControl& hero) {
    for (SceneObject* child : At("Minimap/Map/Heroes").Children()) {
      auto* icon = child->GetComponent<AcBattleMinimapIcon>();
      if (icon && icon->Target() == hero.Hero()) return child;
    }
    return nullptr;
  }
};

// Red sees the blue map half a turn round, kept within a turn: a base below 180 gains 180, one of
// 180 or more loses it.
TEST_F(MinimapTest, RedSeesTheMapHalfATurnFromBlue) {
  const std::pair<float, float> cases[] = {{90, 270}, {200, 20}, {180, 0}, {179, 359}, {0, 180}};
  for (const auto& [blue, red] : cases) {
    Info().rot = blue;
    Map().SetupStageIcon(AcBattleController::StageManager(), 1);
    EXPECT_EQ(Map().MapBaseRotY(), blue);
    Map().SetupStageIcon(AcBattleController::StageManager(), 2);
    EXPECT_EQ(Map().MapBaseRotY(), red) << "base " << blue;
    StepSeconds(3);
    EXPECT_NEAR(DeltaAngle(red, MapTurn()), 0, 0.01f) << "the map lies there, base " << blue;
  }
}

// Turning with the camera, the map takes the short way round: from 350 to 10 degrees it turns
// forward by 20, an eighth of the gap a second's worth of frames at a time.
TEST_F(MinimapTest, TurningWithTheCameraTheMapTakesTheShortWay) {
  SceneObject& camera = SceneObject::Create("TurnedCamera");
  camera.SetEulerAngles({0, 350, 0});
  Map().SetPivotTransform(Own().Hero()->Object(), camera);
  AcConfigParam::SetIsMinimapRotate(true);
  StepSeconds(3);
  ASSERT_NEAR(DeltaAngle(350, MapTurn()), 0, 0.01f);

  camera.SetEulerAngles({0, 10, 0});
  StepFrames();
  const float dt = AcGameTimer::System().deltaTime();
  ASSERT_GT(dt, 0);
  EXPECT_NEAR(DeltaAngle(350, MapTurn()), 20 * 8 * dt, 0.01f);
  for (int frame = 0; frame < 30; ++frame) {
    const float before = MapTurn();
    StepFrames();
    ASSERT_GE(DeltaAngle(before, MapTurn()), 0) << "never back through 340";
  }
  StepSeconds(3);
  EXPECT_NEAR(DeltaAngle(10, MapTurn()), 0, 0.01f);
}

// A hero stands on the map at its world x and z times the stage's rate times half the map's size.
TEST_F(MinimapTest, AHeroStandsWhereTheRateAndTheMapsSizePutIt) {
  Place(Enemy(), {20, 0, -30});
  StepFrames(2);
  const Vec3 place = Enemy().Hero()->Position();
  const Vec2 half = MapRect().Size() / 2.0f;
  const Vec2 shown = UiRect::Of(*Ref(IconOf(Enemy()))).AnchoredPosition();
  EXPECT_NEAR(shown.x, place.x * Info().rate.x * half.x, 0.01f);
  EXPECT_NEAR(shown.y, place.z * Info().rate.y * half.y, 0.01f);
}

// A land's disc is twice its area times the rate times half the map: area 5 at 0.011 on a map
// 200 wide gives 11.
TEST_F(MinimapTest, ALandsDiscFollowsItsArea) {
  MapRect().SetSize({200, 200});
  Info().rate = {0.011f, 0.011f};
  Map().SetupStageIcon(AcBattleController::StageManager(), 1);
  AcStageLand& land = *AcBattleController::GetAllLandPoint().at(0);
  const std::vector<SceneObject*> lands = At("Minimap/Map/Lands").Children();
  const size_t landCount = AcBattleController::GetAllLandPoint().size();
  const UiRect& disc = UiRect::Of(*Ref(lands.at(lands.size() - landCount)->FindChild("Area")));
  for (const float area : {5.0f, 12.5f}) {
    land.SetAreaSize(area);
    StepFrames();
    EXPECT_NEAR(disc.Width(), 11 * area / 5, 1e-3f) << "area " << area;
    EXPECT_NEAR(disc.Height(), 11 * area / 5, 1e-3f) << "area " << area;
  }
}

// An enemy that turns invisible leaves the map while the own hero is there, and comes back when it
// shows again; an invisible ally stays; a hero shows down to a life of 1. (Each status is set as
// the map reads it in its frame.)
TEST_F(MinimapTest, AHeroLeavesTheMapWhenInvisibleToTheOwnTeamOrBelowALifeOf1) {
  StepFrames();
  const auto shown = [](AcBattleHeroControl& hero) {
    auto& icon = Ref(IconOf(hero))->RequireComponent<AcBattleMinimapIcon>();
    icon.UpdatePosition({Vec2(1), 0});
    return icon.Object().IsActive();
  };
  EXPECT_TRUE(shown(Enemy()));
  Enemy().Hero()->SetInvisible(true);
  EXPECT_FALSE(shown(Enemy()));
  Enemy().Hero()->SetInvisible(false);
  EXPECT_TRUE(shown(Enemy())) << "seen again";
  Ally().Hero()->SetInvisible(true);
  EXPECT_TRUE(shown(Ally()));

  Enemy().Hero()->SetHp(1);
  EXPECT_TRUE(shown(Enemy()));
  Enemy().Hero()->SetHp(0);
  EXPECT_FALSE(shown(Enemy()));
}

}  // namespace
}  // namespace varnex
