/*
 * Runs a small animator graph to show that leaving the watched state, and not entering it, starts
 * the battle scene.
 */
#include "outgame/battlemenu/matching/matching_state_machine_behaviour.h"

#include <gtest/gtest.h>

#include "app/entry_point.h"
#include "app/game_status.h"
#include "app/scene_manager.h"
#include "engine/anim/animator.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex::Main::Battle {
namespace {

// Found plays its clip of 0.5 seconds once and then goes on to Leave by itself, so one trigger is
// enough to pass through the watched state.
constexpr const char* kPresentation = R"(
triggers: [go]
clips:
  hold: {loop: true}
  show: {length: 0.5}
states:
  Wait: hold
  Found: show -> Leave
  Leave: hold
transitions:
  - Wait -> Found if go
)";

TEST(MatchingStateMachineBehaviour, LeavingItsStateStartsTheBattleScene) {
  EntryPoint::StartOffline();
  StepFrames(5);
  AddTextAsset("presentation.anim.yaml", kPresentation);
  SceneObject& object = Spawn(R"(
components:
  - {Animator: {graph: presentation}}
  - {MatchingStateMachineBehaviour: {animator: ., state: Found}}
)");
  // Begins as Single, so that a later Multi can be taken as the sign that the battle was started.
  AcGameStatus::Instance()->battleMode = AcGameStatus::EBattleMode::Single;
  const Ref<Animator> animator = object.GetComponent<Animator>();
  StepFrames(5);
  EXPECT_TRUE(AcSceneManager::Instance()->IsOpened());

  animator->SetTrigger("go");
  StepFrames(3);
  EXPECT_TRUE(animator->CurrentState().IsName("Found"));
  // Still inside Found, where nothing may have happened yet.
  EXPECT_TRUE(animator->IsEnabled());
  ASSERT_TRUE(StepUntil(
      [] { return AcGameStatus::Instance()->battleMode == AcGameStatus::EBattleMode::Multi; }, 5));
  EXPECT_FALSE(animator->IsEnabled());
  EXPECT_FALSE(AcSceneManager::Instance()->IsOpened());
}

}  // namespace
}  // namespace varnex::Main::Battle
