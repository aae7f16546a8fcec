#pragma once

#include <optional>

#include "engine/base/date_time.h"

// When a gacha may be drawn again, by its kind. The client and the servers must agree on these.
// Times are of the servers' clock.
namespace varnex::GachaRules {

// The last daily reset at or before `now`, at that hour of the day.
DateTime LastDailyReset(DateTime now, int hour);

// How long until a gacha of hours can be drawn again; zero or less once it can.
TimeSpan TimeLeft(DateTime lastPlay, int hours, DateTime now);

// With no state the player has never drawn it, and may. `type` is a GACHA_TYPE_ code and `param1`
// its `type_param1`; kinds without a rule may always be drawn.
bool IsPlayable(int type, int param1, std::optional<DateTime> lastPlay, int totalCount,
                DateTime now);

}  // namespace varnex::GachaRules
