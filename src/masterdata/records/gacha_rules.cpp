/*
 * Decides from the last draw, the total draws and the time now whether a gacha may be drawn.
 */
#include "masterdata/records/gacha_rules.h"

#include "masterdata/records/vocabulary/gacha_ids.h"

namespace varnex::GachaRules {

DateTime LastDailyReset(DateTime now, int hour) {
  const DateTime reset = now.Date().AddHours(hour);
  // With a reset at 4:00, a time of 3:00 belongs to the reset of the day before.
  return now < reset ? reset.AddDays(-1) : reset;
}

TimeSpan TimeLeft(DateTime lastPlay, int hours, DateTime now) {
  return lastPlay.AddHours(hours) - now;
}

bool IsPlayable(int type, int param1, std::optional<DateTime> lastPlay, int totalCount,
                DateTime now) {
  using namespace MASTER_GACHA_ID;
  if (!lastPlay) return true;
  switch (type) {
    case GACHA_TYPE_TIME: return TimeLeft(*lastPlay, param1, now).Ticks() <= 0;
    // A draw at the very moment of the reset counts for the new day.
    case GACHA_TYPE_DAILY: return *lastPlay < LastDailyReset(now, param1);
    case GACHA_TYPE_COUNT: return param1 - totalCount > 0;
    default: return true;
  }
}

}  // namespace varnex::GachaRules
