#include "standin/clock.h"

#include <cmath>

namespace varnex::standin {
namespace {

double InSeconds(std::chrono::duration<double> duration) { return duration.count(); }

// A held clock reads only whole multiples of this, which a double holds exactly for more than a
// century, so that a step of whole seconds moves it by exactly those and a span measured on it,
// such as a window of ten minutes stepped over by ten minutes, ends on its mark.
constexpr double kGrain = 1.0 / (1 << 20);

// The first grain at or after the time, so that holding or stepping never sets the clock back.
double OnGrain(double seconds) { return std::ceil(seconds / kGrain) * kGrain; }

}  // namespace

Clock::Clock() { SetUnixSeconds(InSeconds(std::chrono::system_clock::now().time_since_epoch())); }

double Clock::Seconds() const {
  return m_secondsAtMark + (m_held ? 0 : InSeconds(std::chrono::steady_clock::now() - m_markedAt));
}

int64_t Clock::UnixMilliseconds() const { return std::llround((m_unixAtStart + Seconds()) * 1000); }

void Clock::SetUnixSeconds(double now) { m_unixAtStart = now - Seconds(); }

void Clock::SetHeld(bool held) {
  m_secondsAtMark = held ? OnGrain(Seconds()) : Seconds();
  m_markedAt = std::chrono::steady_clock::now();
  m_held = held;
  m_aheadOfSteps = 0;
}

void Clock::Step(double seconds) {
  const int64_t ticks = std::max<int64_t>(1, std::llround(seconds / kTickSeconds));
  // Where the steps would have brought the clock, which it reads to the grain at or after it; what
  // it reads past that is taken off the next step, so that steps of a frame do not drift.
  const double start = m_secondsAtMark - m_aheadOfSteps;
  const double each = seconds / static_cast<double>(ticks);
  // Each tick's time is reckoned from the start rather than summed from the ticks before it.
  const auto timeOf = [&](int64_t tick) {
    if (tick == ticks) return start + seconds;
    return start + seconds * static_cast<double>(tick) / static_cast<double>(ticks);
  };
  for (int64_t tick = 1; tick <= ticks; ++tick) {
    m_secondsAtMark = std::max(m_secondsAtMark, OnGrain(timeOf(tick)));
    Due due;
    m_ticked.Emit(due);
    if (tick == ticks || due.Seconds() <= m_secondsAtMark + each) continue;
    // Nothing is due before the tick before `skipTo`; the last tick is always raised.
    const double wanted = std::ceil((due.Seconds() - start) / each);
    const int64_t skipTo =
        wanted >= static_cast<double>(ticks) ? ticks : static_cast<int64_t>(wanted);
    tick = std::max(tick, skipTo - 1);
  }
  m_aheadOfSteps = m_secondsAtMark - (start + seconds);
}

void Clock::Tick() const {
  Due due;
  m_ticked.Emit(due);
}

}  // namespace varnex::standin
