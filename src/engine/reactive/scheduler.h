#pragma once

#include <functional>

#include "engine/reactive/stream.h"

namespace varnex {

// The clock of a timer: how many of its seconds the current frame took. By default, game time.
class Scheduler {
 public:
  Scheduler();
  explicit Scheduler(std::function<float()> frameSeconds);

  // Ignores the time scale.
  static Scheduler Unscaled();

  float FrameSeconds() const { return m_frameSeconds(); }

 private:
  std::function<float()> m_frameSeconds;
};

namespace rx {

// These emit Unit, from the frame's pass over observables. Time counts from the frame after the
// subscription; with zero seconds or frames they emit at the next pass.
Stream EveryUpdate();
Stream EveryLateUpdate();
Stream EveryPhysicsStep();
Stream AfterFrames(int frames);
Stream AfterSeconds(float seconds, const Scheduler& scheduler);
Stream EverySeconds(float first, float period, const Scheduler& scheduler);

// Emits when the main thread next takes up posted work.
Stream Posted();

}  // namespace rx
}  // namespace varnex
