/*
 * Feeds frame lengths to a TickClock and compares the ticks that each call returns.
 */
#include "battle/skills/tick_clock.h"

#include <gtest/gtest.h>

namespace varnex {
namespace {

TEST(TickClock, CountsWholeIntervalsCarriesTheRestAndTicksOnceAFrameWithoutAnInterval) {
  // At 0.25, three frames of 0.1 give one tick and carry 0.05; the next 0.5 makes 0.55, two ticks.
  const struct {
    float interval;
    std::vector<float> frames;
    std::vector<int> ticks;
  } cases[] = {
      {0.25f, {0.1f, 0.1f, 0.1f, 0.5f}, {0, 0, 1, 2}},
      {0.5f, {1.6f, 0.4f}, {3, 1}},
      {0, {0.03f, 5, 0}, {1, 1, 1}},
      {-1, {0.03f, 0.03f}, {1, 1}},
  };
  for (const auto& [interval, frames, ticks] : cases) {
    SCOPED_TRACE(interval);
    TickClock clock(interval);
    for (size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(clock.Advance(frames[i]), ticks[i]) << i;
  }
}

}  // namespace
}  // namespace varnex
