/*
 * Waits for the hero, hides the stage's lands, warps the hero to its start mark and sets its
 * camera, and ends when the opening transition has played.
 */
#include "tutorial/lessons/dash_tutorial.h"

#include "app/scene_manager.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/rules/battle_controller.h"
#include "engine/reactive/observable.h"
#include "engine/scene/schema.h"

namespace varnex {

Routine AcBattleDashTutorial::StateSetup() {
  // The hero may not be there yet when the step starts, and the warp below dereferences it.
  co_await Until([] { return static_cast<bool>(Hero()); });
  AcBattleController::HideAllStageLand();
  Hero()->Warp(m_transPlayerPosition->Position(), m_transPlayerPosition->Rotation(), false);
  AcBattleController::SetPlayerCameraFromTeamCamera(Hero());
  co_await AcSceneManager::Instance()->PlayOpenTransitionAsObservable();
}

void AcBattleDashTutorial::Describe(Schema<AcBattleDashTutorial>& schema) {
  schema.VARNEX_FIELD(m_transPlayerPosition).Required();
}
VARNEX_COMPONENT(AcBattleDashTutorial);

}  // namespace varnex
