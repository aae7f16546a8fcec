#pragma once

#include "core/async/reactive_message.h"
#include "minigame/shooting/shooting_states.h"

// What the parts of the shooter tell each other through its controller's broker. A receiver reads
// the values while the message is delivered.
namespace varnex::minigame::shooting::events {

// After every change of the game's state.
struct ChangedGameState
    : ReactiveMessage<ChangedGameState, ShootingController*, GameSystemStateController::State> {
  ShootingController& Owner() const { return *Param<0>(); }
  GameSystemStateController::State State() const { return Param<1>(); }
};

// The hero has flown in.
struct AppearancedHero : ReactiveMessage<AppearancedHero> {};

// An enemy's hit points have run out.
struct DeadEnemy : ReactiveMessage<DeadEnemy, EnemyController*> {
  EnemyController& Enemy() const { return *Param<0>(); }
};

// The game's level has risen by one.
struct GameLevelUp : ReactiveMessage<GameLevelUp> {};

}  // namespace varnex::minigame::shooting::events
