#include "minigame/action_cassette.h"

#include "engine/scene/schema.h"
#include "minigame/score_board.h"

namespace varnex::minigame {

void ActionCassette::Describe(Schema<ActionCassette>& schema) {
  schema.VARNEX_FIELD(m_scores).Required();
  schema.VARNEX_FIELD(m_title).Required();
  schema.VARNEX_FIELD(m_gameOver).Required();
  schema.VARNEX_FIELD(m_ranking).Required();
}

void ActionCassette::Show(Screen screen) {
  m_title->SetActive(screen == Screen::Title);
  m_gameOver->SetActive(screen == Screen::GameOver);
  m_ranking->SetActive(screen == Screen::Ranking);
}

}  // namespace varnex::minigame
