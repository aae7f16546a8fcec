/*
 * Splits elapsed time into whole ticks and keeps the rest for the next call.
 */
#include "battle/skills/tick_clock.h"

#include "engine/base/math.h"

namespace varnex {

int TakeTicks(float& clock, float interval) {
  if (interval <= 0) return 1;
  const int ticks = FloorToInt(clock / interval);
  // A clock of 2.5 with an interval of 1 gives 2 ticks and keeps 0.5.
  clock -= static_cast<float>(ticks) * interval;
  return ticks;
}

int TickClock::Advance(float seconds) {
  m_elapsed += seconds;
  return TakeTicks(m_elapsed, m_interval);
}

}  // namespace varnex
