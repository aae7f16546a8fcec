/*
 * Shows experience being added to the player's level gauge. Open hands the owner's current
 * experience to Show, which draws random bonuses, works out the goal and starts Fill to run the
 * gauge through them one by one. Finishing and skipping both end in EndFill, which shows the goal
 * and offers the next button. m_isWaitingForTurn marks a panel that has yet to run: Show clears
 * it, and Rematch sets it again once the panel is done.
 */
#include "battle/results/panels/battle_gui_result_player_info.h"

#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/results/result_panel.h"
#include "core/time/game_timer.h"
#include "engine/anim/tween/tween.h"
#include "engine/base/random.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "protocol/structure/player.h"

namespace varnex {
namespace {

struct BonusKind {
  EBattleExpType type;
  float value;
  const char* description;
};

// By id, from 1.
constexpr std::array<BonusKind, 5> kBonusKinds{{
    {EBattleExpType::Add, 100, "TX_BATTLE_RESULT_EXP_BATTLE"},
    {EBattleExpType::Add, 20, "TX_BATTLE_RESULT_EXP_WIN"},
    {EBattleExpType::Add, 20, "TX_BATTLE_RESULT_EXP_INVITE"},
    {EBattleExpType::Add, 20, "TX_BATTLE_RESULT_EXP_PREMIUM_FRIEND"},
    {EBattleExpType::Scale, 3.5f, "TX_BATTLE_RESULT_EXP_PREMIUM"},
}};
constexpr int kMostBonuses = 7;

std::vector<AcBattleResultExpDetail> DrawBonuses() {
  std::vector<AcBattleResultExpDetail> bonuses(Random::Range(1, kMostBonuses + 1));
  for (AcBattleResultExpDetail& bonus : bonuses) {
    const int index = Random::Range(0, ToInt(kBonusKinds.size()));
    // Ids count from 1 and the index from 0, so index 4 becomes id 5; ShowDescription takes the 1
    // off again.
    bonus = {index + 1, kBonusKinds.at(index).type, kBonusKinds.at(index).value};
  }
  // Being stable, the sort keeps bonuses of one type in the order in which they were drawn.
  std::ranges::stable_sort(bonuses, {}, &AcBattleResultExpDetail::Type);
  return bonuses;
}

// All heroes share one curve.
int LevelOf(int64_t exp) { return AcBattleResultExp::GetLevelHero(0, exp); }
// The total at which a level begins, not the amount needed within it, so StartOf(level) and
// StartOf(level + 1) are the two ends of the gauge.
int64_t StartOf(int level) { return AcBattleResultExp::GetCurrentLevelNeedExpHero(0, level); }

}  // namespace

void AcBattleGuiResultPlayerInfo::Describe(Schema<AcBattleGuiResultPlayerInfo>& schema) {
  schema.VARNEX_FIELD(m_panel).Required();
  schema.VARNEX_FIELD(m_txtPlayerLevel).Required();
  schema.VARNEX_FIELD(m_txtExp).Required();
  schema.VARNEX_FIELD(m_txtNextButton).Required();
  schema.VARNEX_FIELD(m_txtDescription).Required();
  schema.VARNEX_FIELD(m_imgExpGauge).Required();
  schema.VARNEX_FIELD(m_twTargetLevelUp).Required();
  schema.VARNEX_FIELD(m_twLevelUp).Required();
  schema.VARNEX_FIELD(m_twDescription).Required();
  schema.VARNEX_FIELD(m_twtgtButtonNav).Required();
  schema.VARNEX_FIELD(m_easeGaugeUp);
  schema.VARNEX_FIELD(m_durationGaugeUp);
  schema.VARNEX_OPERATION(OnButtonNext);
}
VARNEX_COMPONENT(AcBattleGuiResultPlayerInfo);

bool AcBattleGuiResultPlayerInfo::IsReadyStartSequence() {
  return IsValid() && Instance()->m_isWaitingForTurn;
}

bool AcBattleGuiResultPlayerInfo::IsComplete() {
  return IsValid() && !Instance()->m_isWaitingForTurn && Instance()->m_panel->IsDone();
}

bool AcBattleGuiResultPlayerInfo::Open() {
  if (!IsValid()) return false;
  const Ptr<AcBattlePlayer> player = AcBattlePlayerManager::GetBattlePlayerOwner();
  // Opening again while the panel is open restarts the count, but after it has closed Rematch is
  // needed first. The return value only tells whether the panel exists, not whether it was shown.
  const bool mayOpen = IsReadyStartSequence() || Instance()->m_panel->IsOpen();
  if (player && mayOpen) Instance()->Show(player->PlayerInfoLink()->user->exp);
  return true;
}

bool AcBattleGuiResultPlayerInfo::Rematch() {
  if (IsComplete()) Instance()->m_isWaitingForTurn = true;
  return IsValid();
}

void AcBattleGuiResultPlayerInfo::OnButtonNext() {
  // The first press during a fill skips to the goal, and the next one closes the panel.
  if (!m_fill.IsRunning()) return m_panel->Close();
  m_fill.Stop();
  EndFill();
}

void AcBattleGuiResultPlayerInfo::Show(int64_t startExp) {
  m_isWaitingForTurn = false;
  // A fill from an earlier Open may still be running, and two of them would write to the same
  // gauge.
  m_fill.Stop();
  m_twTargetLevelUp.SetIsTargetActive(false);
  m_twtgtButtonNav.SetIsTargetActive(false);
  ShowExp(startExp);
  m_panel->Open();

  std::vector<AcBattleResultExpDetail> bonuses = DrawBonuses();
  // Has to happen before the list is moved away. Fill reads each CalcedValue, which DrawBonuses
  // doesn't set.
  m_goalExp = startExp + AcBattleResultExp::CalcGetExp(bonuses);
  if (m_goalExp <= startExp) return EndFill();
  m_txtNextButton->SetTextKey("TX_BATTLE_RESULT_SKIP");
  m_fill = StartRoutine(Fill(std::move(bonuses), startExp));
}

// Takes the list by value, because the routine outlives the call to Show whose local it was.
Routine AcBattleGuiResultPlayerInfo::Fill(std::vector<AcBattleResultExpDetail> bonuses,
                                          int64_t startExp) {
  co_await Until([this] { return m_panel->IsOpen(); });
  const LcInterpolate::Function ease = LcInterpolate::Ease(m_easeGaugeUp);
  for (const AcBattleResultExpDetail& bonus : bonuses) {
    // Runs as a routine of its own, so the gauge doesn't wait for the texts to change over.
    StartRoutine(ShowDescription(bonus.Id));
    for (float elapsed = 0; elapsed < m_durationGaugeUp;) {
      co_await NextFrame();
      elapsed += AcGameTimer::Game().deltaTime();
      const int levelBefore = m_elapsedLevel;
      // The ease takes a start and an amount to add: from 500, a bonus of 100 runs to 600, where
      // the next bonus begins.
      ShowExp(ease(startExp, bonus.CalcedValue, elapsed, m_durationGaugeUp));
      // A frame that crosses several levels at once plays the level-up effect just once.
      if (m_elapsedLevel <= levelBefore) continue;
      m_twTargetLevelUp.SetIsTargetActive(true);
      m_twLevelUp.Play(true);
    }
    startExp += ToInt64(bonus.CalcedValue);
  }
  EndFill();
}

Routine AcBattleGuiResultPlayerInfo::ShowDescription(int bonusId) {
  m_twDescription->Play(TweenDirection::Reverse);
  // The old text has to finish its reverse tween first, or the new words would appear in the
  // middle of it.
  co_await Until([this] { return !m_twDescription->IsEnabled(); });
  m_txtDescription->SetTextKey(kBonusKinds.at(bonusId - 1).description);
  m_twDescription->PlayForward();
}

void AcBattleGuiResultPlayerInfo::ShowExp(double exp) {
  m_elapsedLevel = LevelOf(ToInt64(exp));
  const int64_t next = StartOf(m_elapsedLevel + 1);
  m_txtPlayerLevel->SetText(std::to_string(m_elapsedLevel));
  m_txtExp->SetText(fmt::format("{} / {}", ToInt64(exp), next));
  // For a level from 1000 to 1400, 1100 experience reads "1100 / 1400" and fills a quarter of the
  // gauge.
  m_imgExpGauge->SetFillAmount(InverseLerp(StartOf(m_elapsedLevel), next, exp));
}

void AcBattleGuiResultPlayerInfo::EndFill() {
  // Sets the exact goal, which covers a skipped fill as well as rounding in the sum of the single
  // bonuses.
  ShowExp(m_goalExp);
  m_txtNextButton->SetTextKey("TX_BATTLE_RESULT_NEXT");
  m_twtgtButtonNav.SetIsTargetActive(true);
}

}  // namespace varnex
