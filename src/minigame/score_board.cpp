/*
 * Shows and keeps an action game's score. Add changes it, RegisterRanking enters it in a list that
 * the caller owns, and Reset takes it into the high score and clears it, so the ranking has to
 * come before the reset.
 */
#include "minigame/score_board.h"

#include "engine/anim/tween/tween.h"
#include "engine/scene/schema.h"
#include "engine/ui/text/text.h"

namespace varnex::minigame {
namespace {

std::string Digits(int score) { return fmt::format("{:06}", score); }

}  // namespace

void ScoreBoard::Describe(Schema<ScoreBoard>& schema) {
  schema.VARNEX_FIELD(m_textScore).Required();
  schema.VARNEX_FIELD(m_textHiScore).Required();
  schema.VARNEX_FIELD(m_textRankingScore).Required();
}
VARNEX_COMPONENT(ScoreBoard);

void ScoreBoard::Add(int points) {
  m_score += points;
  m_textScore->SetText(Digits(m_score));
}

void ScoreBoard::Reset() {
  m_hiscore = std::max(m_hiscore, m_score);
  m_textHiScore->SetText("Hi Score " + Digits(m_hiscore));
  Add(-m_score);
}

bool ScoreBoard::RegisterRanking(std::vector<int>& ranking) {
  // Pads a short list with zeros and cuts a long one, so that every row has an entry.
  ranking.resize(RankingMax);
  const auto beaten = std::ranges::find_if(ranking, [this](int score) { return score < m_score; });
  const auto place = beaten - ranking.begin();
  ranking.insert(beaten, m_score);
  ranking.pop_back();
  for (int row = 0; row < RankingMax; ++row) {
    UiText& text = *m_textRankingScore.at(row);
    text.SetText(Digits(ranking[row]));
    Tween& blink = text.Object().RequireComponent<Tween>();
    // Puts a row that no longer blinks back to its tween's start.
    blink.Sample(0);
    blink.SetEnabled(row == place);
  }
  return place < RankingMax;
}

}  // namespace varnex::minigame
