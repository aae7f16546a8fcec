/*
 * Forwards to SteppedRun, which runs the frames; a span in seconds is first rounded to the nearest
 * whole count of frames.
 */
#include "support/engine/frames.h"

#include <cmath>

#include "engine/base/time.h"
#include "engine/scene/stepped_run.h"

namespace varnex {

void StepFrames(int count) { SteppedRun::Step(count); }
void StepSeconds(float seconds) { StepFrames(std::lround(seconds / Time::kFrameSeconds)); }

bool StepUntil(const std::function<bool()>& condition, float seconds) {
  return SteppedRun::StepUntil(condition, seconds);
}

}  // namespace varnex
