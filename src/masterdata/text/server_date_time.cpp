/*
 * Keeps the server clock going between time stamps and converts Unix times and texts into its
 * readings. SetServerUnixTime stores a stamp together with the device's time, and Now adds the
 * device time that has passed since. Jst is added once on each way from Unix time to a reading; a
 * parsed text gets no shift.
 */
#include "masterdata/text/server_date_time.h"

#include "engine/base/global.h"

namespace varnex {

namespace Network::WebSocket {
namespace {

struct LastStamp {
  // 0 means that no stamp has come yet.
  int serverUnixTime = 0;
  DateTime atStartDateTime;
};

}  // namespace

void ServerDateTime::SetServerUnixTime(int unixTimeSec) {
  Global<LastStamp>() = {unixTimeSec, DateTime::UtcNow()};
}

DateTime ServerDateTime::Now() {
  const LastStamp& stamp = Global<LastStamp>();
  // Going through Unix seconds drops the fraction of a second.
  if (stamp.serverUnixTime == 0)
    return DateTime::FromUnixSeconds(DateTime::UtcNow().UnixSeconds()) + Jst;
  // A stamp of 1000 that came 5 seconds ago gives Unix second 1005, shifted by Jst.
  return FromUnixTime(stamp.serverUnixTime) + (DateTime::UtcNow() - stamp.atStartDateTime);
}

DateTime ServerDateTime::FromUnixTime(int unixTimeSec) {
  return DateTime::FromUnixSeconds(unixTimeSec) + Jst;
}

DateTime ServerDateTime::FromUnixTimeMilliseconds(int64_t milliseconds) {
  // Starting from second 0 keeps the milliseconds out of FromUnixTime's int and still brings in
  // Jst.
  return FromUnixTime(0).AddMilliseconds(static_cast<double>(milliseconds));
}

DateTime ServerDateTime::FromString(std::string_view text) {
  return DateTime::Parse(text).value_or(DateTime::Min());
}

std::string ServerDateTime::DateFormat(DateTime date) {
  return date.ToString("yyyy/MM/dd HH:mm:ss");
}

}  // namespace Network::WebSocket

}  // namespace varnex
