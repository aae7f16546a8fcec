#include "standin/clock.h"

#include <cmath>

namespace varnex::standin {
namespace {

double InSeconds(std::chrono::duration<double> duration) { return duration.count(); }

}  // namespace

Clock::Clock() { SetUnixSeconds(InSeconds(std::chrono::system_clock::now().time_since_epoch())); }

double Clock::Seconds() const {
  return m_secondsAtMark + (m_held ? 0 : InSeconds(std::chrono::steady_clock::now() - m_markedAt));
}

int64_t Clock::UnixMilliseconds() const { return std::llround((m_unixAtStart + Seconds()) * 1000); }

void Clock::SetUnixSeconds(double now) { m_unixAtStart = now - Seconds(); }

void Clock::SetHeld(bool held) {
  m_secondsAtMark = Seconds();
  m_markedAt = std::chrono::steady_clock::now();
  m_held = held;
}

void Clock::Step(double seconds) {
  const int64_t ticks = std::max<int64_t>(1, std::llround(seconds / kTickSeconds));
  const double start = m_secondsAtMark;
  const double each = seconds / static_cast<double>(ticks);
  for (int64_t tick = 1; tick <= ticks; ++tick) {
    m_secondsAtMark += each;
    Due due;
    m_ticked.Emit(due);
    if (tick == ticks || due.Seconds() <= m_secondsAtMark + each) continue;
    // Nothing is due before the tick before `skipTo`; the last tick is always raised.
    const double wanted = std::ceil((due.Seconds() - start) / each);
    const int64_t skipTo =
        wanted >= static_cast<double>(ticks) ? ticks : static_cast<int64_t>(wanted);
    if (skipTo - 1 > tick) {
      tick = skipTo - 1;
      m_secondsAtMark = start + static_cast<double>(tick) * each;
    }
  }
}

void Clock::Tick() const {
  Due due;
  m_ticked.Emit(due);
}

}  // namespace varnex::standin
