#include "engine/scene/stepped_run.h"

#include <algorithm>
#include <chrono>

#include "engine/base/global.h"
#include "engine/base/jobs.h"
#include "engine/scene/frame.h"

namespace varnex::SteppedRun {
namespace {

constexpr double kLongestHold = 8;
// How often a hold asks whether what is under way is held back on purpose.
constexpr double kHeldBackPollSeconds = 0.001;

// Once a hold has run out, the frames go on until that kind of work is all done, so that a hung
// request costs its bound once rather than at each frame.
struct Hold {
  double longest = kLongestHold;
  bool gaveUp = false;
  // Whether what is still under way waits for what a server holds back until a later frame.
  std::function<bool()> isHeldBack;

  void Wait(BusyToken::Kind kind) {
    if (!BusyToken::Any(kind)) gaveUp = false;
    if (gaveUp) return;
    if (!isHeldBack) {
      gaveUp = !WaitUntilIdle(longest, kind);
      return;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(longest);
    while (BusyToken::Any(kind) && !isHeldBack()) {
      if (std::chrono::steady_clock::now() >= deadline) {
        gaveUp = true;
        return;
      }
      WaitUntilIdle(std::min(kHeldBackPollSeconds, longest), kind);
    }
  }
  bool IsOver(BusyToken::Kind kind) const {
    return gaveUp || !BusyToken::Any(kind) || (isHeldBack && isHeldBack());
  }
};

struct Stepping {
  Event<> beforeFrame;
  Hold work;
  Hold downloads;
  // Worker jobs always end; their bound is not one that a test sets.
  Hold jobs;
};

}  // namespace

void Step(int frames, double frameSeconds) {
  Stepping& stepping = Global<Stepping>();
  for (int i = 0; i < frames; ++i) {
    // Work that the end of a download starts, such as unpacking it, is awaited too.
    do {
      stepping.work.Wait(BusyToken::Kind::kWork);
      stepping.jobs.Wait(BusyToken::Kind::kJob);
      stepping.downloads.Wait(BusyToken::Kind::kDownload);
    } while (!stepping.work.IsOver(BusyToken::Kind::kWork) ||
             !stepping.jobs.IsOver(BusyToken::Kind::kJob) ||
             !stepping.downloads.IsOver(BusyToken::Kind::kDownload));
    stepping.beforeFrame.Emit();
    RunFrame(frameSeconds);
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
void SetLongestHold(double realSeconds) { Global<Stepping>().work.longest = realSeconds; }

void SetHeldBack(std::function<bool()> isHeldBack) {
  Global<Stepping>().work.isHeldBack = std::move(isHeldBack);
}

void SetLongestDownloadHold(double realSeconds) {
  Global<Stepping>().downloads.longest = realSeconds;
}

}  // namespace varnex::SteppedRun
