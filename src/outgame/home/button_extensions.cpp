/*
 * Filters button clicks through one global mark, so a click accepted on one button makes the
 * others drop theirs. The plain form sets a time before which clicks are dropped, and the async
 * form holds a flag while its work runs.
 */
#include "outgame/home/button_extensions.h"

#include "engine/base/global.h"
#include "engine/base/time.h"
#include "engine/reactive/observe.h"
#include "engine/ui/controls/button.h"
#include "outgame/home/widgets/pointer_triggers.h"

namespace varnex::ButtonExtensions {
namespace {

constexpr double kPauseSeconds = 0.2;

struct ClickMark {
  bool buttonHasAlreadyPressed = false;
  double pausedUntil = 0;
};

Observable<> AcceptedClicks(UiButton& button) {
  return Observe::FromEvent(button.Clicked()).Where([] { return IsClear(); });
}

// Holds the mark until the work emits, ends or is dropped.
Observable<> Marked(const Observable<>& work) {
  Global<ClickMark>().buttonHasAlreadyPressed = true;
  // Do and Finally both call this, but the shared isHeld lets it act once per click. A late second
  // call must not clear the flag that a newer click has raised.
  const auto release = [isHeld = std::make_shared<bool>(true)] {
    if (std::exchange(*isHeld, false)) Global<ClickMark>().buttonHasAlreadyPressed = false;
  };
  return work.Do(release).CatchIgnore().Finally(release);
}

}  // namespace

bool IsClear() {
  const ClickMark& mark = Global<ClickMark>();
  return !mark.buttonHasAlreadyPressed && Time::Real() >= mark.pausedUntil &&
         !Main::Common::ObservableLongPointerDownTrigger::IsPressed();
}

Observable<> OnClickUniqueAsObservable(UiButton& button) {
  // A click at 10.0 is accepted and sets pausedUntil to 10.2, so one at 10.1 is dropped.
  return AcceptedClicks(button).Do(
      [] { Global<ClickMark>().pausedUntil = Time::Real() + kPauseSeconds; });
}

Subscription OnClickUniqueAsync(UiButton& button, std::function<Observable<>()> asyncOnClick) {
  return AcceptedClicks(button)
      .SelectMany([work = Observe::Defer(std::move(asyncOnClick))] { return Marked(work); })
      .Subscribe();
}

}  // namespace varnex::ButtonExtensions
