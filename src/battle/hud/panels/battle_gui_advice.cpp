/*
 * Queues lines of advice and shows them one by one on a loading plate or a battle plate. Requests
 * add to m_announceQueue; when the stopwatch is idle, OnUpdate takes the front line, opens the
 * plate that fits and starts the stopwatch, which holds back the next. RunLoadingTips feeds the
 * same queue while m_isShowLoadingTips is set, and WatchRespawn feeds it during a battle. Starting
 * either kind of advice stops the other.
 */
#include "battle/hud/panels/battle_gui_advice.h"

#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_player.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_notices.h"
#include "battle/rules/battle_utility.h"
#include "engine/anim/tween/tween.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text/text.h"
#include "masterdata/records/text_id.h"
#include "masterdata/text/text_table.h"

namespace varnex {
namespace {

constexpr float DURATION_ANNOUNCE_VIEW_SEC = 2;
constexpr float LOADING_VIEW_INTERVAL = 5;
// Just above the cover of a scene change.
constexpr int LOADING_TIPS_SORT_ORDER = 1020;

}  // namespace

void AcBattleGuiAdvice::Widget::Describe(Schema<Widget>& schema) {
  schema.VARNEX_FIELD(m_twOpenCloseList);
  schema.VARNEX_FIELD(m_twCloseList);
}

void AcBattleGuiAdvice::Widget::Open() const {
  // The closing tweens are switched off first, so that both lists do not drive the plate at once.
  // Close does the same the other way round.
  AcGameUtility::SetIsEnableTweenList(m_twCloseList, false);
  AcGameUtility::PlayTweenListBegining(m_twOpenCloseList, true);
}

void AcBattleGuiAdvice::Widget::Close() const {
  if (!IsOpen()) return;
  AcGameUtility::SetIsEnableTweenList(m_twOpenCloseList, false);
  AcGameUtility::PlayTweenListBegining(m_twCloseList, true);
}

bool AcBattleGuiAdvice::Widget::IsOpen() const {
  return std::ranges::any_of(m_twOpenCloseList,
                             [](const Tween* tween) { return tween->IsEnabled(); });
}

void AcBattleGuiAdvice::Describe(Schema<AcBattleGuiAdvice>& schema) {
  schema.VARNEX_FIELD(m_txtAnnounceList);
  schema.VARNEX_FIELD(m_battleWidget);
  schema.VARNEX_FIELD(m_loadingWidget);
  schema.VARNEX_FIELD(m_canvas).Required();
}
VARNEX_COMPONENT(AcBattleGuiAdvice);

void AcBattleGuiAdvice::OnCreate() {
  Singleton::OnCreate();
  // Remembered so that RunLoadingTips can put the canvas back after raising it.
  m_restingSortOrder = m_canvas->SortingOrder();
}

bool AcBattleGuiAdvice::RequestAnnounce(const std::string& text, ETeamSide /*side*/) {
  if (!IsValid() || text.empty()) return false;
  Instance()->m_announceQueue.push_back(text);
  return true;
}

bool AcBattleGuiAdvice::RequestAnnounceRandom() {
  const int count = AcMasterDataText::GetTextCount(TEXT_GROUP_INDEX::BATTLE_TIPS);
  // An empty group ends here, before an index is drawn from it.
  return count > 0 && RequestAnnounce(AcMasterDataText::GetTextByIndex(
                                          TEXT_GROUP_INDEX::BATTLE_TIPS, Random::Range(0, count)),
                                      ETeamSide::None);
}

bool AcBattleGuiAdvice::Rematch() {
  if (IsValid()) Instance()->m_announceQueue.clear();
  return IsValid();
}

void AcBattleGuiAdvice::Close() {
  if (!Rematch()) return;
  Instance()->m_battleWidget.Close();
  Instance()->m_loadingWidget.Close();
  Instance()->m_stopwatch.End();
}

void AcBattleGuiAdvice::StartLoadingTips() {
  if (!IsValid()) return;
  AcBattleGuiAdvice& self = *Instance();
  StopBattleAdvice();
  // Stopping a routine midway skips its last lines, so the canvas may still be raised. That does
  // no harm to the new run, as the order to return to was read in OnCreate and not from the canvas
  // now.
  self.m_loadingRoutine.Stop();
  // Outside a battle this is false, so the routine passes over its loop, restores the sort order
  // and closes the plates.
  self.m_isShowLoadingTips = AcBattleController::IsValid();
  self.m_loadingRoutine = self.StartRoutine(self.RunLoadingTips());
}

void AcBattleGuiAdvice::StopLoadingTips() {
  // Only lowers the flag. The routine notices it after its next frame, then restores the sort
  // order and calls Close, which also drops the lines that wait.
  if (IsValid()) Instance()->m_isShowLoadingTips = false;
}

Routine AcBattleGuiAdvice::RunLoadingTips() {
  m_canvas->SetSortingOrder(LOADING_TIPS_SORT_ORDER);
  float untilNextTip = 0;
  while (m_isShowLoadingTips) {
    co_await NextFrame();
    untilNextTip -= Time::Delta();
    // The flag is asked again because it may have been lowered during the wait for the frame.
    if (untilNextTip > 0 || !m_isShowLoadingTips) continue;
    if (AcBattleController::IsValid()) {
      RequestAnnounceRandom();
      untilNextTip = LOADING_VIEW_INTERVAL;
    } else if (!m_loadingWidget.IsOpen()) {
      // Once the battle controller is gone no more tips are requested, and the loop ends when the
      // loading plate has finished its own animation.
      m_isShowLoadingTips = false;
    }
  }
  m_canvas->SetSortingOrder(m_restingSortOrder);
  Close();
}

void AcBattleGuiAdvice::StartBattleAdvice(const Ptr<AcBattlePlayer>& player) {
  if (!IsValid()) return;
  StopLoadingTips();
  // A replay or a spectated battle keeps no owner, so WatchRespawn does not run for it.
  Instance()->m_battlePlayerOwnerLink = AcBattleController::IsReplayOrSpectate() ? nullptr : player;
  Instance()->m_isOwnerDead = false;
}

void AcBattleGuiAdvice::StopBattleAdvice() {
  if (IsValid()) Instance()->m_battlePlayerOwnerLink = nullptr;
}

void AcBattleGuiAdvice::OnUpdate() {
  if (m_battlePlayerOwnerLink && AcBattleUtility::IsBattleRunning()) WatchRespawn();
  if (!m_stopwatch.IsRunning()) return ShowNextLine();
  // The frame that ends the stopwatch shows nothing new; the next line is taken on the following
  // update.
  if (m_stopwatch.Update(Time::Delta()) > DURATION_ANNOUNCE_VIEW_SEC) m_stopwatch.End();
}

void AcBattleGuiAdvice::ShowNextLine() {
  if (m_announceQueue.empty()) return;
  for (UiText* text : m_txtAnnounceList) text->SetText(m_announceQueue.front());
  m_announceQueue.pop_front();
  (m_isShowLoadingTips ? m_loadingWidget : m_battleWidget).Open();
  m_stopwatch.Begin();
}

void AcBattleGuiAdvice::WatchRespawn() {
  const AcBattleHero* hero = m_battlePlayerOwnerLink->HeroLink();
  if (!hero) return;
  if (hero->Hp() < 1) {
    // A death counts once the hero is seen below 1 Hp without the rebirth buff, and the mark then
    // stays until Hp is back. The exchange below clears it, so each such death brings one tip; a
    // hero who has the buff all the while he is down brings none.
    m_isOwnerDead = m_isOwnerDead || !hero->IsEnableRebirthBuff();
  } else if (std::exchange(m_isOwnerDead, false)) {
    RequestAnnounceRandom();
  }
}

namespace {

const bool kHearsNotices =
    HearNotice(&BattleNotices::adviceStopped, [] { AcBattleGuiAdvice::StopBattleAdvice(); });

}  // namespace

}  // namespace varnex
