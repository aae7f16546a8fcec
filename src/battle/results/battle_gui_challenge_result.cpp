#include "battle/results/battle_gui_challenge_result.h"

#include "app/audio/audio_manager.h"
#include "app/scene_manager.h"
#include "battle/hud/battle_gui_controller.h"
#include "battle/hud/battle_gui_footer.h"
#include "engine/anim/tween/tween.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcBattleGuiChallengeResult::Describe(Schema<AcBattleGuiChallengeResult>& schema) {
  schema.Extends<AcBattleGuiResultChallenge>();
  schema.VARNEX_FIELD(m_btnRetry).Required();
  schema.VARNEX_FIELD(m_twAlpha).Required();
  schema.VARNEX_OPERATION(Close);
  schema.VARNEX_OPERATION(Retry);
}
VARNEX_COMPONENT(AcBattleGuiChallengeResult);

void AcBattleGuiChallengeResult::_onStart() {
  AcBattleGuiResultChallenge::_onStart();
  m_btnRetry->SetActive(!IsCleared());
  AcBattleGuiFooter::SlideOut(true, AcBattleGuiFooter::SLIDE_OUT_TYPE_SCENE);
  if (IsCleared()) {
    AcAudioManager::ScriptOnlyPlayChallengeClear();
  } else {
    AcAudioManager::ScriptOnlyPlayChallengeFailed();
  }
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
  if (std::exchange(m_bSelected, true)) return;
  m_twAlpha->Finished().Subscribe(this, std::move(action));
  m_twAlpha->PlayReverse();
}

}  // namespace varnex
