/*
 * Checks the texts that show a date's age or the time left, with the server clock fixed so that
 * each expected age is exact. One table pairs a formatting function with a date and its text. The
 * loop runs the pairs, and a few separate checks cover time spans and the conversion to Unix time.
 */
#include <functional>

#include <gtest/gtest.h>

#include "masterdata/text/ac_text_setter.h"
#include "masterdata/text/server_date_time.h"
#include "support/master_data.h"

namespace varnex {
namespace {

using namespace AcTextSetter;
using namespace Network::WebSocket;

// Each text on either side of the age where it changes its unit.
TEST(DateTexts, ChangeTheirUnitAtTheRightAge) {
  const DateTime now(2026, 3, 31, 12);
  SetServerNow(now);
  // A negative count lies in the past. Fractions work too, so -1.5 is 10:30 on the same day.
  const auto hours = [now](double count) { return now.AddHours(count); };
  const auto snsView = [](DateTime date) {
    return ServerDateTime::SNSViewTime(DateTimeExt::ToUnixTime(date));
  };
  const auto sinceUnix = [](DateTime date) { return ServerDateTime::FromUnixTimeFormat(date); };
  struct Case {
    std::function<std::string(DateTime)> format;
    DateTime date;
    std::string text;
  };
  // Rounding differs between the formats: Format05 cuts 30 days and 23 hours to 30 days, while
  // FromUnixTimeFormat turns 1.5 hours into 2.
  const Case cases[] = {
      {snsView, hours(-191), "7" + GetDayText()},
      {snsView, now.AddDays(-8), "2026/03/23"},
      {DateTimeExt::Format02, hours(-167), "6" + GetDayText()},
      {DateTimeExt::Format02, hours(-168), "2026/03/24"},
      {DateTimeExt::Format03, hours(-191), "7" + GetDayBeforeText()},
      {DateTimeExt::Format03, now.AddDays(-8), "2026/03/23"},
      {DateTimeExt::Format05, now.AddSeconds(-30), GetCommonBeforeText()},
      {DateTimeExt::Format05, now.AddSeconds(-60), "1" + GetMinuteBeforeText()},
      {DateTimeExt::Format05, hours(-1), "1" + GetHourBeforeText()},
      {DateTimeExt::Format05, now.AddDays(-30), "30" + GetDayBeforeText()},
      {DateTimeExt::Format05, hours(-30 * 24 - 23), "30" + GetDayBeforeText()},
      {DateTimeExt::Format05, now.AddDays(-31), "2026/02/28"},
      {DateTimeExt::Format04, now, GetFinsihText()},
      {DateTimeExt::Format04, now.AddSeconds(30), ""},
      {DateTimeExt::Format06, hours(2.2), GetLeftText() + "2" + GetHourText()},
      {sinceUnix, now.AddSeconds(-59), GetCommonBeforeText()},
      {sinceUnix, hours(-1.5), "2" + GetHourBeforeText()},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.format(c.date), c.text) << c.date.ToString("yyyy/MM/dd HH:mm:ss");
  EXPECT_EQ(ServerDateTime::SNSViewTimeLeft(TimeSpan::FromMinutes(45)), "45" + GetMinuteText());
  // Dates are read as eight hours ahead of UTC, so 08:00 on the first day is Unix second 0.
  EXPECT_EQ(DateTimeExt::ToUnixTime(DateTime(1970, 1, 1, 8)), 0);
  EXPECT_EQ(DateTimeExt::ToUnixTime(DateTime::Min()), INT32_MIN);
}

}  // namespace
}  // namespace varnex
