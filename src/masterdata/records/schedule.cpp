/*
 * Answers time questions about table rows: whether something is open or on sale, which phase a
 * season is in and which window a mission or a day falls into. The functions keep no state and get
 * the current moment from the caller. Cycles are counted in 24-hour days from a row's own start,
 * not from midnight.
 */
#include "masterdata/records/schedule.h"

#include <algorithm>

#include "masterdata/records/rows/arena_rows.h"
#include "masterdata/records/rows/mission_rows.h"
#include "masterdata/records/rows/reward_rows.h"
#include "masterdata/records/rows/season_rows.h"
#include "masterdata/records/vocabulary/mission_ids.h"

namespace varnex::Schedule {
namespace {

constexpr DateTicks kHour = 36'000'000'000;
constexpr DateTicks kDay = 24 * kHour;

// Expects now to be no earlier than start: the division truncates toward zero, so one hour before
// the start would also count as day 0.
DateTicks WholeDays(DateTicks start, DateTicks now) { return (now - start) / kDay; }

// Bounded, so that no table can make a date overflow.
DateTicks Span(int count, DateTicks unit) {
  // At the limit, 4,000,000 days are about 3.5e18 ticks, which leaves room in 64 bits (about
  // 9.2e18) for the date they are added to.
  constexpr int kLimit = 4'000'000;
  return std::clamp(count, -kLimit, kLimit) * unit;
}

}  // namespace

bool IsCycleDay(DateTicks start, int everyDays, DateTicks now) {
  // The test for 0 must come before the remainder, which would otherwise divide by zero.
  return now >= start && (everyDays == 0 || WholeDays(start, now) % everyDays == 0);
}

bool IsOnSale(const PurchaseRow& item, DateTicks now) {
  // Handled first because 0 means the first day only here, while IsCycleDay takes 0 as every day.
  if (item.every == 0) return Window{item.start, item.start + kDay}.Holds(now);
  return IsCycleDay(item.start, item.every, now);
}

bool IsOpen(const ArenaEnjoyMatchRow& arena, DateTicks now) {
  if (now < arena.start || now > arena.end) return false;
  if (arena.every == 0) return true;
  // With every 7 and a period of 48 hours, day 15 lies in cycle 2, which starts on day 14 and
  // closes on day 16. The return above keeps 0 out of this division.
  const DateTicks cycles = WholeDays(arena.start, now) / arena.every;
  const DateTicks cycleStart = arena.start + cycles * arena.every * kDay;
  return now <= cycleStart + Span(arena.period, kHour);
}

std::optional<SeasonPhase> PhaseOf(const SeasonRow& season, DateTicks now) {
  // Each test relies on the ones before it. A boundary belongs to the phase it begins, and two
  // equal boundaries skip the phase between them.
  if (now < season.start00) return std::nullopt;
  if (now < season.start01) return SeasonPhase::OPEN;
  if (now < season.end00) return SeasonPhase::OPEN_BOOST;
  if (now < season.end01) return SeasonPhase::TOTALING;
  if (now < season.end02) return SeasonPhase::RANKED;
  return std::nullopt;
}

Window TermOf(const MissionRow& mission, DateTicks accepted) {
  if (mission.rotation_day <= 0 || mission.limit_type == MASTER_MISSION_ID::LIMIT_NONE) {
    return {mission.start_day, mission.end_day};
  }
  // All windows are equally long, so only the last one to have started can be the answer.
  const DateTicks latestStart = std::min(accepted, mission.end_day);
  // Also catches an end_day before start_day, where the negative remainder below would round up to
  // start_day and yield a window.
  if (latestStart < mission.start_day) return {};
  // Steps back to the latest rotation start. With rotation 7, a limit of 3 days and acceptance on
  // day 9, the window is day 7 to 10; acceptance on day 12 gives an empty one. An end_day of 8
  // stops later starts but does not cut this window short.
  const DateTicks start =
      latestStart - (latestStart - mission.start_day) % Span(mission.rotation_day, kDay);
  const DateTicks unit = mission.limit_type == MASTER_MISSION_ID::LIMIT_TYPE_HOUR ? kHour : kDay;
  const Window window{start, start + Span(mission.limit_param, unit)};
  return window.Holds(accepted) ? window : Window{};
}

Window DayAround(DateTicks start, DateTicks now) {
  // The day turns at the time of day of start: for a start at 05:00 on the 1st, 03:00 on the 4th
  // still belongs to the day that began at 05:00 on the 3rd.
  const DateTicks dayStart = start + WholeDays(start, now) * kDay;
  return {dayStart, dayStart + kDay};
}

}  // namespace varnex::Schedule
