#include "engine/scene/stepped_run.h"

#include "engine/base/global.h"
#include "engine/base/jobs.h"
#include "engine/scene/frame.h"

namespace varnex::SteppedRun {
namespace {

struct Stepping {
  Event<> beforeFrame;
  double longestHold = 8;
  bool gaveUpHolding = false;
};

}  // namespace

void Step(int frames) {
  Stepping& stepping = Global<Stepping>();
  for (int i = 0; i < frames; ++i) {
    if (!BusyToken::Any()) stepping.gaveUpHolding = false;
    if (!stepping.gaveUpHolding) stepping.gaveUpHolding = !WaitUntilIdle(stepping.longestHold);
    stepping.beforeFrame.Emit();
    RunFrame();
  }
}

bool StepUntil(const std::function<bool()>& condition, float seconds) {
  const double deadline = Time::Real() + seconds;
  while (!condition()) {
    if (Time::Real() >= deadline) return false;
    Step();
  }
  return true;
}

Event<>& BeforeFrame() { return Global<Stepping>().beforeFrame; }
void SetLongestHold(double realSeconds) { Global<Stepping>().longestHold = realSeconds; }

}  // namespace varnex::SteppedRun
