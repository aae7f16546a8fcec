#pragma once

#include "engine/reactive/message_broker.h"
#include "engine/reactive/subject.h"
#include "minigame/mini_game_base.h"
#include "minigame/shooting/actors.h"
#include "minigame/shooting/score_controller.h"

namespace varnex {
class UiRect;
}  // namespace varnex

namespace varnex::minigame::shooting {

// The vertical shooter: B and A steer the hero, which fires by itself at the enemies that drop in.
// Its parts hear of each other through its broker; its timers stand still while it is hidden.
class ShootingController final : public AcMiniGameBase {
 public:
  using Parents = ShootingControllerParents;

  static void Describe(Schema<ShootingController>& schema);

  MessageBroker& Broker() { return broker; }
  shooting::EnemySpawner& EnemySpawner() { return enemySpawner; }
  shooting::GameLevelDesigner& GameLevelDesigner() { return gameLevelDesigner; }
  shooting::ScoreController& ScoreController() { return scoreController; }
  HeroController& Hero() const { return *m_hero; }
  UiRect& CachedTransform() const { return *m_cachedTransform; }
  // Counts time only in frames in which the cassette is shown.
  const Scheduler& ActiveMiniGameScheduler();

  void ChangeState(GameSystemStateController::State state) { stateController->Change(state); }
  // Each physics step of the running cassette. The title and the ranking read the buttons'
  // triggers there: a trigger lasts one step, and a slow frame of several steps would hide it from
  // a check made once a frame.
  Observable<Unit> EveryStep() const { return m_stepped.AsObservable(); }
  void onFixedUpdate(float dt) override;

  bool IsInputLeft() const { return IsPressB(); }
  bool IsInputRight() const { return IsPressA(); }
  bool IsInputFire() const { return IsPressA(); }
  bool IsTriggerOnFire() const { return IsTrigOnA(); }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  HeroSpawner heroSpawner;
  shooting::EnemySpawner enemySpawner;
  shooting::GameLevelDesigner gameLevelDesigner;
  shooting::ScoreController scoreController;
  Parents parents;

  Ref<UiRect> m_cachedTransform;
  Ref<HeroController> m_hero;
  std::unique_ptr<GameSystemStateController> stateController;
  MessageBroker broker;
  std::optional<Scheduler> scheduler;
  Subject<Unit> m_stepped;
};

}  // namespace varnex::minigame::shooting
