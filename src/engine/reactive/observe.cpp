/*
 * Builds the event and time sources from rx streams; the repeating ones pass through Counted,
 * which numbers their ticks.
 */
#include "engine/reactive/observe.h"

namespace varnex::Observe {
namespace {

Observable<int> Counted(const rx::Stream& ticks) {
  // The postfix step returns the old count, so ticks give 0, 1, 2.
  return Observable<Unit>(ticks).Select([count = 0]() mutable { return count++; });
}

}  // namespace

Observable<Unit> FromEvent(Event<>& event) {
  return Create([&event](const Observer<Unit>& observer) {
    // Create hands this subscription to the subscriber's sink, so it ends with it.
    return event.Subscribe([observer] { observer.OnNext(kUnit); });
  });
}

Observable<Unit> Timer(float seconds, const Scheduler& scheduler) {
  return Observable<Unit>(rx::AfterSeconds(seconds, scheduler));
}

Observable<int> Timer(float firstSeconds, float periodSeconds, const Scheduler& scheduler) {
  return Counted(rx::EverySeconds(firstSeconds, periodSeconds, scheduler));
}

Observable<int> Interval(float seconds, const Scheduler& scheduler) {
  // The first value waits a full period too: Interval(2) gives 0 after 2 seconds and 1 after 4.
  return Timer(seconds, seconds, scheduler);
}

Observable<Unit> TimerFrame(int frames) { return Observable<Unit>(rx::AfterFrames(frames)); }
Observable<Unit> NextFrame() { return TimerFrame(1); }
Observable<int> EveryUpdate() { return Counted(rx::EveryUpdate()); }
Observable<int> EveryLateUpdate() { return Counted(rx::EveryLateUpdate()); }
Observable<int> EveryPhysicsStep() { return Counted(rx::EveryPhysicsStep()); }

Observable<Unit> When(std::function<bool()> condition) {
  // StartWith causes the check at subscription, before any update; First stops the updates once
  // the condition holds.
  return EveryUpdate().AsUnit().StartWith(kUnit).First(std::move(condition));
}

}  // namespace varnex::Observe
