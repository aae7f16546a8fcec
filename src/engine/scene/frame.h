#pragma once

#include "engine/base/event.h"
#include "engine/base/time.h"

namespace varnex {

// The places in a frame where the engine's modules do their work, in order.
enum class FramePhase {
  Begin,      // after posted actions: sockets, input
  Physics,    // after the hooks of each physics step: simulation, contacts
  Pointer,    // pointer events
  Timers,     // after updates and routines: timers and per-frame observables
  Animation,  // animators, tweens, navigation agents
  Late,       // after late updates: particles, layout, sound
  Draw,
  End,  // before deferred destruction and the scene change
};

// Adds work to every frame; lower orders run first. Returns true so that it can initialise a
// namespace-scope constant in the module's source file.
bool AddFrameStep(FramePhase phase, void (*step)(), int order = 0);

void RunFrame(double realSeconds = Time::kFrameSeconds);

// What happens to the program as a whole. The window or the driver emits these.
struct Lifecycle {
  static Lifecycle& Get();

  Event<bool> paused;
  Event<bool> focused;
  Event<> quitting;
  // The main loop ends after the frame in which this is set.
  bool quitRequested = false;
};

}  // namespace varnex
