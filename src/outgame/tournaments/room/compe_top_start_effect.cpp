/*
 * Runs the start overlay as a small state machine. Play starts the first clip, FinishAnimation
 * then brings up the close button, a tap starts the closing clip, and the next FinishAnimation
 * hides the overlay and calls back. Stop leaves from any state, dropping the callback uncalled.
 */
#include "outgame/tournaments/room/compe_top_start_effect.h"

#include "engine/anim/clip_player.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "outgame/home/home_util.h"
#include "outgame/home/sound_names.h"

namespace varnex::Main::Competition {

void CompeTopStartEffect::Describe(Schema<CompeTopStartEffect>& schema) {
  schema.Extends<CompeEffectCommon>();
  schema.VARNEX_FIELD(m_effectAnimator).Required();
  schema.VARNEX_FIELD(m_animStartToPause).Required();
  schema.VARNEX_FIELD(m_animPauseToFinish).Required();
  schema.VARNEX_FIELD(m_goCloseButton).Required();
  schema.VARNEX_FIELD(m_btnClose).Required();
}
VARNEX_COMPONENT(CompeTopStartEffect);

void CompeTopStartEffect::OnStart() {
  m_btnClose->Clicked().Subscribe(this, [this] { OnTapClose(); });
}

void CompeTopStartEffect::Init() {
  m_btnClose->SetInteractable(false);
  Stop();
}

void CompeTopStartEffect::Stop() {
  Object().SetActive(false);
  m_finishedCallback = nullptr;
  m_effectState = EStartEffectState::Stop;
}

void CompeTopStartEffect::Play(std::function<void()> aCallback) {
  m_finishedCallback = std::move(aCallback);
  // Stop leaves the object off, so it is switched on before the clip starts; the rewind makes a
  // repeated Play begin at the start of the clip.
  Object().SetActive(true);
  m_effectAnimator->Play(m_animStartToPause, ClipPlayer::Others::All);
  m_effectAnimator->Rewind(m_animStartToPause);
  ShowCloseButton(false);
  Util::HomeUtilBase::PlaySeStatic(Util::SoundSeMain::SE_UI_COMP_START00);
  m_effectState = EStartEffectState::StartToPause;
}

void CompeTopStartEffect::ShowCloseButton(bool shown) {
  m_btnClose->SetInteractable(shown);
  m_goCloseButton->SetActive(shown);
}

// The button goes away with the first tap, so a second one cannot start the closing clip again.
void CompeTopStartEffect::OnTapClose() {
  m_effectAnimator->Play(m_animPauseToFinish, ClipPlayer::Others::All);
  m_effectAnimator->Rewind(m_animPauseToFinish);
  ShowCloseButton(false);
  m_effectState = EStartEffectState::PauseToFinish;
}

void CompeTopStartEffect::FinishAnimation() {
  switch (m_effectState) {
    case EStartEffectState::StartToPause:
      ShowCloseButton(true);
      m_effectState = EStartEffectState::Pause;
      break;
    case EStartEffectState::PauseToFinish: {
      Object().SetActive(false);
      m_effectState = EStartEffectState::Stop;
      // The member is emptied and the state is Stop before the call, so the callback may call Play
      // again and its new callback is kept.
      if (auto callback = std::exchange(m_finishedCallback, nullptr)) callback();
      break;
    }
    case EStartEffectState::Stop:
    case EStartEffectState::Pause: break;
  }
}

}  // namespace varnex::Main::Competition
