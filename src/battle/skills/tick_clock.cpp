#include "battle/skills/tick_clock.h"

#include "engine/base/math.h"

namespace varnex {

int TickClock::Advance(float seconds) {
  if (m_interval <= 0) return 1;
  m_elapsed += seconds;
  const int ticks = FloorToInt(m_elapsed / m_interval);
  m_elapsed -= static_cast<float>(ticks) * m_interval;
  return ticks;
}

}  // namespace varnex
