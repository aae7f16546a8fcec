/*
 * Plays the moving parts of three stages against heroes put in their way: the falling floor and
 * conveyor, the giants, and the jet and team walls. Most tests place a hero at a fixed spot and
 * step the battle until the stage has acted on it. Others hand a floor or a giant the state of a
 * host and check whether it gives way. The jet's timetable is also tested alone, without a battle.
 */
#include <gmock/gmock.h>

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/rules/battle_controller.h"
#include "battle/stage/gimmicks/animator_reading.h"
#include "battle/stage/gimmicks/stage_jet.h"
#include "battle/stage/gimmicks/stage_land_falling_floor.h"
#include "battle/stage/gimmicks/stage_land_falling_floor_signal.h"
#include "battle/stage/gimmicks/stage_titan.h"
#include "battle/stage/land/stage_land.h"
#include "core/app.h"
#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "protocol/structure/sync_land.h"
#include "support/battle/battle_fixture.h"
#include "support/master_data.h"

namespace varnex {
namespace {

using ::testing::AllOf;
using ::testing::Ge;
using ::testing::Le;

// Stage ids for StartBattle. The coordinates used below belong to the stage that the test starts.
constexpr int kGarden = 2;
constexpr int kFoundry = 3;
constexpr int kQuarry = 4;

using StageGimmickTest = BattleTest;
using Floor = AcStageLandFallingFloor;

TEST_F(StageGimmickTest, TheFloorWarnsDropsAHeroToDeathAndCloses) {
  StartBattle({.stageId = kFoundry, .enemies = {{}}});
  const Floor& floor = *FindComponent<Floor>();
  const auto& signal = *FindComponent<AcStageLandFallingFloorSignal>();
  const SceneObject& deck = *floor.Object().FindChild("BlueFloor/Deck");
  // Standing here is what sets the floor off: the signal closes, the timer runs down from about 3,
  // and the floor with index 2 opens.
  Place(Own(), {-14, 0, 8});
  ASSERT_TRUE(StepUntil([&] { return !signal.IsPassable(); }));
  EXPECT_NEAR(floor.FallTimer(), 3, 0.1f);
  ASSERT_TRUE(StepUntil([&] { return floor.SyncFloorIndex() == 2; }, 5));
  EXPECT_FLOAT_EQ(deck.LocalScale().x, 0.5f);
  ASSERT_TRUE(StepUntil([] { return Own().IsDead(); }, 6));
  ASSERT_TRUE(StepUntil([&] { return signal.IsPassable(); }, 15));
  // Opening narrowed the deck to half its width, so closing has to bring back its full scale as
  // well as show it.
  EXPECT_TRUE(deck.IsActive());
  EXPECT_EQ(deck.LocalScale(), kOne);
}

// A hero that falls through the opened floor is not brought back onto it.
TEST_F(StageGimmickTest, AHeroOnTheFallingFloorKeepsItsLastSolidGround) {
  StartBattle({.stageId = kFoundry, .enemies = {{}}});
  StepFrames(2);
  const Vec3 solid = Own().Hero()->LastGroundPosition();
  Place(Own(), {-14, 0, 8});
  StepFrames(5);
  // The hero must really be standing on the falling floor; in the air, an unchanged last ground
  // would prove nothing.
  ASSERT_TRUE(Own().Hero()->IsGround());
  EXPECT_EQ(Own().Hero()->LastGroundPosition(), solid);
}

TEST_F(StageGimmickTest, AFloorFollowsTheHostOnlyWhenItHasStrayedTooFar) {
  StartBattle({.stageId = kFoundry, .enemies = {{}}});
  Floor& floor = *FindComponent<Floor>();
  // The first three members are what the host reports; the last two are what the floor must show
  // afterwards, whether it followed or not.
  struct Case {
    int32_t host;
    int index;
    float timer;
    int32_t expectedState;
    int expectedIndex;
  };
  // Each starts where the one before has left the floor.
  const Case cases[] = {
      {Floor::OpenLoopHash, -1, 5, Floor::CloseLoopHash, 0},
      {Floor::OpenLoopHash, 4, 1, Floor::CloseLoopHash, 0},
      {Floor::CloseHash, 3, 30, Floor::CloseLoopHash, 0},
      {Floor::OpenLoopHash, 4, 5, Floor::OpenLoopHash, 4},
      {Floor::OpenLoopHash, 2, 5, Floor::OpenLoopHash, 4},
      {Floor::OpenLoopHash, 1, 5, Floor::OpenLoopHash, 1},
      {Floor::CloseHash, 3, 30, Floor::CloseHash, 3},
      {Floor::CloseLoopHash, 2, 30, Floor::CloseHash, 3},
  };
  // The first three reports leave the closed floor alone: one has no index, one only 1 left on its
  // timer, and one is already closing. The fourth is followed to index 4. Index 2 is then near
  // enough to be ignored, but index 1 is three away and is taken. The open floor follows a closing
  // host, and a closing floor does not jump on to the closed state.
  for (const Case& step : cases) {
    // The pointer difference is the row's number, which works only because step is a reference
    // into the array.
    SCOPED_TRACE(&step - cases);
    floor.SyncFallingFloor(step.host, 0, step.index, step.timer);
    EXPECT_EQ(floor.CurrentAnimatorStateHashForSync(), step.expectedState);
    EXPECT_EQ(floor.SyncFloorIndex(), step.expectedIndex);
  }
}

TEST_F(StageGimmickTest, APieceFallsByAPatternOfItsOwnAnimator) {
  StartBattle({.stageId = kFoundry, .enemies = {{}}});
  // The pieces' animators are made for this hash.
  ASSERT_EQ(Floor::PARAM_FALLINGFLOOR_PT_RANDOM_ANIMATION, 625820325);
  Floor& floor = *FindComponent<Floor>();
  floor.SyncFloorIndex(1);
  EXPECT_EQ(floor.SyncFloorIndex(), 1);
  std::vector<int> patterns;
  for (const SceneObject* child : floor.Object().Children()) {
    const auto* piece = child->GetComponent<Animator>();
    // Other children may have animators too; only an active one with this state counts as a
    // falling piece.
    if (piece && child->IsActiveSelf() && piece->HasState("Shake")) {
      patterns.push_back(piece->GetInt(Floor::PARAM_FALLINGFLOOR_PT_RANDOM_ANIMATION));
    }
  }
  // One piece on each side, each with a pattern of the two that the pieces have.
  ASSERT_EQ(patterns.size(), 2u);
  for (const int pattern : patterns) {
    EXPECT_THAT(pattern, AllOf(Ge(1), Le(2)));
  }
}

TEST_F(StageGimmickTest, AConveyorCarriesAHero) {
  StartBattle({.stageId = kFoundry, .enemies = {{}}});
  Place(Own(), {-20, 0, -8});
  StepSeconds(2);
  // Six units in two seconds, though the hero itself was given no order to move.
  EXPECT_NEAR(Own().Position().x, -14, 1);
}

TEST_F(StageGimmickTest, AGiantsBodyHurtsAndItsStampKills) {
  StartBattle({.stageId = kQuarry, .enemies = {{}}});
  const auto giant = AcBattleController::GetStageObject(battle::TARGET_TYPE::TITAN, 10);
  ASSERT_TRUE(giant);
  // Close enough behind the giant to touch its body, which must hurt but not kill.
  Place(Enemy(), giant->Position() - giant->Object().Forward() * 1.8f);
  StepFrames(5);
  EXPECT_LT(Enemy().Hero()->Hp(), Enemy().Hero()->MaxHp());
  EXPECT_FALSE(Enemy().IsDead());

  // The point is in the giant's own space, so it stays under the stamp however the giant is
  // turned. The other hero is used here, so the death owes nothing to the earlier damage.
  Place(Own(), giant->Object().TransformPoint({2.2f, 0, 2.5f}));
  EXPECT_TRUE(StepUntil([] { return Own().IsDead(); }, 7));
}

TEST_F(StageGimmickTest, AGiantToleratesASmallLagOrLead) {
  StartBattle({.stageId = kQuarry, .enemies = {{}}});
  AcStageTitan& giant = *FindComponent<AcStageTitan>();
  // The local state and its normalized time are set on the giant; hostRest is the number of
  // seconds that the host has left in battle00.
  struct Case {
    const char* local;
    float localTime;
    float hostRest;
    bool isCorrected;
  };
  // The states last 3 s, and the host is at the start of battle00.
  const Case cases[] = {
      {"battle00", 0.33f, 3, false},      {"battle00", 0.5f, 3, true},
      {"idle00", 0.67f, 3, false},        {"idle00", 0.5f, 3, true},
      {"battle_short00", 0.1f, 1, false}, {"battle_short00", 0.1f, 3, true},
      {"balking00", 0.9f, 1, true},
  };
  // At 3 s a state, battle00 at 0.33 is 1 s ahead of a host at its start and is tolerated, while
  // 0.5 is 1.5 s ahead and is corrected. Likewise idle00 at 0.67 has about 1 s to go before
  // battle00, and at 0.5 it has 1.5 s.
  for (const Case& lag : cases) {
    SCOPED_TRACE(&lag - cases);
    giant.animator()->Play(lag.local, 0, lag.localTime);
    structure::StageTitanSyncInfo host;
    host.animationHash = AnimHash("battle00");
    host.animationTimeRest = lag.hostRest;
    giant.SyncInfo(host);
    // Every row starts at a time other than 0, so a reading of 0 can only come from the
    // correction.
    EXPECT_EQ(AnimatorReading(giant.animator()).normalizedTime == 0, lag.isCorrected);
  }
}

// A giant that stamps past the camera leaves out of the picture the parts of it that come within
// 3.5 units of the camera, which would fill the view, and keeps the rest; once the camera is clear
// of it again, it is whole.
TEST_F(StageGimmickTest, AGiantLeavesOutThePartsThatComeCloseToTheCamera) {
  StartBattle({.stageId = kQuarry, .enemies = {{}}});
  StepFrames(5);
  const Camera& camera = *App::MainCamera();
  // The camera keeps this offset from the hero, so a hero placed at the hips less the offset
  // brings the camera to the hips.
  const Vec3 behind = camera.Object().Position() - Own().Position();
  const AcStageTitan& giant = *FindComponent<AcStageTitan>();
  const SceneObject& hips = *giant.Object().FindDescendant("Hips");
  const auto parts = giant.Object().GetComponentsInChildren<ModelPart>();
  // Measured to the nearest point of the part's box in world space, not to its centre, as a large
  // part can be close while its centre is far.
  const auto distance = [&](const ModelPart& part) {
    const Vec3 eye = camera.Object().Position();
    const Bounds box = part.GetMesh()->LocalBounds().Transformed(part.Object().WorldMatrix());
    return Distance(box.ClosestPoint(eye), eye);
  };
  // The camera, which follows the hero, at the giant's hips.
  Place(Own(), WithY(hips.Position() - behind, 0));
  StepFrames(2);
  int left = 0;
  int kept = 0;
  for (const ModelPart* part : parts) {
    EXPECT_EQ(part->IsEnabled(), distance(*part) > 3.5f) << part->Object().Name();
    (part->IsEnabled() ? kept : left) += 1;
  }
  // Both counts must be above zero, or the loop would have tested only one side of the limit.
  EXPECT_GT(left, 0);
  EXPECT_GT(kept, 0);
  // Three times the offset leaves the camera two offsets short of the hips, clear of every part.
  Place(Own(), WithY(hips.Position() - behind * 3.0f, 0));
  StepFrames(2);
  for (const ModelPart* part : parts) EXPECT_TRUE(part->IsEnabled()) << part->Object().Name();
}

// A giant's part stays drawn while it keeps more than 3.5 from the camera, and leaves the picture
// once it comes nearer: a hundredth either side of it.
TEST_F(StageGimmickTest, AGiantsPartLeavesThePictureWithinThreeAndAHalfOfTheCamera) {
  StartBattle({.stageId = kQuarry, .enemies = {{}}});
  StepFrames(5);
  AcStageTitan& giant = *FindComponents<AcStageTitan>().at(0);
  // A running animation would move the shin between placing it and measuring it.
  giant.Object().RequireComponent<Animator>().SetSpeed(0);
  StepFrames(2);
  const ModelPart& shin = *giant.Object().FindDescendant("LeftLowerLeg")->GetComponent<ModelPart>();
  SceneObject& stand = *giant.Object().Parent();
  const Vec3 eye = App::MainCamera()->Object().Position();
  const auto nearest = [&] {
    return shin.GetMesh()->LocalBounds().Transformed(shin.Object().WorldMatrix()).ClosestPoint(eye);
  };
  // The way back to 3.51 shows that a part which was left out is drawn again.
  for (const auto& [gap, drawn] : {std::pair{3.51f, true}, {3.49f, false}, {3.51f, true}}) {
    // Along the line from the camera to the shin's nearest point, which stays that point.
    const Vec3 point = nearest();
    // Scales the distance to the wanted gap: from 7.02 to 3.51 the factor is 0.5 - 1, so the stand
    // moves half the way towards the camera.
    stand.SetPosition(stand.Position() + (point - eye) * (gap / Distance(point, eye) - 1));
    StepFrames();
    ASSERT_NEAR(Distance(nearest(), App::MainCamera()->Object().Position()), gap, 0.002f);
    EXPECT_EQ(shin.IsEnabled(), drawn) << gap;
  }
}

TEST_F(StageGimmickTest, AGiantsCycleWrapsAroundAndTheGiantsAreFoundByTheirIds) {
  StartBattle({.stageId = kQuarry, .enemies = {{}}});
  const AcStageTitanController& giants = *FindComponent<AcStageTitanController>();
  ASSERT_TRUE(giants.GetTitan(10) && giants.GetTitan(20));
  EXPECT_EQ(giants.GetTitan(10)->TitanId(), 10);
  EXPECT_EQ(giants.GetTitan(20)->TitanId(), 20);
  EXPECT_FALSE(giants.GetTitan(30));
  const AcStageTitan& giant = *giants.GetTitan(10);
  // The cycle closes on itself: battle_short06 leads to idle00, and idle00 to battle00. A state
  // outside the cycle, such as sleep00, has no neighbour and gives 0.
  EXPECT_EQ(giant.GetNextNameHash(AnimHash("battle_short06")), AnimHash("idle00"));
  EXPECT_EQ(giant.GetPrevNameHash(AnimHash("idle00")), AnimHash("battle_short06"));
  EXPECT_EQ(giant.GetNextNameHash(AnimHash("idle00")), AnimHash("battle00"));
  EXPECT_EQ(giant.GetPrevNameHash(AnimHash("sleep00")), 0);
}

TEST_F(StageGimmickTest, TheBigJetLiftsAHeroOnItsMinute) {
  StartBattle({.stageId = kGarden, .enemies = {{}}});
  // Two seconds before an even minute. After the one second stepped below the jet is still off,
  // and the five-second wait then spans its start.
  SetServerNow({2026, 1, 1, 12, 33, 58});
  StepFrames(2);
  Place(Own(), FindComponent<AcStageJetBig>()->Object().Position());
  StepSeconds(1);
  EXPECT_LT(Own().Position().y, 0.5f);
  EXPECT_TRUE(StepUntil([] { return Own().Position().y > 3; }, 5));
}

TEST(JetTimetableTest, TheBigJetRunsOnEvenMinutesAndIsAnnouncedOnOddOnes) {
  const JetTimetable timetable;
  const DateTime even(2026, 1, 1, 12, 34);
  // The jet runs for the first ten seconds of an even minute, with the tenth excluded; its fall
  // begins between 9.1 and 9.5 s. The notice belongs to the odd minute and is not yet given at its
  // very start.
  EXPECT_TRUE(timetable.isInBigJet(even.AddSeconds(5)));
  EXPECT_FALSE(timetable.isInBigJetFall(even.AddSeconds(9.1)));
  EXPECT_TRUE(timetable.isInBigJetFall(even.AddSeconds(9.5)));
  EXPECT_FALSE(timetable.isInBigJet(even.AddSeconds(10)));
  EXPECT_FALSE(timetable.isInBigJetPrecursor(even.AddSeconds(60)));
  EXPECT_TRUE(timetable.isInBigJetPrecursor(even.AddSeconds(61)));
}

TEST_F(StageGimmickTest, WallsRiseForTheTeamThatHoldsTheirLand) {
  StartBattle({.stageId = kGarden, .enemies = {{}}});
  const auto isUp = [](const char* wall) { return SceneObject::Find(wall)->Position().y > 1; };
  // The second capture takes the land from the first team, so it must lower one wall as well as
  // raise the other. Four seconds give the walls time to move.
  for (const int group : {1, 2}) {
    AcBattleController::GetLandPoint(12)->CaptureLand(group);
    StepSeconds(4);
    EXPECT_EQ(isUp("TeamWall1/Panel"), group == 1);
    EXPECT_EQ(isUp("TeamWall2/Panel"), group == 2);
  }
  AcBattleController::GetLandPoint(12)->ResetCaptureLand();
  StepSeconds(4);
  EXPECT_FALSE(isUp("TeamWall1/Panel"));
  EXPECT_TRUE(isUp("TeamWall2/Panel")) << "a land that turns free moves no wall";
}

}  // namespace
}  // namespace varnex
