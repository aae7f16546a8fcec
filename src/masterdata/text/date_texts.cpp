/*
 * Words dates and spans for display, and turns dates back into Unix seconds. The relative formats
 * measure a date against ServerDateTime::Now through Since, then choose by the number of whole
 * days, hours or minutes between a plain date, a fixed phrase and a length from Length or Ago.
 * Time to go is the same measure negated. The words come from AcTextSetter at each call, so the
 * results change with the text table.
 */
#include <algorithm>
#include <limits>

#include "masterdata/text/ac_text_setter.h"
#include "masterdata/text/server_date_time.h"

namespace varnex::Network::WebSocket {
namespace {

using namespace AcTextSetter;

constexpr int kWeekDays = 7;
constexpr int kMonthDays = 30;

// Positive for a past date and negative for a coming one.
TimeSpan Since(DateTime date) { return ServerDateTime::Now() - date; }

// The span in its largest unit.
std::string Length(TimeSpan span) {
  // The rest below the chosen unit is dropped: 1 day 23 hours gives "1日", and 40 seconds give
  // "0分".
  if (span.Days() >= 1) return std::to_string(span.Days()) + GetDayText();
  if (span.Hours() >= 1) return std::to_string(span.Hours()) + GetHourText();
  return std::to_string(span.Minutes()) + GetMinuteText();
}

// Cuts down as Length does, but with units that carry the "ago": 3 hours 50 minutes give "3時間前".
std::string Ago(TimeSpan span) {
  if (span.Days() >= 1) return std::to_string(span.Days()) + GetDayBeforeText();
  if (span.Hours() >= 1) return std::to_string(span.Hours()) + GetHourBeforeText();
  return std::to_string(span.Minutes()) + GetMinuteBeforeText();
}

}  // namespace

// The parts are taken as a reading of the server clock already, so Jst is not added.
DateTime ServerDateTime::FromDateYMDHMS(int year, int month, int day, int hour, int minute,
                                        int second) {
  return DateTime(year, month, day, hour, minute, second);
}

std::string ServerDateTime::SNSViewTime(int unixTimeSec) {
  const DateTime date = FromUnixTime(unixTimeSec);
  const TimeSpan age = Since(date);
  // Days() counts whole days, so an age of 7 days 23 hours still reads "7日".
  return age.Days() > kWeekDays ? DateTimeExt::Format09(date) : Length(age);
}

std::string ServerDateTime::FromUnixTimeFormat(DateTime date) {
  const TimeSpan age = Since(date);
  if (age.Days() >= 1) return DateFormat(date);
  // One is added to the whole hours, so 1 hour 20 minutes give "2時間前". The minutes below work the
  // same way.
  if (age.Hours() >= 1) return std::to_string(age.Hours() + 1) + GetHourBeforeText();
  if (age.Minutes() >= 1) return std::to_string(age.Minutes() + 1) + GetMinuteBeforeText();
  return GetCommonBeforeText();
}

std::string ServerDateTime::FromUnixTimeFormat(int unixTimeSec) {
  return FromUnixTimeFormat(FromUnixTime(unixTimeSec));
}

std::string ServerDateTime::SNSViewTimeLeft(TimeSpan left) {
  // Spans that are already over are negative and end here too.
  if (left.TotalMinutes() < 1) return "";
  // 45 minutes read "45分", while 3 hours read "あと3時間".
  return left.TotalHours() < 1 ? Length(left) : GetLeftText() + Length(left);
}

std::string ServerDateTime::SNSViewTimeLeft(int unixTimeSec) {
  return SNSViewTimeLeft(-Since(FromUnixTime(unixTimeSec)));
}

int DateTimeExt::ToUnixTime(DateTime date) {
  using Limits = std::numeric_limits<int>;
  // Takes off the Jst that FromUnixTime added, and stays in 64 bits until the clamp.
  const int64_t seconds = (date - ServerDateTime::Jst).UnixSeconds();
  // Narrowing without the clamp would wrap: 3000000000 seconds become 2147483647 here.
  return static_cast<int>(std::clamp<int64_t>(seconds, Limits::min(), Limits::max()));
}

std::string DateTimeExt::Format02(DateTime date) {
  const TimeSpan age = Since(date);
  // The date starts at 7 full days, one day sooner than in Format03.
  return age.Days() >= kWeekDays ? Format09(date) : Length(age);
}

std::string DateTimeExt::Format03(DateTime date) {
  const TimeSpan age = Since(date);
  return age.Days() > kWeekDays ? Format09(date) : Ago(age);
}

std::string DateTimeExt::Format05(DateTime date) {
  const TimeSpan age = Since(date);
  if (age.Days() > kMonthDays) return Format09(date);
  // A date still to come has a negative age, so it gets the fixed phrase as well.
  return age.TotalMinutes() < 1 ? GetCommonBeforeText() : Ago(age);
}

std::string DateTimeExt::Format04(DateTime date) {
  const TimeSpan left = -Since(date);
  // Has to come before the minute test, which would also catch ended spans and leave them without
  // a text.
  if (left <= TimeSpan()) return GetFinsihText();
  return left.TotalMinutes() < 1 ? "" : GetLeftText() + Length(left);
}

std::string DateTimeExt::Format06(DateTime date) {
  const TimeSpan left = -Since(date);
  // With 7 days 23 hours left Format04 still answers, with "あと7日"; with 8 full days the date
  // itself is shown.
  return left.Days() > kWeekDays ? date.ToString(GetYYYYMMDDText()) : Format04(date);
}

}  // namespace varnex::Network::WebSocket
