#pragma once

#include <optional>
#include <utility>

#include "masterdata/records/row.h"

// When things are on sale, open or running. The client and the servers must agree on these.
namespace varnex {

struct ArenaEnjoyMatchRow;
struct MissionRow;
struct PurchaseRow;
struct SeasonRow;

enum class SeasonPhase { OPEN, OPEN_BOOST, TOTALING, RANKED };

namespace Schedule {

// From the start, up to but not including the end.
struct Window {
  DateTicks start = 0;
  DateTicks end = 0;

  bool Holds(DateTicks now) const { return start <= now && now < end; }
  bool operator==(const Window&) const = default;
};

// Whether `now` lies in day 0, n, 2n, ... counted in 24 hours from `start`. An n of 0 is every day.
bool IsCycleDay(DateTicks start, int everyDays, DateTicks now);

bool IsOnSale(const PurchaseRow& item, DateTicks now);
bool IsOpen(const ArenaEnjoyMatchRow& arena, DateTicks now);
std::optional<SeasonPhase> PhaseOf(const SeasonRow& season, DateTicks now);

// The window of the mission that holds the moment it was accepted; all 0 if none does.
Window TermOf(const MissionRow& mission, DateTicks accepted);
// The 24 hours around `now` that begin at the time of day of `start`.
Window DayAround(DateTicks start, DateTicks now);

}  // namespace Schedule
}  // namespace varnex
