#pragma once

#include <string>

#include "engine/base/date_time.h"

namespace varnex {

namespace Network::WebSocket {

// The servers' wall clock, which runs eight hours ahead of UTC. All dates that the client shows or
// compares are readings of it.
class ServerDateTime {
 public:
  static constexpr TimeSpan Jst{8 * TimeSpan::kTicksPerHour};

  // Sets the clock by the time stamp of a received frame. Until then the device's clock serves.
  static void SetServerUnixTime(int unixTimeSec);
  static DateTime Now();
  static DateTime Today() { return Now().Date(); }

  static DateTime FromUnixTime(int unixTimeSec);
  static DateTime FromUnixTimeMilliseconds(int64_t milliseconds);
  static DateTime FromUnixTimeTicks(int64_t ticks) { return DateTime::FromTicks(ticks); }
  // The minimum date for a text that is no date.
  static DateTime FromString(std::string_view text);

  static DateTime FromDateYMDHMS(int year, int month, int day, int hour, int minute, int second);

  static std::string DateFormat(DateTime date);
  static std::string DateFormat(int unixTimeSec) { return DateFormat(FromUnixTime(unixTimeSec)); }

  // How long ago: "3d"; from eight days on, the date.
  static std::string SNSViewTime(int unixTimeSec);
  // How long ago, rounded up: "2h ago"; from a day on, the date and time.
  static std::string FromUnixTimeFormat(DateTime date);
  static std::string FromUnixTimeFormat(int unixTimeSec);
  // How long to go; empty under a minute.
  static std::string SNSViewTimeLeft(TimeSpan left);
  static std::string SNSViewTimeLeft(int unixTimeSec);
};

// Readings of the server clock as numbers and texts.
class DateTimeExt {
 public:
  // Undoes FromUnixTime, and saturates.
  static int ToUnixTime(DateTime date);

  static std::string Format01(DateTime date) { return ServerDateTime::DateFormat(date); }
  static std::string Format07(DateTime date) { return date.ToString("yyyy-MM-dd HH:mm:ss"); }
  static std::string Format08(DateTime date) { return date.ToString("yyyy/MM/dd HH:mm"); }
  static std::string Format09(DateTime date) { return date.ToString("yyyy/MM/dd"); }

  // How long ago: "3d" for a week, "3d ago" for eight days, "3d ago" for a month; then the date.
  static std::string Format02(DateTime date);
  static std::string Format03(DateTime date);
  static std::string Format05(DateTime date);
  // How long to go, or that it is over. Format06 gives the date from eight days on.
  static std::string Format04(DateTime date);
  static std::string Format06(DateTime date);
};

}  // namespace Network::WebSocket

}  // namespace varnex
