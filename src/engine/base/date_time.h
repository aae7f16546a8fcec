#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varnex {

// A signed length of time in ticks of 100 nanoseconds. Arithmetic saturates.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : m_ticks(ticks) {}

  static TimeSpan FromMilliseconds(double milliseconds);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromDays(double days);

  constexpr int64_t Ticks() const { return m_ticks; }

  // The parts, cut toward zero: 26.5 hours has 1 day, 2 hours and 30 minutes.
  int Days() const { return static_cast<int>(m_ticks / kTicksPerDay); }
  int Hours() const { return static_cast<int>(m_ticks / kTicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(m_ticks / kTicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(m_ticks / kTicksPerSecond % 60); }
  int Milliseconds() const { return static_cast<int>(m_ticks / kTicksPerMillisecond % 1000); }

  double TotalDays() const { return static_cast<double>(m_ticks) / kTicksPerDay; }
  double TotalHours() const { return static_cast<double>(m_ticks) / kTicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(m_ticks) / kTicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(m_ticks) / kTicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(m_ticks) / kTicksPerMillisecond; }

  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  TimeSpan operator-() const { return TimeSpan() - *this; }
  auto operator<=>(const TimeSpan&) const = default;

 private:
  int64_t m_ticks = 0;
};

// A calendar reading without a zone: ticks since 0001-01-01, which is also the default and the
// minimum. Arithmetic stops at Min() and Max().
class DateTime {
 public:
  constexpr DateTime() = default;
  // Throws std::out_of_range for a date that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static DateTime FromTicks(int64_t ticks);
  static DateTime FromUnixSeconds(int64_t seconds);
  static DateTime Min() { return {}; }
  static DateTime Max();
  static DateTime UnixEpoch();

  // The engine's calendar clock, in UTC and in the device's zone.
  static DateTime UtcNow();
  static DateTime Now();

  // Year, month and day, then optionally a time: "2024/3/9", "2024-03-09T18:30:05.25",
  // "03/09/2024 6:30 PM". A trailing "Z" is ignored.
  static std::optional<DateTime> Parse(std::string_view text);
  // A pattern of fixed-width fields, such as "yyyyMMddHHmmss".
  static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

  static int DaysInMonth(int year, int month);

  int64_t Ticks() const { return m_ticks; }
  // Whole seconds since UnixEpoch(), cut toward zero.
  int64_t UnixSeconds() const;

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int Millisecond() const { return TimeOfDay().Milliseconds(); }
  // Sunday is 0.
  int DayOfWeek() const;
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const { return TimeSpan(m_ticks % TimeSpan::kTicksPerDay); }

  DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
  DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
  DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
  DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
  DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
  // Keeps the day, or takes the month's last.
  DateTime AddMonths(int count) const;

  // Pattern letters: y M d H h m s f, repeated for the width; "MMM", "ddd" and longer give
  // English names and "tt" AM or PM. Text in quotes or after a backslash is taken as it stands.
  std::string ToString(std::string_view pattern = "yyyy/MM/dd HH:mm:ss") const;

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return TimeSpan(m_ticks - other.m_ticks); }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  auto operator<=>(const DateTime&) const = default;

 private:
  int64_t m_ticks = 0;
};

}  // namespace varnex
