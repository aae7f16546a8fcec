/*
 * Checks the calendar type by exact results: tick counts, clamping at both ends of its range,
 * pattern output, and which texts parse. The cases share no state, and a failed parse is seen as
 * an empty result, not an exception.
 */
#include "engine/base/date_time.h"

#include <gtest/gtest.h>

namespace varnex {
namespace {

TEST(DateTime, CountsTicksAndStopsAtItsLimits) {
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime::FromUnixSeconds(INT32_MAX).ToString(), "2038/01/19 03:14:07");
  EXPECT_EQ(DateTime::Max().AddDays(1e30).ToString(), "9999/12/31 23:59:59");
  EXPECT_EQ(DateTime().AddSeconds(-1).ToString(), "0001/01/01 00:00:00");
  EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
  const TimeSpan span = TimeSpan::FromHours(-26.5);
  // -26.5 hours is split towards zero, so every part carries the sign: -1 day leaves -2.5 hours,
  // which gives -2 hours and -30 minutes.
  EXPECT_EQ(std::tuple(span.Days(), span.Hours(), span.Minutes()), std::tuple(-1, -2, -30));
}

TEST(DateTime, WritesPatterns) {
  const DateTime date = DateTime(2024, 3, 9, 18, 5, 7).AddMilliseconds(42);
  EXPECT_EQ(date.ToString("HH:mm:ss:fff"), "18:05:07:042");
  EXPECT_EQ(date.ToString("'until' yy/M/d まで"), "until 24/3/9 まで");
  // 18 o'clock is 6 in the twelve-hour h, and the backslash keeps d a plain letter.
  EXPECT_EQ(date.ToString("ddd MMMM h tt \\d"), "Sat March 6 PM d");
}

TEST(DateTime, ReadsCommonFormsOnly) {
  const DateTime expected(2024, 3, 9, 18, 30, 0);
  for (const char* text : {"2024/03/09 18:30:00", " 2024-3-9T18:30Z", "03/09/2024 6:30 PM"}) {
    EXPECT_EQ(DateTime::Parse(text), expected) << text;
  }
  EXPECT_EQ(DateTime::Parse("2024-03-09"), expected.Date());
  EXPECT_EQ(DateTime::Parse("2024-03-09 18:30:00.25"), expected.AddMilliseconds(250));
  for (const char* text : {"", "soon", "2023/02/29", "2024/03/09 24:00", "2024/03/09 x"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
  EXPECT_EQ(DateTime::ParseExact("20240309183000", "yyyyMMddHHmmss"), expected);
  EXPECT_FALSE(DateTime::ParseExact("2024030918300", "yyyyMMddHHmmss"));
}

}  // namespace
}  // namespace varnex
