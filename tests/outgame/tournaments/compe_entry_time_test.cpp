/*
 * Checks CanEntryAt, which decides whether a new tournament may start at a given time. One test
 * sets the start against a maintenance window, the other against the tournaments already known.
 * Times are minutes from kBase, so no test depends on the clock.
 */
#include "outgame/tournaments/create/compe_entry_time.h"

#include <gtest/gtest.h>

#include "masterdata/text/server_date_time.h"
#include "protocol/common/competition.h"
#include "protocol/structure/server.h"

namespace varnex::Main::Competition {
namespace {

using Network::WebSocket::DateTimeExt;
using Network::WebSocket::ServerDateTime;

const DateTime kBase = ServerDateTime::FromDateYMDHMS(2027, 3, 1, 12, 0, 0);
const TimeSpan kMargin = TimeSpan::FromMinutes(10);

// Both ends are minutes from kBase, negative for the past. With flag 0 the window is ignored,
// whatever its times.
structure::MaintenanceData Maintenance(double fromMinutes, double toMinutes, int flag = 1) {
  return {.maintenanceStartTime = DateTimeExt::ToUnixTime(kBase.AddMinutes(fromMinutes)),
          .maintenanceEndTime = DateTimeExt::ToUnixTime(kBase.AddMinutes(toMinutes)),
          .maintenanceFlg = flag};
}

// A start delay, with a tournament of 30 minutes and 5 of counting.
bool CanStartIn(double minutes, const structure::MaintenanceData& maintenance,
                const std::vector<CompeInfoItemPtr>& known = {}, int limit = 10,
                DateTime base = kBase) {
  const DateTime start = base.AddMinutes(minutes);
  return CanEntryAt(base, start, start.AddMinutes(35), maintenance, kMargin, known, limit);
}

CompeInfoItemPtr Starting(double minutes, bool isOfficial = false) {
  auto item = MakePtr<CompeInfoItem>(
      MakePtr<common::CompetitionRoom>(common::CompetitionRoom{.isOfficial = isOfficial}));
  item->StartDate = kBase.AddMinutes(minutes);
  return item;
}

TEST(CompeEntryTime, KeepsClearOfPlannedMaintenance) {
  EXPECT_TRUE(CanStartIn(60, Maintenance(30, 90, 0)));
  // The tournament would still run when the maintenance begins.
  EXPECT_FALSE(CanStartIn(5, Maintenance(30, 90)));
  EXPECT_FALSE(CanStartIn(25, Maintenance(30, 90)));
  // The margin also applies after the end: 90 plus 10 makes 100, so a start at 95 is too early.
  EXPECT_FALSE(CanStartIn(95, Maintenance(30, 90)));
  // Asked before the maintenance, a tournament must also end before it.
  EXPECT_FALSE(CanStartIn(101, Maintenance(30, 90)));
  EXPECT_TRUE(CanStartIn(5, Maintenance(-60, -30)));
  // The maintenance ended 5 minutes ago, so its margin runs until minute 5 and a start at 1 falls
  // inside it.
  EXPECT_FALSE(CanStartIn(1, Maintenance(-60, -5)));
  // Asked during the maintenance, nothing is available.
  EXPECT_FALSE(CanStartIn(120, Maintenance(-10, 20)));
  // The tournament is over at 5 + 35 = 40, before the margin opens at 60 - 10 = 50.
  EXPECT_TRUE(CanStartIn(5, Maintenance(60, 90)));
}

TEST(CompeEntryTime, LimitsPlayerMadeTournamentsStartingThenOrLater) {
  const structure::MaintenanceData none = Maintenance(0, 0, 0);
  const std::vector<CompeInfoItemPtr> known{Starting(10), Starting(20), Starting(30, true)};
  // Starts at 10 and 20 are both at or after 10, which fills the limit of 2. From 15 only the one
  // at 20 counts. From 5 the official one at 30 is left out, so 2 of 3 are taken.
  EXPECT_FALSE(CanStartIn(10, none, known, 2));
  EXPECT_TRUE(CanStartIn(15, none, known, 2));
  EXPECT_TRUE(CanStartIn(5, none, known, 3));
}

}  // namespace
}  // namespace varnex::Main::Competition
