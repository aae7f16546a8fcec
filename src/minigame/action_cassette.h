#pragma once

#include "minigame/mini_game_base.h"

namespace varnex::minigame {

class ScoreBoard;

// What the two action games share: a score board and the screens around a game. A subclass's
// Play() runs for as long as the cassette is in the console, and pauses while that is hidden.
class ActionCassette : public AcMiniGameBase {
 public:
  static void Describe(Schema<ActionCassette>& schema);

  ScoreBoard& Scores() const { return *m_scores; }

 protected:
  enum class Screen { Title, None, GameOver, Ranking };

  virtual Routine Play() = 0;
  void Show(Screen screen);
  ShownStep Step(std::function<bool()> condition = nullptr) const {
    return ShownStep(*this, condition);
  }

 private:
  void OnStart() override { Own(RunRoutine(Play())); }

  Ref<ScoreBoard> m_scores;
  Ref<SceneObject> m_title;
  Ref<SceneObject> m_gameOver;
  Ref<SceneObject> m_ranking;
};

}  // namespace varnex::minigame
