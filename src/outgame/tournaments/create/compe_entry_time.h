#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/date_time.h"
#include "outgame/tournaments/list/compe_info_list.h"

namespace varnex::Main::Competition {

// A start delay on offer, and whether a tournament may start then. Two are equal by their minutes.
struct EntryTimeInfo {
  int Time = 0;
  bool CanEntry = false;
  bool operator==(const EntryTimeInfo& other) const { return Time == other.Time; }
};

// Whether a tournament asked for at `base` may start at `start` and run to `end`: clear of the
// planned maintenance by `margin`, and with fewer than `limit` player-made tournaments of `known`
// starting then or later.
bool CanEntryAt(DateTime base, DateTime start, DateTime end,
                const structure::MaintenanceData& maintenance, TimeSpan margin,
                const std::vector<CompeInfoItemPtr>& known, int limit);

// The colour of a start delay's label, in the list and under it: grey when it is not on offer.
Color EntryTimeColor(bool aCanEntry);

}  // namespace varnex::Main::Competition
