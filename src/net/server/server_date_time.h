#pragma once

#include <string>

#include "engine/base/date_time.h"

namespace varnex {

namespace Network::WebSocket {

// The servers' wall clock, which runs eight hours ahead of UTC. All dates that the client shows or
// compares are readings of it.
// TODO(net/server): the relative texts, DateTimeExt and ServerClock.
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

  static std::string DateFormat(DateTime date);
};

}  // namespace Network::WebSocket

}  // namespace varnex
