/*
 * Watches one named animator state by polling and turns a change into an enter or exit call.
 * Leaving the state stops the animator, blocks the views, sets the multiplayer mode and changes to
 * the battle scene.
 */
#include "outgame/battlemenu/matching/matching_state_machine_behaviour.h"

#include "app/game_status.h"
#include "app/scene_manager.h"
#include "app/scene_name_define.h"
#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/scene/schema.h"
#include "outgame/home/main_content_view_manager.h"

namespace varnex::Main::Battle {

void MatchingStateMachineBehaviour::Describe(Schema<MatchingStateMachineBehaviour>& schema) {
  schema.VARNEX_FIELD(animator).Required();
  schema.VARNEX_FIELD(state).Required();
  schema.VARNEX_FIELD(layer);
}
VARNEX_COMPONENT(MatchingStateMachineBehaviour);

void MatchingStateMachineBehaviour::OnLateUpdate() {
  if (!animator || !animator->IsEnabled()) return;
  const bool isInState = animator->CurrentState(layer).IsName(state);
  // Only a change counts. Frames reading false, true, true, false enter at the second and exit at
  // the fourth; an animator that has not yet reached the state causes no exit.
  if (isInState == m_isInState) return;
  m_isInState = isInState;
  isInState ? OnStateEnter() : OnStateExit();
}

void MatchingStateMachineBehaviour::OnStateEnter() {
  LogDebug("the match presentation entered {}", state);
}

void MatchingStateMachineBehaviour::OnStateExit() {
  // OnLateUpdate returns early for a disabled animator, so the exit is not repeated while the
  // scene closes.
  animator->SetEnabled(false);
  if (Common::MainContentViewManager::IsValid()) {
    Common::MainContentViewManager::Instance()->SetBlocking(true);
  }
  if (AcGameStatus::IsValid()) {
    AcGameStatus::Instance()->battleMode = AcGameStatus::EBattleMode::Multi;
  }
  AcSceneManager::Instance()->ChangeSceneWithCloseTransitionBlack(AcSceneNameDefine::Game);
}

}  // namespace varnex::Main::Battle
