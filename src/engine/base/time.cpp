#include "engine/base/time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "engine/base/global.h"

namespace varnex::Time {
namespace {

// After a stall the game goes on from where it was rather than leap ahead.
constexpr double kLongestFrame = 1.0 / 3.0;
constexpr int kMostStepsPerFrame = 10;
// Keeps rounding from skipping a step in one frame and doubling it in the next.
constexpr double kStepTolerance = 1e-3;

int64_t SystemMicroseconds() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
}

struct Clocks {
  double real = 0;
  double unscaled = 0;
  double scaled = 0;
  float unscaledDelta = kFrameSeconds;
  float delta = kFrameSeconds;
  float scale = 1;
  float physicsStep = kFrameSeconds;
  double stepsDue = 0;
  bool inPhysicsStep = false;
  int frame = 0;
  int64_t launchMicroseconds = SystemMicroseconds();
};

Clocks& State() { return Global<Clocks>(); }

}  // namespace

float Delta() { return State().inPhysicsStep ? State().physicsStep : State().delta; }

float Now() {
  const Clocks& clocks = State();
  const double ahead = clocks.inPhysicsStep ? clocks.stepsDue * clocks.physicsStep : 0;
  return static_cast<float>(clocks.scaled - ahead);
}

float UnscaledDelta() { return State().unscaledDelta; }
float UnscaledNow() { return static_cast<float>(State().unscaled); }
double Real() { return State().real; }
int64_t UnixMicroseconds() { return State().launchMicroseconds + std::llround(Real() * 1e6); }
int FrameCount() { return State().frame; }
float Scale() { return State().scale; }
void SetScale(float scale) { State().scale = std::max(scale, 0.0f); }
float PhysicsStep() { return State().physicsStep; }
void SetPhysicsStep(float seconds) { State().physicsStep = std::max(seconds, 0.0f); }

void BeginFrame(double realSeconds) {
  Clocks& clocks = State();
  ++clocks.frame;
  clocks.real += realSeconds;
  clocks.unscaledDelta = static_cast<float>(std::min(realSeconds, kLongestFrame));
  clocks.unscaled += clocks.unscaledDelta;
  clocks.delta = clocks.unscaledDelta * clocks.scale;
  clocks.scaled += clocks.delta;
  // The backlog is counted in steps, so that shortening the step does not multiply it.
  if (clocks.physicsStep >= std::numeric_limits<float>::min()) {
    const double added = static_cast<double>(clocks.delta) / clocks.physicsStep;
    clocks.stepsDue = std::min<double>(clocks.stepsDue + added, kMostStepsPerFrame);
  }
}

bool BeginPhysicsStep() {
  Clocks& clocks = State();
  if (clocks.physicsStep < std::numeric_limits<float>::min()) return false;
  if (clocks.stepsDue < 1 - kStepTolerance) return false;
  clocks.stepsDue = std::max(clocks.stepsDue - 1, 0.0);
  clocks.inPhysicsStep = true;
  return true;
}

void EndPhysicsStep() { State().inPhysicsStep = false; }

}  // namespace varnex::Time
