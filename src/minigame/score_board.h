#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace varnex {
class UiText;
}  // namespace varnex

namespace varnex::minigame {

// An action game's score, its best since the cassette was loaded, and its five best ever.
class ScoreBoard final : public Component {
 public:
  static constexpr int RankingMax = 5;

  static void Describe(Schema<ScoreBoard>& schema);

  void Add(int points);
  // Takes the score into the high score and clears it.
  void Reset();

  // Enters the score into a ranking, below its equals, and shows the rows with the new one
  // blinking. False if it did not make the list.
  bool RegisterRanking(std::vector<int>& ranking);

 private:
  void OnCreate() override { Reset(); }

  Ref<UiText> m_textScore;
  Ref<UiText> m_textHiScore;
  std::vector<Ref<UiText>> m_textRankingScore;
  int m_score = 0;
  int m_hiscore = 0;
};

}  // namespace varnex::minigame
