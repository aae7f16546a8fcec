#include "outgame/tournaments/create/compe_entry_time.h"

#include <algorithm>

#include "masterdata/text/server_date_time.h"
#include "protocol/common/competition.h"
#include "protocol/structure/server.h"

namespace varnex::Main::Competition {

using Network::WebSocket::ServerDateTime;

// A start may be offered when a maintenance neither covers the present nor lies within the margin
// of the start, and the tournament ends before a coming maintenance begins; and when fewer players'
// tournaments than the limit start at that time or later.
bool CanEntryAt(DateTime base, DateTime start, DateTime end,
                const structure::MaintenanceData& maintenance, TimeSpan margin,
                const std::vector<CompeInfoItemPtr>& known, int limit) {
  if (maintenance.maintenanceFlg >= 1) {
    const DateTime from = ServerDateTime::FromUnixTime(maintenance.maintenanceStartTime);
    const DateTime to = ServerDateTime::FromUnixTime(maintenance.maintenanceEndTime);
    const bool isBaseOutside = base < from || base > to;
    const bool isStartOutside = start < from - margin || start > to + margin;
    const bool endsBefore = base >= from || end <= from;
    if (!(isBaseOutside && isStartOutside && endsBefore)) return false;
  }
  const auto startingLater = std::ranges::count_if(known, [&](const CompeInfoItemPtr& item) {
    return !item->CompeRoomInfo->isOfficial && item->StartDate >= start;
  });
  return startingLater < limit;
}

Color EntryTimeColor(bool aCanEntry) { return aCanEntry ? kWhite : kGray; }

}  // namespace varnex::Main::Competition
