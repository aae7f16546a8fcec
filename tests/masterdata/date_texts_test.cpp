#include <gtest/gtest.h>

#include "masterdata/text/ac_text_setter.h"
#include "masterdata/text/server_date_time.h"
#include "support/master_data.h"

namespace varnex {
namespace {

using namespace AcTextSetter;
using namespace Network::WebSocket;

TEST(DateTexts, ChangeTheirUnitAtTheRightAge) {
  const DateTime now(2026, 3, 31, 12);
  SetServerNow(now);
  const auto hours = [now](double count) { return now.AddHours(count); };
  EXPECT_EQ(DateTimeExt::Format02(hours(-167)), "6" + GetDayText());
  EXPECT_EQ(DateTimeExt::Format02(hours(-168)), "2026/03/24");
  EXPECT_EQ(DateTimeExt::Format03(hours(-191)), "7" + GetDayBeforeText());
  EXPECT_EQ(DateTimeExt::Format05(now.AddSeconds(-30)), GetCommonBeforeText());
  EXPECT_EQ(DateTimeExt::Format05(now.AddDays(-31)), "2026/02/28");
  EXPECT_EQ(DateTimeExt::Format04(now), GetFinsihText());
  EXPECT_EQ(DateTimeExt::Format04(now.AddSeconds(30)), "");
  EXPECT_EQ(DateTimeExt::Format06(hours(2.2)), GetLeftText() + "2" + GetHourText());
  EXPECT_EQ(ServerDateTime::FromUnixTimeFormat(hours(-1.5)), "2" + GetHourBeforeText());
  EXPECT_EQ(ServerDateTime::SNSViewTimeLeft(TimeSpan::FromMinutes(45)), "45" + GetMinuteText());
  EXPECT_EQ(DateTimeExt::ToUnixTime(DateTime(1970, 1, 1, 8)), 0);
  EXPECT_EQ(DateTimeExt::ToUnixTime(DateTime::Min()), INT32_MIN);
}

}  // namespace
}  // namespace varnex
