/*
 * Defines the states of the game and of its hero. The game runs from the title through the hero's
 * flight into play, then over the game-over pause to the result and back to the title. A state
 * subscribes in Enter and keeps its subscriptions in an Owner, which ends them when the state is
 * left. Each change of the game's state is published on the broker after the new state has been
 * entered, so listeners find its work already done.
 */
#include "minigame/shooting/shooting_states.h"

#include "minigame/shooting/actors.h"
#include "minigame/shooting/shooting_controller.h"
#include "minigame/shooting/shooting_events.h"

namespace varnex::minigame::shooting {
namespace {

using GameState = GameSystemStateController::State;
using HeroState = HeroStateController::State;

// Both times run on the cassette's own scheduler, so they count only while it is shown.
constexpr float kGameOverSeconds = 5;
constexpr float kResultSeconds = 5;

}  // namespace

// One instance can serve every user, since it is shared and made only at the first call.
const std::shared_ptr<IState>& Empty::Instance() {
  static const std::shared_ptr<IState> instance = std::make_shared<Empty>();
  return instance;
}

namespace state::gamesystem {

// Clears the score, and waits for a new press of any button, read at each physics step.
class Title final : public IState {
 public:
  explicit Title(ShootingController& owner) : owner(owner) {}

  void Enter() override {
    // Runs before the Title message is published, so the screens already find the last score moved
    // into the high score.
    owner.ScoreController().Reset();
    events.Own(owner.EveryStep().Subscribe([this](Unit) {
      if (owner.IsTrigOnAny()) owner.ChangeState(GameState::AppearanceHero);
    }));
  }
  void Exit() override { events.DisposeOwned(); }

 private:
  ShootingController& owner;
  Owner events;
};

// Waits for the hero to have flown in.
class AppearanceHero final : public IState {
 public:
  explicit AppearanceHero(ShootingController& owner) : owner(owner) {}

  void Enter() override {
    // Take(1) lets a single arrival start a single game, even if the message came again.
    events.Own(owner.Broker().Receive<events::AppearancedHero>().Take(1).Subscribe(
        [this](const events::AppearancedHero&) { owner.ChangeState(GameState::Game); }));
  }
  void Exit() override { events.DisposeOwned(); }

 private:
  ShootingController& owner;
  Owner events;
};

// Enters the score in the ranking, and goes back to the title after a while, or at once when a
// button is let go.
class Result final : public DelayNextState<GameSystemStateController, GameState> {
 public:
  Result(ShootingController& owner, GameSystemStateController& controller)
      : DelayNextState(owner.Object(), controller, GameState::Title, kResultSeconds,
                       owner.ActiveMiniGameScheduler()),
        game(owner) {}

  void Enter() override {
    // The base starts the delay that leads back to the title; without this call only a button
    // would end the result.
    DelayNextState::Enter();
    game.ScoreController().RegisterRanking();
    events.Own(game.EveryStep().Subscribe([this](Unit) {
      // This reacts to a release while the title waits for a press, so letting go of the button
      // that ends the result does not also start a new game.
      if (game.IsTrigOffAny()) game.ChangeState(GameState::Title);
    }));
  }

 private:
  ShootingController& game;
};

}  // namespace state::gamesystem

// Only fills the table and enters nothing; the first state comes with the first call of Change.
// Game is empty because it has no work of its own: the other parts follow its message, and it
// lasts until someone calls ChangeState.
GameSystemStateController::GameSystemStateController(ShootingController& owner) : owner(owner) {
  namespace gamesystem = state::gamesystem;
  states[State::Title] = std::make_shared<gamesystem::Title>(owner);
  states[State::AppearanceHero] = std::make_shared<gamesystem::AppearanceHero>(owner);
  states[State::Game] = Empty::Instance();
  states[State::GameOver] = std::make_shared<DelayNextState<GameSystemStateController, State>>(
      owner.Object(), *this, State::Result, kGameOverSeconds, owner.ActiveMiniGameScheduler());
  states[State::Result] = std::make_shared<gamesystem::Result>(owner, *this);
}

void GameSystemStateController::Change(State next) {
  StateController::Change(next);
  // A state that called Change from within its Enter would have its message sent before this one,
  // and listeners would end on the wrong state. The states here therefore change only from
  // subscriptions and timers.
  owner.Broker().Publish(events::ChangedGameState::Get(&owner, next));
}

namespace state::hero {

class Hidden final : public IState {
 public:
  explicit Hidden(HeroController& heroController) : heroController(heroController) {}
  void Enter() override { heroController.HiddenImmediate(); }
  void Exit() override {}

 private:
  HeroController& heroController;
};

// The flight ends with AppearancedHero on the broker, which the game's own AppearanceHero state is
// waiting for.
class Appearance final : public IState {
 public:
  explicit Appearance(HeroController& heroController) : heroController(heroController) {}
  void Enter() override { heroController.Appearance(); }
  void Exit() override {}

 private:
  HeroController& heroController;
};

// B steers left and A right, both together not at all; the hero fires whenever it may.
class Game final : public IState {
 public:
  explicit Game(HeroController& heroController)
      : heroController(heroController), owner(heroController.Owner()) {}

  void Enter() override {
    // Clears the death of the last round before the hero is put in its playing place.
    heroController.Resurrection();
    heroController.AppearanceImmediate();
    events.Own(Observe::EveryUpdateOf(heroController.Object()).Subscribe([this](Unit) {
      // Left alone gives -1, right alone 1, and both together cancel out to 0.
      const float way = (owner.IsInputLeft() ? -1.0f : 0.0f) + (owner.IsInputRight() ? 1.0f : 0.0f);
      heroController.Move({way, 0, 0});
      // The check comes before the cool time is updated, so a shot that this update makes possible
      // goes off in the next frame.
      if (heroController.CanFire()) heroController.Fire();
      heroController.UpdateCoolTime();
    }));
  }
  void Exit() override { events.DisposeOwned(); }

 private:
  HeroController& heroController;
  ShootingController& owner;
  Owner events;
};

}  // namespace state::hero

HeroStateController::HeroStateController(HeroController& heroController, State initial) {
  states[State::Hidden] = std::make_shared<state::hero::Hidden>(heroController);
  states[State::Appearance] = std::make_shared<state::hero::Appearance>(heroController);
  states[State::Game] = std::make_shared<state::hero::Game>(heroController);
  // The table must be full before this call, which enters the initial state while the constructor
  // is still running. That state's Enter must not ask the hero for its StateController, which is
  // not yet stored.
  StateController::Change(initial);
}

}  // namespace varnex::minigame::shooting
