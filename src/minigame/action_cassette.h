#pragma once

#include "minigame/mini_game_base.h"

namespace varnex {
class Tween;
class UiGroup;
}  // namespace varnex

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

  // The title's name plays its tweens, and then the prompt shows. The layout places the name, so
  // its tweens may scale and fade it but not move it.
  void ShowTitle();
  bool IsPrompting() const { return m_pressStart->IsActive(); }
  // The prompt goes at once, and the title fades by one alpha a second.
  void FadeTitleOut();

 private:
  void OnCreate() override;
  void OnStart() override { Own(RunRoutine(Play())); }
  Routine TitleIn();
  Routine TitleOut();

  Ref<ScoreBoard> m_scores;
  Ref<SceneObject> m_title;
  Ref<UiGroup> m_titleGroup;
  Ref<SceneObject> m_titleObject;
  Ref<SceneObject> m_pressStart;
  Ref<SceneObject> m_gameOver;
  Ref<SceneObject> m_ranking;
  std::vector<Ref<Tween>> m_titleObjectTweeners;
  Subscription m_titleRoutine;
};

}  // namespace varnex::minigame
