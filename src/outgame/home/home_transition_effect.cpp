/*
 * Drives one alpha tween over a full-screen image. The tween's own state, meaning its object's
 * activity, its direction and whether it still runs, is the only record of whether the flash is
 * up, covering or falling. Showing plays it forward and hiding plays it in reverse, and the
 * waiting variants do the same on subscription, then follow the tween until it stops.
 */
#include "outgame/home/home_transition_effect.h"

#include "engine/anim/tween/tweens.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "outgame/home/main_content_view_manager.h"

namespace varnex {
namespace {

// Also emits when the tween is gone, so a waiter is not left hanging when the scene goes away.
Observable<> WhenAtRest(const Ref<AlphaTween>& tween) {
  return Observe::When([tween] { return !tween || !tween->IsActiveAndEnabled(); });
}

}  // namespace

void HomeTransitionEffect::Describe(Schema<HomeTransitionEffect>& schema) {
  schema.VARNEX_FIELD(tweenAlphaFlash).Required();
  schema.VARNEX_FIELD(imgFade).Required();
}
VARNEX_COMPONENT(HomeTransitionEffect);

void HomeTransitionEffect::OnStart() {
  using Main::Common::MainContentViewManager;
  tweenAlphaFlash->Finished().Subscribe(this, [this] {
    // A finished rise keeps the object active so the flash stays up; a finished fall turns it off,
    // which is what IsShown reads.
    tweenAlphaFlash->Object().SetActive(tweenAlphaFlash->Direction() == TweenDirection::Forward);
  });
  if (MainContentViewManager::IsValid()) {
    HideOnRefusal(MainContentViewManager::Instance()->BeforeDisplayAsObservable());
  }
}

void HomeTransitionEffect::HideOnRefusal(const Observable<bool>& answers) {
  answers.Subscribe(
      this,
      [this](bool isAccepted) {
        if (!isAccepted) HideEffect();
      },
      [this](const StreamError&) { HideEffect(); });
}

bool HomeTransitionEffect::IsShown() const { return tweenAlphaFlash->Object().IsActiveSelf(); }

bool HomeTransitionEffect::IsCovering() const {
  return IsShown() && tweenAlphaFlash->Direction() == TweenDirection::Forward &&
         !tweenAlphaFlash->IsActiveAndEnabled();
}

void HomeTransitionEffect::ShowEffect(float duration, std::optional<Color> fadeColor) {
  imgFade->SetColor(fadeColor.value_or(kWhite));
  tweenAlphaFlash->duration = duration;
  tweenAlphaFlash->Object().SetActive(true);
  tweenAlphaFlash->PlayForward();
}

void HomeTransitionEffect::CoverAtOnce(float duration, std::optional<Color> fadeColor) {
  ShowEffect(duration, fadeColor);
  tweenAlphaFlash->SkipToEnd(TweenDirection::Forward);
}

void HomeTransitionEffect::HideEffect(float duration) {
  if (!IsShown()) return;
  // A negative duration, such as kLastDuration, keeps the one set by the last show.
  if (duration >= 0) tweenAlphaFlash->duration = duration;
  tweenAlphaFlash->Play(TweenDirection::Reverse);
}

Observable<> HomeTransitionEffect::ShowAndWaitEffect(float duration, std::optional<Color> fadeColor,
                                                     bool isForce) {
  // Tested at the call, not on subscription. A flash still rising counts as shown, so this may
  // complete before the screen is covered.
  if (!isForce && IsShown()) return Observe::Return();
  return Observe::Defer([=, self = Ref(this)] {
    self->ShowEffect(duration, fadeColor);
    return WhenAtRest(self->tweenAlphaFlash);
  });
}

Observable<> HomeTransitionEffect::HideAndWaitEffect(float duration) {
  return Observe::Defer([=, self = Ref(this)] {
    self->HideEffect(duration);
    return WhenAtRest(self->tweenAlphaFlash);
  });
}

}  // namespace varnex
