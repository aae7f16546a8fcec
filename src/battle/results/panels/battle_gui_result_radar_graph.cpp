/*
 * Shows the owner's battle points as numbers and as a radar graph that grows from a small minimum.
 * Open hands the player to Show, which fills the texts, turns four of the points into axis lengths
 * with AxisValue, opens the panel and starts GrowTo. That routine waits until the panel is open
 * before it moves the axes, and at its end lets the back button close the panel. IsComplete tells
 * a waiting caller when the panel is done.
 */
#include "battle/results/panels/battle_gui_result_radar_graph.h"

#include "app/game_status.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/results/result_panel.h"
#include "battle/rules/queries/game_queries.h"
#include "engine/base/time.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/radar.h"
#include "engine/ui/text/text.h"

namespace varnex {

void AcBattleGuiResultRadarGraph::Describe(Schema<AcBattleGuiResultRadarGraph>& schema) {
  schema.VARNEX_FIELD(m_panel).Required();
  schema.VARNEX_FIELD(m_imgHero).Required();
  schema.VARNEX_FIELD(m_txtBattlePoint).Required();
  schema.VARNEX_FIELD(m_txtBattlePointAverage).Required();
  schema.VARNEX_FIELD(m_radarGraph).Required();
  schema.VARNEX_FIELD(m_txtPtBase).Required();
  schema.VARNEX_FIELD(m_txtPtKill).Required();
  schema.VARNEX_FIELD(m_txtPtSupport).Required();
  schema.VARNEX_FIELD(m_txtPtGood).Required();
  schema.VARNEX_FIELD(m_goCustomBattleButtonList).Required();
  schema.VARNEX_FIELD(m_goNormalBattleButtonList).Required();
  schema.VARNEX_FIELD(m_delay);
  schema.VARNEX_FIELD(m_duration);
  schema.VARNEX_FIELD(m_easeType);
  schema.VARNEX_FIELD(m_minValue);
  schema.VARNEX_OPERATION(OnButtonNext);
  schema.VARNEX_OPERATION(OnButtonGoMain);
  schema.VARNEX_OPERATION(OnButtonRematch);
}
VARNEX_COMPONENT(AcBattleGuiResultRadarGraph);

void AcBattleGuiResultRadarGraph::Open() {
  if (IsValid()) Instance()->Show(*AcBattlePlayerManager::GetBattlePlayerOwner());
}

bool AcBattleGuiResultRadarGraph::IsComplete() {
  return IsValid() && Instance()->m_panel->IsDone();
}

float AcBattleGuiResultRadarGraph::AxisValue(int point, float average, float minValue) {
  // The average loses its fraction before the division. For an average of 240.7, 300 points give
  // 300 / 240 - 0.5 = 0.75, while 100 points fall below zero and are raised to minValue. An
  // average under 1 becomes 0 and takes the minimum instead of dividing by zero.
  const float whole = std::trunc(average);
  return whole == 0 ? minValue : Clamp(point / whole - 0.5f, minValue, 1);
}

void AcBattleGuiResultRadarGraph::OnButtonNext() { m_panel->Close(); }

void AcBattleGuiResultRadarGraph::OnButtonRematch() {
  // The request is stored before the panel closes, so it is in place once IsComplete turns true.
  AcGameStatus::Instance()->SetIsRequestRematch(true);
  m_panel->Close();
}

void AcBattleGuiResultRadarGraph::OnUpdate() {
  // The back button counts only after the growth has ended; the panel's own buttons do not wait
  // for it.
  if (m_hasGrown && ResultWidgets::WasBackPressed()) m_panel->Close();
}

void AcBattleGuiResultRadarGraph::Show(const AcBattlePlayer& player) {
  using Players = AcBattlePlayerManager;
  const bool isCustom = AcGameUtility::IsCustomBattle();
  ResultWidgets::SetActive(m_goCustomBattleButtonList, isCustom);
  ResultWidgets::SetActive(m_goNormalBattleButtonList, !isCustom);

  const AcBattlePlayerScore& score = *player.BattlePlayerScore();
  std::vector<float> targets;
  // The order of the calls below decides which axis of the graph each point gets, as targets is
  // indexed by axis in GrowTo.
  const auto addAxis = [&](UiText& label, int point, float average) {
    label.SetText(std::to_string(point));
    targets.push_back(AxisValue(point, average, m_minValue));
  };
  addAxis(*m_txtPtSupport, score.GetBattlePointAssist(), Players::GetScoreAverageSupport());
  addAxis(*m_txtPtBase, score.GetBattlePointBaseCapture(), Players::GetScoreAverageBaseCapture());
  addAxis(*m_txtPtKill, score.GetBattlePointKill(), Players::GetScoreAverageKill());
  addAxis(*m_txtPtGood, score.GetBattlePointGood(), Players::GetScoreAverageGood());
  // The graph starts at its minimum, so the panel does not open with lengths from its earlier
  // state.
  m_radarGraph->SetValues(std::vector(targets.size(), m_minValue));
  m_txtBattlePoint->SetText(std::to_string(score.BattleScore()));
  m_txtBattlePointAverage->SetText(std::to_string(ToInt(Players::GetScoreAverageBattlePoint())));
  // The hero as the player played it, in its costume, as the scoreboard's row shows it.
  ResultWidgets::ShowHeroIcon(m_imgHero, &player);
  m_panel->Open();
  StartRoutine(GrowTo(std::move(targets)));
}

// All axes grow together, and each stops at its own value.
Routine AcBattleGuiResultRadarGraph::GrowTo(std::vector<float> targets) {
  co_await Until([this] { return m_panel->IsOpen(); });
  co_await Seconds(m_delay);
  for (float elapsed = 0; elapsed < m_duration; elapsed += Time::Delta()) {
    const float reach = LcInterpolate::Ease(m_easeType)(0, 1, elapsed, m_duration);
    // One eased reach from 0 to 1 serves every axis. With targets of 0.4 and 0.9, a reach of 0.6
    // draws 0.4 and 0.6. AxisValue keeps targets at or above m_minValue, so the clamp's bounds
    // stay in order.
    for (int axis = 0; axis < std::ssize(targets); ++axis) {
      m_radarGraph->SetValue(axis, Clamp(reach, m_minValue, targets[axis]));
    }
    co_await NextFrame();
  }
  // The loop ends without drawing a frame at the full duration, so the exact targets are set here.
  // With a duration of zero this is the only step that sets them.
  m_radarGraph->SetValues(targets);
  m_hasGrown = true;
}

}  // namespace varnex
