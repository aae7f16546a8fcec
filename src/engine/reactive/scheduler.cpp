#include "engine/reactive/scheduler.h"

#include "engine/base/global.h"
#include "engine/base/jobs.h"
#include "engine/reactive/operators.h"
#include "engine/reactive/subject.h"
#include "engine/scene/frame.h"

namespace varnex {
namespace {

// Keeps rounding from stretching a wait of a whole number of frames by one more.
constexpr double kTimeTolerance = 1e-4;

template <FramePhase Phase>
struct Ticks : Subject<Unit> {};

template <FramePhase Phase>
bool TickIn(int order) {
  return AddFrameStep(Phase, [] { Global<Ticks<Phase>>().OnNext(); }, order);
}

// In the phases shared with other modules, these tick before simulation and layout.
constexpr int kBeforeModules = -1000;
const bool kTicking = TickIn<FramePhase::Timers>(0) && TickIn<FramePhase::Late>(kBeforeModules) &&
                      TickIn<FramePhase::Physics>(kBeforeModules);

template <FramePhase Phase>
rx::Stream TicksOf() {
  return rx::Defer(rx::CopyOf<Unit>, [] { return Global<Ticks<Phase>>().Untyped(); });
}

}  // namespace

Scheduler::Scheduler() : m_frameSeconds(Time::Delta) {}
Scheduler::Scheduler(std::function<float()> frameSeconds)
    : m_frameSeconds(std::move(frameSeconds)) {}
Scheduler Scheduler::Unscaled() { return Scheduler(Time::UnscaledDelta); }

namespace rx {

Stream EveryUpdate() { return TicksOf<FramePhase::Timers>(); }
Stream EveryLateUpdate() { return TicksOf<FramePhase::Late>(); }
Stream EveryPhysicsStep() { return TicksOf<FramePhase::Physics>(); }

Stream AfterFrames(int frames) {
  return Defer(CopyOf<Unit>, [frames] {
    const auto isDue = [frames, start = Time::FrameCount()](Value) {
      return Time::FrameCount() - start >= frames;
    };
    return Take(Where(EveryUpdate(), isDue), 1);
  });
}

Stream AfterSeconds(float seconds, const Scheduler& scheduler) {
  return Take(EverySeconds(seconds, seconds, scheduler), 1);
}

Stream EverySeconds(float first, float period, const Scheduler& scheduler) {
  return Defer(CopyOf<Unit>, [=] {
    return Where(EveryUpdate(),
                 [=, left = double{first}, start = Time::FrameCount()](Value) mutable {
                   if (Time::FrameCount() > start) left -= scheduler.FrameSeconds();
                   if (left > kTimeTolerance) return false;
                   // The beat is kept, but beats lost in a long frame are not made up.
                   left = left + period > 0.0 ? left + period : period;
                   return true;
                 });
  });
}

Stream Posted() {
  return {CopyOf<Unit>,
          [](const SinkPtr& out) { PostToMainThread([out] { out->Finish(&kUnit); }); }};
}

}  // namespace rx
}  // namespace varnex
