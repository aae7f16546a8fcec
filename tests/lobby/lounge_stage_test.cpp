// A lounge on a stage that the client's tables lack: the member is refused it and goes home. Where
// heroes appear on a lounge's stage.

#include <fmt/format.h>

#include "battle/hero/battle_hero_control.h"
#include "battle/rules/battle_controller.h"
#include "drive/driver.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "engine/base/subscription.h"
#include "engine/scene/component.h"
#include "lobby/world/movable/lobby_movable_object.h"
#include "lobby/world/stage/lobby_stage.h"
#include "masterdata/tunables/tunable_figures.h"
#include "net/lobby/lobby_network_controller.h"
#include "support/engine/text_assets.h"
#include "support/home_test.h"

namespace varnex {
namespace {

constexpr int kUnknownStage = 999;

class LoungeStageTest : public HomeTest {};

// The refusal is expected, so nothing is logged as an error (which would fail this test).
TEST_F(LoungeStageTest, AStageThatTheTablesLackSendsTheMemberHomeWithTheLostLoungeNotice) {
  Do({"home", "standin grant 42"});
  const int user = drive::GatherStats()["user"].AsInt();
  const std::string room = Trim(drive::Execute(fmt::format("standin lounge-make {}", user)));
  Do({fmt::format("standin lounge-stage {} {}", room, kUnknownStage)});
  EXPECT_THROW(drive::Execute("lounge " + room), std::exception);
  EXPECT_THAT(drive::Execute("tree CommonDialogs"),
              testing::HasSubstr("The connection to the lounge was lost."));
  ASSERT_NO_THROW(
      Do({"tap CommonDialogs/DialogCanvas/CommonDialog/Frame/Body/Buttons/Button(Clone)",
          "seconds 3"}));
  EXPECT_EQ(drive::GatherStats()["scene"].TextOr(""), "Main");
}

// The host sends a shared object home by itself once it has stayed further than the tunable's
// third figure from home for its second figure's seconds, counted again from each return home;
// one that has just come back from a fall stays where it is pushed to for far longer than ten
// seconds.
TEST_F(LoungeStageTest, ABallPushedAwayAfterAFallStaysAwayForItsWholeCountdown) {
  Do({"home", "standin grant 42", "lounge public", "seconds 2"});
  ASSERT_TRUE(AcLobbyNetworkController::IsHostUser());
  const auto balls = FindComponents<AcLobbyMovableObject>();
  ASSERT_FALSE(balls.empty());
  AcLobbyMovableObject& ball = *balls.front();
  const Vec3 home = ball.DefaultPos();
  const auto away = [&] { return glm::distance(ball.Object().Position(), home); };
  ball.Object().SetPosition(home - Vec3(0, 100, 0));
  StepFrames(2);
  ASSERT_LT(away(), 0.5f) << "a fall brings it home at once";
  const float reach = TunableOf({"LOBBY_MOVABLE_OBJECT_PARAM", 3});
  ASSERT_GT(TunableOf({"LOBBY_MOVABLE_OBJECT_PARAM", 2}), 10);
  ball.Object().SetPosition(home + Vec3(reach + 1, 0, 0));
  StepSeconds(10);
  EXPECT_GT(away(), reach);
}

// A gate's inner spot is its raised hexagon: a hero that stands still touching it, from any side,
// takes the gate, and one that stands on the pad clear of it waits there as an entrant.
TEST_F(LoungeStageTest, AHeroStandingAtTheGatesHexagonTakesTheGate) {
  Do({"home", "standin grant 42", "lounge public", "seconds 2"});
  const Vec2 kGate{7, 14};
  // Its widest reach, 1.3 m from the middle, and a hero's half width.
  constexpr float kTouching = 1.3f + 0.35f;
  constexpr float kClear = 2.5f;
  const auto statusAt = [&](Vec2 away) {
    AcBattleHeroControl& hero = *AcBattleController::GetManualPlayer();
    hero.Warp(Vec3(kGate.x, 0, kGate.y - 8), false);
    StepSeconds(1);
    hero.Warp(Vec3(kGate.x + away.x, 0, kGate.y + away.y), false);
    StepSeconds(2);
    return drive::GatherStats()["gates"]["status"].TextOr("");
  };
  for (const Vec2& side : {Vec2(0, -1), Vec2(1, 0), Vec2(-1, 0), glm::normalize(Vec2(1, -1))}) {
    SCOPED_TRACE(testing::Message() << side.x << ", " << side.y);
    EXPECT_EQ(statusAt(side * kClear), "LOBBY_ADAPTER_STATUS_ENTRANT");
    EXPECT_EQ(statusAt(side * kTouching), "LOBBY_ADAPTER_STATUS_RESERVE");
  }
}

// An entry point lies anywhere in its box, in the box's own turned frame and at its height; a
// return point comes only from the box of the gate that was left by.
TEST(LoungeStagePopTest, APointLiesInItsTurnedBoxAndAReturnNeedsItsGatesBox) {
  SceneObject& root = Spawn(R"(children:
  - name: Stage
    components:
      - AcLobbyStage:
          m_heroPopArea: [Pop]
          m_heroPopAreaFromBattle: [{PopCollider: Back2, Adapter: Gate2}]
    children:
      - {name: Pop, position: [10, 1.5, -3], rotation: [0, 90, 0],
         components: [{BoxCollider: {trigger: true, size: [4, 2, 6]}}]}
      - {name: Back2, position: [-5, 0, 5], components: [{BoxCollider: {trigger: true, size: [2, 1, 2]}}]}
      - {name: Gate2, components: [{AcLobbyAdapter: {m_adapterId: 2}}]}
)");
  const auto* stage = root.FindChild("Stage")->GetComponent<AcLobbyStage>();
  ASSERT_TRUE(stage);
  const Quat turn = glm::angleAxis(glm::radians(90.0f), Vec3(0, 1, 0));
  Vec3 low(9), high(-9);
  for (int draw = 0; draw < 2000; ++draw) {
    const auto point = stage->GetHeroPopPoint();
    ASSERT_TRUE(point);
    EXPECT_NEAR(point->Pos.y, 1.5f, 1e-4f);
    const Vec3 offset = glm::inverse(turn) * (point->Pos - Vec3(10, 1.5f, -3));
    low = glm::min(low, offset);
    high = glm::max(high, offset);
  }
  EXPECT_GE(low.x, -2.001f);
  EXPECT_LE(high.x, 2.001f);
  EXPECT_GE(low.z, -3.001f);
  EXPECT_LE(high.z, 3.001f);
  // Across the whole box, not a corner of it.
  EXPECT_LT(low.x, -1.8f);
  EXPECT_GT(high.x, 1.8f);
  EXPECT_LT(low.z, -2.8f);
  EXPECT_GT(high.z, 2.8f);

  EXPECT_FALSE(stage->GetHeroPopPointFromBattle(3));
  const auto back = stage->GetHeroPopPointFromBattle(2);
  ASSERT_TRUE(back);
  EXPECT_LE(std::abs(back->Pos.x + 5), 1.0f);
  EXPECT_LE(std::abs(back->Pos.z - 5), 1.0f);
}

}  // namespace
}  // namespace varnex
