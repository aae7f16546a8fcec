#pragma once

#include <map>

#include "engine/reactive/observe.h"
#include "engine/reactive/scene_observables.h"
#include "engine/reactive/scheduler.h"
#include "engine/scene/component.h"

// The shooter's two state machines, the game's and the hero's, and their states.
namespace varnex::minigame::shooting {

class EnemyController;
class HeroController;
class ShootingController;

class IState {
 public:
  virtual ~IState() = default;
  virtual void Enter() = 0;
  virtual void Exit() = 0;
};

// Leaves the current state and enters the one under the key; a key without a state is a fault of
// the set-up.
template <class TKey>
class StateController {
 public:
  virtual ~StateController() = default;

  virtual void Change(TKey nextKey) {
    if (currentState) currentState->Exit();
    currentState = states.at(nextKey).get();
    currentState->Enter();
  }

 protected:
  std::map<TKey, std::shared_ptr<IState>> states;
  IState* currentState = nullptr;
};

// A state that does nothing; the actors react to the change itself.
class Empty final : public IState {
 public:
  static const std::shared_ptr<IState>& Instance();
  void Enter() override {}
  void Exit() override {}
};

// Changes on to the next state once its time has passed on its scheduler, unless it is left first.
template <class TController, class TKey>
class DelayNextState : public IState {
 public:
  DelayNextState(SceneObject& owner, TController& stateController, TKey nextKey, float delaySeconds,
                 Scheduler scheduler = {})
      : owner(owner),
        stateController(stateController),
        nextKey(nextKey),
        delaySeconds(delaySeconds),
        scheduler(std::move(scheduler)) {}

  void Enter() override;
  void Exit() override { events.DisposeOwned(); }

 protected:
  SceneObject& owner;
  TController& stateController;
  TKey nextKey;
  float delaySeconds;
  Scheduler scheduler;
  Owner events;
};

namespace detail {
enum class GameSystemState { Title, AppearanceHero, Game, GameOver, Result };
enum class HeroState { Appearance, Hidden, Game };
}  // namespace detail

class GameSystemStateController final : public StateController<detail::GameSystemState> {
 public:
  using State = detail::GameSystemState;

  explicit GameSystemStateController(ShootingController& owner);

  // The state's Enter runs before anyone hears of the change.
  void Change(State next) override;

 private:
  ShootingController& owner;
};

class HeroStateController final : public StateController<detail::HeroState> {
 public:
  using State = detail::HeroState;

  // Enters the first state at once, without telling anyone.
  HeroStateController(HeroController& heroController, State initial);
};

template <class TController, class TKey>
void DelayNextState<TController, TKey>::Enter() {
  events.Own(Observe::Timer(delaySeconds, scheduler)
                 .TakeUntil(Observe::Destroyed(&owner))
                 .Subscribe([this](Unit) {
                   stateController.Change(nextKey);
                   events.DisposeOwned();
                 }));
}

}  // namespace varnex::minigame::shooting
