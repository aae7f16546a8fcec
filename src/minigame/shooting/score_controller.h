#pragma once

#include "engine/reactive/reactive_property.h"
#include "engine/scene/component.h"

namespace varnex {
class Tween;
class UiGroup;
class UiImage;
class UiText;
}  // namespace varnex

// The shooter's score and its screens: each listens to the game through its controller's broker.
namespace varnex::minigame::shooting {

class ShootingController;

// The score of a game, the best since the cassette came in, and the five best ever, saved.
struct ScoreController {
  static constexpr int RankingMax = 5;

  static void Describe(Schema<ScoreController>& schema);

  void Activate(ShootingController& owner);
  void Load();
  // Takes the score into the high score and clears it.
  void Reset();
  void Add(int value) { Score.SetValue(Score.Value() + value); }
  // Enters the score below its equals; a score that makes no place saves nothing.
  void RegisterRanking();
  void RegisterUpdateAddScore(ShootingController& owner);

  const std::vector<int>& RankingList() const { return rankingList; }
  int RegistedHiScoreIndex() const { return registedHiScoreIndex; }

  int updateAddScore = 1;
  ReactiveProperty<int> Score{0};
  ReactiveProperty<int> HighScore{0};

 private:
  std::vector<int> rankingList;
  int registedHiScoreIndex = -1;
};

// The screens show themselves whole or not at all, so that a hidden one catches no touch.
void ShowScreen(UiGroup& canvasGroup, bool visible);

class TitleUIController final : public Component {
 public:
  static void Describe(Schema<TitleUIController>& schema);

  void InvokeTitleTweeners();
  void InvokeGameStartTweener();
  void StopGameStartTweener();

 private:
  // Screens listen from their creation, so that they hear the game's first state.
  void OnCreate() override;
  void Listen();
  // The prompt comes once the name is in.
  Routine ShowPrompt();

  Ref<ShootingController> owner;
  Ref<UiGroup> canvasGroup;
  Ref<SceneObject> titleObject;
  Ref<Tween> gameStartTweener;
  Ref<SceneObject> pressStartObject;
  std::vector<Ref<Tween>> titleObjectTweeners;
  Subscription m_prompt;
};

class HeaderUIController final : public Component {
 public:
  static void Describe(Schema<HeaderUIController>& schema);

 private:
  void OnCreate() override;

  Ref<ShootingController> owner;
  Ref<UiText> score;
  Ref<UiText> hiScore;
  int digit = 6;
  std::string highScoreHeader = "Hi Score ";
};

class LevelUpUIController final : public Component {
 public:
  static void Describe(Schema<LevelUpUIController>& schema);

  void StartEffect();
  void HiddenImmediate();
  void ClearHiddenTimerStream() { hiddenTimerStream = {}; }

 private:
  void OnCreate() override {
    HiddenImmediate();
    Listen();
  }
  void Listen();

  Ref<ShootingController> owner;
  Ref<UiGroup> canvasGroup;
  Ref<Tween> tweener;
  float visibleSeconds = 1;
  Subscription hiddenTimerStream;
  bool isPlaying = false;
};

class GameOverUIController final : public Component {
 public:
  static void Describe(Schema<GameOverUIController>& schema);

 private:
  void OnCreate() override { Listen(); }
  void Listen();

  Ref<ShootingController> owner;
  Ref<UiGroup> canvasGroup;
};

class ResultUIController final : public Component {
 public:
  static void Describe(Schema<ResultUIController>& schema);

  void InitializeRankingTweenAlphas();
  void ApplyRankingList();
  // Only the new entry blinks; none when the score made no place.
  void ActiveRankingTweenAlpha(int activeIndex);

 private:
  void OnCreate() override {
    InitializeRankingTweenAlphas();
    Listen();
  }
  void Listen();

  Ref<ShootingController> owner;
  Ref<UiGroup> canvasGroup;
  int scoreDigit = 6;
  std::vector<Ref<UiText>> rankings;
  std::vector<Ref<Tween>> rankingTweenAlphas;
};

// Scrolls the picture behind the play area, as if the ship flew on.
class BackgroundController final : public Component {
 public:
  static void Describe(Schema<BackgroundController>& schema);

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Ref<UiImage> background;
  // Of the picture's height, each second.
  float speed = 0;
};

}  // namespace varnex::minigame::shooting
