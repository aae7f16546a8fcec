/*
 * Takes a window from hidden to shown and back. Open and Close switch the window mode first, then
 * emit their event, then start the tweens, with input blocked until a routine sees them finish. A
 * closing window therefore already counts as not showing while it is still visible. EndTweening is
 * the one place that stops the routine and gives the input block back.
 */
#include "outgame/home/base_window.h"

#include "app/audio/audio_manager.h"
#include "engine/anim/tween/tween.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "outgame/home/block_input.h"
#include "outgame/home/button_extensions.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/windows_manager.h"
#include "outgame/home/world/hero_face_clearance.h"

namespace varnex::Main::Windows {

// Waits for the tweens in turn, yet takes only as long as the longest: with 0.2 and 0.5 seconds,
// the second has 0.3 left when its turn comes. Those not in the Once style are passed over, so a
// looping one cannot hold the window.
Routine WaitForTweens(TweenList tweens) {
  for (const Ref<Tween>& tween : tweens) {
    co_await Until(
        [&] { return !tween || tween->style != TweenStyle::Once || !tween->IsActiveAndEnabled(); });
  }
}

void WindowBase::OnCreate() {
  if (tweeners.empty()) {
    for (Tween* tween : Object().GetComponents<Tween>()) tweeners.emplace_back(tween);
  }
  AcGameUtility::SetIsEnableTweenList(tweeners, false);
}

void WindowBase::OnStart() {
  if (contentsRoot) contentsRoot->SetActive(true);
  if (btnClose) {
    ButtonExtensions::OnClickUniqueAsObservable(*btnClose).Subscribe(this, [this] { Close(); });
  }
  OnOpen.Subscribe(this, [] { AcAudioManager::PlaySe("se_ui_window_open00"); });
  OnClose.Subscribe(this, [] { AcAudioManager::PlaySe("se_ui_window_close00"); });
  if (RegistersItself()) Manager().Add(*this);
  OnWindowStart();
  // Open may have run before this, so only a window that is not showing is hidden.
  if (!IsShowing()) Object().SetActive(false);
}

WindowsManager& WindowBase::Manager() { return *WindowsManager::Instance(); }

void WindowBase::OnClick(UiButton* button, Action action) {
  button->Clicked().Subscribe(this, std::move(action));
}

void WindowBase::OfferNextOrClose(UiButton* btnNext, bool hasMorePages) const {
  btnNext->Object().SetActive(hasMorePages);
  btnClose->Object().SetActive(!hasMorePages);
}

void WindowBase::Open() {
  if (opening) return;
  Object().SetActive(true);
  SetWindowMode(true);
  BeforeOpen();
  // BeforeOpen can close the window again, and then no opening event or tween follows.
  if (!IsShowing()) return;
  World::HeroFaceClearance::Keep(Object());
  OnOpen.Emit();
  PlayTweens(false);
}

void WindowBase::Close() {
  if (!IsShowing()) return;
  SetWindowMode(false);
  OnClose.Emit();
  PlayTweens(true);
}

void WindowBase::CloseImmediate() {
  if (!IsShowing()) return;
  SetWindowMode(false);
  OnClose.Emit();
  Object().SetActive(false);
}

// The close delegate is taken now, so that one given for the next showing waits for that one.
void WindowBase::PlayTweens(bool close) {
  // Must come first: it clears the flags set below and frees the block held for a tween cut short.
  EndTweening();
  if (!Object().IsActive()) return Object().SetActive(!close);
  opening = !close;
  closing = close;
  AcGameUtility::PlayTweenListBegining(tweeners, !close);
  if (Common::MainContentViewManager::IsValid()) {
    m_heldBlock = Common::MainContentViewManager::Instance()->BlockInput();
    m_heldBlock->SetBlock(true);
  }
  m_tweening = StartRoutine(Tweening(close, close ? std::exchange(closeDelegate, {}) : Action()));
}

Routine WindowBase::Tweening(bool close, Action closed) {
  co_await NextFrame();
  co_await WaitForTweens(tweeners);
  EndTweening();
  if (!close) co_return;
  // The error is kept until the window is hidden, or a throwing delegate would leave it on screen.
  std::exception_ptr failure;
  try {
    if (closed) closed();
  } catch (...) {
    failure = std::current_exception();
  }
  // The delegate may have opened the window again; then it stays.
  if (!IsShowing()) Object().SetActive(false);
  if (failure) std::rethrow_exception(failure);
}

void WindowBase::EndTweening() {
  m_tweening.Stop();
  m_tweening = {};
  opening = false;
  closing = false;
  if (BlockInput* held = std::exchange(m_heldBlock, nullptr)) held->SetBlock(false);
}

void WindowBase::OnDisable() {
  // Read before EndTweening clears it. A close cut short by a disabled parent is finished here, or
  // the window would come back with the parent.
  const bool wasClosing = closing;
  EndTweening();
  if (wasClosing) Object().SetActive(false);
}

void WindowBase::SetWindowMode(bool isOn) {
  // Repeated calls stop here, so the manager hears of each change once: Open on a window already
  // open sends no second true.
  if (std::exchange(m_isInWindowMode, isOn) == isOn) return;
  Manager().ShowWindowMode(isOn, hideBottomMenu, hideCurrentView);
}

void WindowBase::Describe(Schema<WindowBase>& schema) {
  schema.VARNEX_FIELD(btnClose);
  schema.VARNEX_FIELD(hideBottomMenu);
  schema.VARNEX_FIELD(hideCurrentView);
  schema.VARNEX_FIELD(OnOpen);
  schema.VARNEX_FIELD(OnClose);
  schema.VARNEX_FIELD(tweeners);
  schema.VARNEX_FIELD(contentsRoot);
  schema.VARNEX_OPERATION(Open);
  schema.VARNEX_OPERATION(Close);
}

}  // namespace varnex::Main::Windows
