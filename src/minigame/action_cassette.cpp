/*
 * Switches between the title, game over and ranking screens and animates the title. ShowTitle and
 * FadeTitleOut each put a routine in m_titleRoutine, so one title animation is held at a time, and
 * Show drops it when another screen comes up.
 */
#include "minigame/action_cassette.h"

#include "engine/anim/tween/tween.h"
#include "engine/base/time.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "minigame/score_board.h"

namespace varnex::minigame {
namespace {

constexpr float kTitleFadePerSecond = 1;

}  // namespace

void ActionCassette::Describe(Schema<ActionCassette>& schema) {
  schema.VARNEX_FIELD(m_scores).Required();
  schema.VARNEX_FIELD(m_title).Required();
  schema.VARNEX_FIELD(m_titleGroup).Required();
  schema.VARNEX_FIELD(m_titleObject).Required();
  schema.VARNEX_FIELD(m_pressStart).Required();
  schema.VARNEX_FIELD(m_gameOver).Required();
  schema.VARNEX_FIELD(m_ranking).Required();
}

void ActionCassette::OnCreate() {
  const std::vector<Tween*> tweens = m_titleObject->GetComponents<Tween>();
  m_titleObjectTweeners = {tweens.begin(), tweens.end()};
}

void ActionCassette::Show(Screen screen) {
  // A title routine left running could still change the prompt or the title after the switch.
  if (screen != Screen::Title) m_titleRoutine = {};
  // An earlier fade may have left the group transparent.
  m_titleGroup->SetAlpha(1);
  m_title->SetActive(screen == Screen::Title);
  m_gameOver->SetActive(screen == Screen::GameOver);
  m_ranking->SetActive(screen == Screen::Ranking);
}

void ActionCassette::ShowTitle() {
  Show(Screen::Title);
  m_titleRoutine = RunRoutine(TitleIn());
}

Routine ActionCassette::TitleIn() {
  m_pressStart->SetActive(false);
  for (const Ref<Tween>& tween : m_titleObjectTweeners) tween->PlayForward();
  // The tweens were started together, so waiting for them in turn lasts as long as the longest. A
  // destroyed or disabled tween counts as finished.
  for (const Ref<Tween>& tween : m_titleObjectTweeners) {
    co_await Step([&] { return !tween || !tween->IsEnabled(); });
  }
  m_pressStart->SetActive(true);
}

void ActionCassette::FadeTitleOut() {
  m_pressStart->SetActive(false);
  m_titleRoutine = RunRoutine(TitleOut());
}

Routine ActionCassette::TitleOut() {
  while (m_titleGroup->Alpha() > 0) {
    co_await Step();
    m_titleGroup->SetAlpha(m_titleGroup->Alpha() - kTitleFadePerSecond * Time::Delta());
  }
  m_title->SetActive(false);
}

}  // namespace varnex::minigame
