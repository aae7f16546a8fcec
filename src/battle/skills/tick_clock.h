#pragma once

namespace varnex {

// Takes the whole intervals off a clock and counts them. An interval of 0 or less gives 1.
int TakeTicks(float& clock, float interval);

// Counts how often an interval has passed. An interval of 0 or less gives one tick per advance.
class TickClock {
 public:
  explicit TickClock(float interval = 0) : m_interval(interval) {}

  float Interval() const { return m_interval; }
  void Reset() { m_elapsed = 0; }
  // Makes the next advance tick.
  void Prime() { m_elapsed = m_interval; }
  // The number of ticks that fall into these seconds.
  int Advance(float seconds);

 private:
  float m_interval;
  float m_elapsed = 0;
};

}  // namespace varnex
