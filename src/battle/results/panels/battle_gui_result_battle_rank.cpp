/*
 * Counts a player's battle points from the old total to the new one after a battle. Open picks the
 * result, Show works back from it to the former total and rank, and CountPoints then moves the
 * total frame by frame. In each frame FollowRank updates m_shownRank before ShowPoints runs,
 * because text and gauge are measured against that rank. The count ends by stopping the loop
 * sounds and judging the rank-down warning.
 */
#include "battle/results/panels/battle_gui_result_battle_rank.h"

#include "app/audio/audio_manager.h"
#include "app/game_status.h"
#include "app/scene_manager.h"
#include "battle/hud/battle_gui_controller.h"
#include "battle/hud/battle_gui_resource_holder.h"
#include "battle/players/battle_rank_utility.h"
#include "battle/results/result_panel.h"
#include "common/game_utility_ui.h"
#include "core/time/game_timer.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/season/season_ranking_tables.h"
#include "protocol/message/battle_finish.h"

namespace varnex {
namespace {

using structure::BattleRank;

constexpr int kTopRank = static_cast<int>(BattleRank::BATTLE_RANK_S9);
// Nobody drops out of this one.
constexpr int kSafeRank = static_cast<int>(BattleRank::BATTLE_RANK_S1);
constexpr int kLowestRank = static_cast<int>(BattleRank::BATTLE_RANK_F);
constexpr float kLossDelay = 0.5f;

int RankUpPointOf(int rank) {
  const auto record = AcMasterDataSeasonPoint::GetByRank(rank);
  return record ? record->rank_up : 0;
}

// For a battle scene that was started by itself.
message::ResFinishBattle SampleResult(bool isWin) {
  const auto user = MakePtr<structure::User>();
  // The win counts from 2210 - 310 = 1900 up to 2210, the loss from 100 + 200 = 300 down to 100.
  user->battleRank = isWin ? BattleRank::BATTLE_RANK_S1 : BattleRank::BATTLE_RANK_F;
  user->battlePoint = isWin ? 2210 : 100;
  return {.user = user, .addBattlePoint = isWin ? 310 : -200};
}

void StopCountingSounds() {
  AcAudioManager::ScriptOnlyStopLoopIncreaseBattlePoint();
  AcAudioManager::ScriptOnlyStopLoopDecreaseBattlePoint();
}

}  // namespace

void AcBattleGuiResultBattleRank::Describe(Schema<AcBattleGuiResultBattleRank>& schema) {
  schema.VARNEX_FIELD(m_panel).Required();
  schema.VARNEX_FIELD(m_txtBattlePoint).Required();
  schema.VARNEX_FIELD(m_txtAddBattlePoint).Required();
  schema.VARNEX_FIELD(m_imgRankPontCircleList).Required();
  schema.VARNEX_FIELD(m_goRankFlashList).Required();
  schema.VARNEX_FIELD(m_goRankEffectList).Required();
  schema.VARNEX_FIELD(m_imgRankAlphabetList).Required();
  schema.VARNEX_FIELD(m_twgrpListRankUpDown).Required();
  schema.VARNEX_FIELD(m_goRankDownWarning).Required();
  schema.VARNEX_FIELD(m_gaugeAnimationDelay);
  schema.VARNEX_FIELD(m_gaugeAnimationDuration);
  schema.VARNEX_FIELD(m_gaugeEaseType);
  schema.VARNEX_FIELD(m_dbgIsWin);
  schema.VARNEX_OPERATION(OnButtonNext);
}
VARNEX_COMPONENT(AcBattleGuiResultBattleRank);

// A rank starts where the one below it ends, so its lower bound is the rank_up of rank - 1. Rank 0
// has none below and starts at 0.
AcBattleGuiResultBattleRank::AcBattlePointInfo::AcBattlePointInfo(int rank)
    : BattleRank(rank),
      RankUpPoint(RankUpPointOf(rank)),
      RankDownPoint(rank < 1 ? 0 : RankUpPointOf(rank - 1)) {}

// The share of the rank already covered: with bounds of 1000 and 1500, a total of 1250 gives 0.5.
float AcBattleGuiResultBattleRank::AcBattlePointInfo::RatioOf(int total) const {
  return InverseLerp(RankDownPoint, RankUpPoint, total);
}

void AcBattleGuiResultBattleRank::Open() {
  if (!IsValid()) return;
  AcBattleGuiResultBattleRank& panel = *Instance();
  const Ptr<message::ResFinishBattle> result = AcBattleGuiController::GetBattleResult();
  // Show reads result.user without a check, so a result that has no user must not get past this
  // condition.
  if (result && result->user && AcGameStatus::Instance()->user) {
    panel.Show(*result);
  } else if (AcSceneManager::Instance()->GetPrevSceneName().empty()) {
    panel.Show(SampleResult(panel.m_dbgIsWin));
  } else {
    // The panel stays shut, and IsComplete is true from here on, so a caller waiting for it can go
    // on.
    panel.m_isSkipped = true;
  }
}

bool AcBattleGuiResultBattleRank::IsOpen() { return IsValid() && Instance()->m_panel->IsOpen(); }

bool AcBattleGuiResultBattleRank::IsComplete() {
  return IsValid() && (Instance()->m_isSkipped || Instance()->m_panel->IsDone());
}

// Closing also ends a running count, since CountPoints leaves its loop once the panel is no longer
// open.
void AcBattleGuiResultBattleRank::OnButtonNext() { m_panel->Close(); }

void AcBattleGuiResultBattleRank::OnUpdate() {
  if (m_panel->IsOpen() && ResultWidgets::WasBackPressed()) OnButtonNext();
}

void AcBattleGuiResultBattleRank::Show(const message::ResFinishBattle& result) {
  const int change = result.addBattlePoint;
  const int after = result.user->battlePoint;
  // Worked out in double, because the same subtraction in int could overflow for extreme values.
  const int before = ToInt(double{1} * after - change);
  m_txtAddBattlePoint->SetText(fmt::format("{}{}", change > 0 ? "+" : "", change));
  // A change of 0 uses the gauge for gains. This has to be set before ShowPoints, which fills
  // m_gauge.
  m_gauge = m_imgRankPontCircleList[change < 0 ? kDown : kUp];
  m_gauge->Object().SetActive(true);

  const AcBattlePointInfo last(static_cast<int>(result.user->battleRank));
  // The result holds only the new rank, so the old one is inferred from the old total, at most one
  // rank away. If the new rank spans 1000 to 1500 and 900 points grew by 200, then 900 is below
  // 1000: the player has risen, and the display starts one rank lower. A loss is tested against
  // the upper bound in the same way.
  const bool hasRisen = change > 0 && before < last.RankDownPoint && last.BattleRank > 0;
  const bool hasFallen = change < 0 && before >= last.RankUpPoint && last.BattleRank < kTopRank;
  m_shownRank = AcBattlePointInfo(last.BattleRank - hasRisen + hasFallen);
  // No change is passed, so the starting letter appears without flash, tween or sound.
  ShowLetter(std::nullopt);
  ShowPoints(before);
  m_panel->Open();
  // With nothing to count no routine starts, so the warning has to be judged here.
  if (change == 0) return ShowWarning(after);
  StartRoutine(CountPoints(before, after));
}

Routine AcBattleGuiResultBattleRank::CountPoints(int before, int after) {
  const bool isGain = after > before;
  co_await Until([this] { return m_panel->IsOpen(); });
  co_await Seconds(isGain ? m_gaugeAnimationDelay : kLossDelay);
  if (isGain) {
    AcAudioManager::ScriptOnlyPlayLoopIncreaseBattlePoint();
  } else {
    AcAudioManager::ScriptOnlyPlayLoopDecreaseBattlePoint();
  }

  const LcInterpolate::Function ease = LcInterpolate::Ease(m_gaugeEaseType);
  int total = before;
  for (float elapsed = 0; total != after && m_panel->IsOpen();) {
    elapsed += AcGameTimer::Game().deltaTime();
    // An ease may overshoot the range 0 to 1. Unclamped, the total could run past its goal and
    // change the rank by mistake.
    const float share = Clamp01(ease(0, 1, elapsed, m_gaugeAnimationDuration));
    // Once the time is up the exact goal is taken, since easing and rounding need not land on it
    // and the loop waits for total to equal after.
    total = elapsed < m_gaugeAnimationDuration ? ToInt(Lerp(before, after, share)) : after;
    FollowRank(total, isGain);
    ShowPoints(total);
    co_await NextFrame();
  }
  // Reached both when the count is finished and when the panel was closed early, so the loop sound
  // never outlasts the count.
  StopCountingSounds();
  ShowWarning(total);
}

// Moves one rank at most per call. A total on the border belongs to the upper rank: with a border
// at 1000, a gain that reaches 1000 moves up, while a loss that stops at 1000 stays and only 999
// moves down.
void AcBattleGuiResultBattleRank::FollowRank(int total, bool isGain) {
  const int rank = m_shownRank.BattleRank;
  const bool leavesRank = isGain ? total >= m_shownRank.RankUpPoint && rank < kTopRank
                                 : total < m_shownRank.RankDownPoint && rank > 0;
  if (!leavesRank) return;
  const ERankUpDownIndex change = isGain ? kUp : kDown;
  m_shownRank = AcBattlePointInfo(isGain ? rank + 1 : rank - 1);
  ShowLetter(change);
  m_goRankEffectList[change]->SetActive(true);
}

void AcBattleGuiResultBattleRank::ShowLetter(std::optional<ERankUpDownIndex> change) {
  const std::string letter =
      AcBattleRankUtility::GetBattleRankAlphabet(static_cast<BattleRank>(m_shownRank.BattleRank));
  // The letter is delivered through a callback, by which time the panel may be gone, hence the Ref
  // and its check. Flash, tween and sound are started in here so that they coincide with the new
  // letter.
  AcBattleGuiResourceHolder::GetAlphabet(letter, [self = Ref(this), change](Ptr<Texture> sprite) {
    if (!self) return;
    AcGameUtility::SetSpriteToImageList(self->m_imgRankAlphabetList, sprite);
    if (!change) return;
    self->m_goRankFlashList[*change]->SetActive(true);
    self->m_twgrpListRankUpDown.Play(*change, true);
    if (*change == kUp) {
      AcAudioManager::ScriptOnlyPlayBattleRankUp();
    } else {
      AcAudioManager::ScriptOnlyPlayBattleRankDown();
    }
  });
}

void AcBattleGuiResultBattleRank::ShowPoints(int total) const {
  const bool hasEnd = m_shownRank.BattleRank < kTopRank;
  // The top rank has no upper end, so a dash stands in its place. In a rank from 2000 to 2500, a
  // total of 2210 reads "210/500".
  const std::string span = hasEnd ? std::to_string(m_shownRank.SectionPoint()) : "－";
  m_txtBattlePoint->SetText(fmt::format("{}/{}", int64_t{total} - m_shownRank.RankDownPoint, span));
  m_gauge->SetFillAmount(m_shownRank.RatioOf(total));
}

// Nothing is below the lowest rank, so at its lower bound a defeat puts nothing at stake either.
void AcBattleGuiResultBattleRank::ShowWarning(int total) const {
  // Only a total exactly on the lower bound warns, as any further loss would then drop the rank:
  // in a rank that starts at 1000, a total of 1000 warns and 1001 does not.
  m_goRankDownWarning->SetActive(m_shownRank.BattleRank != kSafeRank &&
                                 m_shownRank.BattleRank > kLowestRank &&
                                 total == m_shownRank.RankDownPoint);
}

}  // namespace varnex
