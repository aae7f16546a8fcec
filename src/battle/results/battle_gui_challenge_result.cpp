/*
 * Fills the window that ends a single battle and leads out of it. On start it shows the cleared or
 * failed state, the lands of both teams and the reason for a failure, and plays the matching
 * sound. Both ways out pass through FadeOutThen, which plays the tween backwards and runs the
 * chosen action once it has finished.
 */
#include "battle/results/battle_gui_challenge_result.h"

#include "app/audio/audio_manager.h"
#include "app/scene_manager.h"
#include "battle/hud/battle_gui_controller.h"
#include "battle/hud/battle_gui_footer.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "engine/anim/tween/tween.h"
#include "engine/base/format.h"
#include "engine/scene/schema.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/text_table.h"

namespace varnex {
namespace {

constexpr int kBlue = static_cast<int>(EGroupId::Blue);
constexpr int kRed = static_cast<int>(EGroupId::Red);

// What failed a challenge that was not cleared: the battle lost, by every land or by the count
// when time ran out, or drawn; or the battle won and its goal missed.
TextKey FailureReason(int enemyLands, int lands) {
  if (AcBattleController::IsPlayerWon())
    return TEXT_ID_BATTLE("TX_BATTLE_RESULT_CHALLENGE_GOAL_MISSED");
  // This test must precede the fallback, which a total defeat would also reach. With 5 lands, 5 to
  // 0 gives the text for all taken, and 3 to 2 the one for fewer.
  if (enemyLands == lands) return TEXT_ID_BATTLE("TX_BATTLE_RESULT_CHALLENGE_ALL_TAKEN");
  if (AcBattleController::WinnerGroupId() == 0)
    return TEXT_ID_BATTLE("TX_BATTLE_RESULT_CHALLENGE_EVEN");
  return TEXT_ID_BATTLE("TX_BATTLE_RESULT_CHALLENGE_FEWER");
}

}  // namespace

void AcBattleGuiChallengeResult::Describe(Schema<AcBattleGuiChallengeResult>& schema) {
  schema.Extends<AcBattleGuiResultChallenge>();
  schema.VARNEX_FIELD(m_btnRetry).Required();
  schema.VARNEX_FIELD(m_twAlpha).Required();
  schema.VARNEX_FIELD(m_txtLands).Required();
  schema.VARNEX_FIELD(m_txtReason).Required();
  schema.VARNEX_OPERATION(Close);
  schema.VARNEX_OPERATION(Retry);
}
VARNEX_COMPONENT(AcBattleGuiChallengeResult);

void AcBattleGuiChallengeResult::_onStart() {
  // The base picks the success or failure object and writes the rule. The steps below add only
  // what this window has of its own.
  AcBattleGuiResultChallenge::_onStart();
  m_btnRetry->SetActive(!IsCleared());
  ShowTheEnd();
  AcBattleGuiFooter::SlideOut(true, AcBattleGuiFooter::SLIDE_OUT_TYPE_SCENE);
  if (IsCleared()) {
    AcAudioManager::ScriptOnlyPlayChallengeClear();
  } else {
    AcAudioManager::ScriptOnlyPlayChallengeFailed();
  }
}

// The lands are counted by their owners, as the end of the battle counts them.
void AcBattleGuiChallengeResult::ShowTheEnd() {
  // A local group that is neither red nor blue counts as blue.
  const int own = AcBattleController::GetLocalPlayerGroupId() == kRed ? kRed : kBlue;
  const int ownLands = AcBattleController::GetCapturedLandNum(own);
  const int enemyLands = AcBattleController::GetCapturedLandNum(own == kBlue ? kRed : kBlue);
  const int lands = static_cast<int>(AcBattleController::GetAllLandPoint().size());
  const std::string pattern =
      AcMasterDataText::GetText(TEXT_ID_BATTLE("TX_BATTLE_RESULT_CHALLENGE_LANDS"));
  // The own count fills the first place: a red player with 2 lands against 3 reads 2, then 3.
  m_txtLands->SetText(Format(pattern, ownLands, enemyLands));
  m_txtReason->Object().SetActive(!IsCleared());
  if (!IsCleared())
    m_txtReason->SetText(AcMasterDataText::GetText(FailureReason(enemyLands, lands)));
}

void AcBattleGuiChallengeResult::OnUpdate() {
  if (ResultWidgets::WasBackPressed()) Close();
}

void AcBattleGuiChallengeResult::Close() {
  FadeOutThen(AcBattleGuiController::NotifyCloseChallengeResult);
}

void AcBattleGuiChallengeResult::Retry() {
  FadeOutThen([] {
    AcSceneManager::Instance()->ChangeSceneWithCloseTransition(AcSceneNameDefine::Game, true);
  });
}

void AcBattleGuiChallengeResult::FadeOutThen(std::function<void()> action) {
  // The exchange gives the old value, so the first call goes on and a later one returns. A retry
  // pressed during the fade of a close cannot add a second action.
  if (std::exchange(m_bSelected, true)) return;
  // Subscribed before the tween runs, so that its end cannot be missed.
  m_twAlpha->Finished().Subscribe(this, std::move(action));
  m_twAlpha->PlayReverse();
}

}  // namespace varnex
