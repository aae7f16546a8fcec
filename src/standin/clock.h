#pragma once

#include <chrono>
#include <cstdint>

#include "engine/base/event.h"

namespace varnex::standin {

// The only time that the servers read. It follows the machine's until it is held; then it moves
// by Step() alone, which keeps it level with a stepped client.
class Clock {
 public:
  static constexpr double kTickSeconds = 1.0 / 30.0;

  Clock();

  // Since the start. It never goes back, and SetUnixSeconds() does not move it.
  double Seconds() const;

  int64_t UnixMilliseconds() const;
  int64_t UnixSeconds() const { return UnixMilliseconds() / 1000; }
  void SetUnixSeconds(double now);

  bool IsHeld() const { return m_held; }
  void SetHeld(bool held);

  // Moves on, with a tick for every kTickSeconds.
  void Step(double seconds);

  // Raised every kTickSeconds of this clock: the place for time-outs and delayed sends.
  Event<>& Ticked() { return m_ticked; }

 private:
  std::chrono::steady_clock::time_point m_markedAt = std::chrono::steady_clock::now();
  double m_secondsAtMark = 0;
  double m_unixAtStart = 0;
  bool m_held = false;
  Event<> m_ticked;
};

}  // namespace varnex::standin
