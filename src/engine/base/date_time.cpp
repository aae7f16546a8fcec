#include "engine/base/date_time.h"

#include <chrono>
#include <ctime>

#include "engine/base/time.h"

namespace varnex {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;
constexpr int64_t kTicksPerMicrosecond = 10;
constexpr int kLastYear = 9999;
constexpr int kMonthsPerYear = 12;

TimeSpan Scaled(double count, int64_t ticksPerUnit) {
  constexpr double kLimit = 9e18;
  if (std::isnan(count)) return {};
  const double limit = kLimit / static_cast<double>(ticksPerUnit);
  // Whole units are multiplied as integers, because a double cannot hold a date's ticks.
  double whole = 0;
  const double fraction = std::modf(std::clamp(count, -limit, limit), &whole);
  return TimeSpan(static_cast<int64_t>(whole) * ticksPerUnit +
                  std::llround(fraction * static_cast<double>(ticksPerUnit)));
}

chrono::year_month_day CivilDate(int64_t ticks) {
  return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch));
}

bool Within(int value, int first, int last) { return value >= first && value <= last; }

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
  return Scaled(milliseconds, kTicksPerMillisecond);
}

TimeSpan TimeSpan::FromSeconds(double seconds) { return Scaled(seconds, kTicksPerSecond); }

TimeSpan TimeSpan::FromMinutes(double minutes) { return Scaled(minutes, kTicksPerMinute); }

TimeSpan TimeSpan::FromHours(double hours) { return Scaled(hours, kTicksPerHour); }

TimeSpan TimeSpan::FromDays(double days) { return Scaled(days, kTicksPerDay); }

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  int64_t sum = 0;
  if (!__builtin_add_overflow(m_ticks, other.m_ticks, &sum)) return TimeSpan(sum);
  return TimeSpan(m_ticks < 0 ? INT64_MIN : INT64_MAX);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
  int64_t difference = 0;
  if (!__builtin_sub_overflow(m_ticks, other.m_ticks, &difference)) return TimeSpan(difference);
  return TimeSpan(m_ticks < 0 ? INT64_MIN : INT64_MAX);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  if (!Within(year, 1, kLastYear) || !Within(month, 1, kMonthsPerYear) ||
      !Within(day, 1, DaysInMonth(year, month)) || !Within(hour, 0, 23) || !Within(minute, 0, 59) ||
      !Within(second, 0, 59)) {
    throw std::out_of_range("no such date or time of day");
  }
  const chrono::sys_days date = chrono::year(year) / month / day;
  m_ticks = (date.time_since_epoch().count() + kDaysBeforeUnixEpoch) * TimeSpan::kTicksPerDay +
            hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute +
            second * TimeSpan::kTicksPerSecond;
}

DateTime DateTime::FromTicks(int64_t ticks) {
  DateTime date;
  date.m_ticks = std::clamp<int64_t>(ticks, 0, kMaxTicks);
  return date;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  return UnixEpoch().AddSeconds(static_cast<double>(seconds));
}

DateTime DateTime::Max() { return FromTicks(kMaxTicks); }

DateTime DateTime::UnixEpoch() { return FromTicks(kDaysBeforeUnixEpoch * TimeSpan::kTicksPerDay); }

DateTime DateTime::UtcNow() {
  return UnixEpoch() + TimeSpan(Time::UnixMicroseconds() * kTicksPerMicrosecond);
}

DateTime DateTime::Now() {
  const DateTime utc = UtcNow();
  const time_t seconds = utc.UnixSeconds();
  tm local{};
  localtime_r(&seconds, &local);
  return utc + TimeSpan(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
}

int DateTime::DaysInMonth(int year, int month) {
  return static_cast<int>(unsigned{(chrono::year(year) / month / chrono::last).day()});
}

int64_t DateTime::UnixSeconds() const {
  return (*this - UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
}

int DateTime::Year() const { return int{CivilDate(m_ticks).year()}; }

int DateTime::Month() const { return static_cast<int>(unsigned{CivilDate(m_ticks).month()}); }

int DateTime::Day() const { return static_cast<int>(unsigned{CivilDate(m_ticks).day()}); }

int DateTime::DayOfWeek() const {
  return static_cast<int>(chrono::weekday(CivilDate(m_ticks)).c_encoding());
}

DateTime DateTime::AddMonths(int count) const {
  const int64_t months = int64_t{Year()} * kMonthsPerYear + Month() - 1 + count;
  const int year = static_cast<int>(months / kMonthsPerYear);
  if (year < 1) return Min();
  if (year > kLastYear) return Max();
  const int month = static_cast<int>(months % kMonthsPerYear) + 1;
  return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

DateTime DateTime::operator+(TimeSpan span) const {
  return FromTicks((TimeSpan(m_ticks) + span).Ticks());
}

}  // namespace varnex
