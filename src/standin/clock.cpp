#include "standin/clock.h"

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
  for (int64_t i = 0; i < ticks; ++i) {
    m_secondsAtMark += seconds / static_cast<double>(ticks);
    m_ticked.Emit();
  }
}

}  // namespace varnex::standin
