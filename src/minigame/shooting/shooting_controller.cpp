/*
 * Puts the shooter together and starts it. OnCreate spawns the hero, activates the parts that
 * listen on the broker and builds the state machine; OnStart then enters the title, and from there
 * the states drive the game.
 */
#include "minigame/shooting/shooting_controller.h"

#include "engine/base/time.h"
#include "engine/scene/schema.h"
#include "engine/ui/rect.h"
#include "minigame/shooting/shooting_events.h"

namespace varnex::minigame::shooting {

void ShootingControllerParents::Describe(Schema<ShootingControllerParents>& schema) {
  schema.VARNEX_FIELD(hero).Required();
  schema.VARNEX_FIELD(enemy).Required();
  schema.VARNEX_FIELD(heroBullet).Required();
  schema.VARNEX_FIELD(enemyBullet).Required();
}

SceneObject& ShootingControllerParents::Hero() const { return hero->Object(); }
SceneObject& ShootingControllerParents::Enemy() const { return enemy->Object(); }
SceneObject& ShootingControllerParents::HeroBullet() const { return heroBullet->Object(); }
SceneObject& ShootingControllerParents::EnemyBullet() const { return enemyBullet->Object(); }

void ShootingController::Describe(Schema<ShootingController>& schema) {
  schema.VARNEX_FIELD(heroSpawner).Required();
  schema.VARNEX_FIELD(enemySpawner).Required();
  schema.VARNEX_FIELD(gameLevelDesigner).Required();
  schema.VARNEX_FIELD(scoreController);
  schema.VARNEX_FIELD(parents).Required();
}
VARNEX_COMPONENT(ShootingController);

// Built at the first call, which comes as early as the state controller's constructor. A hidden or
// destroyed cassette yields a delta of 0, so the timers on this scheduler pause instead of running
// out.
const Scheduler& ShootingController::ActiveMiniGameScheduler() {
  if (!scheduler) {
    scheduler.emplace([shown = Ref<SceneObject>(&Object())] {
      return shown && shown->IsActive() ? Time::UnscaledDelta() : 0.0f;
    });
  }
  return *scheduler;
}

void ShootingController::OnCreate() {
  m_cachedTransform = &UiRect::Of(Object());
  m_hero = &heroSpawner.Spawn(*this, parents.Hero(), parents.HeroBullet(),
                              HeroStateController::State::Hidden);
  enemySpawner.Activate(*this, parents);
  gameLevelDesigner.Activate(*this);
  scoreController.Activate(*this);
  // Comes last, since its states take this controller's object and scheduler.
  stateController = std::make_unique<GameSystemStateController>(*this);
}

// The first state waits until OnStart because the screens subscribe in their OnCreate and would
// miss an earlier message.
void ShootingController::OnStart() { ChangeState(GameSystemStateController::State::Title); }

void ShootingController::onFixedUpdate(float) { m_stepped.OnNext(); }

void ShootingController::OnDestroy() {
  // The pools are reached through static functions and not held by this object, so they have to be
  // emptied explicitly.
  EnemyController::ClearPools();
  BulletController::ClearPools();
}

}  // namespace varnex::minigame::shooting
